// Uniform calling shapes for the scaled-integer exports, so one checker serves element-wise,
// in-place, vector-constant and unscaled forms: every wrapped export is called as
// (const A* a, const B* b, D* d, int len, int scaleFactor). In-place forms get b (or a) copied into
// d first; vector-constant forms take b[0] as the constant.
#pragma once

#include <algorithm>

#include <olks.h>

namespace olks::test {

template <class F> auto out_of_place(F f) {
  return [f](auto a, auto b, auto d, int n, int s) { return f(a, b, d, n, s); };
}
template <class F> auto in_place(F f) {
  return [f](auto a, auto b, auto d, int n, int s) { std::copy(b, b + n, d); return f(a, d, n, s); };
}
template <class F> auto by_const(F f) {
  return [f](auto a, auto b, auto d, int n, int s) { return f(a, b[0], d, n, s); };
}
template <class F> auto by_const_in_place(F f) {
  return [f](auto a, auto b, auto d, int n, int s) { std::copy(a, a + n, d); return f(b[0], d, n, s); };
}
// Unscaled forms: the scale factor of the call must be 0.
template <class F> auto unscaled(F f) {
  return [f](auto a, auto b, auto d, int n, int) { return f(a, b, d, n); };
}
template <class F> auto unscaled_in_place(F f) {
  return [f](auto a, auto b, auto d, int n, int) { std::copy(b, b + n, d); return f(a, d, n); };
}
template <class F> auto unscaled_const_in_place(F f) {
  return [f](auto a, auto b, auto d, int n, int) { std::copy(a, a + n, d); return f(b[0], d, n); };
}

}  // namespace olks::test
