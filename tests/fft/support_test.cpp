// The shared transform routines against their definitions, on both paths, at every alignment.
#include "fft/support.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using namespace olks::fft;

// The lengths straddle multiples of 4 and 8 (3/4, 7/8/9, 515/516/517), so grouped elements and
// leftovers are both exercised, and 0 covers the empty call.
PathsOptions support_lengths() {
  PathsOptions o;
  o.lengths = {0, 1, 3, 4, 7, 8, 9, 515, 516, 517, 4100};
  return o;
}

TEST(FftSupport, PathsAgree) {
  check_paths_unary<Olk32f, Olk32f>([](Path p, const Olk32f* a, Olk32f* d, std::ptrdiff_t n) {
    // The routine under test scales in place, so the input has to be moved to d first. memcpy
    // needs valid pointers even for zero bytes, hence the guard for n = 0.
    if (n > 0) std::memcpy(static_cast<void*>(d), a, static_cast<std::size_t>(n) * sizeof(Olk32f));  // any address
    on_path(p, [&](auto P) { mulc_inplace<decltype(P)::value>(Olk32f(0.3f), d, n); });
  }, support_lengths());
  check_paths_unary<Olk32fc, Olk32fc>([](Path p, const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { conj_copy<decltype(P)::value>(a, d, n); });
  }, support_lengths());
  check_paths_unary<Olk64fc, Olk64fc>([](Path p, const Olk64fc* a, Olk64fc* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { conj_copy<decltype(P)::value>(a, d, n); });
  }, support_lengths());
  check_paths_binary<Olk32fc, Olk32fc, Olk32fc>([](Path p, const Olk32fc* a, const Olk32fc* b, Olk32fc* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { mul_cplx<decltype(P)::value>(a, b, d, n); });
  }, [] { auto o = support_lengths(); o.nan_any = true; return o; }());  // the sign of a NaN may differ
}

template <class T>
void definitions() {
  using P = part_t<T>;
  // T is a complex type and P the type of its parts; sizeof(P) picks the 32fc or the 64fc routine
  // at compile time, so the discarded call is never instantiated.
  for (int n : {0, 1, 3, 4, 7, 8, 9, 515, 516, 517, 4100}) {
    const auto a = random_vec<T>(n, 1 + n, false), b = random_vec<T>(n, 2 + n, false);
    std::vector<T> d(n), want(n);
    // The expected product is written out by parts: (1 + 2i)(3 + 4i) gives re = 1*3 - 2*4 = -5 and
    // im = 1*4 + 2*3 = 10.
    for (int k = 0; k < n; ++k)
      want[k] = {a[k].re * b[k].re - a[k].im * b[k].im, a[k].re * b[k].im + a[k].im * b[k].re};
    if constexpr (sizeof(P) == 4) ownsMul_32fc(a.data(), b.data(), d.data(), n); else ownsMul_64fc(a.data(), b.data(), d.data(), n);
    ASSERT_TRUE(vectors_match(want, d)) << n;
    auto io = b;  // destination = second source
    if constexpr (sizeof(P) == 4) ownsMul_32fc(a.data(), io.data(), io.data(), n); else ownsMul_64fc(a.data(), io.data(), io.data(), n);
    ASSERT_TRUE(vectors_match(want, io)) << n;
    io = a;  // destination = first source
    if constexpr (sizeof(P) == 4) ownsMul_32fc(io.data(), b.data(), io.data(), n); else ownsMul_64fc(io.data(), b.data(), io.data(), n);
    ASSERT_TRUE(vectors_match(want, io)) << n;
    std::vector<P> r(2 * n), rw(2 * n);
    for (int k = 0; k < n; ++k) { r[2 * k] = a[k].re; r[2 * k + 1] = a[k].im; }
    // The real-factor routine counts parts, not complex elements, hence 2 * n. The factor is
    // rounded to P before multiplying, as it is in the call.
    for (int k = 0; k < 2 * n; ++k) rw[k] = r[k] * P(-0.7);
    if constexpr (sizeof(P) == 4) ownsMulC_32f_I(P(-0.7), r.data(), 2 * n); else ownsMulC_64f_I(P(-0.7), r.data(), 2 * n);
    ASSERT_TRUE(vectors_match(rw, r)) << n;
    // One extra element holds 5 + 5i as a sentinel. With n = 0 it is z[0] and must survive.
    std::vector<T> z(n + 1, T{P(5), P(5)});
    if constexpr (sizeof(P) == 4) ownsZero_32fc(z.data(), n); else ownsZero_64fc(z.data(), n);
    // Bits are compared because -0.0 would pass an ordinary equality test against 0.
    for (int k = 0; k < n; ++k) ASSERT_TRUE(same_bits(z[k], T{P(0), P(0)}));
    ASSERT_EQ(z[n].re, P(5)) << "zero fill past the count";
  }
}

TEST(FftSupport, Definitions) {
  definitions<Olk32fc>();
  definitions<Olk64fc>();
}

TEST(FftSupport, ConjugateFlipsTheSignBitOnly) {
  const Olk32f snan = std::numeric_limits<Olk32f>::signaling_NaN();
  const std::vector<Olk32fc> s = {{1, 0.0f}, {2, -0.0f}, {snan, snan}, {3, 4}, {5, -6}};
  std::vector<Olk32fc> d(s.size());
  ownsConj_32fc(s.data(), d.data(), static_cast<int>(s.size()));
  // EXPECT_EQ would accept either zero here, since 0.0f == -0.0f.
  EXPECT_TRUE(same_bits(d[0].im, -0.0f));
  EXPECT_TRUE(same_bits(d[1].im, 0.0f));
  EXPECT_TRUE(same_bits(d[2].re, snan));
  std::uint32_t b;
  // A NaN never equals itself, so the pattern is read as an integer: 0x7FA00000 with bit 31 set is
  // 0xFFA00000.
  std::memcpy(&b, &d[2].im, 4);
  EXPECT_EQ(b, 0xFFA00000u);  // the signalling NaN with its sign bit set, still signalling
  auto io = s;
  ownsConj_32fc(io.data(), io.data(), static_cast<int>(io.size()));
  EXPECT_TRUE(vectors_match(d, io));
  const std::vector<Olk64fc> s64 = {{1, 0.0}, {2, -0.0}, {3, 4}};
  std::vector<Olk64fc> d64(3);
  ownsConj_64fc(s64.data(), d64.data(), 3);
  EXPECT_TRUE(same_bits(d64[0].im, -0.0));
  EXPECT_TRUE(same_bits(d64[1].im, 0.0));
  EXPECT_EQ(d64[2].im, -4.0);
}

}  // namespace
}  // namespace olks::test
