// Multiplication rules through the public interface: checks, the real-constant shortcuts, complex
// products against separate float operations, and the 16-bit conversions with their clamps.
#include <limits>

#include "arith/fp_ref.hpp"
#include "harness/pages.hpp"

namespace olks::test {
namespace {

// The four entry points of one element type, so products_match is written once for all four types.
// The in-place forms put the destination last before the length, and mulc_i takes the constant
// first.
template <class T> struct MulFns {
  OlkStatus (*mul)(const T*, const T*, T*, int);
  OlkStatus (*mul_i)(const T*, T*, int);
  OlkStatus (*mulc)(const T*, T, T*, int);
  OlkStatus (*mulc_i)(T, T*, int);
};
constexpr MulFns<Olk32f> k32f{olksMul_32f, olksMul_32f_I, olksMulC_32f, olksMulC_32f_I};
constexpr MulFns<Olk64f> k64f{olksMul_64f, olksMul_64f_I, olksMulC_64f, olksMulC_64f_I};
constexpr MulFns<Olk32fc> k32fc{olksMul_32fc, olksMul_32fc_I, olksMulC_32fc, olksMulC_32fc_I};
constexpr MulFns<Olk64fc> k64fc{olksMul_64fc, olksMul_64fc_I, olksMulC_64fc, olksMulC_64fc_I};

// Every form equals the product of its operands; a destination equal to a source changes nothing.
template <class T>
void products_match(const MulFns<T>& f) {
  for (std::size_t n : kRuleLengths) {
    const int len = static_cast<int>(n);
    const auto a = random_vec<T>(n, 10 + n), b = random_vec<T>(n, 20 + n);
    const T c = random_vec<T>(1, 30 + n, false)[0];
    std::vector<T> want(n), wantc(n), d(n);
    // The expected values are computed from a and b, which stay const; the aliased calls below
    // write only to io, so they cannot disturb them.
    for (std::size_t k = 0; k < n; ++k) { want[k] = ref_mul(a[k], b[k]); wantc[k] = ref_mul(a[k], c); }
    ASSERT_EQ(f.mul(a.data(), b.data(), d.data(), len), 0);
    // The true argument leaves NaN payloads open, since the operand order of the multiplication
    // decides which NaN passes on. Other results must match exactly.
    EXPECT_TRUE(vectors_match(want, d, true)) << n;
    auto io = a;
    ASSERT_EQ(f.mul_i(b.data(), io.data(), len), 0);
    EXPECT_TRUE(vectors_match(want, io, true)) << "in place " << n;
    // io holds products after each call and has to be reloaded; without this the next call would
    // compute a * b * b.
    io = a;
    ASSERT_EQ(f.mul(io.data(), b.data(), io.data(), len), 0);
    EXPECT_TRUE(vectors_match(want, io, true)) << "dst == src1 " << n;
    io = b;
    ASSERT_EQ(f.mul(a.data(), io.data(), io.data(), len), 0);
    EXPECT_TRUE(vectors_match(want, io, true)) << "dst == src2 " << n;
    ASSERT_EQ(f.mulc(a.data(), c, d.data(), len), 0);
    EXPECT_TRUE(vectors_match(wantc, d, true)) << "constant " << n;
    io = a;
    ASSERT_EQ(f.mulc_i(c, io.data(), len), 0);
    EXPECT_TRUE(vectors_match(wantc, io, true)) << "constant in place " << n;
  }
}

TEST(Fmul, ProductsMatchSeparateOperations) {
  products_match(k32f);
  products_match(k64f);
  products_match(k32fc);
  products_match(k64fc);
}

TEST(Fmul, ChecksPointersThenLength) {
  Olk32f f[4] = {1, 2, 3, 4};
  Olk64fc z[2] = {};
  Olk16s s[4] = {7, 7, 7, 7};
  // Two faults at once, a null source and length 0: the null status must win, which fixes the
  // order of the checks. The call with a null source and length -3 does the same for the 16-bit
  // form.
  EXPECT_EQ(olksMul_32f(nullptr, f, f, 0), olkStatusNullPointer);
  EXPECT_EQ(olksMul_32f(f, f, nullptr, 4), olkStatusNullPointer);
  EXPECT_EQ(olksMul_32f(f, f, f, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksMulC_32f_I(2.0f, f, -1), olkStatusBadDataSize);
  EXPECT_EQ(olksMulC_64fc(nullptr, Olk64fc{1, 0}, z, 2), olkStatusNullPointer);
  EXPECT_EQ(olksMul_64fc_I(z, z, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksMulC_32f16s_Sfs(f, 1.0f, nullptr, 4, 0), olkStatusNullPointer);
  EXPECT_EQ(olksMulC_Low_32f16s(f, 1.0f, s, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksMul_16s32f(s, nullptr, f, -3), olkStatusNullPointer);
  // A shortcut constant does not pass a bad argument.
  EXPECT_EQ(olksMulC_32f(nullptr, 1.0f, f, 4), olkStatusNullPointer);
  EXPECT_EQ(olksMulC_64f_I(0.0, nullptr, 4), olkStatusNullPointer);
  EXPECT_EQ(olksMulC_32f(f, 0.0f, f, 0), olkStatusBadDataSize);
  // The rejected calls must leave their destinations alone. The zero constant with length 0 had f
  // as its destination, so a fill made before the length check would show here as 0.
  EXPECT_EQ(f[0], 1.0f);
  EXPECT_EQ(s[0], 7);
}

// Source with the values a shortcut must not touch: -0, a NaN with payload, infinities, negatives.
template <class F> std::vector<F> shortcut_source(std::size_t n) {
  // Both patterns have the quiet bit clear. A multiplication would return the NaN with that bit
  // set, 0x7FE00123 in single precision, so a bit-exact comparison tells a real copy from a
  // product with 1.
  const F nan = from_bits<F>(sizeof(F) == 4 ? 0x7FA00123u : 0x7FF4000000000123ull);
  const F inf = std::numeric_limits<F>::infinity();
  std::vector<F> v(n);
  // Length 5 reaches only the first five values; 2.5, 1e-40 and +0 appear at length 40 alone.
  // 1e-40 is subnormal in single precision but normal in double.
  const F pattern[] = {-0.0f, nan, inf, -inf, -5.0f, 2.5f, F(1e-40), F(0)};
  for (std::size_t k = 0; k < n; ++k) v[k] = pattern[k % 8];
  return v;
}

template <class F>
void shortcut_rows(OlkStatus (*mulc)(const F*, F, F*, int), OlkStatus (*mulc_i)(F, F*, int)) {
  const F nan = std::numeric_limits<F>::quiet_NaN();
  const F inf = std::numeric_limits<F>::infinity();
  struct Row { F val; enum { Copy, Zero, Compute } kind; };
  // Both signs of NaN count as a copy and both signs of zero as a fill. Infinity and -2 are the
  // controls that must really multiply.
  const Row rows[] = {{F(1), Row::Copy}, {nan, Row::Copy}, {-nan, Row::Copy}, {F(0), Row::Zero},
                      {-F(0), Row::Zero}, {inf, Row::Compute}, {F(-2), Row::Compute}};
  for (std::size_t n : {std::size_t{5}, std::size_t{40}}) {
    const auto src = shortcut_source<F>(n);
    for (const Row& r : rows) {
      std::vector<F> want(n);
      // A Zero row expects +0 everywhere, where a product would differ: Inf * 0 is NaN and -5 * 0
      // is -0.
      for (std::size_t k = 0; k < n; ++k)
        want[k] = r.kind == Row::Copy ? src[k] : r.kind == Row::Zero ? F(0) : src[k] * r.val;
      // The 9 is no expected result of these rows, so an element the call skips is noticed.
      std::vector<F> d(n, F(9));
      ASSERT_EQ(mulc(src.data(), r.val, d.data(), static_cast<int>(n)), 0);
      // Only computed rows leave NaN open; copied rows must keep the source NaN bit for bit.
      EXPECT_TRUE(vectors_match(want, d, r.kind == Row::Compute)) << "val " << r.val << " n " << n;
      auto io = src;
      ASSERT_EQ(mulc_i(r.val, io.data(), static_cast<int>(n)), 0);
      EXPECT_TRUE(vectors_match(want, io, r.kind == Row::Compute)) << "in place val " << r.val << " n " << n;
    }
  }
}

TEST(Fmul, RealConstantShortcuts) {
  shortcut_rows<Olk32f>(olksMulC_32f, olksMulC_32f_I);
  shortcut_rows<Olk64f>(olksMulC_64f, olksMulC_64f_I);
  // +Inf is multiplied in: 0 gives NaN, -2 gives -Inf.
  const Olk32f src[2] = {0.0f, -2.0f};
  Olk32f d[2];
  ASSERT_EQ(olksMulC_32f(src, std::numeric_limits<Olk32f>::infinity(), d, 2), 0);
  EXPECT_TRUE(std::isnan(d[0]));
  EXPECT_EQ(d[1], -std::numeric_limits<Olk32f>::infinity());
}

// The shortcuts hand their work to the copy and the zero fill: in place, a one or NaN constant writes
// nothing (a read-only vector survives it), and the zero fill reads no source (an unreadable one).
TEST(Fmul, ShortcutsWriteOrReadNothingMore) {
  // A store to the first page or any access to the second faults, so a call that merely returns
  // proves the point. 1024 floats and 512 doubles both span 4096 bytes.
  const ProtectedPage ro(PROT_READ, 0x41), none(PROT_NONE);
  ASSERT_TRUE(ro.ok() && none.ok());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const float v : {1.0f, nan, -nan}) {
    EXPECT_EQ(olksMulC_32f_I(v, ro.as<Olk32f>(), 1024), 0);
    EXPECT_EQ(olksMulC_64f_I(v, ro.as<Olk64f>(), 512), 0);
  }
  for (const float v : {0.0f, -0.0f}) {
    std::vector<Olk32f> d(1024, 9.0f);
    std::vector<Olk64f> d6(512, 9.0);
    ASSERT_EQ(olksMulC_32f(none.as<const Olk32f>(), v, d.data(), 1024), 0);
    ASSERT_EQ(olksMulC_64f(none.as<const Olk64f>(), v, d6.data(), 512), 0);
    // Compared as bits because -0 == 0 holds: the -0 constant must also fill with +0.
    for (const Olk32f x : d) ASSERT_EQ(bits_of(x), 0u);
    for (const Olk64f x : d6) ASSERT_EQ(bits_of(x), 0u);
  }
}

// Complex constants have no shortcut: (+Inf, 0) * (1 + 0i) adds Inf * 0 into the imaginary part.
TEST(Fmul, ComplexConstantAlwaysComputes) {
  const float inf = std::numeric_limits<float>::infinity();
  for (int len : {1, 9}) {
    std::vector<Olk32fc> v(len, Olk32fc{inf, 0.0f}), d(len);
    // This call has to come before the in-place one, which overwrites v, the source of both.
    ASSERT_EQ(olksMulC_32fc(v.data(), Olk32fc{1.0f, 0.0f}, d.data(), len), 0);
    ASSERT_EQ(olksMulC_32fc_I(Olk32fc{1.0f, 0.0f}, v.data(), len), 0);
    for (int k = 0; k < len; ++k) {
      EXPECT_EQ(d[k].re, inf);
      EXPECT_TRUE(std::isnan(d[k].im));
      EXPECT_TRUE(same_value(d[k], v[k]));
    }
    std::vector<Olk64fc> z(len, Olk64fc{-3.0, -0.0});
    ASSERT_EQ(olksMulC_64fc_I(Olk64fc{0.0, 0.0}, z.data(), len), 0);
    // A zero constant is multiplied in too: (-3, -0) * 0 = (-0 + 0, -0 + -0) = (+0, -0), not a zero fill.
    EXPECT_EQ(bits_of(z[len - 1].re), bits_of(0.0));
    EXPECT_EQ(bits_of(z[len - 1].im), bits_of(-0.0));
  }
}

TEST(Fmul, Int16ProductsInSinglePrecision) {
  for (int len : {1, 20}) {
    std::vector<Olk16s> a(len, -32768), b(len, -32768), c(len, 32767);
    std::vector<Olk32f> d(len);
    ASSERT_EQ(olksMul_16s32f(a.data(), b.data(), d.data(), len), 0);
    // (-32768)^2 is 2^30, the largest magnitude two 16-bit factors can give, and a power of two is
    // exact in a float.
    EXPECT_EQ(d[len - 1], 1073741824.0f);
    ASSERT_EQ(olksMul_16s32f(c.data(), c.data(), d.data(), len), 0);
    EXPECT_EQ(d[0], 1073676288.0f);  // 1073676289 to 24 significant bits
  }
}

// Each row repeated across a vector long enough for the block path, and once alone.
template <class Run>
void expect_16s(Run run, const std::vector<std::pair<Olk32f, Olk16s>>& rows) {
  for (std::size_t n : {std::size_t{1}, std::size_t{45}}) {
    for (const auto& [x, want] : rows) {
      std::vector<Olk32f> src(n, x);
      // No row expects 1234, so an element left unwritten fails.
      std::vector<Olk16s> d(n, 1234);
      // A failed ASSERT leaves only this helper; the calling test goes on with its next group of
      // rows.
      ASSERT_EQ(run(src.data(), d.data(), static_cast<int>(n)), 0);
      for (std::size_t k = 0; k < n; ++k) ASSERT_EQ(d[k], want) << "x=" << x << " n=" << n << " k=" << k;
    }
  }
}

TEST(Fmul, LowTo16sClampsThenRoundsByCallerMode) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // With the constant 1 the product is the source itself, so the rows show clamping and rounding
  // alone.
  const auto low1 = [](const Olk32f* s, Olk16s* d, int n) { return olksMulC_Low_32f16s(s, 1.0f, d, n); };
  // Products at or above 2^31, +Inf and NaN clamp to 32767 (the conversion's out-of-range value would
  // otherwise read as -32768).
  with_mxcsr(kMxcsrDefault, [&] {
    // Ties go to even here: 2.5 to 2, 3.5 to 4. 32767.5 would tie up to 32768, which does not fit,
    // so the clamp must hold it at 32767.
    expect_16s(low1, {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {40000.0f, 32767}, {-40000.0f, -32768},
                      {32767.5f, 32767}, {3.0e9f, 32767}, {2147483648.0f, 32767}, {inf, 32767}, {nan, 32767},
                      {-3.0e9f, -32768}, {-inf, -32768}});
  });
  with_mxcsr(kMxcsrTowardZero, [&] { expect_16s(low1, {{2.7f, 2}, {-2.7f, -2}, {3.0e9f, 32767}}); });
  // Rounding down takes -2.5 to -3, where the default mode gives -2, so the caller's mode is seen
  // to act.
  with_mxcsr(kMxcsrDown, [&] { expect_16s(low1, {{2.5f, 2}, {-2.5f, -3}}); });
  const auto low3 = [](const Olk32f* s, Olk16s* d, int n) { return olksMulC_Low_32f16s(s, -3.0f, d, n); };
  // 1.5 * -3 is -4.5, a tie that goes to -4; 20000 * -3 is -60000 and clamps at the lower end.
  expect_16s(low3, {{1.5f, -4}, {20000.0f, -32768}});
}

TEST(Fmul, ScaledTo16sRoundsToNearestEvenAndRestoresMode) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const auto sfs = [](Olk32f val, int s) {
    // val and s are captured by value because the returned lambda outlives the parameters of sfs.
    return [val, s](const Olk32f* src, Olk16s* d, int n) { return olksMulC_32f16s_Sfs(src, val, d, n, s); };
  };
  // The same expected values serve every mode, unlike the Low form: rounding up would turn 2.5
  // into 3, and toward zero 3.5 into 3.
  for (const std::uint32_t mode : {kMxcsrDefault, kMxcsrTowardZero, kMxcsrUp}) {
    with_mxcsr(mode, [&] {
      // A scale factor of 1 halves the product: 5 gives 2.5 and then 2, 7 gives 3.5 and then 4, 3
      // gives 1.5 and then 2.
      expect_16s(sfs(1.0f, 1), {{5.0f, 2}, {7.0f, 4}, {-5.0f, -2}, {3.0f, 2}});
      expect_16s(sfs(1.0f, 0), {{nan, 32767}, {-inf, -32768}, {inf, 32767}, {2.5f, 2}, {-1e9f, -32768}});
      // A negative factor scales up: 1.5 * 2 * 2^3 = 24.
      expect_16s(sfs(2.0f, -3), {{1.5f, 24}});
      // Scale factors beyond the range act as its ends: 200 as 126, -200 as -127.
      expect_16s(sfs(1.0f, 200), {{0x1p127f, 2}});
      // 2^-120 * 2^127 = 128, while an unlimited 2^200 would give 2^80 and clamp to 32767. In the
      // row before, 2^127 / 2^126 = 2, where 2^200 would leave 0.
      expect_16s(sfs(1.0f, -200), {{0x1p-120f, 128}});
    });
  }
}

}  // namespace
}  // namespace olks::test
