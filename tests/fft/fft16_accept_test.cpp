// Stated values of the 16-bit FFT through the exported functions, for each of the three forms: the
// constructor statuses, the path and buffer size of every order and hint (the inner single-precision
// specification is made with hint 0 whatever the caller's hint), and the float path giving exactly the
// bits of the single-precision FFT with the conversions around it, out of place and in place.
#include <gtest/gtest.h>

#include <vector>
#include <olks.h>

#include "fft/float16_ref.hpp"
#include "fft/ref16.hpp"

namespace olks::test {
namespace {

struct Fft16 : Spec16T<OlksFFTSpec_C_16sc, OlksFFTSpec_C_16s, OlksFFTSpec_R_16s> {
  Fft16(Form16 f, int order, int flag, int hint)
      : Spec16T(kFftApi16, f, order, std::size_t{1} << (order < 0 || order > 30 ? 0 : order), flag, hint) {}
};

// The inner single-precision buffer of a form, made as the float path makes it: same order and flag,
// hint 0.
int inner_buf(Form16 f, int order, int flag) {
  int n = -1;
  if (f == kCplx) { OlksFFTSpec_C_32fc* s = nullptr; EXPECT_EQ(olksFFTInitAlloc_C_32fc(&s, order, flag, 0), 0); olksFFTGetBufSize_C_32fc(s, &n); olksFFTFree_C_32fc(s); }
  else if (f == kSplit) { OlksFFTSpec_C_32f* s = nullptr; EXPECT_EQ(olksFFTInitAlloc_C_32f(&s, order, flag, 0), 0); olksFFTGetBufSize_C_32f(s, &n); olksFFTFree_C_32f(s); }
  else { OlksFFTSpec_R_32f* s = nullptr; EXPECT_EQ(olksFFTInitAlloc_R_32f(&s, order, flag, 0), 0); olksFFTGetBufSize_R_32f(s, &n); olksFFTFree_R_32f(s); }
  return n;
}

const Form16 kSpecForms[] = {kCplx, kSplit, kPerm};  // one specification kind each

TEST(Fft16Accept, ConstructorStatuses) {
  struct Row { int order, flag; OlkStatus want; };
  const Row rows[] = {{31, 2, -15}, {-1, 2, -15}, {31, 3, -15}, {0, 3, -16}, {0, 0, -16},
                      {3, 3, -16},  {5, 16, -16}, {9, -1, -16}, {30, 5, -16}};
  for (Form16 f : kSpecForms) {
    for (const Row& r : rows) {
      const Fft16 s(f, r.order, r.flag, 0);
      EXPECT_EQ(s.status, r.want) << f << " " << r.order << " " << r.flag;
      EXPECT_EQ(s.p, nullptr);
    }
  }
  EXPECT_EQ(olksFFTInitAlloc_C_16s(nullptr, 31, 3, 0), -8);
  EXPECT_EQ(olksFFTInitAlloc_R_16s(nullptr, 31, 3, 0), -8);
}

// Order 0: 0; fixed point (orders 1 to 5, hint 0 or 1): 12N + 16 complex, 4N + 24 real; float: 8N + 16
// or 4N + 24 plus the inner buffer.
TEST(Fft16Accept, PathBufferSizes) {
  for (Form16 f : kSpecForms) {
    const bool real = f == kPerm;
    for (int order = 0; order <= 12; ++order) {
      const int N = 1 << order;
      for (int hint : {0, 1, 2, 3, -7}) {
        for (int flag : {1, 4, 8}) {
          const Fft16 s(f, order, flag, hint);
          ASSERT_EQ(s.status, 0);
          const bool fixed = order <= 5 && (hint == 0 || hint == 1);
          const int want = order == 0 ? 0
                           : fixed    ? (real ? 4 * N + 24 : 12 * N + 16)
                                      : (real ? 4 * N + 24 : 8 * N + 16) + inner_buf(f, order, flag);
          EXPECT_EQ(s.bufsize(), want) << f << " order " << order << " hint " << hint;
        }
      }
    }
  }
  // The stated figures.
  EXPECT_EQ(Fft16(kCplx, 3, 2, 2).bufsize(), 80);
  EXPECT_EQ(Fft16(kPerm, 3, 2, 2).bufsize(), 56);
  EXPECT_EQ(Fft16(kCplx, 6, 2, 0).bufsize(), 1056);
  EXPECT_EQ(Fft16(kSplit, 6, 2, 0).bufsize(), 1056);
  EXPECT_EQ(Fft16(kPerm, 6, 2, 0).bufsize(), 552);
}

const ApiF<OlksFFTSpec_C_32fc, OlksFFTSpec_C_32f, OlksFFTSpec_R_32f> kFftF = {
    {olksFFTFwd_CToC_32fc, olksFFTInv_CToC_32fc}, {olksFFTFwd_CToC_32f, olksFFTInv_CToC_32f},
    {{olksFFTFwd_RToPerm_32f, olksFFTFwd_RToPack_32f, olksFFTFwd_RToCCS_32f},
     {olksFFTInv_PermToR_32f, olksFFTInv_PackToR_32f, olksFFTInv_CCSToR_32f}}};

// The float path: the bits of the single-precision FFT (hint 0) between the conversions.
TEST(Fft16Accept, FloatPathIsTheSinglePrecisionFft) {
  struct Row { int order, hint; };
  const Row rows[] = {{1, 2}, {2, 3}, {3, 2}, {5, -1}, {6, 0}, {7, 1}, {9, 0}, {10, 2}};
  for (const Row& r : rows) {
    for (int flag : {1, 2, 4, 8}) {
      OlksFFTSpec_C_32fc* c = nullptr;
      OlksFFTSpec_C_32f* sp = nullptr;
      OlksFFTSpec_R_32f* rs = nullptr;
      ASSERT_EQ(olksFFTInitAlloc_C_32fc(&c, r.order, flag, 0), 0);
      ASSERT_EQ(olksFFTInitAlloc_C_32f(&sp, r.order, flag, 0), 0);
      ASSERT_EQ(olksFFTInitAlloc_R_32f(&rs, r.order, flag, 0), 0);
      for (Form16 f : kForms16) {
        const Fft16 s(f, r.order, flag, r.hint);
        ASSERT_EQ(s.status, 0);
        for (bool inv : {false, true}) {
          for (int sf : {0, 2, -3}) {
            auto x = random16(s.in_len(inv), 31 * r.order + 7 * flag + sf + inv, flag == 8 && !inv ? 300 : 4000);
            if (f == kCcs && inv) { x[1] = 0; x[s.N() + 1] = 0; }  // the imaginary parts of X0 and X(N/2)
            const auto want = via_float(kFftF, c, sp, rs, f, s.N(), inv, x, sf);
            EXPECT_EQ(s.run(inv, x, sf), want) << f << " order " << r.order << " flag " << flag << " inv " << inv;
            EXPECT_EQ(s.run_in_place(inv, x, sf), want) << f << " order " << r.order << " in place";
          }
        }
      }
      olksFFTFree_C_32fc(c);
      olksFFTFree_C_32f(sp);
      olksFFTFree_R_32f(rs);
    }
  }
}

}  // namespace
}  // namespace olks::test
