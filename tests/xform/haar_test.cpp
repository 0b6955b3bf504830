// Haar transform: the worked rows, every scale factor against an exact rational model (8s pairs
// exhaustively, wider types on random and extreme pairs), odd lengths, the checks, the 64f x87 range,
// and the 32f address rule that chooses single or double arithmetic per pair.
#include <cfloat>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

using i128 = __int128;

// The primary template has no body, so using a type without a specialisation below fails to
// compile.
template <class T> struct Haar;
// S is pasted into the exported names, which lets the tests be written once per element type. The
// fwd and inv members call the unscaled exports, fwds and invs the _Sfs ones.
#define OLKS_HAAR(T, S)                                                                                  \
  template <> struct Haar<T> {                                                                           \
    static OlkStatus fwd(const T* s, int n, T* l, T* h) { return olksWTHaarFwd_##S(s, n, l, h); }         \
    static OlkStatus inv(const T* l, const T* h, T* d, int n) { return olksWTHaarInv_##S(l, h, d, n); }   \
    static OlkStatus fwds(const T* s, int n, T* l, T* h, int f) { return olksWTHaarFwd_##S##_Sfs(s, n, l, h, f); } \
    static OlkStatus invs(const T* l, const T* h, T* d, int n, int f) { return olksWTHaarInv_##S##_Sfs(l, h, d, n, f); } \
  };
OLKS_HAAR(Olk8s, 8s)
OLKS_HAAR(Olk16s, 16s)
OLKS_HAAR(Olk32s, 32s)
OLKS_HAAR(Olk64s, 64s)
#undef OLKS_HAAR

// S(R(v * 2^-n)) by exact integer arithmetic.
template <class T>
T model(i128 v, std::int64_t n) {
  using L = std::numeric_limits<T>;
  // The limits are compared in 128 bits before the cast; casting first would wrap an out-of-range
  // value into a plausible one.
  const auto sat = [](i128 r) { return r < i128{L::min()} ? L::min() : r > i128{L::max()} ? L::max() : static_cast<T>(r); };
  // Zero has to leave early: doubling it never reaches the stop below, so a scale factor near
  // -2^31 would loop about two thousand million times.
  if (v == 0) return 0;
  if (n <= 0) {
    i128 r = v;
    for (std::int64_t i = 0; i < -n; ++i) {
      r *= 2;
      // Past 2^80 the value is beyond even the 64-bit limits, so saturation is settled, and
      // stopping keeps r from overflowing. With v = 1 and n = -200 the loop ends after 81
      // doublings.
      if (r > (i128{1} << 80) || r < -(i128{1} << 80)) break;
    }
    return sat(r);
  }
  // The inputs are sums or differences of at most two 64-bit values, so dividing by more than
  // 2^120 gives far less than a half. The return also keeps the shift below within the width of
  // the type.
  if (n > 120) return 0;
  const i128 p = i128{1} << n;
  i128 q = v / p, rem = v % p;
  // Division truncates toward zero, so a negative remainder is turned into a floor quotient with 0
  // <= rem < p.
  if (rem < 0) { q -= 1; rem += p; }
  // Ties go to the even quotient. For v = -5, n = 1 the floor is -3 with rem 1, a tie on an odd
  // value, so the result is -2; for v = -3 the floor -2 is already even and stays.
  if (2 * rem > p || (2 * rem == p && (q & 1))) q += 1;
  return sat(q);
}

// Runs one pair through the forward transform and returns its low and high value by reference.
// With scaled false the unscaled export is called and sf is ignored. A failed ASSERT leaves this
// helper but not the calling test.
template <class T>
void fwd_pair(T a, T b, int sf, T& lo, T& hi, bool scaled = true) {
  const T x[2] = {a, b};
  ASSERT_EQ(scaled ? Haar<T>::fwds(x, 2, &lo, &hi, sf) : Haar<T>::fwd(x, 2, &lo, &hi), 0);
}

TEST(Haar, WorkedRows) {
  Olk8s l8, h8;
  // Columns are a, b, low = (a + b) / 2 and high = (b - a) / 2, halves going to even. The first
  // row gives -0.5, stored as 0, and 127.5, which rounds to 128 and saturates to 127; the third
  // gives 3.5 and 1.5, stored as 4 and 2.
  const std::vector<std::array<int, 4>> rows8{{-128, 127, 0, 127}, {1, 2, 2, 0}, {2, 5, 4, 2}, {0, 3, 2, 2}};
  for (const auto& r : rows8) {
    fwd_pair<Olk8s>(static_cast<Olk8s>(r[0]), static_cast<Olk8s>(r[1]), 0, l8, h8, false);
    EXPECT_EQ(l8, r[2]);
    EXPECT_EQ(h8, r[3]);
  }
  const Olk16s lo16[1] = {30000}, hi16[1] = {-10000};
  Olk16s x16[2];
  // The inverse is l - h then l + h with no halving: 30000 + 10000 = 40000 saturates, 30000 -
  // 10000 = 20000 fits.
  ASSERT_EQ(olksWTHaarInv_16s(lo16, hi16, x16, 2), 0);
  EXPECT_EQ(x16[0], 32767);
  EXPECT_EQ(x16[1], 20000);

  using L32 = std::numeric_limits<Olk32s>;
  Olk32s l, h;
  // The difference is 4294967294, too wide for 32 bits, yet its half is exactly the largest 32-bit
  // value. Saturating before the halving would give a wrong result.
  fwd_pair<Olk32s>(L32::min(), L32::max() - 1, 0, l, h, false);
  EXPECT_EQ(l, -1); EXPECT_EQ(h, L32::max());
  // Here the halves are -0.5 and 2147483646.5, and both ties go down in magnitude to the even
  // neighbour.
  fwd_pair<Olk32s>(L32::min() + 1, L32::max() - 1, 0, l, h, false);
  EXPECT_EQ(l, 0); EXPECT_EQ(h, L32::max() - 1);
  fwd_pair<Olk32s>(L32::min(), L32::max(), 0, l, h, false);
  EXPECT_EQ(l, 0); EXPECT_EQ(h, L32::max());
  using L64 = std::numeric_limits<Olk64s>;
  Olk64s l64, h64;
  // The 64-bit difference is 2^64 - 1, which does not fit a signed 64-bit integer, so the sum and
  // difference need a wider form or a carry.
  fwd_pair<Olk64s>(L64::min(), L64::max(), 0, l64, h64, false);
  EXPECT_EQ(l64, 0); EXPECT_EQ(h64, L64::max());

  Olk16s a, b;
  // Halving and scaling are one division by 2^(sf + 1): 11 / 8 = 1.375 gives 1 and 1 / 8 gives 0.
  fwd_pair<Olk16s>(5, 6, 2, a, b);
  EXPECT_EQ(a, 1); EXPECT_EQ(b, 0);
  // A scale factor of -1 cancels the halving, so the plain sum 40000 is what saturates.
  fwd_pair<Olk16s>(20000, 20000, -1, a, b);
  EXPECT_EQ(a, 32767); EXPECT_EQ(b, 0);
  // The difference is -2 * 2^19, far below the 16-bit range, while the zero sum stays zero however
  // large the multiplier.
  fwd_pair<Olk16s>(1, -1, -20, a, b);
  EXPECT_EQ(a, 0); EXPECT_EQ(b, -32768);
  // 2^31 / 2^32 is exactly 0.5, a tie that goes to the even 0.
  fwd_pair<Olk32s>(1073741824, 1073741824, 31, l, h);
  EXPECT_EQ(l, 0);
  fwd_pair<Olk32s>(5, -5, -40, l, h);
  EXPECT_EQ(l, 0); EXPECT_EQ(h, L32::min());
  // A forward scale factor of 2147483647 gives zeros (n = sf + 1 is formed in 64 bits).
  fwd_pair<Olk32s>(L32::max(), L32::max(), 2147483647, l, h);
  EXPECT_EQ(l, 0); EXPECT_EQ(h, 0);
  fwd_pair<Olk64s>(L64::min(), L64::max(), 2147483647, l64, h64);
  EXPECT_EQ(l64, 0); EXPECT_EQ(h64, 0);
}

// Every 8s pair at every interesting scale factor, both directions, unscaled forms at sf 0.
TEST(Haar, Exhaustive8sPairs) {
  std::vector<Olk8s> x, lo(32768), hi(32768), back(65536);
  for (int a = -128; a < 128; ++a)
    for (int b = -128; b < 128; ++b) { x.push_back(static_cast<Olk8s>(a)); x.push_back(static_cast<Olk8s>(b)); }
  for (int sf : {0, -70, -9, -8, -7, -1, 1, 2, 6, 7, 8, 9, 70, 2147483647, -2147483647 - 1}) {
    ASSERT_EQ(olksWTHaarFwd_8s_Sfs(x.data(), 65536, lo.data(), hi.data(), sf), 0);
    for (std::size_t k = 0; k < 32768; ++k) {
      // The forward halving is folded into the exponent as sf + 1, so the model rounds once.
      // Rounding the half first and scaling afterwards could differ by one.
      ASSERT_EQ(lo[k], model<Olk8s>(i128{x[2 * k]} + x[2 * k + 1], std::int64_t{sf} + 1)) << sf << " " << k;
      ASSERT_EQ(hi[k], model<Olk8s>(i128{x[2 * k + 1]} - x[2 * k], std::int64_t{sf} + 1)) << sf << " " << k;
    }
    // Inverse on the same data read as bands.
    ASSERT_EQ(olksWTHaarInv_8s_Sfs(x.data(), x.data() + 32768, back.data(), 65536, sf), 0);
    for (std::size_t k = 0; k < 32768; ++k) {
      // The inverse has no halving, so its exponent is sf itself.
      ASSERT_EQ(back[2 * k], model<Olk8s>(i128{x[k]} - x[32768 + k], sf)) << sf << " " << k;
      ASSERT_EQ(back[2 * k + 1], model<Olk8s>(i128{x[k]} + x[32768 + k], sf)) << sf << " " << k;
    }
    // The unscaled exports are compared with results that have just been matched to the model at
    // scale factor 0.
    if (sf == 0) {
      std::vector<Olk8s> lu(32768), hu(32768), bu(65536);
      ASSERT_EQ(olksWTHaarFwd_8s(x.data(), 65536, lu.data(), hu.data()), 0);
      ASSERT_EQ(olksWTHaarInv_8s(x.data(), x.data() + 32768, bu.data(), 65536), 0);
      EXPECT_EQ(lu, lo); EXPECT_EQ(hu, hi); EXPECT_EQ(bu, back);
    }
  }
}

// Builds repeatable test data from a fixed seed. About a quarter of the values come from the table
// of limits and small numbers, half are random over the full width of the type, and a quarter lie
// in -32..31, where small scale factors still produce ties.
template <class T>
std::vector<T> pair_data(std::size_t n, std::uint64_t seed) {
  using L = std::numeric_limits<T>;
  std::mt19937_64 g(seed);
  const T ends[] = {L::min(), L::max(), T(L::min() + 1), T(L::max() - 1), 0, 1, -1, 2, -2, 3};
  std::vector<T> v(n);
  for (auto& e : v) e = g() % 4 == 0 ? ends[g() % 10] : g() % 3 ? static_cast<T>(g()) : static_cast<T>(g() % 64) - 32;
  return v;
}

// Odd and even lengths, every scale factor from -70 to 70 and the extremes, against the model.
template <class T>
void scaled_against_model() {
  // 2147483646 is the largest scale factor for which sf + 1 still fits an int; the neighbouring
  // 2147483647 needs the wider sum.
  std::vector<int> sfs{-2147483647 - 1, 2147483647, 2147483646};
  for (int s = -70; s <= 70; ++s) sfs.push_back(s);
  for (std::size_t n : {1, 2, 3, 33, 34, 101}) {
    // The bands are independent data, not forward output, so the inverse also meets sums and
    // differences that saturate.
    const auto x = pair_data<T>(n, 7 * n), bands = pair_data<T>(n, 9 * n);
    const std::size_t nl = (n + 1) / 2, nh = n / 2;
    for (int sf : sfs) {
      Guarded<T> lo(nl, 0), hi(nh, 0), d(n, 0);
      ASSERT_EQ(Haar<T>::fwds(x.data(), static_cast<int>(n), lo.data(), hi.data(), sf), 0);
      const auto l = lo.vec(), h = hi.vec();
      for (std::size_t k = 0; k < nh; ++k) {
        ASSERT_EQ(l[k], model<T>(i128{x[2 * k]} + x[2 * k + 1], std::int64_t{sf} + 1)) << n << " sf " << sf;
        ASSERT_EQ(h[k], model<T>(i128{x[2 * k + 1]} - x[2 * k], std::int64_t{sf} + 1)) << n << " sf " << sf;
      }
      // The unpaired last sample is scaled by sf and not sf + 1: it goes into the low band without
      // halving.
      if (n % 2) { ASSERT_EQ(l[nl - 1], model<T>(x[n - 1], sf)) << "odd last, sf " << sf; }
      ASSERT_TRUE(lo.intact() && hi.intact());
      ASSERT_EQ(Haar<T>::invs(bands.data(), bands.data() + nl, d.data(), static_cast<int>(n), sf), 0);
      const auto y = d.vec();
      for (std::size_t k = 0; k < nh; ++k) {
        ASSERT_EQ(y[2 * k], model<T>(i128{bands[k]} - bands[nl + k], sf)) << n << " sf " << sf;
        ASSERT_EQ(y[2 * k + 1], model<T>(i128{bands[k]} + bands[nl + k], sf)) << n << " sf " << sf;
      }
      // The last low value likewise has no high partner, so it is scaled alone.
      if (n % 2) { ASSERT_EQ(y[n - 1], model<T>(bands[nl - 1], sf)); }
      ASSERT_TRUE(d.intact());
      if (sf == 0) {
        Guarded<T> lu(nl, 0), hu(nh, 0), du(n, 0);
        ASSERT_EQ(Haar<T>::fwd(x.data(), static_cast<int>(n), lu.data(), hu.data()), 0);
        ASSERT_EQ(Haar<T>::inv(bands.data(), bands.data() + nl, du.data(), static_cast<int>(n)), 0);
        EXPECT_EQ(lu.vec(), l); EXPECT_EQ(hu.vec(), h); EXPECT_EQ(du.vec(), y);
      }
    }
  }
}
TEST(Haar, Scaled16sAgainstModel) { scaled_against_model<Olk16s>(); }
TEST(Haar, Scaled32sAgainstModel) { scaled_against_model<Olk32s>(); }
TEST(Haar, Scaled64sAgainstModel) { scaled_against_model<Olk64s>(); }
TEST(Haar, Scaled8sOddLengths) { scaled_against_model<Olk8s>(); }

// Unscaled 8s and 16s at lengths and offsets that cross the block size, against the model.
template <class T>
void unscaled_sweep() {
  // The lengths sit just below, on and just above 16, 32 and 64, so block loops are left with no
  // tail, a short one or nearly a full one.
  for (std::size_t n : {1, 2, 3, 15, 16, 17, 31, 32, 33, 63, 64, 65, 1001}) {
    const auto x = pair_data<T>(n, n);
    const std::size_t nl = (n + 1) / 2, nh = n / 2;
    for (std::size_t off = 0; off < 16; off += sizeof(T)) {
      // The offsets move at different rates, so source and destinations meet in varied alignments.
      // For 16s at off = 6 the low band starts at 2 and the inverse output at 8. The integer
      // division keeps the offset a multiple of the element size.
      Guarded<T> s(x, off), lo(nl, (off * 3) % 16 / sizeof(T) * sizeof(T)), hi(nh, 0), d(n, (off + sizeof(T)) % 16);
      ASSERT_EQ(Haar<T>::fwd(s.data(), static_cast<int>(n), lo.data(), hi.data()), 0);
      for (std::size_t k = 0; k < nh; ++k) {
        ASSERT_EQ(lo.vec()[k], model<T>(i128{x[2 * k]} + x[2 * k + 1], 1)) << n << " +" << off;
        ASSERT_EQ(hi.vec()[k], model<T>(i128{x[2 * k + 1]} - x[2 * k], 1)) << n << " +" << off;
      }
      if (n % 2) { ASSERT_EQ(lo.vec()[nl - 1], x[n - 1]); }
      // The high band starts nl elements after the low one, so its alignment changes with the
      // length as well as with off.
      ASSERT_EQ(Haar<T>::inv(s.data(), s.data() + nl, d.data(), static_cast<int>(n)), 0);
      for (std::size_t k = 0; k < nh; ++k) {
        ASSERT_EQ(d.vec()[2 * k], model<T>(i128{x[k]} - x[nl + k], 0));
        ASSERT_EQ(d.vec()[2 * k + 1], model<T>(i128{x[k]} + x[nl + k], 0));
      }
      if (n % 2) { ASSERT_EQ(d.vec()[n - 1], x[nl - 1]); }
      ASSERT_TRUE(lo.intact() && hi.intact() && d.intact());
    }
  }
}
TEST(Haar, Unscaled8sSweep) { unscaled_sweep<Olk8s>(); }
TEST(Haar, Unscaled16sSweep) { unscaled_sweep<Olk16s>(); }

// Checks in order, nothing written; the scaled forms at sf 0 check alike.
template <class T>
void checks() {
  // The 9s are markers; the loops at the end look for them to show that the failing calls stored
  // nothing there.
  T x[4] = {1, 2, 3, 4}, lo[2] = {9, 9}, hi[2] = {9, 9}, d[4] = {9, 9, 9, 9};
  for (int sf : {0, 3}) {
    EXPECT_EQ(Haar<T>::fwds(nullptr, 0, lo, hi, sf), olkStatusNullPointer);
    EXPECT_EQ(Haar<T>::fwds(x, 4, nullptr, hi, sf), olkStatusNullPointer);
    EXPECT_EQ(Haar<T>::fwds(x, 4, lo, nullptr, sf), olkStatusNullPointer);
    EXPECT_EQ(Haar<T>::fwds(x, 0, lo, hi, sf), olkStatusBadDataSize);
    EXPECT_EQ(Haar<T>::invs(nullptr, hi, d, 4, sf), olkStatusNullPointer);
    EXPECT_EQ(Haar<T>::invs(lo, nullptr, d, 4, sf), olkStatusNullPointer);
    // A null destination together with a negative length pins the order: the pointer is reported
    // before the size.
    EXPECT_EQ(Haar<T>::invs(lo, hi, nullptr, -1, sf), olkStatusNullPointer);
    EXPECT_EQ(Haar<T>::invs(lo, hi, d, -1, sf), olkStatusBadDataSize);
  }
  EXPECT_EQ(Haar<T>::fwd(x, 0, lo, hi), olkStatusBadDataSize);
  EXPECT_EQ(Haar<T>::fwd(nullptr, 0, lo, hi), olkStatusNullPointer);
  EXPECT_EQ(Haar<T>::inv(lo, hi, d, 0), olkStatusBadDataSize);
  EXPECT_EQ(Haar<T>::inv(lo, nullptr, d, 0), olkStatusNullPointer);
  for (T v : lo) EXPECT_EQ(v, 9);
  for (T v : d) EXPECT_EQ(v, 9);
}
TEST(Haar, Checks) { checks<Olk8s>(); checks<Olk16s>(); checks<Olk32s>(); checks<Olk64s>(); }

TEST(Haar, ChecksFloat) {
  float xf[2] = {1, 2}, lf[1] = {9}, hf[1] = {9};
  double xd[2] = {1, 2}, ld[1] = {9}, hd[1] = {9};
  EXPECT_EQ(olksWTHaarFwd_32f(nullptr, 2, lf, hf), olkStatusNullPointer);
  EXPECT_EQ(olksWTHaarFwd_32f(xf, 0, lf, hf), olkStatusBadDataSize);
  EXPECT_EQ(olksWTHaarInv_32f(lf, nullptr, xf, 2), olkStatusNullPointer);
  EXPECT_EQ(olksWTHaarInv_32f(lf, hf, xf, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksWTHaarFwd_64f(xd, 2, nullptr, hd), olkStatusNullPointer);
  EXPECT_EQ(olksWTHaarFwd_64f(xd, -5, ld, hd), olkStatusBadDataSize);
  EXPECT_EQ(olksWTHaarInv_64f(ld, hd, nullptr, 2), olkStatusNullPointer);
  EXPECT_EQ(olksWTHaarInv_64f(ld, hd, xd, 0), olkStatusBadDataSize);
  // xf and xd are also passed as inverse destinations, so their starting values serve as markers
  // too.
  EXPECT_EQ(lf[0], 9.0f); EXPECT_EQ(ld[0], 9.0); EXPECT_EQ(xf[0], 1.0f); EXPECT_EQ(xd[1], 2.0);
}

TEST(Haar, Float64) {
  const double x[3] = {1, 2, 7};
  double lo[2], hi[1], y[3];
  ASSERT_EQ(olksWTHaarFwd_64f(x, 3, lo, hi), 0);
  EXPECT_EQ(lo[0], 1.5); EXPECT_EQ(hi[0], 0.5); EXPECT_EQ(lo[1], 7.0);
  ASSERT_EQ(olksWTHaarInv_64f(lo, hi, y, 3), 0);
  EXPECT_EQ(y[0], 1.0); EXPECT_EQ(y[1], 2.0); EXPECT_EQ(y[2], 7.0);
  // The x87's range: b - a = 2 DBL_MAX stays finite before halving.
  const double big[2] = {-DBL_MAX, DBL_MAX};
  ASSERT_EQ(olksWTHaarFwd_64f(big, 2, lo, hi), 0);
  EXPECT_EQ(lo[0], 0.0); EXPECT_EQ(hi[0], DBL_MAX);
  // Unrounded high feeds low: (3, 0) ulps of the smallest subnormal give high -1.5 (stored -2, ties to
  // even) and low 1.5 (stored 2), not the 1 that the rounded high would give.
  const double dm = std::numeric_limits<double>::denorm_min();
  const double sub[2] = {3 * dm, 0.0};
  ASSERT_EQ(olksWTHaarFwd_64f(sub, 2, lo, hi), 0);
  EXPECT_EQ(hi[0], -2 * dm); EXPECT_EQ(lo[0], 2 * dm);
  // Round trip of random doubles to rounding.
  const auto r = random_vec<Olk64f>(1001, 3, false);
  std::vector<double> l(501), h(500), back(1001);
  ASSERT_EQ(olksWTHaarFwd_64f(r.data(), 1001, l.data(), h.data()), 0);
  ASSERT_EQ(olksWTHaarInv_64f(l.data(), h.data(), back.data(), 1001), 0);
  for (std::size_t i = 0; i < 1001; ++i) {
    // The error of a restored sample depends on the larger member of its pair, not on the sample
    // itself. Clearing or setting the low bit of i finds the two members; index 1000 has no
    // partner, and the guard avoids reading r[1001].
    const double mag = std::max(std::fabs(r[i & ~std::size_t{1}]), i + 1 < 1001 ? std::fabs(r[i | 1]) : 0.0);
    EXPECT_NEAR(back[i], r[i], 1e-15 * mag) << i;  // two roundings of values of this magnitude
  }
}

// The 32f rule per pair: the block rule (single precision) for the pairs that the address rule gives
// it, double precision rounded once per store for the others.
void haar32_model(const float* x, std::size_t n, const float* plo, const float* phi, std::vector<float>& lo, std::vector<float>& hi) {
  const auto ax = reinterpret_cast<std::uintptr_t>(x), al = reinterpret_cast<std::uintptr_t>(plo), ah = reinterpret_cast<std::uintptr_t>(phi);
  const std::size_t pairs = n / 2;
  std::size_t first = 0, last = 0;
  // The block rule needs the source on 8 bytes and both bands with the same remainder modulo 8. If
  // this fails, first and last stay 0 and no pair is done in single precision.
  if (ax % 8 == 0 && al % 4 == 0 && ah % 4 == 0 && (al & 4) == (ah & 4)) {
    // first counts the pairs before the low band reaches a 16-byte boundary: an address ending in
    // 4 gives 12 / 4 = 3.
    first = (16 - al % 16) % 16 / 4;
    // Blocks hold four pairs. With 20 pairs and first = 3, last is 3 + 16 = 19, so pairs 0 to 2
    // and pair 19 use double.
    if (first < pairs) last = first + (pairs - first) / 4 * 4; else first = 0;
  }
  lo.assign((n + 1) / 2, 0); hi.assign(pairs, 0);
  for (std::size_t k = 0; k < pairs; ++k) {
    const float a = x[2 * k], b = x[2 * k + 1];
    // In a block the low value is built from the already rounded high value. In the other branch
    // it uses the unrounded h, which is where the results can differ.
    if (k >= first && k < last) { hi[k] = (b - a) * 0.5f; lo[k] = a + hi[k]; }
    else { const double h = (double(b) - double(a)) * 0.5; hi[k] = float(h); lo[k] = float(double(a) + h); }
  }
  if (n % 2) lo[pairs] = x[n - 1];
}

// Data where single and double arithmetic differ in most pairs.
std::vector<float> haar32_data(std::size_t n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<float> v(n);
  // Odd samples are some five orders of magnitude smaller than even ones, so b - a drops low bits
  // of b in float that double keeps.
  for (std::size_t i = 0; i < n; ++i) v[i] = i % 2 ? u(g) * 1e-5f : u(g) * 3.0f;
  return v;
}

TEST(Haar, Float32AddressRule) {
  for (std::size_t n : {1, 2, 3, 8, 9, 17, 40, 41, 101}) {
    const auto x = haar32_data(n, n);
    const std::size_t nl = (n + 1) / 2, nh = n / 2;
    for (std::size_t os : {0, 4, 8, 12})
      for (std::size_t ol = 0; ol < 16; ol += 4)
        for (std::size_t oh = 0; oh < 16; oh += 4) {
          Guarded<float> s(x, os), lo(nl, ol), hi(nh, oh);
          ASSERT_EQ(olksWTHaarFwd_32f(s.data(), static_cast<int>(n), lo.data(), hi.data()), 0);
          std::vector<float> wl, wh;
          // The model gets the very pointers used in the call, since its rule depends on their
          // addresses and not on the data alone.
          haar32_model(s.data(), n, lo.data(), hi.data(), wl, wh);
          ASSERT_TRUE(vectors_match(wl, lo.vec())) << n << " " << os << " " << ol << " " << oh;
          ASSERT_TRUE(vectors_match(wh, hi.vec())) << n << " " << os << " " << ol << " " << oh;
          ASSERT_TRUE(lo.intact() && hi.intact());
          // Inverse: the same rule with the destination in place of the source.
          Guarded<float> d(n, os);
          // The inverse is fed the forward output, which makes the round-trip check at the end
          // possible.
          ASSERT_EQ(olksWTHaarInv_32f(lo.data(), hi.data(), d.data(), static_cast<int>(n)), 0);
          const auto ad = reinterpret_cast<std::uintptr_t>(d.data()), al = reinterpret_cast<std::uintptr_t>(lo.data()),
                     ah = reinterpret_cast<std::uintptr_t>(hi.data());
          std::size_t first = 0, last = 0;
          if (ad % 8 == 0 && (al & 4) == (ah & 4)) {
            first = (16 - al % 16) % 16 / 4;
            if (first < nh) last = first + (nh - first) / 4 * 4; else first = 0;
          }
          const auto l = lo.vec(), h = hi.vec(), y = d.vec();
          for (std::size_t k = 0; k < nh; ++k) {
            float e, o;
            // The model mirrors the per-pair choice and is compared bit for bit.
            if (k >= first && k < last) { e = l[k] - h[k]; o = l[k] + h[k]; }
            else { e = float(double(l[k]) - double(h[k])); o = float(double(l[k]) + double(h[k])); }
            ASSERT_TRUE(same_bits(e, y[2 * k]) && same_bits(o, y[2 * k + 1])) << n << " k " << k;
          }
          if (n % 2) { ASSERT_EQ(y[n - 1], l[nl - 1]); }
          ASSERT_TRUE(d.intact());
          for (std::size_t i = 0; i < n; ++i) ASSERT_NEAR(y[i], x[i], 1e-6f) << "round trip";
        }
  }
}

}  // namespace
}  // namespace olks::test
