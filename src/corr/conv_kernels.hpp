// Linear convolution: the direct kernels and the three paths. Internal.
//
// Roles: x is the longer source (pSrc1 when the lengths are equal), h the shorter; every block size,
// transform size and order of summation follows x and h, so exchanged sources give equal bits.
// Paths: direct when dstLen < 256 or lh < 32; one transform of N >= dstLen while lx < 3*lh; otherwise
// overlap-save with N = 4 * (smallest power of two >= lh), L = N + 1 - lh outputs per block, the blocks
// shared among the threads of a region when lx > 4096 (every block computed alike, so the thread count
// never changes the result). Direct sums walk x in blocks of 4096 samples above that length.
// dirConv_32f: taps in groups of four, each output's group sum ((p0 + p1) + p2) + p3 added into dst,
// except that with xLen a multiple of 4 the output j0 + xLen of a four-tap group takes (p2 + p3) + p1;
// below 8 samples of x, one product at a time. The SSE2 body covers four outputs that every product
// of a four-tap group reaches; the scalar rule does the rest. Sizes are 64-bit; an unobtainable work
// block gives -9, an order beyond the transforms' range the constructor's status. The caller's vectors
// are read and written by byte copies and unaligned block moves, so they may sit at any address.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/detail/drive.hpp"
#include "core/detail/omp_region.hpp"
#include "corr/corr_lib.hpp"

namespace olks::corr {

using detail::load_at;
using detail::Path;
using detail::store_at;

inline constexpr std::int64_t kConvBlock = 4096;

// One output's sum of a group of t taps starting at j0 (absent products left out).
inline float conv_group_sum(const float* x, std::int64_t xLen, const float* h, std::int64_t j0, int t,
                            std::int64_t k) noexcept {
  if (t == 4 && xLen % 4 == 0 && k == j0 + xLen)
    return (load_at(x, xLen - 2) * load_at(h, j0 + 2) + load_at(x, xLen - 3) * load_at(h, j0 + 3)) +
           load_at(x, xLen - 1) * load_at(h, j0 + 1);
  float s = 0.0f;
  bool have = false;
  for (int u = 0; u < t; ++u) {
    const std::int64_t i = k - j0 - u;
    if (i < 0 || i >= xLen) continue;
    const float p = load_at(x, i) * load_at(h, j0 + u);
    s = have ? s + p : p;
    have = true;
  }
  return s;
}

// dst[i + j] += x[i] * h[j] for all i < xLen, j < hLen; dst is never cleared here.
template <Path P>
void dirConv_32f(const float* x, std::int64_t xLen, const float* h, std::int64_t hLen, float* dst) noexcept {
  if (hLen <= 0 || xLen <= 0) return;
  if (xLen < 8) {
    for (std::int64_t j = 0; j < hLen; ++j)
      for (std::int64_t i = 0; i < xLen; ++i) store_at(dst, i + j, load_at(dst, i + j) + load_at(x, i) * load_at(h, j));
    return;
  }
  for (std::int64_t j0 = 0; j0 < hLen; j0 += 4) {
    const int t = static_cast<int>(std::min<std::int64_t>(4, hLen - j0));
    const std::int64_t end = j0 + t - 1 + xLen;  // one past the last output reached
    std::int64_t k = j0;
    if constexpr (P == Path::Simd) {
      if (t == 4) {
        for (; k < j0 + 3; ++k) store_at(dst, k, load_at(dst, k) + conv_group_sum(x, xLen, h, j0, t, k));
        const __m128 h0 = _mm_set1_ps(load_at(h, j0)), h1 = _mm_set1_ps(load_at(h, j0 + 1)),
                     h2 = _mm_set1_ps(load_at(h, j0 + 2)), h3 = _mm_set1_ps(load_at(h, j0 + 3));
        for (; k + 4 <= j0 + xLen; k += 4) {  // every lane has all four products
          const float* xp = x + (k - j0);
          __m128 s = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(xp), h0), _mm_mul_ps(_mm_loadu_ps(xp - 1), h1));
          s = _mm_add_ps(s, _mm_mul_ps(_mm_loadu_ps(xp - 2), h2));
          s = _mm_add_ps(s, _mm_mul_ps(_mm_loadu_ps(xp - 3), h3));
          _mm_storeu_ps(dst + k, _mm_add_ps(_mm_loadu_ps(dst + k), s));
        }
      }
    }
    for (; k < end; ++k) store_at(dst, k, load_at(dst, k) + conv_group_sum(x, xLen, h, j0, t, k));
  }
}

