// Fixed-size cyclic convolution: impulses and rotations, the fixed term orders of the single-precision
// sums, the 16-bit wrap, shifts and saturation, null pointers, and a destination over a source.
#include <array>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// The generator is seeded on each call, so equal seeds give equal data and a failing case can be
// rerun from the seed in its message.
template <std::size_t N>
std::array<float, N> rnd_f(std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<float> u(-100.0f, 100.0f);
  std::array<float, N> a{};
  for (auto& e : a) e = u(g);
  return a;
}

// With a one at index k of the second source, the only nonzero term of output m is a[i] with i = m
// - k mod 8. For k = 3, d[0] must equal a[5]. The remaining terms are zeros, so the comparison can
// be exact.
TEST(ConvCyclic, Impulse8x8_32f) {
  const auto a = rnd_f<8>(1);
  for (int k = 0; k < 8; ++k) {
    std::array<float, 8> e{}, d{};
    e[k] = 1.0f;
    ASSERT_EQ(olksConvCyclic8x8_32f(a.data(), e.data(), d.data()), 0);
    for (int m = 0; m < 8; ++m) EXPECT_EQ(d[m], a[(m - k + 8) % 8]) << k << " " << m;
  }
}

TEST(ConvCyclic, Impulse4x4_32f32fc) {
  std::array<Olk32fc, 4> b{};
  const auto r = rnd_f<8>(2);
  // Eight random floats are packed as four re/im pairs. The real source comes first in this call,
  // so here the impulse is the first argument and the complex source is what gets rotated.
  for (int i = 0; i < 4; ++i) b[i] = {r[2 * i], r[2 * i + 1]};
  for (int k = 0; k < 4; ++k) {
    std::array<float, 4> e{};
    std::array<Olk32fc, 4> d{};
    e[k] = 1.0f;
    ASSERT_EQ(olksConvCyclic4x4_32f32fc(e.data(), b.data(), d.data()), 0);
    for (int m = 0; m < 4; ++m) EXPECT_TRUE(same_bits(d[m], b[(m - k + 4) % 4])) << k << " " << m;
  }
}

// The Part's sums, spelled out: t(i) is the term of pSrc1[i].
TEST(ConvCyclic, TermOrder8x8_32f) {
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    // In odd rounds a product with 1e8 can reach about 1e10, where neighbouring floats are 1024
    // apart. Small terms added before the two large ones cancel lose digits that later terms keep,
    // so a reordered sum gives other bits.
    auto a = rnd_f<8>(10 + seed), b = rnd_f<8>(1000 + seed);
    if (seed % 2) { a[0] = 1e8f; a[4] = -1e8f; }  // cancellations make the order visible
    std::array<float, 8> d{};
    ASSERT_EQ(olksConvCyclic8x8_32f(a.data(), b.data(), d.data()), 0);
    for (int m = 0; m < 8; ++m) {
      const auto t = [&](int i) { return a[i] * b[(m - i + 8) % 8]; };
      // The order for m >= 4 is the order for m < 4 with every index XORed with 4: 0 1 4 5 2 3 6 7
      // becomes 4 5 0 1 6 7 2 3. The parentheses fix a strict left-to-right sum and must stay.
      const float want = m < 4 ? (((((((t(0) + t(1)) + t(4)) + t(5)) + t(2)) + t(3)) + t(6)) + t(7))
                               : (((((((t(4) + t(5)) + t(0)) + t(1)) + t(6)) + t(7)) + t(2)) + t(3));
      ASSERT_TRUE(same_bits(want, d[m])) << seed << " " << m;
    }
  }
}

TEST(ConvCyclic, TermOrder4x4_32f32fc) {
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    auto a = rnd_f<4>(20 + seed);
    const auto r = rnd_f<8>(2000 + seed);
    if (seed % 2) { a[0] = 1e8f; a[2] = -1e8f; }
    std::array<Olk32fc, 4> b{}, d{};
    for (int i = 0; i < 4; ++i) b[i] = {r[2 * i], r[2 * i + 1]};
    ASSERT_EQ(olksConvCyclic4x4_32f32fc(a.data(), b.data(), d.data()), 0);
    for (int m = 0; m < 4; ++m) {
      const auto tr = [&](int i) { return a[i] * b[(m - i + 4) % 4].re; };
      const auto ti = [&](int i) { return a[i] * b[(m - i + 4) % 4].im; };
      // Real and imaginary parts follow the same order. The upper half swaps indices by XOR with
      // 2, so 0 2 1 3 becomes 2 0 3 1.
      const float re = m < 2 ? ((tr(0) + tr(2)) + tr(1)) + tr(3) : ((tr(2) + tr(0)) + tr(3)) + tr(1);
      const float im = m < 2 ? ((ti(0) + ti(2)) + ti(1)) + ti(3) : ((ti(2) + ti(0)) + ti(3)) + ti(1);
      ASSERT_TRUE(same_bits(re, d[m].re) && same_bits(im, d[m].im)) << seed << " " << m;
    }
  }
}

