// States with single-precision taps (real "FI01"/"FI05", complex "FI02"/"FI06"): sizes, construction,
// taps, delay lines, block filtering and single samples. Internal; the 16-bit data forms and the
// multi-rate filters reuse these workers with their own kind, and the size, construction, taps and block
// filtering templates serve the double-precision tap types as well (FloatTaps, fir64f_state.hpp; every
// data family's block paths are those of fir_block_paths.hpp).
//
// Layout after the 112-byte header (bytes, every area but the real FFT work buffers a multiple of 16):
// reversed taps, delay buffer (3N+4 elements), per-thread statuses (InitAlloc), expanded taps, taps
// spectrum, per-thread FFT work buffers, per-thread FFT data (all three only with an FFT), scratch.
// An FFT path exists for InitAlloc states with N >= 64 real taps (16 complex): order floor(log2 N) + 2,
// inverse divided by the length. Sizes are formed in 64 bits; a block above 2^31 - 1 bytes gives -9.
// Transforms and allocations go through a policy (FirLib), so tests can fail a chosen step.
#pragma once

#include <omp.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/arith.h>
#include <olks/core.h>
#include <olks/fft.h>
#include <olks/types.h>

#include "core/detail/omp_region.hpp"
#include "fir/fir_block_paths.hpp"
#include "fir/fir_kernels.hpp"
#include "fir/fir_state.hpp"

