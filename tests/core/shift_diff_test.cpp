// Shifts: the SIMD driver path stores the same bits as the scalar path for every count below the
// width, which for bytes checks that no bit crosses between the byte lanes of a 16-bit vector shift.
#include "core/shift_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {


template <class T, bool Left>
void check_shift() {
  for (int s = 0; s < static_cast<int>(8 * sizeof(T)); ++s) {
    SCOPED_TRACE(::testing::Message() << (Left ? "left " : "right ") << s);
    const core::Shift<T, Left> op(s);
    check_paths_unary<T, T>(unary_rule(op));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(ShiftPaths, Left8u) { check_shift<Olk8u, true>(); }
TEST(ShiftPaths, Right8u) { check_shift<Olk8u, false>(); }
TEST(ShiftPaths, Left16u) { check_shift<Olk16u, true>(); }
TEST(ShiftPaths, Right16u) { check_shift<Olk16u, false>(); }
TEST(ShiftPaths, Right16s) { check_shift<Olk16s, false>(); }
TEST(ShiftPaths, Left32s) { check_shift<Olk32s, true>(); }
TEST(ShiftPaths, Right32s) { check_shift<Olk32s, false>(); }

}  // namespace
}  // namespace olks::test