// 16-bit reference: the sum modulo 2^32, then the shift (left shifts exact) and saturation.
std::array<Olk16s, 8> ref16(const std::array<Olk16s, 8>& a, const std::array<Olk16s, 8>& b, int sf) {
  std::array<Olk16s, 8> d{};
  for (int m = 0; m < 8; ++m) {
    // Eight products of at most 2^30 reach 2^33, so the true sum needs 64 bits before it is
    // reduced.
    std::int64_t t = 0;
    for (int i = 0; i < 8; ++i) t += std::int64_t{a[i]} * b[(m - i + 8) % 8];
    const auto s = static_cast<std::int32_t>(static_cast<std::uint32_t>(t));
    long double v = s;
    // A 32-bit sum shifted right by 32 or more leaves only its sign: floor gives -1 for a negative
    // sum and 0 otherwise.
    if (sf > 0) v = sf >= 32 ? (s < 0 ? -1 : 0) : std::floor(v / std::ldexp(1.0L, sf));
    else if (sf < 0) v = std::ldexp(v, std::min(-sf, 100));
    // The clamp has to come before the narrowing cast, which would otherwise wrap. The value is
    // already whole here, so the cast drops no fraction.
    d[m] = static_cast<Olk16s>(std::clamp<long double>(v, -32768, 32767));
  }
  return d;
}

std::array<Olk16s, 8> run16(const std::array<Olk16s, 8>& a, const std::array<Olk16s, 8>& b, int sf) {
  std::array<Olk16s, 8> d{};
  // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
  // returns an array.
  EXPECT_EQ(olksConvCyclic8x8_16s_Sfs(a.data(), b.data(), d.data(), sf), 0);
  return d;
}

TEST(ConvCyclic, Rows16s) {
  const std::array<Olk16s, 8> e0{1}, e1{0, 1};
  std::array<Olk16s, 8> a{};
  std::mt19937_64 g(5);
  for (auto& v : a) v = static_cast<Olk16s>(g());
  EXPECT_EQ(run16(a, e0, 0), a);
  const auto r = run16(a, e1, 0);
  // A one at index 1 delays by one place: r[0] is a[7] and r[1] is a[0].
  for (int m = 0; m < 8; ++m) EXPECT_EQ(r[m], a[(m + 7) % 8]);
  // -3 at scale factor 1 rounds toward minus infinity.
  EXPECT_EQ(run16({-3}, e0, 1)[0], -2);
  EXPECT_EQ(run16({3}, e0, 1)[0], 1);
  // Saturation, and scale factor -1 doubling before it.
  EXPECT_EQ(run16({200}, {200}, 0)[0], 32767);
  EXPECT_EQ(run16({-200}, {200}, 0)[0], -32768);
  // 100 * 100 = 10000 doubles to 20000 and still fits; below, 130 * 130 = 16900 doubles to 33800
  // and saturates.
  EXPECT_EQ(run16({100}, {100}, -1)[0], 20000);
  EXPECT_EQ(run16({130}, {130}, -1)[0], 32767);
  // All sixteen inputs -32768: a true sum of 2^33 wraps to 0 modulo 2^32, at every scale factor.
  std::array<Olk16s, 8> mn;
  mn.fill(-32768);
  for (int sf : {0, 20, -3, 40}) EXPECT_EQ(run16(mn, mn, sf), (std::array<Olk16s, 8>{})) << sf;
  // A left shift is exact and then saturated: 2^28 at scale factor -4 gives 32767, not the wrapped 0.
  EXPECT_EQ(run16({16384}, {16384}, -4)[0], 32767);
  EXPECT_EQ(run16({-16384}, {16384}, -4)[0], -32768);
  EXPECT_EQ(run16({1}, {1}, -40)[0], 32767);
  EXPECT_EQ(run16({-1}, {1}, -40)[0], -32768);
  // Right shifts of 32 or more: 0, or -1 for a negative sum.
  EXPECT_EQ(run16({5}, {5}, 32)[0], 0);
  EXPECT_EQ(run16({-5}, {5}, 40)[0], -1);
  EXPECT_EQ(run16({-5}, {5}, 2147483647)[0], -1);
  // The smallest int is written as a difference because 2147483648 does not fit in an int. The sum
  // -25 shifted left that far saturates at the low end.
  EXPECT_EQ(run16({-5}, {5}, -2147483647 - 1)[0], -32768);
}

