/*
 * Runs the exported functions that conjugate, split and build complex vectors, plus one internal
 * flip kernel, on short inputs and compares the results with values worked out in the tests.
 * Integer conjugation is measured against the scalar reference conj16, while floating-point
 * results are compared by bit pattern wherever == would miss a difference, as with signed zeros
 * and NaN payloads. Each test builds its own buffers, so the tests can run in any order. Within a
 * test the order can matter, because an in-place call overwrites the source that earlier calls
 * read.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/cplx_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

// memcpy carries the bits over without a numeric conversion, so a NaN pattern can be written down
// as an integer.
float f32(std::uint32_t b) { float f; std::memcpy(&f, &b, 4); return f; }
double f64(std::uint64_t b) { double f; std::memcpy(&f, &b, 8); return f; }
// Needed where == is too weak: it takes -0 and +0 as equal and fails for a NaN even against
// itself. The overload picks the integer width from the argument.
std::uint32_t bits(float f) { std::uint32_t b; std::memcpy(&b, &f, 4); return b; }
std::uint64_t bits(double f) { std::uint64_t b; std::memcpy(&b, &f, 8); return b; }

// 37 elements: the block paths run, with the interesting rows at both ends and in the middle.
std::vector<Olk16sc> rows16() {
  std::vector<Olk16sc> v;
  for (int i = 0; i < 37; ++i) v.push_back({static_cast<Olk16s>(i), static_cast<Olk16s>(100 - i)});
  // -32768 has no positive counterpart in 16 bits and must saturate, while 32767 negates exactly.
  // Row 17 puts -32768 in the real part, which has to pass through unchanged.
  v[0] = {5, -32768}; v[1] = {5, 32767}; v[17] = {-32768, -32767}; v[35] = {0, 0}; v[36] = {5, -32768};
  return v;
}
// The negation runs in int, so it cannot overflow, but 32768 would not fit back into 16 bits.
// Hence {5, -32768} becomes {5, 32767}.
Olk16sc conj16(Olk16sc x) { return {x.re, x.im == -32768 ? Olk16s{32767} : static_cast<Olk16s>(-x.im)}; }

TEST(Conj, Int16SaturatesAtEveryOffset) {
  const auto src = rows16();
  std::vector<Olk16sc> want;
  for (auto x : src) want.push_back(conj16(x));
  // These two check the reference itself before the library is measured against it.
  EXPECT_EQ(want[0].im, 32767);
  EXPECT_EQ(want[1].im, -32767);
  // Each length is a prefix of the same rows, so the matching prefix of want is the expected
  // result. Row 36, a saturating one, is reached at n = 37.
  for (std::size_t n : {1u, 2u, 17u, 33u, 37u})
    for (std::size_t off : element_offsets<Olk16sc>()) {
      const std::vector<Olk16sc> s(src.begin(), src.begin() + n), w(want.begin(), want.begin() + n);
      // The source offset is shifted by 4 modulo 16 so that it differs from the destination's; 12,
      // for instance, gives 0. io starts as a copy of the source for the in-place call.
      Guarded<Olk16sc> a(s, (off + 4) % 16), d(n, off), io(s, off);
      ASSERT_EQ(olksConj_16sc(a.data(), d.data(), static_cast<int>(n)), olkStatusNoError);
      ASSERT_EQ(olksConj_16sc_I(io.data(), static_cast<int>(n)), olkStatusNoError);
      EXPECT_TRUE(vectors_match(w, d.vec())) << n << " +" << off;
      EXPECT_TRUE(vectors_match(w, io.vec())) << n << " +" << off;
      EXPECT_TRUE(d.intact() && io.intact());
      // Flipping puts the conjugate of element n-1-i at place i, which is the expected vector read
      // backwards.
      std::vector<Olk16sc> rw(w.rbegin(), w.rend());
      Guarded<Olk16sc> f(n, off);
      ASSERT_EQ(olksConjFlip_16sc(a.data(), f.data(), static_cast<int>(n)), olkStatusNoError);
      EXPECT_TRUE(vectors_match(rw, f.vec())) << "flip " << n << " +" << off;
      EXPECT_TRUE(f.intact());
    }
}

// The packed-spectrum expansion's use: elements 1..m of a vector conjugated and reversed into the
// elements right after, and the mirror case where the destination range ends where the source begins.
TEST(Conj, ConjFlipKernelWithTouchingRanges) {
  for (std::ptrdiff_t m : {0, 1, 3, 8, 9, 31, 64, 100}) {
    // Element 0 is a guard, followed by two adjacent blocks of m elements each. For m = 3 these
    // are elements 1 to 3 and 4 to 6.
    const auto v = random_vec<Olk16sc>(static_cast<std::size_t>(2 * m + 1), static_cast<std::uint64_t>(m));
    auto up = v;
    core::ownsConjFlip_16sc(up.data() + 1, up.data() + 1 + m, m);
    auto down = v;
    core::ownsConjFlip_16sc(down.data() + 1 + m, down.data() + 1, m);
    for (std::ptrdiff_t k = 0; k < m; ++k) {
      // With m = 3 and k = 0, the conjugate of v[1] must land in up[6] and that of v[4] in
      // down[3]. The source blocks must keep their bits, which a write past the shared border
      // would break.
      const auto a = conj16(v[1 + k]), b = conj16(v[1 + m + k]);
      ASSERT_TRUE(same_bits(up[1 + m + (m - 1 - k)], a)) << m << " " << k;
      ASSERT_TRUE(same_bits(up[1 + k], v[1 + k]));
      ASSERT_TRUE(same_bits(down[1 + (m - 1 - k)], b)) << m << " " << k;
      ASSERT_TRUE(same_bits(down[1 + m + k], v[1 + m + k]));
    }
    // For m = 0 the loop above does not run, and this is the check that nothing was written.
    ASSERT_TRUE(same_bits(up[0], v[0]) && same_bits(down[0], v[0]));
  }
}

TEST(Conj, FloatSignsAndOrder) {
  std::vector<Olk32fc> s{{1, 0}, {2, INFINITY}, {-3, -4}}, d(3), f(3);
  ASSERT_EQ(olksConj_32fc(s.data(), d.data(), 3), olkStatusNoError);
  // Conjugating +0 must flip its sign to -0, which == against zero would not show.
  EXPECT_EQ(bits(d[0].im), 0x80000000u);
  EXPECT_EQ(d[1].im, -INFINITY);
  EXPECT_TRUE(d[2].re == -3 && d[2].im == 4);
  ASSERT_EQ(olksConjFlip_32fc(s.data(), f.data(), 3), olkStatusNoError);
  EXPECT_TRUE(f[2].re == 1 && bits(f[2].im) == 0x80000000u && f[0].re == -3 && f[0].im == 4);
  // At length 1 the flip is a plain conjugation. f[0] held {-3, 4} from the previous call, so a
  // stale value cannot pass.
  ASSERT_EQ(olksConjFlip_32fc(s.data(), f.data(), 1), olkStatusNoError);
  EXPECT_TRUE(f[0].re == 1 && bits(f[0].im) == 0x80000000u);
  std::vector<Olk64fc> s64{{1, 2}, {3, -0.0}}, f64v(2);
  ASSERT_EQ(olksConjFlip_64fc(s64.data(), f64v.data(), 2), olkStatusNoError);
  // The imaginary part -0.0 must turn into +0, whose bits are all zero.
  EXPECT_TRUE(f64v[0].re == 3 && bits(f64v[0].im) == 0 && f64v[1].re == 1 && f64v[1].im == -2);
}

// Signalling NaNs come out quiet exactly where the double unit carried the value: doubles that are copied
// or negated (not the real parts left in place), and negated single-precision imaginary parts.
TEST(Conj, SignallingNaNs) {
  // The exponent bits are all ones and the top fraction bit is clear, which makes the NaN
  // signalling; 0x123 is its payload.
  const float s32 = f32(0x7F800123u);
  const double s64 = f64(0x7FF0000000000123ull);
  // Quieting sets the top fraction bit and negation the sign, so 0x7F800123 becomes 0xFFC00123
  // with the payload kept.
  const std::uint32_t q32neg = 0xFFC00123u;
  const std::uint64_t q64 = 0x7FF8000000000123ull, q64neg = 0xFFF8000000000123ull;
  std::vector<Olk32fc> c32(9, Olk32fc{s32, s32}), d32(9);
  ASSERT_EQ(olksConj_32fc(c32.data(), d32.data(), 9), olkStatusNoError);
  ASSERT_EQ(olksConjFlip_32fc(c32.data(), d32.data(), 9), olkStatusNoError);
  // All nine elements are alike, so reversal leaves the expected vector unchanged.
  for (auto x : d32) EXPECT_TRUE(bits(x.re) == 0x7F800123u && bits(x.im) == q32neg);
  // This overwrites c32, so it has to follow the calls that read it as their source.
  ASSERT_EQ(olksConj_32fc_I(c32.data(), 9), olkStatusNoError);
  for (auto x : c32) EXPECT_TRUE(bits(x.re) == 0x7F800123u && bits(x.im) == q32neg);
  std::vector<Olk64fc> c64(5, Olk64fc{s64, s64}), d64(5);
  for (auto fn : {olksConj_64fc, olksConjFlip_64fc}) {
    ASSERT_EQ(fn(c64.data(), d64.data(), 5), olkStatusNoError);
    for (auto x : d64) EXPECT_TRUE(bits(x.re) == q64 && bits(x.im) == q64neg);
  }
  ASSERT_EQ(olksConj_64fc_I(c64.data(), 5), olkStatusNoError);
  // In place the real part keeps its signalling pattern, unlike in the two-buffer calls above,
  // which give q64 for it.
  for (auto x : c64) EXPECT_TRUE(bits(x.re) == 0x7FF0000000000123ull && bits(x.im) == q64neg);
  // Parts: single precision moves bits, double precision quiets.
  std::vector<Olk32fc> p32(9, Olk32fc{s32, s32});
  std::vector<Olk32f> re32(9), im32(9);
  ASSERT_EQ(olksCplxToReal_32fc(p32.data(), re32.data(), im32.data(), 9), olkStatusNoError);
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(bits(re32[i]) == 0x7F800123u && bits(im32[i]) == 0x7F800123u);
  std::vector<Olk64fc> p64(5, Olk64fc{s64, s64}), b64(5);
  std::vector<Olk64f> re64(5), im64(5);
  ASSERT_EQ(olksReal_64fc(p64.data(), re64.data(), 5), olkStatusNoError);
  ASSERT_EQ(olksImag_64fc(p64.data(), im64.data(), 5), olkStatusNoError);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(bits(re64[i]) == q64 && bits(im64[i]) == q64);
  const std::vector<Olk64f> sn(5, s64);
  ASSERT_EQ(olksRealToCplx_64f(sn.data(), sn.data(), b64.data(), 5), olkStatusNoError);
  for (auto x : b64) EXPECT_TRUE(bits(x.re) == q64 && bits(x.im) == q64);
  ASSERT_EQ(olksRealToCplx_64f(nullptr, sn.data(), b64.data(), 5), olkStatusNoError);
  // A missing real source must yield +0, not -0, hence the comparison with zero bits.
  for (auto x : b64) EXPECT_TRUE(bits(x.re) == 0 && bits(x.im) == q64);
  const std::vector<Olk32f> sn32(9, s32);
  std::vector<Olk32fc> b32(9);
  ASSERT_EQ(olksRealToCplx_32f(nullptr, sn32.data(), b32.data(), 9), olkStatusNoError);
  for (auto x : b32) EXPECT_TRUE(bits(x.re) == 0 && bits(x.im) == 0x7F800123u);
}

TEST(Parts, SplitAndBuild) {
  const auto c = random_vec<Olk64fc>(5, 3, false);
  std::vector<Olk64f> re(5), im(5);
  ASSERT_EQ(olksCplxToReal_64fc(c.data(), re.data(), im.data(), 5), olkStatusNoError);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(re[i] == c[i].re && im[i] == c[i].im);
  const auto c16 = random_vec<Olk16sc>(21, 4);
  std::vector<Olk16s> r16(21), i16(21);
  ASSERT_EQ(olksReal_16sc(c16.data(), r16.data(), 21), olkStatusNoError);
  ASSERT_EQ(olksImag_16sc(c16.data(), i16.data(), 21), olkStatusNoError);
  std::vector<Olk16sc> back(21), re_only(21), im_only(21);
  ASSERT_EQ(olksRealToCplx_16s(r16.data(), i16.data(), back.data(), 21), olkStatusNoError);
  ASSERT_EQ(olksRealToCplx_16s(r16.data(), nullptr, re_only.data(), 21), olkStatusNoError);
  ASSERT_EQ(olksRealToCplx_16s(nullptr, i16.data(), im_only.data(), 21), olkStatusNoError);
  // Splitting and rebuilding must return the input exactly.
  EXPECT_TRUE(vectors_match(c16, back));
  for (int i = 0; i < 21; ++i) {
    EXPECT_TRUE(re_only[i].re == c16[i].re && re_only[i].im == 0);
    EXPECT_TRUE(im_only[i].re == 0 && im_only[i].im == c16[i].im);
  }
  const std::vector<Olk32f> r32(11, -1.5f);
  // The destination is filled with 9 beforehand, so an imaginary part the call failed to write
  // would show up.
  std::vector<Olk32fc> b32(11, Olk32fc{9, 9});
  ASSERT_EQ(olksRealToCplx_32f(r32.data(), nullptr, b32.data(), 11), olkStatusNoError);
  for (auto x : b32) EXPECT_TRUE(x.re == -1.5f && bits(x.im) == 0);
}

TEST(Parts, CheckOrder) {
  Olk32f r[4] = {};
  Olk32fc c[2] = {};
  // The build tests the length before it asks whether both sources are missing.
  EXPECT_EQ(olksRealToCplx_32f(nullptr, nullptr, c, 0), olkStatusBadDataSize);
  // c holds two elements, so with length 5 the call has to be rejected before it writes anything.
  EXPECT_EQ(olksRealToCplx_32f(nullptr, nullptr, c, 5), olkStatusNullPointer);
  // The destination is tested before the length: the length 0 is bad as well, but the null pointer
  // is what gets reported.
  EXPECT_EQ(olksRealToCplx_32f(r, r, nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksRealToCplx_16s(nullptr, nullptr, nullptr, -1), olkStatusNullPointer);
  // The cast array serves as a non-null address here; the negative length must end the call before
  // it is used.
  EXPECT_EQ(olksRealToCplx_64f(nullptr, nullptr, reinterpret_cast<Olk64fc*>(c), -1), olkStatusBadDataSize);
  // The splitting functions check their pointers first as well, so one missing output outranks the
  // length 0.
  EXPECT_EQ(olksCplxToReal_32fc(c, r, nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksCplxToReal_32fc(c, r, r, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksReal_32fc(nullptr, r, 1), olkStatusNullPointer);
  EXPECT_EQ(olksImag_32fc(c, r, -2), olkStatusBadDataSize);
  EXPECT_EQ(olksConj_16sc_I(nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksConj_64fc_I(reinterpret_cast<Olk64fc*>(c), 0), olkStatusBadDataSize);
  EXPECT_EQ(olksConjFlip_32fc(c, nullptr, 1), olkStatusNullPointer);
  EXPECT_EQ(olksConj_32fc(c, c, 0), olkStatusBadDataSize);
  // Nothing was written by any of the failed calls.
  for (auto x : c) EXPECT_TRUE(bits(x.re) == 0 && bits(x.im) == 0);
}

}  // namespace
}  // namespace olks::test
