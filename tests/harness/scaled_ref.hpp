// The scaled-integer rule written from its definition in 128-bit integers, and a runner that checks
// a scaled export against it over extreme operands and the scale factors around its bounds.
//
// The definition is kept apart from the library's: the rounding uses the bias form
// (r + 2^(s-1) - 1 + ((r >> s) & 1)) >> s, the library a quotient and remainder.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {

using i128 = __int128;
using int128 = __int128;

// r * 2^-s rounded half to even (s > 0) or exact (s < 0), saturated to P.
template <class P>
P ref_scaled(i128 r, int s) {
  using L = std::numeric_limits<P>;
  const i128 lo = L::min(), hi = L::max();
  i128 v;
  if (s == 0) {
    v = r;
  } else if (s > 0) {
    v = s >= 100 ? 0 : (r + (i128{1} << (s - 1)) - 1 + ((r >> s) & 1)) >> s;  // |r| <= 2^64
  } else if (r == 0) {
    v = 0;
  } else {
    v = s < -63 ? (r > 0 ? hi + 1 : lo - 1) : r * (i128{1} << -s);  // past every range either way
  }
  return static_cast<P>(v < lo ? lo : v > hi ? hi : v);
}

// Operands that reach every saturation, both tie directions at small scale factors, and zero.
template <class P>
std::vector<P> extreme_operands() {
  using L = std::numeric_limits<P>;
  std::vector<P> v{L::min(), P(L::min() + 1), L::max(), P(L::max() - 1), P(L::max() / 2), P(L::max() / 2 + 1),
                   0, 1, 2, 3, 5, 6, 9, 10, 11, 14};
  if constexpr (L::is_signed) {
    for (P x : {-1, -2, -3, -5, -6, -10, -11}) v.push_back(x);
    v.push_back(P(L::min() / 2));
  }
  return v;
}

// The scale factors of a row: the whole span from one below the saturation bound to one above the
// zero bound, and both ends of the int range.
inline std::vector<int> scale_factors(int zero, int sat) {
  std::vector<int> v{INT_MIN, INT_MAX};
  for (int s = sat - 1; s <= zero + 1; ++s) v.push_back(s);
  return v;
}

// Both extremes and every value from beyond the saturation region of any export (-66) to just past
// the zero bound: the sweep for exports whose saturation bound lies anywhere in that range.
inline std::vector<int> scale_sweep(int zero_bound) {
  std::vector<int> v{INT_MIN, -1000, INT_MAX, 1000};
  for (int s = -66; s <= zero_bound + 3; ++s) v.push_back(s);
  return v;
}

enum class Shape { Each, Const, ConstPair };  // two vectors; a vector and a constant; a complex constant

// One scaled export, called on part vectors: x and y are the two operands in the export's order
// (first source and second source, or vector and constant); y of a constant row repeats the constant,
// of a complex-constant row repeats its (re, im) pair. Call fills out and returns the status.
template <class P>
struct ScaledRow {
  std::string name;
  int zero, sat;
  Shape shape;
  std::function<i128(P x, P y)> exact;
  std::function<OlkStatus(const std::vector<P>& x, const std::vector<P>& y, std::vector<P>& out, int s)> call;
};

// Adapters from part vectors to the four argument shapes of an export with element type T.
template <class T> using part_vec = std::vector<part_t<T>>;
template <class T> const T* elems(const part_vec<T>& v) { return reinterpret_cast<const T*>(v.data()); }
template <class T> T* elems(part_vec<T>& v) { return reinterpret_cast<T*>(v.data()); }
template <class T> int count(const part_vec<T>& v) { return static_cast<int>(v.size() / parts_per<T>); }
template <class T> T constant(const part_vec<T>& y) {
  if constexpr (is_complex<T>) return T{y[0], y[1]};
  else return y[0];
}

// f(src1, src2, dst, len, s)
template <class T, class F>
auto call_each(F f) {
  return [f](const part_vec<T>& x, const part_vec<T>& y, part_vec<T>& out, int s) {
    return f(elems<T>(x), elems<T>(y), elems<T>(out), count<T>(x), s);
  };
}
// f(src, srcDst, len, s): the second operand is overwritten
template <class T, class F>
auto call_each_i(F f) {
  return [f](const part_vec<T>& x, const part_vec<T>& y, part_vec<T>& out, int s) {
    out = y;
    return f(elems<T>(x), elems<T>(out), count<T>(x), s);
  };
}
// f(src, val, dst, len, s)
template <class T, class F>
auto call_const(F f) {
  return [f](const part_vec<T>& x, const part_vec<T>& y, part_vec<T>& out, int s) {
    return f(elems<T>(x), constant<T>(y), elems<T>(out), count<T>(x), s);
  };
}
// f(val, srcDst, len, s)
template <class T, class F>
auto call_const_i(F f) {
  return [f](const part_vec<T>& x, const part_vec<T>& y, part_vec<T>& out, int s) {
    out = x;
    return f(constant<T>(y), elems<T>(out), count<T>(x), s);
  };
}

template <class P>
void check_scaled_row(const ScaledRow<P>& row) {
  const auto e = extreme_operands<P>();
  std::vector<std::pair<std::vector<P>, std::vector<P>>> cases;
  if (row.shape == Shape::Each) {
    std::vector<P> x, y;
    for (P a : e) for (P b : e) { x.push_back(a); y.push_back(b); }
    cases.emplace_back(x, y);
  } else {
    std::vector<P> x = e;
    if (x.size() % 2) x.push_back(P(7));  // whole complex elements
    for (std::size_t i = 0; i < e.size(); ++i) {
      std::vector<P> y(x.size(), e[i]);
      if (row.shape == Shape::ConstPair)
        for (std::size_t j = 1; j < y.size(); j += 2) y[j] = e[(i * 7 + 3) % e.size()];
      cases.emplace_back(x, y);
    }
  }
  // an unscaled export (bounds 0, 0) is the scale-factor-0 computation
  const auto factors = row.zero == 0 ? std::vector<int>{0} : scale_factors(row.zero, row.sat);
  for (int s : factors) {
    for (const auto& [x, y] : cases) {
      std::vector<P> out(x.size(), P(0x5A));
      ASSERT_EQ(row.call(x, y, out, s), olkStatusNoError) << row.name << " s=" << s;
      for (std::size_t i = 0; i < x.size(); ++i) {
        const P want = ref_scaled<P>(row.exact(x[i], y[i]), s);
        ASSERT_EQ(+out[i], +want) << row.name << " s=" << s << " x=" << +x[i] << " y=" << +y[i];
      }
    }
  }
}

}  // namespace olks::test
