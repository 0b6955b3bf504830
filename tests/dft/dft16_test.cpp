// 16-bit DFT: length 1 for every flag and form, constructor checks and failed allocations, buffer sizes
// against the inner specification, check order, every form against a long-double reference within one
// unit, in place, and the caller's buffer.
#include "dft/dft16_spec.hpp"
#include "dft/dft_api.hpp"
#include "fft/failing_mem.hpp"
#include "fft/ref16.hpp"

namespace olks::test {
namespace {

using dft::DFTSpec16s;

struct Dft16 : Spec16T<OlksDFTSpec_C_16sc, OlksDFTSpec_C_16s, OlksDFTSpec_R_16s> {
  Dft16(Form16 f, int len, int flag, int hint = 0) : Spec16T(kDftApi16, f, len, static_cast<std::size_t>(len), flag, hint) {}
};

TEST(Dft16, LengthOneEveryFlagAndForm) {
  for (Form16 f : kForms16) {
    for (int flag : {1, 2, 3, 4, 8, 0, -5}) {
      const Dft16 s(f, 1, flag);
      ASSERT_TRUE(s.built()) << flag;  // the flag is not examined
      // One point needs no transform, so there is neither a working buffer nor an inner
      // specification, and the run is just a scaled copy.
      EXPECT_EQ(s.bufsize(), 0);
      EXPECT_EQ(static_cast<const DFTSpec16s*>(s.p)->dftSpec, nullptr);
      for (bool inv : {false, true}) {
        // The comparison relies on the order of the Form16 values: forms up to kSplit are complex
        // and hold two numbers for a point, the rest one. The inverse of kCcs also reads a pair,
        // whose imaginary 77 must not affect the result.
        std::vector<Olk16s> x = f <= kSplit ? std::vector<Olk16s>{5, -5} : std::vector<Olk16s>{5};
        if (f == kCcs && inv) x = {5, 77};
        // Scale 1 halves the value, and halves round upward: 5 gives 2.5 and then 3, while -5
        // gives -2.5 and then -2.
        std::vector<Olk16s> want = f <= kSplit ? std::vector<Olk16s>{3, -2} : std::vector<Olk16s>{3};
        if (f == kCcs && !inv) want = {3, 0};
        EXPECT_EQ(s.run(inv, x, 1), want) << f << " " << flag;
        x[0] = -5;
        EXPECT_EQ(s.run(inv, x, 1)[0], -2);
        x[0] = 300;
        // A negative scale multiplies: 300 * 2^7 = 38400 saturates to 32767. The largest scale
        // must give 0, not a shift count that wraps.
        EXPECT_EQ(s.run(inv, x, -7)[0], 32767);
        EXPECT_EQ(s.run(inv, x, INT32_MAX)[0], 0);
      }
    }
  }
}

TEST(Dft16, ConstructorChecksAndFailures) {
  OlksDFTSpec_C_16sc* p = nullptr;
  EXPECT_EQ(olksDFTInitAlloc_C_16sc(nullptr, 0, 3, 0), olkStatusNullPointer);
  EXPECT_EQ(olksDFTInitAlloc_C_16sc(&p, 0, 8, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksDFTInitAlloc_C_16sc(&p, -3, 8, 0), olkStatusBadDataSize);
  // Length 2 is the shortest at which the flag is examined, and p must still be null after the
  // refusal.
  EXPECT_EQ(olksDFTInitAlloc_C_16sc(&p, 2, 3, 0), olkStatusBadFFTFlag);
  EXPECT_EQ(p, nullptr);
  for (std::int32_t id : {dft::kIdC_16sc, dft::kIdC_16s, dft::kIdR_16s}) {
    FailingMem m;
    DFTSpec16s* s = nullptr;
    // The bad flag must be refused without leaving s set or memory held, for each of the three
    // context ids.
    EXPECT_EQ((dft::dft16_init<FailingMem, NoEngines>(&s, 2, 3, 0, id, m)), olkStatusBadFFTFlag);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(m.live, 0);  // nothing stays allocated
    for (int len : {1, 2, 3, 4, 8, 64, 1024}) {  // the plans that need no engine
      check_every_failure<DFTSpec16s>(
          [&](DFTSpec16s** q, const FailingMem& mm) { return dft::dft16_init<FailingMem, NoEngines>(q, len, 2, 0, id, mm); },
          [&](DFTSpec16s* q, const FailingMem& mm) { return dft::dft16_free(q, id, mm); }, len);
    }
  }
  OlksDFTSpec_C_16s* sp = nullptr;
  ASSERT_EQ(olksDFTInitAlloc_C_16s(&sp, 8, 8, 0), 0);
  int n = 0;
  EXPECT_EQ(olksDFTGetBufSize_C_16s(nullptr, &n), olkStatusNullPointer);
  EXPECT_EQ(olksDFTGetBufSize_C_16s(sp, nullptr), olkStatusNullPointer);
  // The handles of the three forms are opaque, and the id stored inside tells them apart. A call
  // with the wrong form is refused, and the refused free must leave the object whole, because sp
  // is released properly at the end.
  EXPECT_EQ(olksDFTGetBufSize_C_16sc(reinterpret_cast<OlksDFTSpec_C_16sc*>(sp), &n), olkStatusContextMismatch);
  EXPECT_EQ(olksDFTFree_R_16s(reinterpret_cast<OlksDFTSpec_R_16s*>(sp)), olkStatusContextMismatch);
  EXPECT_EQ(olksDFTFree_C_16s(nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksDFTFree_C_16s(sp), 0);
}

// The inner single-precision specification's size, made as the 16-bit one makes it (hint 1).
int inner_size(Form16 f, int len, int flag) {
  int n = -1;
  if (f == kCplx) {
    OlksDFTSpec_C_32fc* p = nullptr;
    EXPECT_EQ(olksDFTInitAlloc_C_32fc(&p, len, flag, 1), 0);
    olksDFTGetBufSize_C_32fc(p, &n);
    olksDFTFree_C_32fc(p);
  } else if (f == kSplit) {
    OlksDFTSpec_C_32f* p = nullptr;
    EXPECT_EQ(olksDFTInitAlloc_C_32f(&p, len, flag, 1), 0);
    olksDFTGetBufSize_C_32f(p, &n);
    olksDFTFree_C_32f(p);
  } else {
    OlksDFTSpec_R_32f* p = nullptr;
    EXPECT_EQ(olksDFTInitAlloc_R_32f(&p, len, flag, 1), 0);
    olksDFTGetBufSize_R_32f(p, &n);
    olksDFTFree_R_32f(p);
  }
  return n;
}

const int kLengths[] = {2, 3, 4, 8, 16, 64, 256, 1024, 5, 6, 7, 12, 15, 100, 151, 181, 1000, 1009};

TEST(Dft16, BufferSizes) {
  for (Form16 f : {kCplx, kSplit, kPerm}) {
    for (int len : kLengths) {
      const Dft16 s(f, len, 4, 0);
      ASSERT_TRUE(s.built()) << len;
      // On top of the inner buffer come the samples as floats, two for a complex point and one for
      // a real one, plus a fixed amount: for len 8 that is 80 bytes or 56.
      const int extra = f == kPerm ? 4 * len + 24 : 8 * len + 16;
      EXPECT_EQ(s.bufsize(), extra + inner_size(f, len, 4)) << f << " " << len;
      // Hint 0 was requested, yet the inner specification is made with hint 1, which is why
      // inner_size passes 1 as well.
      EXPECT_EQ(static_cast<const DFTSpec16s*>(s.p)->dftSpec->hint, 1);
    }
  }
}

TEST(Dft16, CheckOrderWritesNothing) {
  check_order16(Dft16(kCplx, 8, 8), Dft16(kSplit, 8, 8), Dft16(kPerm, 8, 8));
}

TEST(Dft16, EveryFormAgainstReference) {
  for (Form16 f : kForms16) {
    for (int len : {2, 3, 4, 8, 16, 256, 5, 6, 7, 12, 15, 100, 151, 181}) {
      for (int flag : {1, 2, 4, 8}) {
        const Dft16 s(f, len, flag, 2);
        ASSERT_TRUE(s.built()) << len;
        for (bool inv : {false, true}) {
          for (int sf : {-1, 0, 2}) {
            // norm is true where this direction is scaled down by the flag. Without that a sum can
            // grow by a factor of len, so the input is kept small: at len 100 the amplitude is
            // 160, the sum of 100 real samples is at most 16000, and doubling by sf -1 still fits
            // 16 bits.
            const bool norm = flag == (inv ? 2 : 1) || flag == 4;
            const int amp = norm || sf > 1 ? 20000 : std::max(1, 16000 / len);
            const auto x = random16(in_len16(f, s.N(), inv), 7 * len + 3 * flag + sf + inv, amp);
            const auto y = s.run(inv, x, sf);
            // one rounding to 16 bits after a single-precision transform
            EXPECT_LE(max_err16(y, reference16(f, s.N(), inv, flag, x, sf)), 1.0)
                << "form " << f << " len " << len << " flag " << flag << " inv " << inv << " sf " << sf;
            // In place is compared for equality with the run above, not within a tolerance.
            EXPECT_EQ(s.run_in_place(inv, x, sf), y) << "in place, form " << f << " len " << len;
          }
        }
      }
    }
  }
}

TEST(Dft16, CcsLengthsAndCallerBuffer) {
  for (int len : {5, 6, 8, 7}) {
    const Dft16 s(kCcs, len, 1);
    const auto x = random16(s.N(), 3, 9000);
    // The packed spectrum holds N/2 + 1 complex pairs, with N/2 rounded down: 3 pairs or 6 values
    // for N = 5, and 4 pairs or 8 values for N = 6.
    EXPECT_EQ(s.run(false, x, 0).size(), len % 2 ? s.N() + 1 : s.N() + 2);  // the guards hold beyond
    auto p = random16(packed_count(kCcs, s.N()), 4, 9000);
    const auto want = s.run(true, p, 0);
    p[1] = 1234;  // imaginary slots of frequency 0 and N/2 are not read
    // Only an even length has a frequency N/2; its imaginary slot is the last of the N + 2 values,
    // p[9] for N = 8.
    if (len % 2 == 0) p[s.N() + 1] = -4321;
    EXPECT_EQ(s.run(true, p, 0), want);
  }
  for (Form16 f : kForms16)
    for (bool inv : {false, true}) {
      const Dft16 s(f, 16, 4);
      s.check_caller_buffer(inv, random16(in_len16(f, 16, inv), 9, 5000));
    }
}

}  // namespace
}  // namespace olks::test