// Double precision: for each tap, for each sample, dst[i + j] += x[i] * h[j] (SSE2: two samples).
template <Path P>
void dir_conv_64f(const double* x, std::int64_t xLen, const double* h, std::int64_t hLen, double* dst) noexcept {
  for (std::int64_t j = 0; j < hLen; ++j) {
    const double hj = load_at(h, j);
    double* d = dst + j;
    std::int64_t i = 0;
    if constexpr (P == Path::Simd) {
      const __m128d hv = _mm_set1_pd(hj);
      for (; i + 2 <= xLen; i += 2)
        _mm_storeu_pd(d + i, _mm_add_pd(_mm_loadu_pd(d + i), _mm_mul_pd(_mm_loadu_pd(x + i), hv)));
    }
    for (; i < xLen; ++i) store_at(d, i, load_at(d, i) + load_at(x, i) * hj);
  }
}

// Source/destination forms: S the caller's element, T the computing type.
template <class S, class T> struct ConvIo {
  static void load(const S* s, T* d, std::int64_t n) noexcept { copy_n(s, d, n); }
  static void store(const T* s, S* d, std::int64_t n, int) noexcept { copy_n(s, d, n); }
};
template <> struct ConvIo<Olk16s, float> {
  static void load(const Olk16s* s, float* d, std::int64_t n) noexcept { to_float(s, d, n); }
  static void store(const float* s, Olk16s* d, std::int64_t n, int sf) noexcept { to_16s(s, d, n, sf); }
};

template <class T, Path P>
void conv_add(const T* x, std::int64_t xLen, const T* h, std::int64_t hLen, T* dst) noexcept {
  if constexpr (sizeof(T) == 4) dirConv_32f<P>(x, xLen, h, hLen, dst);
  else dir_conv_64f<P>(x, xLen, h, hLen, dst);
}

// Direct path of the floating-point forms, straight into the destination.
template <class T, Path P = Path::Simd>
void conv_direct(const T* x, std::int64_t lx, const T* h, std::int64_t lh, T* dst) noexcept {
  const std::int64_t dstLen = lx + lh - 1;
  if (lx < kConvBlock) {
    zero_n(dst, dstLen);
    conv_add<T, P>(x, lx, h, lh, dst);
    return;
  }
  zero_n(dst, lh - 1);
  for (std::int64_t p = 0; p < lx; p += kConvBlock) {
    const std::int64_t b = std::min(kConvBlock, lx - p);
    zero_n(dst + p + lh - 1, b);
    conv_add<T, P>(x + p, b, h, lh, dst + p);
  }
}

inline std::int64_t round4(std::int64_t n) noexcept { return (n + 3) & ~std::int64_t{3}; }

// Direct path of the 16-bit form: float result, block of x and h in one work block.
template <class A = CorrLib>
OlkStatus conv_direct_16s(const Olk16s* x, std::int64_t lx, const Olk16s* h, std::int64_t lh, Olk16s* dst, int sf) noexcept {
  const std::int64_t dstLen = lx + lh - 1;
  const std::int64_t bx = std::min(lx, kConvBlock);
  auto* r = static_cast<float*>(A::take(4 * (round4(dstLen) + round4(bx) + round4(lh))));
  if (r == nullptr) return olkStatusNotEnoughMemory;
  float* xf = r + round4(dstLen);
  float* hf = xf + round4(bx);
  to_float(h, hf, lh);
  if (lx < kConvBlock) {
    zero_n(r, dstLen);
    to_float(x, xf, lx);
    dirConv_32f<Path::Simd>(xf, lx, hf, lh, r);
    to_16s(r, dst, dstLen, sf);
  } else {
    zero_n(r, lh - 1);
    for (std::int64_t p = 0; p < lx; p += kConvBlock) {
      const std::int64_t b = std::min(kConvBlock, lx - p);
      zero_n(r + p + lh - 1, b);
      to_float(x + p, xf, b);
      dirConv_32f<Path::Simd>(xf, b, hf, lh, r + p);
      to_16s(r + p, dst + p, b, sf);
    }
    to_16s(r + lx, dst + lx, lh - 1, sf);
  }
  A::release(r);
  return olkStatusNoError;
}

template <class T> using RealSpec = typename FftKind<T>::Spec;

inline std::int64_t elems_of(std::int64_t bytes, std::int64_t size) noexcept { return (bytes + size - 1) / size; }

