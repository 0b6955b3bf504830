// Runs a generic callable with the path chosen at run time as a compile-time constant, so a test can
// hand check_paths_* one lambda for kernels whose path is a template argument:
//   on_path(p, [&](auto path) { kernel<decltype(path)::value>(a, d, n); });
#pragma once

#include <type_traits>

#include "core/detail/drive.hpp"

namespace olks::test {

template <class F>
void on_path(olks::detail::Path p, F&& f) {
  if (p == olks::detail::Path::Simd) f(std::integral_constant<olks::detail::Path, olks::detail::Path::Simd>{});
  else f(std::integral_constant<olks::detail::Path, olks::detail::Path::Scalar>{});
}

}  // namespace olks::test
