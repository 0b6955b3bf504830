// Test support of the DFT: the exported functions of each precision under one set of names, a
// long-double DFT reference (a table of the N roots, indexed by nk mod N), the packed layouts, and the
// status of a plan this build lacks (such cases are skipped, so they run once the engine is present).
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "fft/fft_ref.hpp"

namespace olks::test {

// Differs from the library statuses the DFT tests expect (-6, -8, -16), so a refused plan cannot
// be mistaken for one of them.
inline constexpr OlkStatus kNoEngine = -9999;

// Plan builders that the engines would provide: refuse, as the stand-ins do.
struct NoEngines {
  // The builders ignore their arguments, leave the record untouched and cannot throw. As templates
  // they fit a record and a table of either precision and any memory source.
  template <class S, class T, class Mem> static OlkStatus mixed(S*, int, const T*, int, const Mem&) noexcept { return kNoEngine; }
  template <class S, class T, class Mem> static OlkStatus chirp(S*, int, const T*, int, const Mem&) noexcept { return kNoEngine; }
  template <class S, class T, class Mem> static OlkStatus direct(S*, int, const T*, int, const Mem&) noexcept { return kNoEngine; }
  template <class S, class T, class Mem> static OlkStatus recomb(S*, int, const T*, const Mem&) noexcept { return kNoEngine; }
};

// Declared without a body, so use with a type other than the two specialised below fails to
// compile.
template <class P> struct Api;
template <> struct Api<Olk32f> {
  using C = Olk32fc;
  using SC = OlksDFTSpec_C_32fc; using SS = OlksDFTSpec_C_32f; using SR = OlksDFTSpec_R_32f; using SO = OlksDFTOutOrdSpec_C_32fc;
  // The members are constant function pointers, not wrappers, so tests can pick one at run time,
  // for example between fwdPerm and fwdPack, and call it directly.
  static constexpr auto initC = olksDFTInitAlloc_C_32fc;
  static constexpr auto initO = olksDFTOutOrdInitAlloc_C_32fc;
  static constexpr auto initS = olksDFTInitAlloc_C_32f;
  static constexpr auto initR = olksDFTInitAlloc_R_32f;
  static constexpr auto freeC = olksDFTFree_C_32fc; static constexpr auto freeS = olksDFTFree_C_32f;
  static constexpr auto freeR = olksDFTFree_R_32f; static constexpr auto freeO = olksDFTOutOrdFree_C_32fc;
  static constexpr auto bufC = olksDFTGetBufSize_C_32fc; static constexpr auto bufS = olksDFTGetBufSize_C_32f;
  static constexpr auto bufR = olksDFTGetBufSize_R_32f; static constexpr auto bufO = olksDFTOutOrdGetBufSize_C_32fc;
  static constexpr auto fwdC = olksDFTFwd_CToC_32fc, invC = olksDFTInv_CToC_32fc;
  static constexpr auto fwdS = olksDFTFwd_CToC_32f, invS = olksDFTInv_CToC_32f;
  static constexpr auto fwdO = olksDFTOutOrdFwd_CToC_32fc, invO = olksDFTOutOrdInv_CToC_32fc;
  static constexpr auto fwdPerm = olksDFTFwd_RToPerm_32f, fwdPack = olksDFTFwd_RToPack_32f, fwdCCS = olksDFTFwd_RToCCS_32f;
  static constexpr auto invPerm = olksDFTInv_PermToR_32f, invPack = olksDFTInv_PackToR_32f, invCCS = olksDFTInv_CCSToR_32f;
  static constexpr auto fftBufC = olksFFTGetBufSize_C_32fc;
  static constexpr double tol = 4e-6;
};
template <> struct Api<Olk64f> {
  using C = Olk64fc;
  using SC = OlksDFTSpec_C_64fc; using SS = OlksDFTSpec_C_64f; using SR = OlksDFTSpec_R_64f; using SO = OlksDFTOutOrdSpec_C_64fc;
  // Member names must match those of the single-precision specialisation one for one, because the
  // test templates reach both through Api<P>.
  static constexpr auto initC = olksDFTInitAlloc_C_64fc;
  static constexpr auto initO = olksDFTOutOrdInitAlloc_C_64fc;
  static constexpr auto initS = olksDFTInitAlloc_C_64f;
  static constexpr auto initR = olksDFTInitAlloc_R_64f;
  static constexpr auto freeC = olksDFTFree_C_64fc; static constexpr auto freeS = olksDFTFree_C_64f;
  static constexpr auto freeR = olksDFTFree_R_64f; static constexpr auto freeO = olksDFTOutOrdFree_C_64fc;
  static constexpr auto bufC = olksDFTGetBufSize_C_64fc; static constexpr auto bufS = olksDFTGetBufSize_C_64f;
  static constexpr auto bufR = olksDFTGetBufSize_R_64f; static constexpr auto bufO = olksDFTOutOrdGetBufSize_C_64fc;
  static constexpr auto fwdC = olksDFTFwd_CToC_64fc, invC = olksDFTInv_CToC_64fc;
  static constexpr auto fwdS = olksDFTFwd_CToC_64f, invS = olksDFTInv_CToC_64f;
  static constexpr auto fwdO = olksDFTOutOrdFwd_CToC_64fc, invO = olksDFTOutOrdInv_CToC_64fc;
  static constexpr auto fwdPerm = olksDFTFwd_RToPerm_64f, fwdPack = olksDFTFwd_RToPack_64f, fwdCCS = olksDFTFwd_RToCCS_64f;
  static constexpr auto invPerm = olksDFTInv_PermToR_64f, invPack = olksDFTInv_PackToR_64f, invCCS = olksDFTInv_CCSToR_64f;
  static constexpr auto fftBufC = olksFFTGetBufSize_C_64fc;
  static constexpr double tol = 2e-14;
};

using LDC = LD;

// X[k] = sum x[n] exp(sign 2 pi i nk/N), unscaled, with the roots from one table.
template <class C>
std::vector<LDC> dft_ref(const std::vector<C>& x, int sign) {
  // A plain double loop of N * N products, meant for test lengths. An empty input gives an empty
  // result.
  const std::size_t N = x.size();
  std::vector<LDC> w(N), X(N);
  const long double pi = 3.14159265358979323846264338327950288L;
  for (std::size_t j = 0; j < N; ++j) {
    const long double a = 2 * pi * static_cast<long double>(j) / static_cast<long double>(N);
    // The sign enters through the sine alone: -1 gives the forward roots and +1 the inverse ones.
    w[j] = {std::cos(a), sign * std::sin(a)};
  }
  for (std::size_t k = 0; k < N; ++k) {
    long double re = 0, im = 0;
    std::size_t j = 0;
    for (std::size_t n = 0; n < N; ++n) {
      re += x[n].re * w[j].re - x[n].im * w[j].im;
      im += x[n].re * w[j].im + x[n].im * w[j].re;
      j += k;
      // j holds nk mod N without forming the product. Both j and k are below N, so the sum is
      // below 2N and one subtraction is enough. For N = 5 and k = 3, j runs 0, 3, 1, 4, 2.
      if (j >= N) j -= N;
    }
    X[k] = {re, im};
  }
  return X;
}

template <class P>
std::vector<P> random_real(std::size_t n, std::uint64_t seed) {
  // A generator of its own for each call: the same n and seed give the same vector, independent of
  // the order in which tests run.
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<P> v(n);
  for (auto& x : v) x = static_cast<P>(u(g));
  return v;
}

template <class C>
std::vector<C> random_complex(std::size_t n, std::uint64_t seed) {
  using P = decltype(C{}.re);
  // Draws 2n reals and pairs them, even positions as real and odd ones as imaginary parts.
  const auto a = random_real<P>(2 * n, seed);
  std::vector<C> v(n);
  for (std::size_t k = 0; k < n; ++k) v[k] = {a[2 * k], a[2 * k + 1]};
  return v;
}

// The layouts of a real spectrum X of N points: 0 Perm, 1 Pack, 2 CCS.
template <class P>
std::vector<long double> packed_of(const std::vector<LDC>& X, int layout) {
  // Reads only X[0] to X[N/2], since the rest of a real signal's spectrum is the conjugate mirror.
  // X must hold at least one value.
  const std::size_t N = X.size();
  std::vector<long double> v;
  if (layout == 2) {
    // The imaginary parts of X0 and, for even N, X(N/2) are written as exact zeros, because the
    // long-double sums may leave a small residue there. N = 5 gives three pairs, N = 4 also three,
    // the last being X2 with 0.
    for (std::size_t k = 0; k <= N / 2; ++k) { v.push_back(X[k].re); v.push_back(k == 0 || 2 * k == N ? 0.0L : X[k].im); }
    return v;
  }
  v.push_back(X[0].re);
  if (layout == 0 && N % 2 == 0 && N > 1) v.push_back(X[N / 2].re);
  // 2k < N leaves out X(N/2), which is real and is placed on its own: before these pairs in Perm,
  // after them in Pack. N = 4 thus has one pair and N = 5 has two.
  for (std::size_t k = 1; 2 * k < N; ++k) { v.push_back(X[k].re); v.push_back(X[k].im); }
  if (layout == 1 && N % 2 == 0 && N > 1) v.push_back(X[N / 2].re);
  return v;
}

// CCS stores N/2 + 1 pairs with the division rounding down: 6 values for N = 4 and for N = 5, and
// 2 for N = 1. Perm and Pack always take exactly N.
inline std::size_t packed_len(std::size_t N, int layout) { return layout == 2 ? 2 * (N / 2 + 1) : N; }

}  // namespace olks::test
