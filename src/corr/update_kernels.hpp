// Running-update rules. Internal; nothing here is exported.
//
// y <- a*y + b*d_i for each sample, a = alpha and b = 1 - alpha as integer weights, d_i = x_i >> s
// (linear) or (x_i * x_i) >> s (power), exact 32-bit integers. The double path rounds every operation
// to double in the groupings below and stores y saturated and truncated toward zero. The fast path
// rounds every operation to single, takes samples singly until the source address is a multiple of 8
// (1 more than one for an odd address), then four at a time with one multiplication of y by a^4, and
// stores y clamped to -2^31 .. 2147483520 (the largest single below 2^31), rounded to nearest even
// whatever the caller's rounding field. Both run under the caller's MXCSR otherwise.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <olks/types.h>

#include "core/detail/fpenv.hpp"

namespace olks::corr {

// Samples are read byte-wise: the fast path's rule gives odd source addresses their own prologue, so
// the source need not be 2-byte aligned.
inline std::int32_t sample16(const Olk16s* p) noexcept {
  Olk16s v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
struct LinearTerm {
  static std::int32_t d(const Olk16s* p, int s) noexcept { return sample16(p) >> s; }
};
struct PowerTerm {
  static std::int32_t d(const Olk16s* p, int s) noexcept { return (sample16(p) * sample16(p)) >> s; }
};

inline std::int32_t update_store_64f(double y) noexcept {
  if (y > 2147483647.0) return 2147483647;
  if (y < -2147483648.0) return -2147483647 - 1;
  return _mm_cvttsd_si32(_mm_set_sd(y));
}

inline std::int32_t update_store_32f(float y) noexcept {
  if (y > 2147483520.0f) y = 2147483520.0f;
  if (y < -2147483648.0f) y = -2147483648.0f;
  const std::uint32_t saved = detail::ownsSetRndFieldSSE(detail::kMxcsrNearest);
  const std::int32_t r = _mm_cvtss_si32(_mm_set_ss(y));
  detail::ownsRestoreMxcsr(saved);
  return r;
}

inline std::int32_t update_linear_64f(const Olk16s* x, std::ptrdiff_t n, std::int32_t y0, int s, int alpha) noexcept {
  const double a = alpha, b = 1 - alpha;
  const double a2 = a * a, a4 = a2 * a2, ba = b * a, ba2 = ba * a, ba3 = ba2 * a;
  double y = y0;
  std::ptrdiff_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const double d0 = LinearTerm::d(x + i, s), d1 = LinearTerm::d(x + i + 1, s);
    const double d2 = LinearTerm::d(x + i + 2, s), d3 = LinearTerm::d(x + i + 3, s);
    y = (((y * a4 + d0 * ba3) + d3 * b) + d1 * ba2) + d2 * ba;
  }
  if (n - i >= 2) {
    const double d0 = LinearTerm::d(x + i, s), d1 = LinearTerm::d(x + i + 1, s);
    y = (y * a2 + d0 * ba) + d1 * b;
    i += 2;
  }
  if (i < n) y = y * a + static_cast<double>(LinearTerm::d(x + i, s)) * b;
  return update_store_64f(y);
}

inline std::int32_t update_power_64f(const Olk16s* x, std::ptrdiff_t n, std::int32_t y0, int s, int alpha) noexcept {
  const double a = alpha, b = 1 - alpha;
  double y = y0;
  for (std::ptrdiff_t i = 0; i < n; ++i) y = y * a + static_cast<double>(PowerTerm::d(x + i, s)) * b;
  return update_store_64f(y);
}

// Samples taken singly before the source reaches an 8-byte boundary (8k + 1 for an odd address).
inline std::ptrdiff_t update_prologue(const Olk16s* x, std::ptrdiff_t n) noexcept {
  const auto addr = reinterpret_cast<std::uintptr_t>(x);
  const std::uintptr_t target = addr & 1;
  const auto k = static_cast<std::ptrdiff_t>(((target + 8 - addr % 8) % 8) / 2);
  return k < n ? k : n;
}

inline float to_f(std::int32_t v) noexcept { return static_cast<float>(v); }

inline std::int32_t update_linear_fast(const Olk16s* x, std::ptrdiff_t n, std::int32_t y0, int s, int alpha) noexcept {
  const std::int32_t bi = 1 - alpha, ab = alpha * bi;
  const float a = to_f(alpha), a2 = a * a, a4 = a2 * a2;
  float y = to_f(y0);
  std::ptrdiff_t i = 0;
  for (const auto head = update_prologue(x, n); i < head; ++i) y = y * a + to_f(LinearTerm::d(x + i, s) * bi);
  for (; i + 4 <= n; i += 4) {
    const std::int32_t p01 = LinearTerm::d(x + i, s) * ab + LinearTerm::d(x + i + 1, s) * bi;
    const std::int32_t p23 = LinearTerm::d(x + i + 2, s) * ab + LinearTerm::d(x + i + 3, s) * bi;
    y = (y * a4 + to_f(p01) * a2) + to_f(p23);
  }
  if (n - i >= 2) {
    y = y * a2 + to_f(LinearTerm::d(x + i, s) * ab + LinearTerm::d(x + i + 1, s) * bi);
    i += 2;
  }
  if (i < n) y = y * a + to_f(LinearTerm::d(x + i, s) * bi);
  return update_store_32f(y);
}

inline std::int32_t update_power_fast(const Olk16s* x, std::ptrdiff_t n, std::int32_t y0, int s, int alpha) noexcept {
  const float a = to_f(alpha), b = to_f(1 - alpha);
  const float a2 = a * a, a4 = a2 * a2, ab = a * b, a3b = a2 * ab, a2b = a2 * b;
  const auto q = [&](std::ptrdiff_t k) { return to_f(PowerTerm::d(x + k, s)); };
  float y = to_f(y0);
  std::ptrdiff_t i = 0;
  for (const auto head = update_prologue(x, n); i < head; ++i) y = y * a + q(i) * b;
  for (; i + 4 <= n; i += 4)
    y = ((y * a4) + (q(i + 2) * ab + q(i) * a3b)) + (q(i + 3) * b + q(i + 1) * a2b);
  if (n - i >= 2) {
    y = ((y * a2) + q(i) * ab) + q(i + 1) * b;
    i += 2;
  }
  if (i < n) y = y * a + q(i) * b;
  return update_store_32f(y);
}

}  // namespace olks::corr
