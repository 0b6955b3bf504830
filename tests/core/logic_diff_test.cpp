// Bitwise logic: the SIMD driver path stores the same bits as the scalar path, for every type and
// operator, vector with vector and vector with constant, in place and out of place.
#include "core/logic_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using olks::detail::drive_binary;
using olks::detail::drive_unary;

template <class T, class Bit>
void check_logic() {
  const core::Logic<T, Bit> op;
  check_paths_binary<T, T, T>([&](Path p, const T* a, const T* b, T* d, std::ptrdiff_t n) {
    if (p == Path::Simd) drive_binary<Path::Simd>(op, a, b, d, n);
    else drive_binary<Path::Scalar>(op, a, b, d, n);
  });
  for (T val : {T{0}, static_cast<T>(~T{0}), static_cast<T>(0xA55A3CC3u)}) {
    const core::LogicC<T, Bit> opc(val);
    check_paths_unary<T, T>([&](Path p, const T* a, T* d, std::ptrdiff_t n) {
      if (p == Path::Simd) drive_unary<Path::Simd>(opc, a, d, n);
      else drive_unary<Path::Scalar>(opc, a, d, n);
    });
  }
}

template <class Bit>
void check_all_types() {
  check_logic<Olk8u, Bit>();
  check_logic<Olk16u, Bit>();
  check_logic<Olk32u, Bit>();
}

TEST(LogicPaths, And) { check_all_types<core::BitAnd>(); }
TEST(LogicPaths, Or) { check_all_types<core::BitOr>(); }
TEST(LogicPaths, Xor) { check_all_types<core::BitXor>(); }

}  // namespace
}  // namespace olks::test
