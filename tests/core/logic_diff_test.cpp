// Bitwise logic: the SIMD driver path stores the same bits as the scalar path, for every type and
// operator, vector with vector and vector with constant, in place and out of place.
#include "core/logic_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {


template <class T, class Bit>
void check_logic() {
  const core::Logic<T, Bit> op;
  check_paths_binary<T, T, T>(binary_rule(op));
  for (T val : {T{0}, static_cast<T>(~T{0}), static_cast<T>(0xA55A3CC3u)}) {
    const core::LogicC<T, Bit> opc(val);
    check_paths_unary<T, T>(unary_rule(opc));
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
