// DCT specifications: the records, the plan choice, the constructors, the plan builders of the two
// FFT plans, and the release. Internal.
//
// Plans (first match): N = 1, 2, 4, 8 fixed-size kernel (no tables, bufSize 0); a power of two above
// 512 with hint 2 real FFT of 2N points; other powers of two (from 16) recursion; other lengths above
// 100 chirp-z through complex FFTs of M = the power of two >= 2N - 1 points; the rest direct sums.
// Byte counts (tables, the chirp kernel, bufSize with its inner FFT buffer) are formed in 64 bits; one
// above INT32_MAX is memory short (-9) and is never asked of the heap.
//
// Every allocation and every inner FFT specification goes through the policy Lib (memory: alloc and
// release of bytes; FFT: the constructors, buffer-size queries and releases), so tests can fail any
// chosen step. A builder stores each table in the record at once and returns at its first failure;
// the constructor then releases the partly built record with ownsDCTFree.
//
// Scales: s = 1/sqrt(N) in double; double records keep s and s * 1.414213562373095, single records s
// and s * 1.4142135381698608 (the single-precision sqrt(2) widened), each rounded once to single.
// Post-twiddles T[0] = (s, 0), T[k] = t * (cos(k pi/(2N)), sin(k pi/(2N))), t = s * 1.414213562373095
// (forward) or s * 0.7071067811865475 (inverse), in double; single records round t to single before
// the products and store each product rounded. Chirp: w[k] = tw[k^2 mod 2N] from the 2N-point twiddle
// table of the DFT, the kernel spectrum the forward M-point FFT of conj(w) laid out cyclically, times
// 1/M (single: 1.0f/M). Recombination weights: forward (0.5 cos(k pi/N), 0.5 - 0.5 sin(k pi/N)),
// inverse (cos(k pi/N), -sin(k pi/N)); single records take the first 4*floor(N/4) from single-precision
// angles k * (2pi/(2N) in single) and the rest from double angles, rounded once.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <olks/fft.h>
#include <olks/types.h>

#include "core/detail/log2.hpp"
#include "core/detail/elem.hpp"
#include "core/detail/drive.hpp"
#include "dft/dft_tables.hpp"
#include "fft/fft_mem.hpp"
#include "fft/support.hpp"
#include "xform/dct_kernels.hpp"

