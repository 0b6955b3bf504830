// Scalar against SIMD for every complex-helper kernel.
#include "core/cplx_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

namespace k = olks::core;

// on_path turns the run-time path p into an object whose type carries the path as a constant, so
// decltype(P)::value can serve as the kernel's template argument.
template <class T>
void conj_paths() {
  check_paths_unary<T, T>([](Path p, const T* a, T* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { k::conj<decltype(P)::value>(a, d, n); });
  });
  // Reversal cannot run in place; in-place conjugation has a driver call of its own.
  PathsOptions o;
  o.in_place = false;
  check_paths_unary<T, T>([](Path p, const T* a, T* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { k::conj_flip<decltype(P)::value>(a, d, n); });
  }, o);
  // The in-place kernel fits the two-buffer checker by copying the source into d first and then
  // working on d alone. The options with in_place off are needed here too, since memcpy must not
  // get overlapping ranges.
  check_paths_unary<T, T>([](Path p, const T* a, T* d, std::ptrdiff_t n) {
    std::memcpy(static_cast<void*>(d), a, static_cast<std::size_t>(n) * sizeof(T));
    on_path(p, [&](auto P) { k::conj_inplace<decltype(P)::value>(d, n); });
  }, o);
}

TEST(CplxDiff, Conjugates) {
  conj_paths<Olk16sc>();
  conj_paths<Olk32fc>();
  conj_paths<Olk64fc>();
}

template <class T>
void part_paths() {
  using R = part_t<T>;
  check_paths_unary<T, R>([](Path p, const T* a, R* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { k::real_part<decltype(P)::value>(a, d, n); });
  });
  check_paths_unary<T, R>([](Path p, const T* a, R* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { k::imag_part<decltype(P)::value>(a, d, n); });
  });
  check_paths_binary<R, R, T>([](Path p, const R* re, const R* im, T* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { k::real_to_cplx<decltype(P)::value>(re, im, d, n); });
  });
  // One part is left out here and the other in the next call. The cast gives the null pointer its
  // element type, which a bare nullptr could not supply to template deduction.
  check_paths_unary<R, T>([](Path p, const R* re, T* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { k::real_to_cplx<decltype(P)::value>(re, static_cast<const R*>(nullptr), d, n); });
  });
  check_paths_unary<R, T>([](Path p, const R* im, T* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { k::real_to_cplx<decltype(P)::value>(static_cast<const R*>(nullptr), im, d, n); });
  });
}

TEST(CplxDiff, Parts) {
  part_paths<Olk16sc>();
  part_paths<Olk32fc>();
  part_paths<Olk64fc>();
}

}  // namespace
}  // namespace olks::test
