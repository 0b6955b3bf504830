// Scalar-vs-SIMD runner for conversions whose source and destination elements differ in size: every
// source offset is a multiple of the source's alignment and every destination offset one of the
// destination's, so neither side is ever misaligned for its own type.
#pragma once

#include <cstddef>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {

inline std::size_t align_down(std::size_t off, std::size_t a) { return off % 16 / a * a; }

// run(Path, const S* a, D* d, ptrdiff_t n) on one input, at every destination offset, with the
// source aligned and misaligned; equal bits, guard bytes intact, source unchanged.
template <class S, class D, class Run>
void check_paths_input(Run run, const std::vector<S>& src, bool nan_any = false) {
  const auto n = static_cast<std::ptrdiff_t>(src.size());
  for (std::size_t od : element_offsets<D>())
    for (std::size_t os : {std::size_t{0}, align_down(od, alignof(S)), align_down(od + alignof(S), alignof(S))}) {
      Guarded<S> a(src, os);
      Guarded<D> ds(src.size(), od), dv(src.size(), od);
      run(Path::Scalar, a.data(), ds.data(), n);
      run(Path::Simd, a.data(), dv.data(), n);
      ASSERT_TRUE(vectors_match(ds.vec(), dv.vec(), nan_any)) << "n=" << n << " src+" << os << " dst+" << od;
      ASSERT_TRUE(ds.intact() && dv.intact()) << "write outside the destination, n=" << n;
      ASSERT_TRUE(vectors_match(src, a.vec())) << "source changed";
    }
}

// Seeded random sources over o.lengths, then (when given) one fixed input at full length.
template <class S, class D, class Run>
void check_paths_convert(Run run, const std::vector<S>& fixed = {}, PathsOptions o = {}) {
  for (std::size_t n : o.lengths) {
    check_paths_input<S, D>(run, random_vec<S>(n, o.seed + n), o.nan_any);
    if (::testing::Test::HasFatalFailure()) return;
  }
  if (!fixed.empty()) check_paths_input<S, D>(run, fixed, o.nan_any);
}

}  // namespace olks::test