// One transform of N >= dstLen: B = IFFT(FFT(x) * FFT(h)).
template <class S, class T, class A = CorrLib>
OlkStatus conv_single_fft(const S* x, std::int64_t lx, const S* h, std::int64_t lh, S* dst, int sf) noexcept {
  using Io = ConvIo<S, T>;
  const std::int64_t dstLen = lx + lh - 1;
  const int m = order_at_least(dstLen, 2);
  RealSpec<T>* spec = nullptr;
  std::int64_t wb = 0;
  OlkStatus st = open_spec<A>(&spec, m, &wb);
  if (st < 0 || spec == nullptr) return st;
  const std::int64_t N = std::int64_t{1} << m, W = elems_of(wb, sizeof(T));
  auto* a = static_cast<T*>(A::take(static_cast<std::int64_t>(sizeof(T)) * (2 * N + W)));
  if (a == nullptr) {
    A::fft_free(spec);
    return olkStatusNotEnoughMemory;
  }
  T* b = a + N;
  Olk8u* work = W > 0 ? reinterpret_cast<Olk8u*>(b + N) : nullptr;
  Io::load(x, a, lx);
  zero_n(a + lx, N - lx);
  Io::load(h, b, lh);
  zero_n(b + lh, N - lh);
  st = A::fwd_perm(a, spec, work);
  if (st >= 0) st = A::fwd_perm(b, spec, work);
  if (st >= 0) {
    A::mul_perm(a, b, static_cast<int>(N));
    st = A::inv_perm(b, spec, work);
    Io::store(b, dst, dstLen, sf);
  }
  A::release(a);
  A::fft_free(spec);
  return st;
}

// Overlap-save in blocks of N = 4 * pow2(lh): serial up to 4096 samples of x, a region above.
template <class S, class T, class A = CorrLib>
OlkStatus conv_overlap_save(const S* x, std::int64_t lx, const S* h, std::int64_t lh, S* dst, int sf) noexcept {
  using Io = ConvIo<S, T>;
  const std::int64_t dstLen = lx + lh - 1;
  const int m = order_at_least(2 * lh, 2) + 1;
  RealSpec<T>* spec = nullptr;
  std::int64_t wb = 0;
  OlkStatus st = open_spec<A>(&spec, m, &wb);
  if (st < 0 || spec == nullptr) return st;
  const std::int64_t N = std::int64_t{1} << m, W = elems_of(wb, sizeof(T)), L = N + 1 - lh;
  const std::int64_t nBlocks = (dstLen + L - 1) / L;
  const int T_ = std::max(1, A::threads());
  const std::int64_t elems = N + T_ * (N + W) + T_;
  T* blk = elems <= kMaxBlock / static_cast<std::int64_t>(sizeof(T))
               ? static_cast<T*>(A::take(static_cast<std::int64_t>(sizeof(T)) * elems))
               : nullptr;
  if (blk == nullptr) {
    A::fft_free(spec);
    return olkStatusNotEnoughMemory;
  }
  T* H = blk;
  T* data = H + N;
  T* works = data + T_ * N;
  auto* slots = reinterpret_cast<OlkStatus*>(works + T_ * W);
  auto work_of = [&](int t) { return W > 0 ? reinterpret_cast<Olk8u*>(works + t * W) : nullptr; };
  Io::load(h, H, lh);
  zero_n(H + lh, N - lh);
  st = A::fwd_perm(H, spec, work_of(0));
  auto block = [&](int t, std::int64_t b) -> OlkStatus {
    T* D = data + t * N;
    Olk8u* w = work_of(t);
    const std::int64_t p = b * L, c = std::min(L, dstLen - p), o = b == 0 ? 0 : lh - 1, s = p - o;
    const std::int64_t q = std::min(L + o, lx - s);
    Io::load(x + s, D, q);
    zero_n(D + q, N - q);
    OlkStatus r = A::fwd_perm(D, spec, w);
    A::mul_perm(H, D, static_cast<int>(N));
    const OlkStatus r2 = A::inv_perm(D, spec, w);
    Io::store(D + o, dst + p, c, sf);
    return std::min(r, r2);
  };
  if (st >= 0) {
    if (lx <= kConvBlock) {
      for (std::int64_t b = 0; b < nBlocks; ++b) {
        st = block(0, b);
        if (st < 0) break;
      }
    } else {
      st = detail::region_interleaved(nBlocks, T_, slots, block);
    }
  }
  A::release(blk);
  A::fft_free(spec);
  return st;
}

// The whole call after the argument checks: roles, then the path.
template <class S, class T, class A = CorrLib>
OlkStatus conv_run(const S* p1, int len1, const S* p2, int len2, S* dst, int sf) noexcept {
  const S* x = p1;
  const S* h = p2;
  std::int64_t lx = len1, lh = len2;
  if (len1 < len2) {
    std::swap(x, h);
    std::swap(lx, lh);
  }
  const std::int64_t dstLen = lx + lh - 1;
  if (dstLen < 256 || lh < 32) {
    if constexpr (std::is_same_v<S, Olk16s>) return conv_direct_16s<A>(x, lx, h, lh, dst, sf);
    else {
      conv_direct<T>(x, lx, h, lh, dst);
      return olkStatusNoError;
    }
  }
  if (lx < 3 * lh) return conv_single_fft<S, T, A>(x, lx, h, lh, dst, sf);
  return conv_overlap_save<S, T, A>(x, lx, h, lh, dst, sf);
}

}  // namespace olks::corr
