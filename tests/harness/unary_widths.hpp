// Scalar-vs-SIMD runner for unary kernels whose source and destination element sizes differ: every
// destination offset, with source offsets kept to the source's own alignment.
#pragma once

#include "harness/harness.hpp"

namespace olks::test {

// run(Path, const S* a, D* d, ptrdiff_t n) runs one path; out of place only.
template <class S, class D, class Run>
void check_paths_unary_widths(Run run, PathsOptions o = {}) {
  const auto fit = [](std::size_t off) { return off % 16 / alignof(S) * alignof(S); };
  for (std::size_t n : o.lengths) {
    const auto src = random_vec<S>(n, o.seed + n);
    for (std::size_t od : element_offsets<D>()) {
      for (std::size_t os : {std::size_t{0}, fit(od), fit(od + alignof(S))}) {
        Guarded<S> a(src, os);
        Guarded<D> ds(n, od), dv(n, od);
        run(Path::Scalar, a.data(), ds.data(), static_cast<std::ptrdiff_t>(n));
        run(Path::Simd, a.data(), dv.data(), static_cast<std::ptrdiff_t>(n));
        ASSERT_TRUE(vectors_match(ds.vec(), dv.vec(), o.nan_any)) << "n=" << n << " src+" << os << " dst+" << od;
        ASSERT_TRUE(dv.intact() && ds.intact()) << "write outside the destination, n=" << n;
        ASSERT_TRUE(vectors_match(src, a.vec())) << "source changed";
      }
    }
  }
}

}  // namespace olks::test
