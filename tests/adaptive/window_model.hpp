// Test model of the window kernels, written per pair index from the steps of each window rather than from
// the kernels' running state: the weight of pair k in the block rounds (single precision) and in the tail
// (double precision) is formed directly from k, the round size and the lane group.
#pragma once

#include <emmintrin.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>
#include <vector>

#include <olks.h>

#include "core/detail/elem.hpp"
#include "core/detail/entry.hpp"

namespace olks::test::win {

enum class Win { Bartlett, Hann, Hamming, Blackman };

// The kernels weigh numbers, not elements: a complex element counts as two parts that share one
// weight.
template <class T> using Part = olks::detail::part_t<T>;
template <class T> constexpr int kPP = olks::detail::is_complex_v<T> ? 2 : 1;

// x * w for one part: block products in single precision, tail products in double.
inline float prod(float x, float w) { return x * w; }
// NaN is tested first because it would pass through both comparisons of the clamp. The clamp comes
// before the conversion, which yields INT32_MIN for anything outside the 32-bit range whatever its
// sign. The conversion rounds in the current MXCSR mode.
inline Olk16s prod(Olk16s x, float w) {
  const float p = static_cast<float>(x) * w;
  if (p != p) return -32768;
  const float c = p < -32768.0f ? -32768.0f : (p > 32767.0f ? 32767.0f : p);
  return static_cast<Olk16s>(_mm_cvtss_si32(_mm_set_ss(c)));
}
// The product is formed in double and rounded to single once, which can differ in the last bit
// from a product taken in single precision.
inline float prod_d(float x, double w) { return static_cast<float>(x * w); }
inline double prod_d(double x, double w) { return x * w; }
inline Olk16s prod_d(Olk16s x, double w) {
  const double p = x * w;
  if (p != p) return -32768;
  const double c = p < -32768.0 ? -32768.0 : (p > 32767.0 ? 32767.0 : p);
  return static_cast<Olk16s>(_mm_cvtsd_si32(_mm_set_sd(c)));
}

template <class T, class W>
void weigh(std::vector<T>& out, const std::vector<T>& x, std::int64_t k, W w) {
  const std::int64_t n = static_cast<std::int64_t>(x.size());
  auto* o = reinterpret_cast<Part<T>*>(out.data());
  const auto* s = reinterpret_cast<const Part<T>*>(x.data());
  for (int p = 0; p < kPP<T>; ++p) {
    // Pair k is an element and its mirror image. As k stays below n / 2 the two never coincide,
    // and the middle of an odd window is not touched.
    for (std::int64_t e : {k, n - 1 - k}) {
      // The type of the weight selects the arithmetic: a float weight means a block round, a
      // double weight means a tail.
      if constexpr (std::is_same_v<W, float>) o[e * kPP<T> + p] = prod(s[e * kPP<T> + p], w);
      else o[e * kPP<T> + p] = prod_d(s[e * kPP<T> + p], w);
    }
  }
}

template <class T>
void zero_ends(std::vector<T>& out) {
  auto* o = reinterpret_cast<Part<T>*>(out.data());
  const std::size_t n = out.size();
  // The ends are stored as +0 without a multiplication, so NaN, infinity or a negative end cannot
  // show through.
  for (int p = 0; p < kPP<T>; ++p) o[p] = o[(n - 1) * kPP<T> + p] = Part<T>{0};
}

// The window of x (length >= 3); alpha is used by Blackman only (single for 16/32-bit types).
template <class T>
std::vector<T> model(Win win, const std::vector<T>& x, double alpha = 0.0) {
  using P = Part<T>;
  const int n = static_cast<int>(x.size());
  const std::int64_t h = n / 2;
  std::vector<T> out = x;  // the middle of an odd window: unchanged
  constexpr double pi = std::numbers::pi;
  constexpr bool dbl = std::is_same_v<P, double>, i16 = std::is_same_v<P, Olk16s>;
  const bool ham = win == Win::Hamming;
  const double h1 = ham ? 0.46 : 0.5, h0 = ham ? 0.54 : 0.5;

  if constexpr (dbl) {
    if (win == Win::Bartlett) {
      const double step = 2.0 / (n - 1);
      zero_ends(out);
      double w = 0.0;
      // The weight is a running sum and not k * step, because the two round differently and the
      // comparison is bit for bit.
      for (std::int64_t k = 1; k < h; ++k) weigh(out, x, k, w = w + step);
    } else if (win == Win::Blackman) {
      if (n == 3) { zero_ends(out); return out; }
      // The weight is a0 - 0.5 cos(t) - a2 cos(2t). With alpha = -0.16 this gives a0 = 0.42 and a2
      // = -0.08.
      const double a0 = (1.0 + alpha) * 0.5, a2 = 0.5 * alpha;
      const double c1 = olks::detail::elem::cos(2.0 * pi / (n - 1)), s1 = std::sqrt(1.0 - c1 * c1);
      double c = 1.0, s = 0.0, cc = 1.0;
      for (std::int64_t k = 0; k < h; ++k) {
        weigh(out, x, k, (a0 + (-0.5) * c) + (-a2) * cc);
        // One rotation by the pair angle. The new cosine is held in cn because the sine on the
        // next line still needs the old one.
        const double cn = c * c1 + (-s1) * s;
        s = s * c1 + c * s1;
        c = cn;
        cc = (c + c) * c + (-1.0);
      }
    } else {
      const double cs = olks::detail::elem::cos(2.0 * pi / (n - 1)), b = 2.0 * cs;
      // u_k = h1 cos(k t) follows from u_(k+1) = 2 cos(t) u_k - u_(k-1), started with u_(-1) = h1
      // cos(t). The first weight is a literal, so for Hamming it is exactly the double 0.08 and
      // not 0.54 - 0.46.
      double um = h1 * cs, u = h1, w = ham ? 0.08 : 0.0;
      for (std::int64_t k = 0; k < h; ++k) {
        weigh(out, x, k, w);
        const double un = b * u - um;
        um = u;
        u = un;
        w = h0 - u;
      }
    }
    return out;
  } else {
    // Three elements have a single pair, the ends, whose weight is zero in these windows. Hamming
    // goes on because its ends weigh about 0.08.
    if (win != Win::Hamming && n == 3) { zero_ends(out); return out; }
    const int round = std::is_same_v<T, Olk16sc> ? 2 : 4, group = kPP<T> == 2 ? 2 : 4;
    const bool block = i16 || h <= (win == Win::Bartlett ? 640 : 512);
    // Pairs before nb belong to whole rounds and the rest to the tail: 5 pairs with rounds of 4
    // give nb = 4 and one tail pair. Zero sends the complete window through double precision.
    const std::int64_t nb = block ? h / round * round : 0;
    if (win == Win::Bartlett) {
      const float step = static_cast<float>(2.0 / (n - 1));
      // Lane j starts at j * step and then adds group * step once per vector. Pair 6 of a real
      // window is lane 2 after one addition: 2 * step + 4 * step, rounded in that order.
      const auto lane_sum = [&](std::int64_t j, std::int64_t adds) {
        float w = static_cast<float>(j) * step;
        for (std::int64_t i = 0; i < adds; ++i) w = w + static_cast<float>(group) * step;
        return w;
      };
      for (std::int64_t k = 0; k < nb; ++k) weigh(out, x, k, lane_sum(k % group, k / group));
      double w = lane_sum(0, nb / group);
      for (std::int64_t k = nb; k < h; ++k, w += step) weigh(out, x, k, w);
      return out;
    }
    const float af = static_cast<float>(alpha);
    const float pf = static_cast<float>(af + 0.5), qf = static_cast<float>(-(4.0 * af));
    const double pd = af + 0.5, a4 = 4.0 * af;
    const float h1f = ham ? 0.46f : 0.5f, h0f = ham ? 0.54f : 0.5f;
    // As u is 0.5 cos(t), 4 * u * u is the squared cosine, so no separate cos(2t) is needed: the
    // weight is (alpha + 0.5) - u - 4 alpha u^2.
    const auto wf = [&](float u) { return win == Win::Blackman ? ((u * u) * qf) + (pf - u) : h0f - u; };
    const auto wd = [&](double u, double off) { return win == Win::Blackman ? (pd - u) - a4 * (u * u) : off - u; };
    double th, cd = 0.0;
    if constexpr (i16) {
      const double r = 1.0 / (n - 1);
      th = 2.0 * pi * r;
      // Twice the cosine of lag steps, 2 for complex and 4 for real, which carries a whole vector
      // of u forward at once.
      cd = 2.0 * olks::detail::elem::cos((kPP<T> == 2 ? 4.0 : 8.0) * pi * r);
    } else {
      th = 2.0 * pi / (n - 1);
    }
    const double cs = olks::detail::elem::cos(th), a = h1 * cs, b = 2.0 * cs;
    if (!block) {  // 32f, 32fc above the lane limit
      double um = a, u = h1;
      for (std::int64_t k = 0; k < h; ++k) {
        weigh(out, x, k, wd(u, h0));
        const double un = b * u - um;
        um = u;
        u = un;
      }
    } else {
      // u_k in single precision for every pair (and a few beyond).
      std::vector<float> uf(static_cast<std::size_t>(h + 8));
      // The start value is the single-precision constant widened to double. For Hamming 0.46f is
      // not 0.46, so the choice shows in the bits.
      double um = a, u = h1f;
      // The 16-bit kinds take only their first two vectors from the double recurrence and continue
      // in single precision; the others take every value from double.
      const std::int64_t seeded = i16 ? (kPP<T> == 2 ? 4 : 8) : h + 8;
      for (std::int64_t k = 0; k < std::min<std::int64_t>(seeded, h + 8); ++k) {
        uf[k] = static_cast<float>(u);
        const double un = b * u - um;
        um = u;
        u = un;
      }
      uf[0] = h1f;
      const std::int64_t lag = kPP<T> == 2 ? 2 : 4;  // 16-bit lanes: u_k = C u_(k-lag) - u_(k-2 lag)
      for (std::int64_t k = seeded; k < h + 8; ++k) uf[k] = (static_cast<float>(cd) * uf[k - lag]) - uf[k - 2 * lag];
      for (std::int64_t k = 0; k < nb; ++k) weigh(out, x, k, wf(uf[k]));
      for (std::int64_t k = nb; k < h; ++k) weigh(out, x, k, wd(uf[k], h0f));
    }
    // Done after the weighing, so it also replaces a NaN that an infinite end has produced.
    if constexpr (std::is_same_v<P, float>) if (win == Win::Blackman) zero_ends(out);
    return out;
  }
}

}  // namespace olks::test::win
