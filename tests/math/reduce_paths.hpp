// Scalar-vs-SIMD runner for reductions: a kernel taking one or two sources and a length and returning
// a value is run on both paths over the standard lengths and every element-aligned source offset; the
// results must have equal bits, and the sources must be unchanged. Where NaNs meet, which payload
// survives is left open (the compiler may order the operands of a scalar addition either way), so
// any NaN matches any NaN.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {

template <class R>
bool same_result_bits(const R& a, const R& b) {
  if constexpr (std::is_floating_point_v<R>) {
    return (a != a && b != b) || same_bits(a, b);
  } else if constexpr (requires { a.re; }) {
    return same_result_bits(a.re, b.re) && same_result_bits(a.im, b.im);
  } else {
    return std::memcmp(&a, &b, sizeof(R)) == 0;
  }
}

template <class R>
::testing::AssertionResult same_result(const R& a, const R& b) {
  if (same_result_bits(a, b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "scalar " << show(a) << " simd " << show(b);
}

// f(P) on the path asked for, P a compile-time constant, returning the kernel's result.
template <class F> auto on(Path p, F&& f) {
  return p == Path::Simd ? f(std::integral_constant<Path, Path::Simd>{}) : f(std::integral_constant<Path, Path::Scalar>{});
}

inline std::vector<std::size_t> reduce_lengths() {
  auto v = standard_lengths();
  v.erase(v.begin());  // kernels take len >= 1
  for (std::size_t n : {1023, 1024, 1025, 1040, 2047, 2048, 2049}) v.push_back(n);
  return v;
}

// run(Path, const S* a, ptrdiff_t n) -> R
template <class S, class Run>
void check_reduce_unary(Run run, std::uint64_t seed = 99, bool edges = false,
                        std::vector<std::size_t> lengths = reduce_lengths()) {
  for (std::size_t n : lengths) {
    const auto src = random_vec<S>(n, seed + n, edges);
    for (std::size_t off : element_offsets<S>()) {
      Guarded<S> a(src, off);
      const auto rs = run(Path::Scalar, a.data(), static_cast<std::ptrdiff_t>(n));
      const auto rv = run(Path::Simd, a.data(), static_cast<std::ptrdiff_t>(n));
      ASSERT_TRUE(same_result(rs, rv)) << "n=" << n << " offset " << off;
      ASSERT_TRUE(vectors_match(src, a.vec())) << "source changed";
    }
  }
}

// run(Path, const A* a, const B* b, ptrdiff_t n) -> R; the two offsets vary independently.
template <class A, class B, class Run>
void check_reduce_binary(Run run, std::uint64_t seed = 77, bool edges = false,
                         std::vector<std::size_t> lengths = reduce_lengths()) {
  for (std::size_t n : lengths) {
    const auto va = random_vec<A>(n, seed + 2 * n, edges);
    const auto vb = random_vec<B>(n, seed + 2 * n + 1, edges);
    for (std::size_t oa : element_offsets<A>()) {
      for (std::size_t ob : element_offsets<B>()) {
        Guarded<A> a(va, oa);
        Guarded<B> b(vb, ob);
        const auto rs = run(Path::Scalar, a.data(), b.data(), static_cast<std::ptrdiff_t>(n));
        const auto rv = run(Path::Simd, a.data(), b.data(), static_cast<std::ptrdiff_t>(n));
        ASSERT_TRUE(same_result(rs, rv)) << "n=" << n << " offsets " << oa << "/" << ob;
      }
    }
  }
}

}  // namespace olks::test
