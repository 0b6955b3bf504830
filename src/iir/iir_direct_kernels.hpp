// Stateless IIR filtering of 16-bit data with 16-bit taps whose a0 slot holds a shift s (a0 = 2^s) and
// a 32-bit delay line in the units of the numerator (2^s times the normalised filter's). Internal.
//
// Block forms: a temporary state of the 16-bit kind ("II05", "II06") in one library block (taps
// b/2^s, a/2^s exact; delay D/2^s rounded to single precision), filtered with scale factor 0, then
// the delay line written back: arbitrary order D = d 2^s rounded to nearest even and saturated, the
// cascade truncates toward zero (at or above 2^31: 2^31-1; below -2^31 and NaN: -2^31).
// Single-sample forms: 32-bit two's-complement arithmetic (products and sums keep their low 32 bits,
// computed unsigned so nothing overflows), arithmetic shifts; the unsaturated output feeds back.
#pragma once

#include <cstdint>
#include <cstring>
#include <emmintrin.h>

#include <olks/core.h>

#include "iir/iir16_kernels.hpp"

namespace olks::iir {

inline constexpr int kMaxBlockShift = 126, kMaxOneShift = 31;

// 2^-s and 2^s as floats, from the exponent field (0 <= s <= 126).
inline float pow2_neg(int s) noexcept { const std::uint32_t b = static_cast<std::uint32_t>(127 - s) << 23; float f; std::memcpy(&f, &b, 4); return f; }
inline float pow2(int s) noexcept { const std::uint32_t b = static_cast<std::uint32_t>(127 + s) << 23; float f; std::memcpy(&f, &b, 4); return f; }

// A temporary state in one block with room behind it for the float taps it is built from.
template <class Alloc>
inline Header* direct_block(Shape shape, std::int64_t n, int kind, std::int64_t taps, Layout& l, float*& ft) noexcept {
  l = layout(shape, n, kind);
  const std::int64_t total = l.size + 4 * taps;
  if (l.size > kMaxStateBytes || total > kMaxStateBytes) return nullptr;
  void* mem = Alloc::allocate(total);
  if (mem == nullptr) return nullptr;
  ft = reinterpret_cast<float*>(static_cast<unsigned char*>(mem) + l.size);   // l.size is a multiple of 8
  return static_cast<Header*>(mem);   // library blocks are 32-byte aligned
}

template <class Alloc = LibraryAlloc>
inline OlkStatus ownsIIRDirectState_16s(Header** pp, const Olk16s* pTaps, int order, const Olk32s* pDlyLine) noexcept {
  const int n = order, s = load_at(pTaps, n + 1);
  Layout l;
  float* ft = nullptr;
  Header* h = direct_block<Alloc>(Shape::RealArb, n, 5, 2 * std::int64_t{n} + 2, l, ft);
  if (h == nullptr) return olkStatusNotEnoughMemory;
  for (int k = 0; k <= n; ++k) ft[k] = load_at(pTaps, k);
  ft[n + 1] = pow2(s);
  for (int k = 1; k <= n; ++k) ft[n + 1 + k] = load_at(pTaps, n + 1 + k);
  lay_out<Shape::RealArb, Olk32f>(h, n, nullptr, 5, l);
  ownsIIRSetTaps_32f(ft, h);   // a0 = 2^s: never rejected, and 1/a0 is exact
  float* d = area(h, h->dly);
  const double f = pow2_neg(s);
  for (int k = 0; k < n; ++k) d[k] = static_cast<float>(load_at(pDlyLine, k) * f);
  *pp = h;
  return olkStatusNoError;
}

template <class Alloc = LibraryAlloc>
inline OlkStatus ownsIIRDirectState_BiQuad_16s(Header** pp, const Olk16s* pTaps, int numBq, const Olk32s* pDlyLine) noexcept {
  const int m = numBq;
  Layout l;
  float* ft = nullptr;
  Header* h = direct_block<Alloc>(Shape::RealBq, m, 6, 6 * std::int64_t{m}, l, ft);
  if (h == nullptr) return olkStatusNotEnoughMemory;
  lay_out<Shape::RealBq, Olk32f>(h, m, nullptr, 6, l);
  float* d = area(h, h->dly);
  for (int s = 0; s < m; ++s) {
    const Olk16s* q = pTaps + 6 * s;
    const int sh = load_at(q, 3);
    if (sh < 0 || sh > kMaxBlockShift) { olksFree(h); return olkStatusScaleBoundsOutOfRange; }
    const float f = pow2_neg(sh);
    const float v[6] = {float(load_at(q, 0)), float(load_at(q, 1)), float(load_at(q, 2)),
                        pow2(sh),             float(load_at(q, 4)), float(load_at(q, 5))};
    std::memcpy(ft + 6 * s, v, sizeof v);
    d[2 * s] = static_cast<float>(load_at(pDlyLine, 2 * s)) * f;
    d[2 * s + 1] = static_cast<float>(load_at(pDlyLine, 2 * s + 1)) * f;
  }
  build_bq_32f(ft, h);   // b0 = 0 is accepted here
  *pp = h;
  return olkStatusNoError;
}

// The cascade's write-back: d 2^s in single precision, truncated, saturated.
inline Olk32s trunc32(float v) noexcept {
  if (v >= 2147483648.0f) return 2147483647;
  if (v != v) return -2147483647 - 1;
  return _mm_cvttss_si32(_mm_set_ss(v));   // values below -2^31 give -2^31
}

template <Path P, class Alloc = LibraryAlloc>
inline OlkStatus direct_block_16s(const Olk16s* pSrc, Olk16s* pDst, int len, const Olk16s* pTaps, int order, Olk32s* pDlyLine) noexcept {
  Header* h = nullptr;
  if (const OlkStatus st = ownsIIRDirectState_16s<Alloc>(&h, pTaps, order, pDlyLine)) return st;
  const OutScale sc(0);
  chunks(pSrc, pDst, len, [&](const Olk16s* s, Olk16s* d, int n) { ownsIIRBlock32f_16s<P>(s, d, n, h, sc); });
  if (order > 0) olksConvert_32f32s_Sfs(area(h, h->dly), pDlyLine, order, olkRoundNearestEven, -load_at(pTaps, order + 1));
  olksFree(h);
  return olkStatusNoError;
}

template <Path P, class Alloc = LibraryAlloc>
inline OlkStatus direct_block_bq_16s(const Olk16s* pSrc, Olk16s* pDst, int len, const Olk16s* pTaps, int numBq, Olk32s* pDlyLine) noexcept {
  Header* h = nullptr;
  if (const OlkStatus st = ownsIIRDirectState_BiQuad_16s<Alloc>(&h, pTaps, numBq, pDlyLine)) return st;
  const OutScale sc(0);
  chunks(pSrc, pDst, len, [&](const Olk16s* s, Olk16s* d, int n) { ownsIIRBlock32f_BiQuad_16s<P>(s, d, n, h, sc); });
  const float* d = area(h, h->dly);
  for (int s = 0; s < numBq; ++s) {
    const float f = pow2(load_at(pTaps, 6 * s + 3));
    store_at(pDlyLine, 2 * s, trunc32(d[2 * s] * f));
    store_at(pDlyLine, 2 * s + 1, trunc32(d[2 * s + 1] * f));
  }
  olksFree(h);
  return olkStatusNoError;
}

// ---- single sample, 32-bit wrapping arithmetic ----------------------------------------------------------

inline std::uint32_t u32(std::int32_t v) noexcept { return static_cast<std::uint32_t>(v); }
inline std::int32_t s32(std::uint32_t v) noexcept { return static_cast<std::int32_t>(v); }
inline std::uint32_t mul(std::int32_t a, std::int32_t b) noexcept { return u32(a) * u32(b); }
inline std::int32_t sar(std::uint32_t v, int s) noexcept { return s32(v) >> s; }   // arithmetic shift
inline Olk16s sat16i(std::int32_t y) noexcept { return static_cast<Olk16s>(y > 32767 ? 32767 : (y < -32768 ? -32768 : y)); }

// v / 2^s rounded half to even (s >= 1): (v + 2^(s-1) - 1 + ((v >> s) & 1)) >> s, wrapping.
inline std::int32_t shift_even(std::uint32_t v, int s) noexcept {
  if (s == 0) return s32(v);
  return sar(v + (std::uint32_t{1} << (s - 1)) - 1u + (u32(sar(v, s)) & 1u), s);
}

inline Olk16s one_direct(Olk16s x, const Olk16s* t, int n, Olk32s* D) noexcept {
  const int s = load_at(t, n + 1);
  if (n == 0) {
    const std::uint32_t v = mul(load_at(t, 0), x);
    return sat16i(s == 0 ? s32(v) : sar(v + (std::uint32_t{1} << (s - 1)), s));   // half up
  }
  const std::int32_t y = shift_even(mul(load_at(t, 0), x) + u32(load_at(D, 0)), s);
  for (int k = 0; k < n - 1; ++k) {
    store_at(D, k, s32((mul(load_at(t, k + 1), x) + mul(load_at(t, n + 2 + k), s32(0u - u32(y)))) + u32(load_at(D, k + 1))));
  }
  store_at(D, n - 1, s32(mul(load_at(t, n), x) - mul(load_at(t, 2 * n + 1), y)));
  return sat16i(y);
}

inline Olk16s one_direct_bq(Olk16s xin, const Olk16s* t, int m, Olk32s* D) noexcept {
  std::int32_t x = xin;
  for (int sec = 0; sec < m; ++sec, t += 6, D += 2) {
    const int s = load_at(t, 3);
    const std::uint32_t v = mul(load_at(t, 0), x) + u32(load_at(D, 0));
    const std::int32_t y = s == 0 ? s32(v) : sar(v + (u32(sar(v, s)) & 1u) + (std::uint32_t{1} << (s - 1)) - 1u, s);
    store_at(D, 0, s32((mul(load_at(t, 1), x) + u32(load_at(D, 1))) + mul(-std::int32_t{load_at(t, 4)}, y)));
    store_at(D, 1, s32(mul(load_at(t, 2), x) + mul(-std::int32_t{load_at(t, 5)}, y)));
    x = y;
  }
  return sat16i(x);
}

}  // namespace olks::iir
