// Every level of the conversions that have wider blocks (integer -> floating point, single ->
// integer with a scale factor, single <-> double) against the scalar rule, bit for bit, in every
// rounding mode and under FTZ/DAZ (the sweep of levels.hpp).
#include "core/convert_kernels.hpp"
#include "harness/levels.hpp"

namespace olks::test {
namespace {

using namespace olks::core;

class ConvertLevels : public AtLevel {};

TEST_P(ConvertLevels, IntToFloating) {
  for (float f : {1.0f, 0x1p-126f, 0x1p96f}) {
    check_unary_levels<Olk8s, Olk32f>(level(), IntToFp<Olk8s, Olk32f>{f});
    check_unary_levels<Olk8u, Olk32f>(level(), IntToFp<Olk8u, Olk32f>{f});
    check_unary_levels<Olk16s, Olk32f>(level(), IntToFp<Olk16s, Olk32f>{f});
    check_unary_levels<Olk16u, Olk32f>(level(), IntToFp<Olk16u, Olk32f>{f});
    check_unary_levels<Olk32s, Olk32f>(level(), IntToFp<Olk32s, Olk32f>{f});
  }
  for (double f : {1.0, 0x1p-1022, 0x1p-3}) {
    check_unary_levels<Olk16s, Olk64f>(level(), IntToFp<Olk16s, Olk64f>{f});
    check_unary_levels<Olk32s, Olk64f>(level(), IntToFp<Olk32s, Olk64f>{f});
  }
}

// The rounding mode of the call is the MXCSR's, swept by the checker.
template <class D>
void single_to_int(Level l) {
  for (int sf : {0, 15, -4, -31, 150}) {
    const F32ToInt<D> op{detail::ownsScaleFactor_32f(sf), _mm_set1_epi32(f32_bits(threshold_32s(sf)))};
    check_unary_levels<Olk32f, D>(l, op);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST_P(ConvertLevels, SingleTo8s) { single_to_int<Olk8s>(level()); }
TEST_P(ConvertLevels, SingleTo8u) { single_to_int<Olk8u>(level()); }
TEST_P(ConvertLevels, SingleTo16s) { single_to_int<Olk16s>(level()); }
TEST_P(ConvertLevels, SingleTo16u) { single_to_int<Olk16u>(level()); }
TEST_P(ConvertLevels, SingleTo32s) { single_to_int<Olk32s>(level()); }

TEST_P(ConvertLevels, Precision) {
  check_unary_levels<Olk32f, Olk64f>(level(), F32ToF64{});
  check_unary_levels<Olk64f, Olk32f>(level(), F64ToF32{});
}

INSTANTIATE_LEVELS(ConvertLevels);

}  // namespace
}  // namespace olks::test