namespace olks::xform {

inline constexpr std::int32_t kIdDctFwd16s = 19, kIdDctInv16s = 20, kIdDctFwd32f = 21, kIdDctInv32f = 22,
                              kIdDctFwd64f = 23, kIdDctInv64f = 24;

template <class P> struct DctTypes;
template <> struct DctTypes<float> {
  using C = Olk32fc;
  using FftR = OlksFFTSpec_R_32f;
  using FftC = OlksFFTSpec_C_32fc;
  static constexpr std::int32_t kFwd = kIdDctFwd32f, kInv = kIdDctInv32f;
};
template <> struct DctTypes<double> {
  using C = Olk64fc;
  using FftR = OlksFFTSpec_R_64f;
  using FftC = OlksFFTSpec_C_64fc;
  static constexpr std::int32_t kFwd = kIdDctFwd64f, kInv = kIdDctInv64f;
};

template <class P> struct DCTSpec {
  using C = typename DctTypes<P>::C;
  std::int32_t id, len, hint, bufSize;
  P scaleDC, scaleAC;
  std::int32_t useCodelet, isPow2, useRealFFT, useChirp, chirpLen;
  P* cosTable;
  P* recTable;
  C* postTwiddle;
  C* recombWeights;
  C* chirp;
  C* chirpKernel;
  typename DctTypes<P>::FftR* fftSpecR;
  typename DctTypes<P>::FftC* fftSpecC;
};

struct DCTSpec16s {
  std::int32_t id, len, hint, bufSize;
  DCTSpec<float>* spec32f;
};

// The library's memory and FFT specifications (flag 8: no normalisation; hint 0).
struct DctLib : LibMem {
  OlkStatus fft_init(OlksFFTSpec_R_32f** pp, int m) const noexcept { return olksFFTInitAlloc_R_32f(pp, m, olkFFTNormNone, olkHintDefault); }
  OlkStatus fft_init(OlksFFTSpec_R_64f** pp, int m) const noexcept { return olksFFTInitAlloc_R_64f(pp, m, olkFFTNormNone, olkHintDefault); }
  OlkStatus fft_init(OlksFFTSpec_C_32fc** pp, int m) const noexcept { return olksFFTInitAlloc_C_32fc(pp, m, olkFFTNormNone, olkHintDefault); }
  OlkStatus fft_init(OlksFFTSpec_C_64fc** pp, int m) const noexcept { return olksFFTInitAlloc_C_64fc(pp, m, olkFFTNormNone, olkHintDefault); }
  void fft_free(OlksFFTSpec_R_32f* s) const noexcept { olksFFTFree_R_32f(s); }
  void fft_free(OlksFFTSpec_R_64f* s) const noexcept { olksFFTFree_R_64f(s); }
  void fft_free(OlksFFTSpec_C_32fc* s) const noexcept { olksFFTFree_C_32fc(s); }
  void fft_free(OlksFFTSpec_C_64fc* s) const noexcept { olksFFTFree_C_64fc(s); }
};

inline int fft_bufsize(const OlksFFTSpec_R_32f* s) noexcept { int b = 0; olksFFTGetBufSize_R_32f(s, &b); return b; }
inline int fft_bufsize(const OlksFFTSpec_R_64f* s) noexcept { int b = 0; olksFFTGetBufSize_R_64f(s, &b); return b; }
inline int fft_bufsize(const OlksFFTSpec_C_32fc* s) noexcept { int b = 0; olksFFTGetBufSize_C_32fc(s, &b); return b; }
inline int fft_bufsize(const OlksFFTSpec_C_64fc* s) noexcept { int b = 0; olksFFTGetBufSize_C_64fc(s, &b); return b; }

inline bool is_pow2(std::int64_t n) noexcept { return (n & (n - 1)) == 0; }

// A byte count stored as bufSize: false (memory short) above INT32_MAX.
template <class S> inline bool set_bufsize(S* s, std::int64_t bytes) noexcept {
  if (bytes > INT32_MAX) return false;
  s->bufSize = static_cast<std::int32_t>(bytes);
  return true;
}

inline double dct_scale(int N) noexcept { return 1.0 / std::sqrt(static_cast<double>(N)); }

// ---- tables of the FFT plans --------------------------------------------------------------------------

template <class P, bool Fwd, class Mem>
typename DctTypes<P>::C* ownsDCTInitPostTwiddle(int N, const Mem& mem) noexcept {
  using C = typename DctTypes<P>::C;
  C* T = alloc_array<C>(mem, N);
  if (T == nullptr) return nullptr;
  const double s = dct_scale(N);
  const double td = s * (Fwd ? 1.414213562373095 : 0.7071067811865475);
  const double t = static_cast<double>(static_cast<P>(td));
  const double step = kDctPi / (2.0 * N);
  T[0] = {static_cast<P>(s), P(0)};
  for (int k = 1; k < N; ++k) {
    const double a = static_cast<double>(k) * step;
    T[k] = {static_cast<P>(detail::elem::cos(a) * t), static_cast<P>(detail::elem::sin(a) * t)};
  }
  return T;
}

// N weights from the argument 2N.
template <class P, bool Fwd, class Mem>
typename DctTypes<P>::C* ownsDCTInitRecomb(int twoN, const Mem& mem) noexcept {
  using C = typename DctTypes<P>::C;
  const int N = twoN / 2;
  C* W = alloc_array<C>(mem, N);
  if (W == nullptr) return nullptr;
  const double step = kDctTwoPi / static_cast<double>(twoN);
  auto weight = [](auto c, auto s) {
    using Q = decltype(c);
    if constexpr (Fwd) return C{static_cast<P>(Q(0.5) * c), static_cast<P>(Q(0.5) - Q(0.5) * s)};
    else return C{static_cast<P>(c), static_cast<P>(-s)};
  };
  int k = 0;
  if constexpr (std::is_same_v<P, float>) {
    const float fstep = static_cast<float>(step);
    for (; k < N / 4 * 4; ++k) {
      const double a = static_cast<double>(static_cast<float>(k) * fstep);
      W[k] = weight(static_cast<float>(detail::elem::cos(a)), static_cast<float>(detail::elem::sin(a)));
    }
  }
  for (; k < N; ++k) {
    const double a = static_cast<double>(k) * step;
    W[k] = weight(detail::elem::cos(a), detail::elem::sin(a));
  }
  return W;
}

template <class P> inline typename DctTypes<P>::C* dct_twiddle(int n, const auto& mem) noexcept {
  if constexpr (std::is_same_v<P, float>) return dft::ownsInitTwiddle_32fc(n, mem);
  else return dft::ownsInitTwiddle_64fc(n, mem);
}

// ---- plan builders -----------------------------------------------------------------------------------

template <class P, bool Fwd, class Lib>
OlkStatus ownsDCTInitRFFT(DCTSpec<P>* s, const Lib& lib) noexcept {
  const int N = s->len;
  if ((s->postTwiddle = ownsDCTInitPostTwiddle<P, Fwd>(N, lib)) == nullptr) return olkStatusNotEnoughMemory;
  if (const OlkStatus st = lib.fft_init(&s->fftSpecR, detail::ceil_log2(N) + 1)) {
    s->fftSpecR = nullptr;
    return st;
  }
  const std::int64_t bytes = 2 * static_cast<std::int64_t>(N) * sizeof(P) + 16 + fft_bufsize(s->fftSpecR);
  return set_bufsize(s, bytes) ? olkStatusNoError : olkStatusNotEnoughMemory;
}

template <class P, bool Fwd, class Lib>
OlkStatus ownsDCTInitChirp(DCTSpec<P>* s, const Lib& lib) noexcept {
  using C = typename DctTypes<P>::C;
  const int N = s->len;
  const int order = detail::ceil_log2(2 * static_cast<std::int64_t>(N) - 1);
  const std::int64_t M = std::int64_t{1} << order;
  // The kernel spectrum and the work area hold M complex values.
  if (M * static_cast<std::int64_t>(sizeof(C)) + 16 > INT32_MAX) return olkStatusNotEnoughMemory;
  s->chirpLen = static_cast<std::int32_t>(M);
  const int m = static_cast<int>(M);
  if ((s->chirp = alloc_array<C>(lib, N)) == nullptr) return olkStatusNotEnoughMemory;
  if ((s->chirpKernel = alloc_array<C>(lib, M)) == nullptr) return olkStatusNotEnoughMemory;
  C* tw = dct_twiddle<P>(2 * N, lib);
  if (tw == nullptr) return olkStatusNotEnoughMemory;
  const std::int64_t twoN = 2 * static_cast<std::int64_t>(N);
  std::int64_t q = 0;
  for (int k = 0; k < N; ++k) {
    s->chirp[k] = tw[q];
    q += 2 * static_cast<std::int64_t>(k) + 1;
    if (q >= twoN) q -= twoN;
  }
  lib.release(tw);
  C* K = s->chirpKernel;
  fft::conj_copy(s->chirp, K, N);
  fft::zero_fill(K + N, m - N);
  for (int k = 1; k < N; ++k) K[m - k] = K[k];
  if (const OlkStatus st = lib.fft_init(&s->fftSpecC, order)) {
    s->fftSpecC = nullptr;
    return st;
  }
  OlkStatus st;
  if constexpr (std::is_same_v<P, float>) st = olksFFTFwd_CToC_32fc(K, K, s->fftSpecC, nullptr);
  else st = olksFFTFwd_CToC_64fc(K, K, s->fftSpecC, nullptr);
  if (st != 0) return st;
  if constexpr (std::is_same_v<P, float>) fft::ownsMulC_32f_I(1.0f / static_cast<float>(m), &K->re, 2 * m);
  else fft::ownsMulC_64f_I(1.0 / static_cast<double>(m), &K->re, 2 * m);
  const std::int64_t bytes = M * static_cast<std::int64_t>(sizeof(C)) + 16 + fft_bufsize(s->fftSpecC);
  if (!set_bufsize(s, bytes)) return olkStatusNotEnoughMemory;
  if ((s->recombWeights = ownsDCTInitRecomb<P, Fwd>(2 * N, lib)) == nullptr) return olkStatusNotEnoughMemory;
  if ((s->postTwiddle = ownsDCTInitPostTwiddle<P, Fwd>(N, lib)) == nullptr) return olkStatusNotEnoughMemory;
  return olkStatusNoError;
}

// ---- construction and release ---------------------------------------------------------------------

template <class P, class Lib>
void ownsDCTFree(DCTSpec<P>* s, const Lib& lib) noexcept {
  if (s == nullptr) return;
  lib.release(s->cosTable);
  lib.release(s->recTable);
  lib.release(s->postTwiddle);
  lib.release(s->recombWeights);
  lib.release(s->chirp);
  lib.release(s->chirpKernel);
  if (s->fftSpecR != nullptr) lib.fft_free(s->fftSpecR);
  if (s->fftSpecC != nullptr) lib.fft_free(s->fftSpecC);
  s->id = 0;
  lib.release(s);
}

// The record of length N >= 1, direction Fwd and hint, built completely, or the failing status.
template <class P, bool Fwd, class Lib>
OlkStatus dct_build(DCTSpec<P>** out, int N, int hint, const Lib& lib) noexcept {
  auto* s = static_cast<DCTSpec<P>*>(lib.alloc(sizeof(DCTSpec<P>)));
  if (s == nullptr) return olkStatusNotEnoughMemory;
  std::memset(static_cast<void*>(s), 0, sizeof *s);
  s->id = Fwd ? DctTypes<P>::kFwd : DctTypes<P>::kInv;
  s->len = N;
  s->hint = hint;
  if (N == 1 || N == 2 || N == 4 || N == 8) {
    s->useCodelet = 1;
    *out = s;
    return olkStatusNoError;
  }
  const double sc = dct_scale(N);
  if constexpr (std::is_same_v<P, double>) {
    s->scaleDC = sc;
    s->scaleAC = sc * 1.414213562373095;
  } else {
    s->scaleDC = static_cast<float>(sc);
    s->scaleAC = static_cast<float>(sc * 1.4142135381698608);
  }
  OlkStatus st = olkStatusNoError;
  const std::int64_t plain = static_cast<std::int64_t>(N) * sizeof(P) + 16;
  if (is_pow2(N)) {
    s->isPow2 = 1;
    if (hint == olkHintAccurate && N > 512) {
      s->useRealFFT = 1;
      st = ownsDCTInitRFFT<P, Fwd>(s, lib);
    } else if (!set_bufsize(s, plain) || (s->recTable = ownsDCTInitRecTable<P>(N, lib)) == nullptr) {
      st = olkStatusNotEnoughMemory;
    }
  } else if (N > 100) {
    s->useChirp = 1;
    st = ownsDCTInitChirp<P, Fwd>(s, lib);
  } else {
    set_bufsize(s, plain);
    if ((s->cosTable = ownsDCTInitCosTable<P>(N, lib)) == nullptr) st = olkStatusNotEnoughMemory;
  }
  if (st != olkStatusNoError) {
    ownsDCTFree(s, lib);
    return st;
  }
  *out = s;
  return olkStatusNoError;
}

// InitAlloc of a single- or double-precision record: -8, -6, then the build's status; *pp only on success.
template <class P, bool Fwd, class Lib = DctLib>
OlkStatus dct_init(DCTSpec<P>** pp, int len, int hint, const Lib& lib = {}) noexcept {
  if (pp == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  DCTSpec<P>* s = nullptr;
  const OlkStatus st = dct_build<P, Fwd>(&s, len, hint, lib);
  if (st == olkStatusNoError) detail::store_at(pp, 0, s);  // any address
  return st;
}

// InitAlloc of a 16-bit record: an inner single-precision record of hint 1 from N = 2 on.
template <bool Fwd, class Lib = DctLib>
OlkStatus dct16_init(DCTSpec16s** pp, int len, int hint, const Lib& lib = {}) noexcept {
  if (pp == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  auto* s = static_cast<DCTSpec16s*>(lib.alloc(sizeof(DCTSpec16s)));
  if (s == nullptr) return olkStatusNotEnoughMemory;
  std::memset(static_cast<void*>(s), 0, sizeof *s);
  s->id = Fwd ? kIdDctFwd16s : kIdDctInv16s;
  s->len = len;
  s->hint = hint;
  if (len > 1) {
    OlkStatus st = dct_build<float, Fwd>(&s->spec32f, len, olkHintFast, lib);
    if (st == olkStatusNoError &&
        !set_bufsize(s, 4 * static_cast<std::int64_t>(len) + 16 + s->spec32f->bufSize))
      st = olkStatusNotEnoughMemory;
    if (st != olkStatusNoError) {
      ownsDCTFree(s->spec32f, lib);
      s->id = 0;
      lib.release(s);
      return st;
    }
  }
  detail::store_at(pp, 0, s);
  return olkStatusNoError;
}

// Free: -8 null, -17 another kind (nothing released).
template <class P, class Lib = DctLib>
OlkStatus dct_free(DCTSpec<P>* s, std::int32_t id, const Lib& lib = {}) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (s->id != id) return olkStatusContextMismatch;
  ownsDCTFree(s, lib);
  return olkStatusNoError;
}

template <class Lib = DctLib>
OlkStatus dct16_free(DCTSpec16s* s, std::int32_t id, const Lib& lib = {}) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (s->id != id) return olkStatusContextMismatch;
  ownsDCTFree(s->spec32f, lib);
  s->id = 0;
  lib.release(s);
  return olkStatusNoError;
}

// GetBufSize of either record kind: -8 for a null pointer, -17 another kind.
template <class S>
OlkStatus dct_bufsize(const S* s, int* pSize, std::int32_t id) noexcept {
  if (s == nullptr || pSize == nullptr) return olkStatusNullPointer;
  if (s->id != id) return olkStatusContextMismatch;
  detail::store_at(pSize, 0, s->bufSize);
  return olkStatusNoError;
}

}  // namespace olks::xform