TEST(ConvCyclic, Random16sAgainstReference) {
  std::mt19937_64 g(9);
  for (int rep = 0; rep < 300; ++rep) {
    std::array<Olk16s, 8> a{}, b{};
    for (int i = 0; i < 8; ++i) {
      // Every third round uses only the two extreme values. The conditional has the generator's
      // unsigned 64-bit type, and narrowing to 16 bits brings -32768 back.
      a[i] = static_cast<Olk16s>(rep % 3 ? g() : (g() % 2 ? 32767 : -32768));
      // The small values run from -32 to 31 and keep the sum within 2^23. Every fifth round takes
      // full-range values instead, whose sums can pass 2^31 and reach the wrap.
      b[i] = static_cast<Olk16s>(rep % 5 ? g() % 64 - 32 : g());
    }
    for (int sf = -40; sf <= 40; ++sf) ASSERT_EQ(run16(a, b, sf), ref16(a, b, sf)) << rep << " sf " << sf;
  }
}

TEST(ConvCyclic, NullPointers) {
  float f[8] = {1, 2, 3, 4, 5, 6, 7, 8}, d[8] = {};
  Olk32fc c[4] = {}, dc[4] = {};
  Olk16s s[8] = {1}, ds[8] = {};
  EXPECT_EQ(olksConvCyclic8x8_32f(nullptr, f, d), olkStatusNullPointer);
  EXPECT_EQ(olksConvCyclic8x8_32f(f, nullptr, d), olkStatusNullPointer);
  EXPECT_EQ(olksConvCyclic8x8_32f(f, f, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksConvCyclic4x4_32f32fc(nullptr, c, dc), olkStatusNullPointer);
  EXPECT_EQ(olksConvCyclic4x4_32f32fc(f, nullptr, dc), olkStatusNullPointer);
  EXPECT_EQ(olksConvCyclic4x4_32f32fc(f, c, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksConvCyclic8x8_16s_Sfs(nullptr, s, ds, 0), olkStatusNullPointer);
  EXPECT_EQ(olksConvCyclic8x8_16s_Sfs(s, nullptr, ds, 0), olkStatusNullPointer);
  EXPECT_EQ(olksConvCyclic8x8_16s_Sfs(s, s, nullptr, 0), olkStatusNullPointer);
  // Both arrays started at zero, so a nonzero result stored by a rejected call would show up here.
  for (float v : d) EXPECT_EQ(v, 0.0f);
  for (Olk16s v : ds) EXPECT_EQ(v, 0);
}

// The destination over either source gets the result of separate buffers.
TEST(ConvCyclic, DestinationOverSource) {
  // Each output depends on all eight elements of both sources, so an output stored before the
  // inputs are fully read would spoil later ones. Each source is overlaid in turn.
  const auto a = rnd_f<8>(31), b = rnd_f<8>(32);
  std::array<float, 8> want{};
  olksConvCyclic8x8_32f(a.data(), b.data(), want.data());
  auto x = a;
  olksConvCyclic8x8_32f(x.data(), b.data(), x.data());
  EXPECT_EQ(x, want);
  auto y = b;
  olksConvCyclic8x8_32f(a.data(), y.data(), y.data());
  EXPECT_EQ(y, want);

  std::array<Olk32fc, 4> c{}, wc{};
  for (int i = 0; i < 4; ++i) c[i] = {b[2 * i], b[2 * i + 1]};
  olksConvCyclic4x4_32f32fc(a.data(), c.data(), wc.data());
  auto cc = c;
  olksConvCyclic4x4_32f32fc(a.data(), cc.data(), cc.data());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(same_bits(cc[i], wc[i]));

  const std::array<Olk16s, 8> p{1, -2, 3, -4, 5, -6, 7, -8}, q{8, 7, 6, 5, 4, 3, 2, 1};
  const auto w16 = run16(p, q, 1);
  // Separate copies keep p and q unchanged, so the second call still reads the original first
  // source.
  auto p2 = p, q2 = q;
  olksConvCyclic8x8_16s_Sfs(p2.data(), q.data(), p2.data(), 1);
  olksConvCyclic8x8_16s_Sfs(p.data(), q2.data(), q2.data(), 1);
  EXPECT_EQ(p2, w16);
  EXPECT_EQ(q2, w16);
}

}  // namespace
}  // namespace olks::test
