// Scalar against SIMD for the byte swaps and flips.
#include "core/swap_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

namespace k = olks::core;

template <class T>
void swap_paths() {
  check_paths_unary<T, T>([](Path p, const T* a, T* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { k::swap_bytes<decltype(P)::value>(a, d, n); });
  });
}

TEST(SwapDiff, SwapBytes) {
  swap_paths<Olk16u>();
  swap_paths<Olk32u>();
}

template <class T>
void flip_paths() {
  PathsOptions o;
  o.in_place = false;
  check_paths_unary<T, T>([](Path p, const T* a, T* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { k::flip<decltype(P)::value>(a, d, n); });
  }, o);
  check_paths_unary<T, T>([](Path p, const T* a, T* d, std::ptrdiff_t n) {
    std::memcpy(static_cast<void*>(d), a, static_cast<std::size_t>(n) * sizeof(T));
    on_path(p, [&](auto P) { k::flip_inplace<decltype(P)::value>(d, n); });
  }, o);
}

TEST(SwapDiff, Flips) {
  flip_paths<Olk8u>();
  flip_paths<Olk16u>();
  flip_paths<Olk32f>();
  flip_paths<Olk64f>();
}

}  // namespace
}  // namespace olks::test