namespace olks::fir {

// The library's allocator, thread count and transforms, one policy for both tap precisions: each
// transform step is one overload per specification type (real and complex, single and double).
struct FirLib {
  static void* take(std::int64_t n) noexcept { return olksMalloc_8s(static_cast<int>(n)); }
  static void release(void* p) noexcept { olksFree(p); }
  static int threads() noexcept { return omp_get_max_threads(); }
  static OlkStatus fft_init(OlksFFTSpec_R_32f** pp, int order) noexcept {
    return olksFFTInitAlloc_R_32f(pp, order, olkFFTNormInverse, olkHintDefault);
  }
  static OlkStatus fft_init(OlksFFTSpec_C_32fc** pp, int order) noexcept {
    return olksFFTInitAlloc_C_32fc(pp, order, olkFFTNormInverse, olkHintDefault);
  }
  static OlkStatus fft_init(OlksFFTSpec_R_64f** pp, int order) noexcept {
    return olksFFTInitAlloc_R_64f(pp, order, olkFFTNormInverse, olkHintDefault);
  }
  static OlkStatus fft_init(OlksFFTSpec_C_64fc** pp, int order) noexcept {
    return olksFFTInitAlloc_C_64fc(pp, order, olkFFTNormInverse, olkHintDefault);
  }
  static OlkStatus fft_buf(const OlksFFTSpec_R_32f* s, int* n) noexcept { return olksFFTGetBufSize_R_32f(s, n); }
  static OlkStatus fft_buf(const OlksFFTSpec_C_32fc* s, int* n) noexcept { return olksFFTGetBufSize_C_32fc(s, n); }
  static OlkStatus fft_buf(const OlksFFTSpec_R_64f* s, int* n) noexcept { return olksFFTGetBufSize_R_64f(s, n); }
  static OlkStatus fft_buf(const OlksFFTSpec_C_64fc* s, int* n) noexcept { return olksFFTGetBufSize_C_64fc(s, n); }
  static OlkStatus fft_fwd(const float* src, float* dst, const OlksFFTSpec_R_32f* s, Olk8u* b) noexcept {
    return olksFFTFwd_RToPerm_32f(src, dst, s, b);
  }
  static OlkStatus fft_fwd(const Olk32fc* src, Olk32fc* dst, const OlksFFTSpec_C_32fc* s, Olk8u* b) noexcept {
    return olksFFTFwd_CToC_32fc(src, dst, s, b);
  }
  static OlkStatus fft_fwd(const Olk64f* src, Olk64f* dst, const OlksFFTSpec_R_64f* s, Olk8u* b) noexcept {
    return olksFFTFwd_RToPerm_64f(src, dst, s, b);
  }
  static OlkStatus fft_fwd(const Olk64fc* src, Olk64fc* dst, const OlksFFTSpec_C_64fc* s, Olk8u* b) noexcept {
    return olksFFTFwd_CToC_64fc(src, dst, s, b);
  }
  static OlkStatus fft_inv(float* p, const OlksFFTSpec_R_32f* s, Olk8u* b) noexcept {
    return olksFFTInv_PermToR_32f(p, p, s, b);
  }
  static OlkStatus fft_inv(Olk32fc* p, const OlksFFTSpec_C_32fc* s, Olk8u* b) noexcept {
    return olksFFTInv_CToC_32fc(p, p, s, b);
  }
  static OlkStatus fft_inv(Olk64f* p, const OlksFFTSpec_R_64f* s, Olk8u* b) noexcept {
    return olksFFTInv_PermToR_64f(p, p, s, b);
  }
  static OlkStatus fft_inv(Olk64fc* p, const OlksFFTSpec_C_64fc* s, Olk8u* b) noexcept {
    return olksFFTInv_CToC_64fc(p, p, s, b);
  }
  // The spectrum product; its status is not needed (valid arguments).
  static void spectrum_mul(const float* taps, float* p, int f) noexcept { olksMulPerm_32f_I(taps, p, f); }
  static void spectrum_mul(const Olk32fc* taps, Olk32fc* p, int f) noexcept { olksMul_32fc_I(taps, p, f); }
  static void spectrum_mul(const Olk64f* taps, Olk64f* p, int f) noexcept { olksMulPerm_64f_I(taps, p, f); }
  static void spectrum_mul(const Olk64fc* taps, Olk64fc* p, int f) noexcept { olksMul_64fc_I(taps, p, f); }
  static void fft_free(OlksFFTSpec_R_32f* s) noexcept { olksFFTFree_R_32f(s); }
  static void fft_free(OlksFFTSpec_C_32fc* s) noexcept { olksFFTFree_C_32fc(s); }
  static void fft_free(OlksFFTSpec_R_64f* s) noexcept { olksFFTFree_R_64f(s); }
  static void fft_free(OlksFFTSpec_C_64fc* s) noexcept { olksFFTFree_C_64fc(s); }
};

// One sample as a state element (exact for every sample type a state takes: widened, parts alike).
template <class D, class X>
inline D widen(const X& v) noexcept {
  if constexpr (std::is_same_v<D, X>) {
    return v;
  } else if constexpr (std::is_arithmetic_v<D>) {
    return static_cast<D>(v);
  } else {
    using P = decltype(D{}.re);
    return D{static_cast<P>(v.re), static_cast<P>(v.im)};
  }
}

// Caller's delay line (most recent first, widened exactly) into d[0 .. n-1], oldest first, or zeros.
template <class D, class X>
void fill_history(D* d, const X* dly, std::int64_t n) noexcept {
  if (dly == nullptr) {
    std::memset(static_cast<void*>(d), 0, sizeof(D) * static_cast<std::size_t>(n));
    return;
  }
  for (std::int64_t k = 0; k < n; ++k) {
    X v;
    std::memcpy(&v, dly + k, sizeof v);
    d[n - 1 - k] = widen<D>(v);
  }
}

// The traits of the floating-point tap types, one table row each: the transform's specification, the
// FFT threshold (InitAlloc states from this many taps), the scratch (base + per thread), the slack
// GetStateSize adds and the thread count Init states are laid out for. Derived: the element's size,
// reversed taps in 16-byte multiples, the delay buffer of 3N+4 elements, the expanded taps of single
// precision (real: each tap four times; complex: eight values a tap and the two reversed blocks, 96 bytes
// of padding), the FFT work-buffer stride (complex: 16-byte multiples), the head length (N rounded up to
// 4, real taps one more), the region threshold (complex: half) and the in-place piece.
template <class T, class SpecT, std::int64_t FftMin, std::int64_t ScratchBase, std::int64_t ScratchPerThread,
          std::int64_t SizeSlack, std::int64_t InitThreads>
struct FloatTapsOf {
  using Spec = SpecT;
  static constexpr bool kComplex = !std::is_floating_point_v<T>, kExpanded = sizeof(T) == (kComplex ? 8 : 4);
  static constexpr std::int64_t kElem = sizeof(T), kFftMin = FftMin, kScratchBase = ScratchBase,
                                kScratchPerThread = ScratchPerThread, kSizeSlack = SizeSlack,
                                kInitThreads = InitThreads, kInPlacePiece = 4096,
                                kRegionMin = kComplex ? detail::kRegionMinOutputsComplex : detail::kRegionMinOutputs;
  static constexpr std::int64_t taps_bytes(std::int64_t n) noexcept { return round16(kElem * n); }
  static constexpr std::int64_t dly_bytes(std::int64_t n) noexcept { return round16(kElem * (3 * n + 4)); }
  static constexpr std::int64_t exp_bytes(std::int64_t n) noexcept {
    return !kExpanded ? 0 : kComplex ? 12 * taps_bytes(n) + 96 : 4 * taps_bytes(n);
  }
  static constexpr std::int64_t work_stride(std::int64_t w) noexcept { return kComplex ? round16(w) : w; }
  static constexpr int head_len(int n) noexcept { return ((n + 3) & ~3) + (kComplex ? 0 : 1); }
};
template <class T> struct FloatTaps;
template <> struct FloatTaps<Olk32f> : FloatTapsOf<Olk32f, OlksFFTSpec_R_32f, 64, 16368, 16, 16, 0> {};
template <> struct FloatTaps<Olk32fc> : FloatTapsOf<Olk32fc, OlksFFTSpec_C_32fc, 16, 32752, 16, 16, 0> {};
template <> struct FloatTaps<Olk64f> : FloatTapsOf<Olk64f, OlksFFTSpec_R_64f, 32, 32752, 16, 15, 1> {};
template <> struct FloatTaps<Olk64fc> : FloatTapsOf<Olk64fc, OlksFFTSpec_C_64fc, 16, 65536, 0, 15, 1> {};

// Byte offsets of the areas and the block size. alloc: an InitAlloc state (statuses, FFT areas); the
// expanded taps take no bytes where the tap type stores none.
struct TapsLayout {
  std::int64_t taps, dly, status, exp, spectrum, work, data, scratch, total;
};
template <class T>
TapsLayout taps_layout(std::int64_t n, std::int64_t threads, bool alloc, std::int64_t fft_len,
                       std::int64_t work) noexcept {
  using K = FloatTaps<T>;
  TapsLayout l{};
  l.taps = sizeof(FirHeader);
  l.dly = l.taps + K::taps_bytes(n);
  l.status = l.dly + K::dly_bytes(n);
  l.exp = l.status + (alloc ? round16(4 * threads) : 0);
  l.spectrum = l.exp + K::exp_bytes(n);
  const std::int64_t p = fft_len > 0 ? round16(K::kElem * fft_len) : 0;
  l.work = l.spectrum + p;
  l.data = l.work + (fft_len > 0 ? threads * K::work_stride(work) : 0);
  l.scratch = l.data + threads * p;
  l.total = l.scratch + K::kScratchPerThread * threads + K::kScratchBase;
  return l;
}

// ownsFIRGetStateSize_32f / _32fc / _64f / _64fc: bytes Init needs, with the alignment slack.
template <class T, class A = FirLib>
OlkStatus ownsFIRGetStateSize(int tapsLen, int* pSize) noexcept {
  const std::int64_t size = taps_layout<T>(tapsLen, A::threads(), false, 0, 0).total + FloatTaps<T>::kSizeSlack;
  if (size > kMaxBlock) return olkStatusNotEnoughMemory;
  detail::store_at(pSize, 0, static_cast<int>(size));
  return olkStatusNoError;
}

inline int fft_order(int n) noexcept {
  int m = 0;
  while ((std::int64_t{1} << (m + 1)) <= n) ++m;
  return m + 2;
}

// The FFT of an InitAlloc state: the specification (inverse divided by the length), its length and the
// stride of one work buffer; a failing size query releases the specification. K: the tap traits.
template <class K, class A, class Spec>
OlkStatus make_fft(int order, Spec** spec, std::int64_t* fft_len, std::int64_t* work) noexcept {
  if (const OlkStatus st = A::fft_init(spec, order)) return st;
  int w = 0;
  if (const OlkStatus st = A::fft_buf(*spec, &w)) {
    A::fft_free(*spec);
    *spec = nullptr;
    return st;
  }
  *fft_len = std::int64_t{1} << order;
  *work = K::work_stride(w);
  return olkStatusNoError;
}

// Reversed taps and expanded taps from the caller's taps.
inline void write_taps(FirHeader* h, const Olk32f* taps) noexcept {
  const int n = h->tapsLen;
  float* rev = area<float>(h, h->taps);
  float* ex = area<float>(h, h->tapsExp);
  for (int i = 0; i < n; ++i) {
    const float t = ldf(taps + i);
    stf(rev + (n - 1 - i), t);
    for (int j = 0; j < 4; ++j) ex[4 * i + j] = t;
  }
}
inline void write_taps(FirHeader* h, const Olk32fc* taps) noexcept {
  const std::int64_t n = h->tapsLen;
  auto* rev = area<Olk32fc>(h, h->taps);
  float* ex = area<float>(h, h->tapsExp);
  const float* tp = reinterpret_cast<const float*>(taps);
  std::memset(ex + 8 * n, 0, static_cast<std::size_t>(4 * (4 * n + 12)));
  float* b = ex + 8 * n;
  float* c = b + h->swapTapsOffset;
  for (std::int64_t k = 0; k < n; ++k) {
    const float re = ldf(tp + 2 * k), im = ldf(tp + 2 * k + 1);
    rev[n - 1 - k] = Olk32fc{re, im};
    float* a = ex + 8 * k;
    a[0] = a[1] = a[2] = a[3] = re;
    a[4] = -im; a[5] = im; a[6] = -im; a[7] = im;
    const std::int64_t j = n - 1 - k;  // position of tap k in the reversed blocks
    b[2 * j] = re; b[2 * j + 1] = -im;
    c[2 * j] = im; c[2 * j + 1] = re;
  }
}

// The taps in the caller's order, zero-padded to F, transformed in place into the spectrum area.
template <class T, class A>
OlkStatus taps_spectrum(FirHeader* h, const T* taps) noexcept {
  const std::int64_t n = h->tapsLen, f = h->fftLen;
  T* s = area<T>(h, h->tapsSpectrum);
  std::memcpy(static_cast<void*>(s), taps, sizeof(T) * static_cast<std::size_t>(n));
  std::memset(static_cast<void*>(s + n), 0, sizeof(T) * static_cast<std::size_t>(f - n));
  return A::fft_fwd(s, s, static_cast<const typename FloatTaps<T>::Spec*>(h->fftSpec), area<Olk8u>(h, h->fftWork));
}

// Header, taps, expanded taps (where the tap type stores them) and history; the FFT words as given.
template <class T, class X>
void fill_state(FirHeader* h, const TapsLayout& l, const T* taps, int n, const X* dly, std::uint32_t id) noexcept {
  using K = FloatTaps<T>;
  h->id = id;
  h->taps = static_cast<std::uint32_t>(l.taps);
  h->dly = static_cast<std::uint32_t>(l.dly);
  h->tapsExp = K::kExpanded ? static_cast<std::uint32_t>(l.exp) : 0;
  h->scratch = static_cast<std::uint32_t>(l.scratch);
  h->tapsLen = n;
  h->dlyLen = n;
  h->headLen = K::head_len(n);
  if constexpr (std::is_same_v<T, Olk32fc>) h->swapTapsOffset = (2 * n + 7) & ~7;
  h->dlyIdx = 0;
  h->phaseTable = 0;
  write_taps(h, taps);
  fill_history(area<T>(h, h->dly), dly, n);
}

// The library-memory construction of every floating-point-tap state: the taps spectrum's FFT from
// K::kFftMin taps, one zero-filled block laid out by layout(threads, fft_len, work), filled by fill,
// then the spectrum by spectrum; a failed step releases what was taken. K names the tap traits (its Spec).
template <class K, class A, class Layout, class Fill, class Spectrum>
OlkStatus init_alloc_state(void** ppState, int tapsLen, Layout layout, Fill fill, Spectrum spectrum) noexcept {
  using Spec = typename K::Spec;
  const std::int64_t threads = A::threads();
  const bool with_fft = tapsLen >= K::kFftMin;
  const int order = with_fft ? fft_order(tapsLen) : 0;
  if (order > 30) return olkStatusBadFFTOrder;
  if (layout(threads, 0, 0).total > kMaxBlock) return olkStatusNotEnoughMemory;
  Spec* spec = nullptr;
  std::int64_t fft_len = 0, work = 0;
  if (with_fft)
    if (const OlkStatus st = make_fft<K, A>(order, &spec, &fft_len, &work)) return st;
  const auto l = layout(threads, fft_len, work);
  void* block = l.total > kMaxBlock ? nullptr : A::take(l.total);
  if (block == nullptr) {
    if (spec) A::fft_free(spec);
    return olkStatusNotEnoughMemory;
  }
  std::memset(block, 0, static_cast<std::size_t>(l.total));
  auto* h = static_cast<FirHeader*>(block);
  fill(h, l);
  h->status = static_cast<std::uint32_t>(l.status);
  h->owned = 1;
  h->threads = static_cast<std::int32_t>(threads);
  h->fftSpec = spec;
  h->fftLen = with_fft ? static_cast<std::int32_t>(fft_len) : -1;
  h->tapsSpectrum = with_fft ? static_cast<std::uint32_t>(l.spectrum) : 0;
  h->fftWork = with_fft && work > 0 ? static_cast<std::uint32_t>(l.work) : 0;
  h->fftWorkSize = static_cast<std::int32_t>(work);
  h->fftData = static_cast<std::uint32_t>(l.data);
  if (with_fft) {
    if (const OlkStatus st = spectrum(h)) {
      A::fft_free(spec);
      A::release(block);
      return st;
    }
  }
  detail::store_at(ppState, 0, block);
  return olkStatusNoError;
}

// After new taps: a failed spectrum transform (st) drops the FFT path, leaving direct filtering.
template <class Spec, class A>
OlkStatus keep_spectrum_or_drop_fft(FirHeader* h, OlkStatus st) noexcept {
  if (st != olkStatusNoError) {
    A::fft_free(static_cast<Spec*>(h->fftSpec));
    h->fftSpec = nullptr;
    h->tapsSpectrum = 0;
    h->fftLen = -1;
  }
  return st;
}

// ownsFIRInitAlloc_32f / _32fc / _64f / _64fc. X: the caller's delay-line element (the data type of the kind).
template <class T, class A = FirLib, class X>
OlkStatus ownsFIRInitAlloc(void** ppState, const T* pTaps, int tapsLen, const X* pDlyLine, std::uint32_t id) noexcept {
  return init_alloc_state<FloatTaps<T>, A>(
      ppState, tapsLen,
      [&](std::int64_t threads, std::int64_t fft_len, std::int64_t work) {
        return taps_layout<T>(tapsLen, threads, true, fft_len, work);
      },
      [&](FirHeader* h, const TapsLayout& l) { fill_state(h, l, pTaps, tapsLen, pDlyLine, id); },
      [&](FirHeader* h) { return taps_spectrum<T, A>(h, pTaps); });
}

// ownsFIRInit_32f / _32fc / _64f / _64fc: the state at pBuffer rounded up to 16 bytes, never with an
// FFT. Init states record one thread for their per-thread areas (their buffer was sized without this
// call reading the runtime).
template <class T, class X>
OlkStatus ownsFIRInit(void** ppState, const T* pTaps, int tapsLen, const X* pDlyLine, void* pBuffer,
                      std::uint32_t id) noexcept {
  const TapsLayout l = taps_layout<T>(tapsLen, FloatTaps<T>::kInitThreads, false, 0, 0);
  if (l.total + FloatTaps<T>::kSizeSlack > kMaxBlock) return olkStatusNotEnoughMemory;
  auto* h = static_cast<FirHeader*>(align16(pBuffer));
  std::memset(static_cast<void*>(h), 0, sizeof(FirHeader));
  fill_state(h, l, pTaps, tapsLen, pDlyLine, id);
  h->fftSpec = nullptr;
  h->fftLen = -1;
  h->fftData = h->scratch;
  h->threads = 1;
  detail::store_at(ppState, 0, static_cast<void*>(h));
  return olkStatusNoError;
}

// ownsFIRSetTaps_32f / _32fc / _64f / _64fc: new taps; a failing spectrum transform drops the FFT path.
template <class T, class A = FirLib>
OlkStatus ownsFIRSetTaps(const T* pTaps, FirHeader* h) noexcept {
  write_taps(h, pTaps);
  if (h->fftSpec == nullptr) return olkStatusNoError;
  return keep_spectrum_or_drop_fft<typename FloatTaps<T>::Spec, A>(h, taps_spectrum<T, A>(h, pTaps));
}

// Taps in the caller's order from the reversed taps.
template <class T>
void get_taps(const FirHeader* h, T* out) noexcept {
  const int n = h->tapsLen;
  const T* rev = area<T>(h, h->taps);
  for (int i = 0; i < n; ++i) std::memcpy(static_cast<void*>(out + i), rev + (n - 1 - i), sizeof(T));
}

// A history part at the interface: a floating-point type's nearest value; an integer truncated, which
// gives back the whole numbers the history holds.
template <class P, class Q>
inline P narrow_part(Q v) noexcept {
  if constexpr (std::is_floating_point_v<P>) return static_cast<P>(v);
  else if constexpr (std::is_same_v<Q, float>) return static_cast<P>(_mm_cvttss_si32(_mm_set_ss(v)));
  else return static_cast<P>(_mm_cvttsd_si32(_mm_set_sd(v)));
}

// Delay line at the interface: dlyLen samples, most recent first, from a history of elements T (the
// sample type itself: copied).
template <class T, class X>
void get_dly_as(const FirHeader* h, X* out) noexcept {
  const std::int64_t len = h->dlyLen;
  const T* d = area<T>(h, h->dly) + h->dlyIdx;
  for (std::int64_t k = 0; k < len; ++k) {
    if constexpr (std::is_same_v<T, X>) {
      std::memcpy(static_cast<void*>(out + k), d + (len - 1 - k), sizeof(X));
    } else {
      const T v = d[len - 1 - k];
      X y;
      if constexpr (std::is_arithmetic_v<T>) {
        y = narrow_part<X>(v);
      } else {
        using P = decltype(y.re);
        y = X{narrow_part<P>(v.re), narrow_part<P>(v.im)};
      }
      std::memcpy(static_cast<void*>(out + k), &y, sizeof y);
    }
  }
}
template <class D>
void get_dly(const FirHeader* h, D* out) noexcept {
  get_dly_as<D>(h, out);
}
// The caller's line (or zeros) into a history of elements T, widened exactly; index 0.
template <class T, class X>
void set_dly_as(FirHeader* h, const X* in) noexcept {
  h->dlyIdx = 0;
  if (h->dlyLen < 1) return;
  fill_history(area<T>(h, h->dly), in, h->dlyLen);
}
template <class D>
void set_dly(FirHeader* h, const D* in) noexcept {
  set_dly_as<D>(h, in);
}

// ---- block paths (fir_block_paths.hpp) -------------------------------------------------------------

// The expanded-tap kernels over a window of single-precision or 16-bit samples.
template <Path P, class S>
inline void kernel(const float* te, const S* w, Olk32f* d, int len, int n) noexcept {
  ownsFIRKernel_32f<P>(te, w, d, len, n);
}
template <Path P>
inline void kernel(const float* te, const Olk32fc* w, Olk32fc* d, int len, int n) noexcept {
  ownsFIRKernel_32fc<P>(te, w, d, len, n);
}
template <Path P>
inline void kernel(const float* te, const Olk16sc* w, Olk32fc* d, int len, int n) noexcept {
  ownsFIRKernel32fc_16sc<P>(te, w, d, len, n);
}

// Samples of the state's own type: copied in and out.
template <class T, class X>
struct SameData {
  static void widen(const X* x, T* d, std::int64_t count) noexcept {
    std::memcpy(static_cast<void*>(d), x, sizeof(T) * static_cast<std::size_t>(count));
  }
  static void narrow(const T* r, X* y, std::int64_t count, int) noexcept {
    std::memcpy(static_cast<void*>(y), r, sizeof(T) * static_cast<std::size_t>(count));
  }
};

// The data family of taps T on samples X (specialised beside each state type).
template <class T, class X> struct Data;

// Single-precision data on single-precision taps ("FI01", "FI02"): the expanded-tap kernels; overlap-save
// runs block 0 in the region above 1600 outputs (complex 800); in place, each piece is filtered into the
// scratch area and copied back.
template <class TT>
struct Data32Of : SameData<TT, TT> {
  using T = TT;
  using X = TT;
  using Spec = typename FloatTaps<T>::Spec;
  using Lib = FirLib;
  static constexpr std::int64_t kRegionMin = FloatTaps<T>::kRegionMin;
  static constexpr bool kBlock0First = false, kInPlaceThroughScratch = true;
  template <Path P>
  static void run(const FirHeader* h, const T* w, X* y, std::int64_t count, int n) noexcept {
    kernel<P>(area<float>(h, h->tapsExp), w, y, static_cast<int>(count), n);
  }
};
template <> struct Data<Olk32f, Olk32f> : Data32Of<Olk32f> {};
template <> struct Data<Olk32fc, Olk32fc> : Data32Of<Olk32fc> {};

// Block filtering of a single-rate state of taps T on samples X (the kind's data family): overlap-save
// when the state has an FFT and the block is longer than it, otherwise the direct path; both leave the
// same history. sf: the scale factor of integer data.
template <class T, Path P = Path::Simd, class A = FirLib, class X>
OlkStatus filter_block(FirHeader* h, const X* src, X* dst, int len, int sf = 0) noexcept {
  return filter_data<Data<T, X>, P, A>(h, src, dst, len, sf);
}

// Overlap-save of one block of any kind, for calls of any length.
template <class T, class A = FirLib, class X>
OlkStatus fft_block(FirHeader* h, const X* src, X* dst, int len, int sf = 0) noexcept {
  return overlap_save<Data<T, X>, A>(h, src, dst, len, sf);
}

// In place. The state's own type: pieces of at most 4096 samples through the scratch area, in order, each
// by the path its length chooses (filtered into the scratch and copied back, or copied into it and
// filtered back into place, as the family says); the first failing piece ends the call. Converting
// families: filter_data_inplace.
template <class T, Path P = Path::Simd, class A = FirLib, class X>
OlkStatus filter_block_inplace(FirHeader* h, X* sd, int len, int sf = 0) noexcept {
  using D = Data<T, X>;
  if constexpr (!std::is_same_v<T, X>) {
    return filter_data_inplace<D, P, A>(h, sd, len, sf);
  } else {
    constexpr int kPiece = static_cast<int>(FloatTaps<T>::kInPlacePiece);
    T* scratch = area<T>(h, h->scratch);
    for (int done = 0; done < len;) {
      const int piece = len - done < kPiece ? len - done : kPiece;
      const auto bytes = sizeof(T) * static_cast<std::size_t>(piece);
      if constexpr (D::kInPlaceThroughScratch) {
        if (const OlkStatus st = filter_data<D, P, A>(h, sd + done, scratch, piece, 0)) return st;
        std::memcpy(static_cast<void*>(sd + done), scratch, bytes);
      } else {
        std::memcpy(static_cast<void*>(scratch), sd + done, bytes);
        if (const OlkStatus st = filter_data<D, P, A>(h, scratch, sd + done, piece, 0)) return st;
      }
      done += piece;
    }
    return olkStatusNoError;
  }
}

// ---- single samples --------------------------------------------------------------------------------

// One sample into the doubled delay line: x into d[i] and d[i+N], the index advanced; the window of the
// N newest samples, oldest first.
template <class T>
inline const T* push_sample(FirHeader* h, T x) noexcept {
  const int n = h->tapsLen, i = h->dlyIdx;
  T* d = area<T>(h, h->dly);
  d[i] = x;
  d[i + n] = x;
  const int i1 = i + 1 < n ? i + 1 : 0;
  h->dlyIdx = i1;
  return d + i1;
}

// ownsFIROne_32f: the sample pushed, the window times the reversed taps.
inline void ownsFIROne_32f(FirHeader* h, float x, float* out) noexcept {
  const int n = h->tapsLen;
  const float* w = push_sample(h, x);
  const float* t = area<float>(h, h->taps);
  if (n < 4) {
    // Exact products in double, added in order, rounded once to single.
    double acc = static_cast<double>(w[0]) * t[0];
    for (int k = 1; k < n; ++k) acc = acc + static_cast<double>(w[k]) * t[k];
    *out = static_cast<float>(acc);
    return;
  }
  auto grp = [&](int k) { return _mm_mul_ps(_mm_loadu_ps(w + k), _mm_load_ps(t + k)); };
  __m128 lanes;
  if (n >= 8) {
    lanes = _mm_setzero_ps();
    const int n8 = n & ~7;
    for (int k = 0; k < n8; k += 8) {
      lanes = _mm_add_ps(lanes, grp(k));
      lanes = _mm_add_ps(lanes, grp(k + 4));
    }
    if (n & 4) lanes = _mm_add_ps(lanes, grp(n8));
  } else {
    lanes = grp(0);
  }
  alignas(16) float l[4];
  _mm_store_ps(l, lanes);
  const int g = n & ~3;
  if (n & 2) {
    l[0] = l[0] + w[g] * t[g];
    l[1] = l[1] + w[g + 1] * t[g + 1];
  }
  if (n & 1) l[0] = l[0] + w[n - 1] * t[n - 1];
  *out = (l[0] + l[2]) + (l[1] + l[3]);
}

// ownsFIROne_32fc: the complex window against blocks B (conjugated reversed taps) and C (parts swapped).
inline void ownsFIROne_32fc(FirHeader* h, Olk32fc x, Olk32fc* out) noexcept {
  const int n = h->tapsLen;
  const float* w = reinterpret_cast<const float*>(push_sample(h, x));
  const float* b = area<float>(h, h->tapsExp) + 8 * static_cast<std::int64_t>(n);
  const float* c = b + h->swapTapsOffset;
  const int groups = (2 * n) / 4;
  __m128 lr = _mm_setzero_ps(), li = _mm_setzero_ps();
  int g = 0;
  if (2 * n < 16 && groups > 0) {
    const __m128 v = _mm_loadu_ps(w);
    lr = _mm_mul_ps(v, _mm_load_ps(b));
    li = _mm_mul_ps(v, _mm_load_ps(c));
    g = 1;
  }
  for (; g < groups; ++g) {
    const __m128 v = _mm_loadu_ps(w + 4 * g);
    lr = _mm_add_ps(lr, _mm_mul_ps(v, _mm_load_ps(b + 4 * g)));
    li = _mm_add_ps(li, _mm_mul_ps(v, _mm_load_ps(c + 4 * g)));
  }
  alignas(16) float r[4], m[4];
  _mm_store_ps(r, lr);
  _mm_store_ps(m, li);
  if (n & 1) {
    const int f = 2 * n - 2;
    r[0] = r[0] + w[f] * b[f];
    r[1] = r[1] + w[f + 1] * b[f + 1];
    m[0] = m[0] + w[f] * c[f];
    m[1] = m[1] + w[f + 1] * c[f + 1];
  }
  out->re = (r[0] + r[2]) + (r[1] + r[3]);
  out->im = (m[0] + m[2]) + (m[1] + m[3]);
}

// ---- release ---------------------------------------------------------------------------------------

// Floating-point-tap kinds: owned blocks release their FFT specification, then themselves.
template <class Spec, class A = FirLib>
void release_state(FirHeader* h) noexcept {
  if (h->owned == 0) return;
  if (h->fftSpec != nullptr) A::fft_free(static_cast<Spec*>(h->fftSpec));
  A::release(h);
}

}  // namespace olks::fir
