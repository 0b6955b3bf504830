// DCT internals: the fixed-size kernels, the direct sums (N = 3, 5, 6, 7, 100) and one level of the
// recursion (N = 16) against models written from the kernel rules, bit for bit and in place; the
// tables; every failed allocation or inner FFT construction of each plan releasing everything; byte
// counts above INT32_MAX refused before the heap.
#include "core/detail/elem.hpp"
#include "fft/failing_mem.hpp"
#include "xform/dct_api.hpp"
#include "xform/dct_plans.hpp"

namespace olks::test {
namespace {

using namespace olks::xform;

// ---- models ------------------------------------------------------------------------------------------

template <class P> std::vector<P> model2(const std::vector<P>& x) {
  // Each sample is multiplied by h before the sum and the difference are taken. (x[0] + x[1]) * h
  // is equal in exact arithmetic but can round to other bits, so a kernel must keep this order to
  // match.
  const P h = P(0.7071067811865476);
  const P a = x[0] * h, b = x[1] * h;
  return {a + b, a - b};
}

// In single precision the sum is formed and halved in double and rounded to float at the end, so
// two values near the largest float still give a finite half. In double the sum itself can
// overflow before it is halved.
template <class P> P half(P u, P v, bool plus) {
  if constexpr (sizeof(P) == 4) return static_cast<float>((plus ? double(u) + double(v) : double(u) - double(v)) * 0.5);
  else return (plus ? u + v : u - v) * 0.5;
}

template <class P> std::vector<P> model4(const std::vector<P>& x, bool fwd) {
  // The weights are sqrt(2/4) cos(pi/8) and sqrt(2/4) cos(3 pi/8), so the result is orthonormal:
  // four ones give s03 = s12 = 2 and the output {2, 0, 0, 0}.
  const P p4 = P(0.6532814824381883), q4 = P(0.2705980500730985);
  if (fwd) {
    const P s03 = x[0] + x[3], s12 = x[1] + x[2];
    return {half(s03, s12, true), p4 * (x[0] - x[3]) + q4 * (x[1] - x[2]), half(s03, s12, false),
            q4 * (x[0] - x[3]) - p4 * (x[1] - x[2])};
  }
  // Odd coefficients form A and B, even ones e and o. Mirrored outputs differ just in the sign of
  // the odd part: samples 0 and 3 are e + A and e - A, samples 1 and 2 are o + B and o - B.
  const P A = q4 * x[3] + p4 * x[1], B = q4 * x[1] - p4 * x[3];
  const P e = half(x[0], x[2], true), o = half(x[0], x[2], false);
  return {e + A, o + B, o - B, e - A};
}

// The 8-point rules; norm: the orthonormal constants K, otherwise U.
template <class P> std::vector<P> model8(const std::vector<P>& x, bool fwd, bool norm) {
  // With norm false the forward is the plain cosine sum and the inverse counts x[0] once, so the
  // pair is not an identity: eight ones go forward to {8, 0, ..., 0} and come back as eight
  // eights. With norm true y[0] is 8 * K0, about 2.83, and the ones come back to rounding.
  const P R = P(1.4142135623730951), K0 = P(0.3535533905932738), U0 = P(0.7071067811865476);
  // Entry 0 is a filler so that the indices below run from 1 to 6. Each entry of u is twice the
  // entry of k at the same index, which lets both scalings share the formulas through c.
  const P k[7] = {0, P(0.46193976625564337), P(0.1913417161825449), P(0.3467599613305369),
                  P(0.06897484482073576), P(0.1964237395967756), P(0.2939689006048397)};
  const P u[7] = {0, P(0.9238795325112867), P(0.3826834323650898), P(0.6935199226610738),
                  P(0.13794968964147153), P(0.3928474791935512), P(0.5879378012096794)};
  const P* c = norm ? k : u;
  std::vector<P> y(8);
  if (fwd) {
    const P s07 = x[0] + x[7], s16 = x[1] + x[6], s25 = x[2] + x[5], s34 = x[3] + x[4];
    const P d07 = x[0] - x[7], d16 = x[1] - x[6], d25 = x[2] - x[5], d34 = x[3] - x[4];
    const P a = s07 + s34, b = s07 - s34, cc = s16 + s25, d = s16 - s25;
    // The outer differences take the factor R here, so that the four odd outputs need no more than
    // sums of e, f, g, h and one multiplication by each constant.
    const P e = d07 * R, f = d34 * R, g = d25 + d16, h = d16 - d25;
    y[0] = norm ? (a + cc) * K0 : a + cc;
    y[4] = (a - cc) * (norm ? K0 : U0);
    y[2] = c[1] * b + c[2] * d;
    y[6] = c[2] * b - c[1] * d;
    y[1] = c[3] * (e + g) + c[4] * (f + h);
    y[7] = c[4] * (e + g) - c[3] * (f + h);
    y[5] = c[5] * (e - g) + c[6] * (f - h);
    y[3] = c[6] * (e - g) - c[5] * (f - h);
    return y;
  }
  // Pv and Q are differences of the same products whose sums, times R, make S and T. These four
  // carry the odd coefficients; F0 to F3 carry the even ones. Output i and output 7 - i are the
  // same F with the odd part added and subtracted.
  const P Pv = (c[4] * x[7] + c[3] * x[1]) - (c[6] * x[3] + c[5] * x[5]);
  const P Q = (c[4] * x[1] - c[3] * x[7]) - (c[6] * x[5] - c[5] * x[3]);
  const P S = ((c[4] * x[7] + c[3] * x[1]) + (c[6] * x[3] + c[5] * x[5])) * R;
  const P T = ((c[4] * x[1] - c[3] * x[7]) + (c[6] * x[5] - c[5] * x[3])) * R;
  const P uu = norm ? (x[0] + x[4]) * K0 : x[0] + x[4] * U0;
  const P v = norm ? (x[0] - x[4]) * K0 : x[0] - x[4] * U0;
  const P F0 = uu + (c[1] * x[2] + c[2] * x[6]), F3 = uu - (c[1] * x[2] + c[2] * x[6]);
  const P F1 = v + (c[2] * x[2] - c[1] * x[6]), F2 = v - (c[2] * x[2] - c[1] * x[6]);
  return {S + F0, (Pv + Q) + F1, (Pv - Q) + F2, T + F3, F3 - T, F2 - (Pv - Q), F1 - (Pv + Q), F0 - S};
}

// Direct sums with the cosine of term j for output k read at ((2j+1) k) mod 4N.
template <class P> std::vector<P> model_direct_fwd(const std::vector<P>& x, const P* c) {
  const int N = static_cast<int>(x.size()), m = N / 2;
  std::vector<P> s(m), d(m), y(N);
  for (int j = 0; j < m; ++j) {
    s[j] = x[j] + x[N - 1 - j];
    d[j] = x[j] - x[N - 1 - j];
  }
  // The table holds one full turn in 4N steps, so the index wraps without changing the cosine. For
  // N = 7, j = 2, k = 6 the product 5 * 6 = 30 reads entry 2.
  auto cs = [&](int j, int k) { return c[((2 * j + 1) * k) % (4 * N)]; };
  // For odd N the middle sample has no mirror partner, so it stays out of s and d and enters the
  // sums as their starting value.
  const P mid = N % 2 ? x[m] : P(0);
  y[0] = mid;
  for (int j = 0; j < m; ++j) y[0] = y[0] + s[j];
  for (int k = 1; k < N; ++k) {
    P acc = P(0);
    // At the middle sample 2j + 1 equals N, so its cosine is cos(k pi/2): zero for odd k, -1 for k
    // = 2, 6, ... and +1 for k = 4, 8, ...
    if (N % 2 && k % 2 == 0) acc = k % 4 == 2 ? -mid : mid;
    // Mirrored samples have equal cosines for even k and opposite ones for odd k, hence s or d.
    // The terms are added one by one in ascending j; another grouping would change the rounding.
    for (int j = 0; j < m; ++j) acc = acc + (k % 2 ? d[j] : s[j]) * cs(j, k);
    y[k] = acc;
  }
  return y;
}

template <class P> std::vector<P> model_direct_inv(const std::vector<P>& w, const P* c) {
  const int N = static_cast<int>(w.size());
  std::vector<P> x(N);
  auto cs = [&](int n, int k) { return c[((2 * n + 1) * k) % (4 * N)]; };
  for (int n = 0; n < N / 2; ++n) {
    P E = w[0];
    for (int k = 2; k < N; k += 2) E = E + w[k] * cs(n, k);
    // For odd N the sum starts from +0, for even N from the first product itself. The two differ
    // when that product is -0, since +0 + -0 is +0.
    P O = N % 2 ? P(0) + w[1] * cs(n, 1) : w[1] * cs(n, 1);
    for (int k = 3; k < N; k += 2) O = O + w[k] * cs(n, k);
    // Coefficients of odd index change sign at the mirrored sample, so one pair of sums E and O
    // serves two outputs.
    x[n] = E + O;
    x[N - 1 - n] = E - O;
  }
  if (N % 2) {
    // At the middle sample the odd coefficients vanish and the even ones alternate in sign. For N
    // = 7 the result is (w[0] + w[4]) - (w[2] + w[6]), with no cosine read.
    P a = 0, b = 0;
    for (int k = 0; k < N; k += 4) a = a + w[k];
    for (int k = 2; k < N; k += 4) b = b + w[k];
    x[N / 2] = a - b;
  }
  return x;
}

// One level of the recursion at L = 16 over the unnormalised 8-point rules.
template <class P> std::vector<P> model_rec16(const std::vector<P>& x, const P* t, bool fwd) {
  std::vector<P> lo(8), hi(8), y(16);
  for (int j = 0; j < 8; ++j) {
    if (fwd) {
      lo[j] = x[j] + x[15 - j];
      hi[j] = (x[j] - x[15 - j]) * t[j];
    } else {
      // The inverse splits by coefficient index, even ones to lo and odd ones to hi, where the
      // forward splits into sums and differences of mirrored samples.
      lo[j] = x[2 * j];
      hi[j] = x[2 * j + 1] * t[j];
    }
  }
  lo = model8(lo, fwd, false);
  // The odd half takes the forward rule in both directions. Its sum runs over cos((2i+1)(2j+1)
  // pi/32), which is symmetric in i and j, so the same steps compute it either way.
  hi = model8(hi, true, false);
  // Adding neighbours undoes the division by 2 cos((2j+1) pi/32) in t. The loop must ascend, as
  // hi[i + 1] has to be still unchanged when it is read; hi[7] stays as it is because the term
  // after it would be zero.
  for (int i = 0; i < 7; ++i) hi[i] = hi[i] + hi[i + 1];
  for (int i = 0; i < 8; ++i) {
    if (fwd) {
      y[2 * i] = lo[i];
      y[2 * i + 1] = hi[i];
    } else {
      y[i] = lo[i] + hi[i];
      y[15 - i] = lo[i] - hi[i];
    }
  }
  return y;
}

// Inputs with edge values among seeded ones.
template <class P> std::vector<std::vector<P>> kernel_inputs(int n) {
  std::vector<std::vector<P>> v;
  for (unsigned seed = 0; seed < 40; ++seed) v.push_back(seeded<P>(n, seed, -100, 100));
  v.push_back(std::vector<P>(n, P(1)));
  // Negative zeros show whether a sum starts from +0 or from its first term.
  v.push_back(std::vector<P>(n, -P(0)));
  // Eight such values add up to half the largest finite number, so the short sums stay finite. At
  // n = 100 the plain sum is 98/16 of the maximum, and the first direct output becomes infinite.
  std::vector<P> big(n, std::numeric_limits<P>::max() / 16);
  big[0] = -big[0];
  v.push_back(big);
  return v;
}

template <class P> void check_kernels() {
  using F = DctApi<P, true>;
  using I = DctApi<P, false>;
  using K = void (*)(const P*, P*);
  struct Row { int n; bool fwd; K k; };
  // Size 2 has a single row because its matrix is symmetric and orthonormal, hence its own
  // inverse.
  const Row rows[] = {{2, true, ownsDCT2<P>}, {4, true, ownsDCTFwd4<P>}, {4, false, ownsDCTInv4<P>},
                      {8, true, ownsDCTFwd8<P>}, {8, false, ownsDCTInv8<P>}};
  for (const auto& r : rows)
    for (const auto& x : kernel_inputs<P>(r.n)) {
      const auto want = r.n == 2 ? model2(x) : r.n == 4 ? model4(x, r.fwd) : model8(x, r.fwd, true);
      std::vector<P> y(r.n), io = x;
      r.k(x.data(), y.data());
      // Source and destination are the same array here, so a kernel that stores an output before
      // it has loaded every input it still needs fails the second comparison.
      r.k(io.data(), io.data());
      EXPECT_TRUE(vectors_match(want, y)) << r.n << (r.fwd ? " fwd" : " inv");
      EXPECT_TRUE(vectors_match(want, io)) << r.n << " in place";
      // Through the exported entry points too.
      typename F::Spec* f = nullptr;
      typename I::Spec* i = nullptr;
      std::vector<P> e(r.n);
      if (r.fwd) {
        ASSERT_EQ(F::init(&f, r.n, 0), 0);
        F::run(x.data(), e.data(), f, nullptr);
        F::free(f);
      } else {
        ASSERT_EQ(I::init(&i, r.n, 0), 0);
        I::run(x.data(), e.data(), i, nullptr);
        I::free(i);
      }
      EXPECT_TRUE(vectors_match(want, e)) << r.n;
    }
  // The unnormalised 8-point kernels.
  for (const auto& x : kernel_inputs<P>(8))
    for (const bool fwd : {true, false}) {
      std::vector<P> y = x;
      if (fwd) dct_fwd8<P, false>(y.data(), y.data());
      else dct_inv8<P, false>(y.data(), y.data());
      EXPECT_TRUE(vectors_match(model8(x, fwd, false), y));
    }
}

TEST(DctKernels, FixedSizeKernelsBitForBit) {
  check_kernels<double>();
  check_kernels<float>();
}

// The kernels and the inverse kernels undo each other, and equal the definition (to rounding).
TEST(DctKernels, FixedSizeKernelsAreOrthonormal) {
  for (const int n : {2, 4, 8}) {
    const auto x = seeded<double>(n, n);
    std::vector<double> y(n), z(n);
    // Running the forward output through the inverse tests the pair, while the reference tests the
    // forward alone; two kernels wrong in matching ways would pass the first check but not the
    // second.
    dct_codelet<double, true>(n)(x.data(), y.data());
    dct_codelet<double, false>(n)(y.data(), z.data());
    EXPECT_LE(max_err(y, dct_ref(x, true)), 1e-15L) << n;
    EXPECT_LE(max_err(z, std::vector<long double>(x.begin(), x.end())), 1e-15L) << n;
  }
}

template <class P> void check_direct() {
  for (const int N : {3, 5, 6, 7, 9, 10, 99, 100}) {
    P* c = ownsDCTInitCosTable<P>(N);
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < 4 * N; ++i)
      EXPECT_NEAR(c[i], std::cos(i * 2 * M_PI / (4 * N)), sizeof(P) == 4 ? 2e-6 : 1e-14) << i;  // angles i * step rounded
    for (const auto& x : kernel_inputs<P>(N)) {
      std::vector<P> y(N), w(N), io = x;
      ownsDCTFwdDirect(x.data(), y.data(), N, c, w.data());
      // The model reads the same table c as the code under test, so this compares the order and
      // rounding of the sums. The accuracy of the table is bounded separately by the loop above.
      EXPECT_TRUE(vectors_match(model_direct_fwd(x, c), y)) << N;
      ownsDCTFwdDirect(io.data(), io.data(), N, c, w.data());
      EXPECT_TRUE(vectors_match(y, io)) << N;
      ownsDCTInvDirect(x.data(), y.data(), N, c);
      EXPECT_TRUE(vectors_match(model_direct_inv(x, c), y)) << N;
    }
    olksFree(c);
  }
}

TEST(DctKernels, DirectSumsBitForBit) {
  check_direct<double>();
  check_direct<float>();
}

template <class P> void check_rec16() {
  P* t = ownsDCTInitRecTable<P>(16);
  ASSERT_NE(t, nullptr);
  // The error is taken as a ratio because the entries grow towards the end of the block, from
  // about 0.50 at j = 0 to about 5.1 at j = 7, where the cosine is near 0.098.
  for (int j = 0; j < 8; ++j)
    EXPECT_NEAR(t[j] / (0.5 / std::cos((2 * j + 1) * M_PI / 32)), 1.0, sizeof(P) == 4 ? 4e-7 : 1e-15) << j;  // relative: a few units
  for (const auto& x : kernel_inputs<P>(16)) {
    for (const bool fwd : {true, false}) {
      std::vector<P> y(16), w(16), io = x;
      if (fwd) ownsDCTFwdRec(x.data(), y.data(), 16, t, w.data());
      else ownsDCTInvRec(x.data(), y.data(), 16, t, w.data());
      EXPECT_TRUE(vectors_match(model_rec16(x, t, fwd), y)) << fwd;
      if (fwd) ownsDCTFwdRec(io.data(), io.data(), 16, t, w.data());
      else ownsDCTInvRec(io.data(), io.data(), 16, t, w.data());
      EXPECT_TRUE(vectors_match(y, io)) << fwd;
    }
  }
  olksFree(t);
}

TEST(DctKernels, RecursionAt16BitForBit) {
  check_rec16<double>();
  check_rec16<float>();
}

// The recursion's two-leaves-at-once body gives the scalar path's bits, forward and inverse, at
// several lengths, in place and not.
template <class P> void check_rec_paths() {
  for (const int N : {16, 32, 64, 256, 1024}) {
    P* t = ownsDCTInitRecTable<P>(N);
    ASSERT_NE(t, nullptr);
    for (unsigned seed = 0; seed < 4; ++seed) {
      const auto x = seeded<P>(N, seed, -50, 50);
      std::vector<P> a(N), b(N), w(N), io = x;
      // The scalar result a is the reference for the two Simd runs that follow, so in-place use is
      // compared with it as well.
      ownsDCTFwdRec<P, Path::Scalar>(x.data(), a.data(), N, t, w.data());
      ownsDCTFwdRec<P, Path::Simd>(x.data(), b.data(), N, t, w.data());
      EXPECT_TRUE(vectors_match(a, b)) << N;
      ownsDCTFwdRec<P, Path::Simd>(io.data(), io.data(), N, t, w.data());
      EXPECT_TRUE(vectors_match(a, io)) << N;
      ownsDCTInvRec<P, Path::Scalar>(x.data(), a.data(), N, t, w.data());
      ownsDCTInvRec<P, Path::Simd>(x.data(), b.data(), N, t, w.data());
      EXPECT_TRUE(vectors_match(a, b)) << N;
    }
    olksFree(t);
  }
}

TEST(DctKernels, RecursionScalarAndSimdSameBits) {
  check_rec_paths<double>();
  check_rec_paths<float>();
}

// The recursion's table: blocks L = N, N/2, ..., 16 of 0.5 / cos((2j+1) pi/(2L)); the unnormalised
// transforms of ones and of an impulse.
TEST(DctKernels, RecursionTableAndWorkedInputs) {
  const int N = 256;
  double* t = ownsDCTInitRecTable<double>(N);
  ASSERT_NE(t, nullptr);
  int at = 0;
  // The step halves L first and then adds it, so at advances by the length of the block just read.
  // For N = 256 the blocks hold 128, 64, 32, 16 and 8 entries, 248 in all, which is N - 8.
  for (int L = N; L >= 16; L /= 2, at += L)
    for (int j = 0; j < L / 2; ++j)
      EXPECT_EQ(t[at + j], (1.0 / olks::detail::elem::cos((2 * j + 1) * (3.141592653589793 / (2.0 * L)))) * 0.5) << L;
  EXPECT_EQ(at, N - 8);
  std::vector<double> ones(N, 1.0), y(N), w(N), imp(N, 0.0);
  ownsDCTFwdRec(ones.data(), y.data(), N, t, w.data());
  // The recursion leaves out the scales, so N ones give N in the first output and not sqrt(N).
  EXPECT_NEAR(y[0], N, 1e-12);
  for (int k = 1; k < N; ++k) EXPECT_NEAR(y[k], 0.0, 1e-12) << k;
  // An impulse at sample 0 picks the factor 2 * 0 + 1 = 1, so output k is the bare cosine of k
  // pi/(2N).
  imp[0] = 1;
  ownsDCTFwdRec(imp.data(), y.data(), N, t, w.data());
  for (int k = 0; k < N; ++k) EXPECT_NEAR(y[k], std::cos(M_PI * k / (2.0 * N)), 1e-13) << k;
  olksFree(t);
}

// The chirp-z and real-FFT tables: chirp[k] = tw[k^2 mod 2N] of the DFT core's 2N-point twiddle table,
// the weights and post-twiddles from their formulas (double arithmetic, single records rounded as
// stated), bit for bit.
template <class P, bool Fwd> void check_fft_tables(int N, int hint) {
  using C = typename DctTypes<P>::C;
  DCTSpec<P>* s = nullptr;
  ASSERT_EQ((dct_init<P, Fwd>(&s, N, hint)), 0);
  const double sc = 1.0 / std::sqrt(static_cast<double>(N));
  // The scale is rounded to P before it multiplies the cosines in double. Leaving out the inner
  // cast would change bits in the single-precision table.
  const double t = static_cast<double>(static_cast<P>(sc * (Fwd ? 1.414213562373095 : 0.7071067811865475)));
  ASSERT_NE(s->postTwiddle, nullptr);
  // Entry 0 carries the scale 1/sqrt(N) of the constant term and not t, so the loop below starts
  // at 1.
  EXPECT_EQ(s->postTwiddle[0].re, static_cast<P>(sc));
  EXPECT_EQ(s->postTwiddle[0].im, P(0));
  for (int k = 1; k < N; ++k) {
    const double a = k * (3.141592653589793 / (2.0 * N));
    ASSERT_EQ(s->postTwiddle[k].re, static_cast<P>(olks::detail::elem::cos(a) * t)) << k;
    ASSERT_EQ(s->postTwiddle[k].im, static_cast<P>(olks::detail::elem::sin(a) * t)) << k;
  }
  // The real-FFT plan, taken at N = 1024 with hint 2, has post-twiddles but no chirp, so the rest
  // applies to the chirp-z plan alone.
  if (s->useChirp) {
    C* tw = dct_twiddle<P>(2 * N, LibMem{});
    for (std::int64_t k = 0; k < N; ++k) {
      // Squares are reduced modulo the 2N points of the table: for N = 101 and k = 20, 400 mod 202
      // reads entry 198.
      ASSERT_EQ(s->chirp[k].re, tw[k * k % (2 * N)].re) << k;
      ASSERT_EQ(s->chirp[k].im, tw[k * k % (2 * N)].im) << k;
    }
    olksFree(tw);
    const double step = 6.283185307179586 / (2.0 * N);
    for (int k = 0; k < N; ++k) {
      double c, sn;
      P wr, wi;
      // In single precision the entries up to the last multiple of four use an angle multiplied in
      // float; the remaining ones use a double angle. For N = 101 entries 0 to 99 go this way and
      // entry 100 goes the other, as do all entries in double precision.
      if (sizeof(P) == 4 && k < N / 4 * 4) {
        const double a = static_cast<double>(static_cast<float>(k) * static_cast<float>(step));
        const float cf = static_cast<float>(olks::detail::elem::cos(a)), sf = static_cast<float>(olks::detail::elem::sin(a));
        wr = static_cast<P>(Fwd ? 0.5f * cf : cf);
        wi = static_cast<P>(Fwd ? 0.5f - 0.5f * sf : -sf);
      } else {
        c = olks::detail::elem::cos(k * step);
        sn = olks::detail::elem::sin(k * step);
        wr = static_cast<P>(Fwd ? 0.5 * c : c);
        wi = static_cast<P>(Fwd ? 0.5 - 0.5 * sn : -sn);
      }
      ASSERT_EQ(s->recombWeights[k].re, wr) << k;
      ASSERT_EQ(s->recombWeights[k].im, wi) << k;
    }
  }
  dct_free(s, Fwd ? DctTypes<P>::kFwd : DctTypes<P>::kInv);
}

TEST(DctKernels, FftPlanTables) {
  for (const auto& [N, hint] : std::vector<std::pair<int, int>>{{101, 0}, {130, 0}, {1000, 0}, {1024, 2}}) {
    check_fft_tables<double, true>(N, hint);
    check_fft_tables<double, false>(N, hint);
    check_fft_tables<float, true>(N, hint);
    check_fft_tables<float, false>(N, hint);
  }
}

// The chirp-z plan's recombination: four pairs at a time in SSE2 (single precision) gives the scalar
// rule's bits, odd and even N, both directions.
template <class P, bool Fwd> void check_chirp_paths() {
  // The eight consecutive lengths from 101 to 108 leave every remainder modulo 8, so the
  // four-at-a-time loop meets different leftovers for the scalar tail.
  for (const int N : {101, 102, 103, 104, 105, 106, 107, 108, 130, 1000, 1001, 4097}) {
    DCTSpec<P>* s = nullptr;
    ASSERT_EQ((dct_init<P, Fwd>(&s, N, 0)), 0);
    std::vector<Olk8u> buf(static_cast<std::size_t>(s->bufSize));
    // The plan functions are called directly here, so the caller aligns the work area. The bytes
    // skipped by the alignment come out of bufSize, which must allow for them.
    Olk8u* b = fft::align16(buf.data());
    const auto x = seeded<P>(N, N, -3, 3);
    std::vector<P> a(N), v(N);
    if constexpr (Fwd) {
      ASSERT_EQ((ownsDCTFwdChirp<P, Path::Scalar>(s, x.data(), a.data(), b)), 0);
      ASSERT_EQ((ownsDCTFwdChirp<P, Path::Simd>(s, x.data(), v.data(), b)), 0);
    } else {
      ASSERT_EQ((ownsDCTInvChirp<P, Path::Scalar>(s, x.data(), a.data(), b)), 0);
      ASSERT_EQ((ownsDCTInvChirp<P, Path::Simd>(s, x.data(), v.data(), b)), 0);
    }
    EXPECT_TRUE(vectors_match(a, v)) << N;
    dct_free(s, Fwd ? DctTypes<P>::kFwd : DctTypes<P>::kInv);
  }
}

TEST(DctKernels, ChirpScalarAndSimdSameBits) {
  check_chirp_paths<float, true>();
  check_chirp_paths<float, false>();
  check_chirp_paths<double, true>();
  check_chirp_paths<double, false>();
}

// ---- failures ---------------------------------------------------------------------------------------

// Memory and inner FFT records through FailingMem: an FFT construction counts as one step and, when
// it is the failing one, reports -9 without building anything.
struct FailingLib : FailingMem {
  template <class S> OlkStatus fft_init(S** pp, int m) const noexcept {
    // Steps are numbered from 0 in the counter shared with the memory calls, so one fail_at value
    // can pick either a heap request or an FFT construction.
    const int k = calls++;
    if (k == fail_at) return olkStatusNotEnoughMemory;
    const OlkStatus st = DctLib{}.fft_init(pp, m);
    // Only a construction that succeeded counts as live. fft_free takes one off without looking at
    // its argument, so a release of a record that was never built would leave the balance wrong.
    if (st == 0) ++live;
    return st;
  }
  template <class S> void fft_free(S* s) const noexcept {
    --live;
    DctLib{}.fft_free(s);
  }
};

template <class S, class Build, class Free>
void every_failure(const Build& build, const Free& release, const char* what) {
  int total = 0;
  {
    FailingLib lib;
    S* s = nullptr;
    ASSERT_EQ(build(&s, lib), 0) << what;
    // The count is read before the release, so it covers the steps of the construction only. Each
    // of them is then made to fail in turn, with a new lib so that numbering starts again at 0.
    total = lib.calls;
    EXPECT_EQ(release(s, lib), 0);
    EXPECT_EQ(lib.live, 0) << what;
  }
  EXPECT_GT(total, 0);
  for (int k = 0; k < total; ++k) {
    FailingLib lib;
    lib.fail_at = k;
    S* s = nullptr;
    EXPECT_EQ(build(&s, lib), olkStatusNotEnoughMemory) << what << " step " << k;
    // A failed construction must leave the caller's pointer null, so that no partly built record
    // can be used or freed.
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(lib.live, 0) << what << " failing step " << k;
  }
}

template <class P, bool Fwd> void failures_of(int N, int hint) {
  const std::int32_t id = Fwd ? DctTypes<P>::kFwd : DctTypes<P>::kInv;
  every_failure<DCTSpec<P>>([&](DCTSpec<P>** s, const FailingLib& l) { return dct_init<P, Fwd>(s, N, hint, l); },
                            [&](DCTSpec<P>* s, const FailingLib& l) { return dct_free(s, id, l); }, "dct");
}

TEST(DctFailures, EveryBuildStepReleasesEverything) {
  // The lengths reach the different plans: fixed kernels at 1 and 8, the recursion at 16, direct
  // sums at 100, chirp-z at 101 and the real FFT at 1024 with hint 2.
  for (const auto& [N, hint] : std::vector<std::pair<int, int>>{{1, 0}, {8, 0}, {16, 0}, {100, 0}, {101, 0}, {1000, 0}, {1024, 2}}) {
    failures_of<double, true>(N, hint);
    failures_of<double, false>(N, hint);
    failures_of<float, true>(N, hint);
    failures_of<float, false>(N, hint);
  }
  // N = 1 has no inner record, so its construction has fewer steps. The inner record is made with
  // hint 1 whatever is passed, so 1024 takes the recursion here and not the real FFT.
  for (const int N : {1, 4, 16, 101, 1024}) {
    every_failure<DCTSpec16s>([&](DCTSpec16s** s, const FailingLib& l) { return dct16_init<true>(s, N, 2, l); },
                              [&](DCTSpec16s* s, const FailingLib& l) { return dct16_free(s, kIdDctFwd16s, l); }, "16s");
  }
}

// Byte counts are formed in 64 bits: a table, kernel or buffer above INT32_MAX bytes is memory short
// and is never asked of the heap.
TEST(DctFailures, CountsAboveInt32MaxAreMemoryShort) {
  // 2^28 doubles or 2^29 floats take 2^31 bytes, one more than INT32_MAX. The lengths ending in +
  // 3 are not powers of two and so leave the recursion for the chirp-z plan.
  struct Case { int N, hint; bool single; };
  for (const auto& c : {Case{1 << 28, 0, false}, Case{1 << 29, 0, true}, Case{1 << 28, 2, false},
                        Case{(1 << 26) + 3, 0, false}, Case{(1 << 27) + 3, 0, true}}) {
    FailingLib lib;
    OlkStatus st;
    if (c.single) {
      DCTSpec<float>* s = nullptr;
      st = dct_init<float, true>(&s, c.N, c.hint, lib);
      EXPECT_EQ(s, nullptr);
    } else {
      DCTSpec<double>* s = nullptr;
      st = dct_init<double, false>(&s, c.N, c.hint, lib);
      EXPECT_EQ(s, nullptr);
    }
    EXPECT_EQ(st, olkStatusNotEnoughMemory) << c.N;
    EXPECT_LE(lib.largest_to_heap, 4096) << c.N;  // only the record itself reached the heap
    EXPECT_EQ(lib.live, 0);
  }
  // 16-bit: the inner single-precision recursion of 2^29 points.
  FailingLib lib;
  DCTSpec16s* s = nullptr;
  EXPECT_EQ(dct16_init<false>(&s, 1 << 29, 0, lib), olkStatusNotEnoughMemory);
  EXPECT_EQ(s, nullptr);
  // The outer 16-bit record must be released too when its inner record cannot be made.
  EXPECT_EQ(lib.live, 0);
}

}  // namespace
}  // namespace olks::test
