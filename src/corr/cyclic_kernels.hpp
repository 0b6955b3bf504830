// Fixed-size cyclic convolution rules. Internal; nothing here is exported.
//
// y[m] = sum over i of a[i] * b[(m - i) mod L]. Single precision: separately rounded products, summed
// left to right in fixed term orders (below). 16-bit: exact products added modulo 2^32, the sum shifted
// right arithmetically by s (s >= 32: 0 or -1 by the sign) or left exactly by -s, then saturated.
// Every input is read into locals before any output is stored, so the destination may overlap a source;
// the caller's vectors are read and written by byte copies, so they may sit at any address.
#pragma once

#include <cstdint>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/sat.hpp"

namespace olks::corr {

using detail::load_at;
using detail::store_at;

// Term order of the 8-point single-precision sums: outputs 0-3 and 4-7.
inline constexpr int kCyc8Low[8] = {0, 1, 4, 5, 2, 3, 6, 7};
inline constexpr int kCyc8High[8] = {4, 5, 0, 1, 6, 7, 2, 3};
// Term order of the 4-point sums: outputs 0-1 and 2-3.
inline constexpr int kCyc4Low[4] = {0, 2, 1, 3};
inline constexpr int kCyc4High[4] = {2, 0, 3, 1};

inline void conv_cyclic8x8_32f(const Olk32f* a, const Olk32f* b, Olk32f* d) noexcept {
  float x[8], y[8], r[8];
  for (int i = 0; i < 8; ++i) { x[i] = load_at(a, i); y[i] = load_at(b, i); }
  for (int m = 0; m < 8; ++m) {
    const int* order = m < 4 ? kCyc8Low : kCyc8High;
    float s = x[order[0]] * y[(m - order[0]) & 7];
    for (int k = 1; k < 8; ++k) s = s + x[order[k]] * y[(m - order[k]) & 7];
    r[m] = s;
  }
  for (int m = 0; m < 8; ++m) store_at(d, m, r[m]);
}

inline void conv_cyclic4x4_32f32fc(const Olk32f* a, const Olk32fc* b, Olk32fc* d) noexcept {
  float x[4], yr[4], yi[4];
  Olk32fc r[4];
  for (int i = 0; i < 4; ++i) {
    const Olk32fc v = load_at(b, i);
    x[i] = load_at(a, i), yr[i] = v.re, yi[i] = v.im;
  }
  for (int m = 0; m < 4; ++m) {
    const int* order = m < 2 ? kCyc4Low : kCyc4High;
    float sr = x[order[0]] * yr[(m - order[0]) & 3];
    float si = x[order[0]] * yi[(m - order[0]) & 3];
    for (int k = 1; k < 4; ++k) {
      sr = sr + x[order[k]] * yr[(m - order[k]) & 3];
      si = si + x[order[k]] * yi[(m - order[k]) & 3];
    }
    r[m] = Olk32fc{sr, si};
  }
  for (int m = 0; m < 4; ++m) store_at(d, m, r[m]);
}

// The 32-bit sum s scaled by 2^-sf and saturated to 16 bits.
inline Olk16s cyclic_scale(std::int32_t s, int sf) noexcept {
  if (sf > 0) return detail::saturate<Olk16s>(sf >= 32 ? (s < 0 ? -1 : 0) : s >> sf);
  if (sf == 0 || s == 0) return detail::saturate<Olk16s>(s);
  if (sf <= -32) return s < 0 ? Olk16s{-32768} : Olk16s{32767};
  return detail::saturate<Olk16s>(static_cast<std::int64_t>(s) * (std::int64_t{1} << -sf));
}

inline void conv_cyclic8x8_16s(const Olk16s* a, const Olk16s* b, Olk16s* d, int sf) noexcept {
  std::int32_t x[8], y[8];
  Olk16s r[8];
  for (int i = 0; i < 8; ++i) { x[i] = load_at(a, i); y[i] = load_at(b, i); }
  for (int m = 0; m < 8; ++m) {
    std::uint32_t s = 0;  // modulo 2^32
    for (int i = 0; i < 8; ++i) s += static_cast<std::uint32_t>(x[i] * y[(m - i) & 7]);
    r[m] = cyclic_scale(static_cast<std::int32_t>(s), sf);
  }
  for (int m = 0; m < 8; ++m) store_at(d, m, r[m]);
}

}  // namespace olks::corr
