// Every processor level against the scalar rule: runners that put a rule's driver at one level in the
// place of the SIMD path of the checkers in harness.hpp, a test fixture per level that skips (not
// passes) a level the machine lacks, and the sweep the wider kernels are held to: lengths 0-300 and
// 4096, every element-aligned offset below 64 bytes, in place, under each rounding mode and FTZ/DAZ.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/detail/cpu_level.hpp"
#include "core/detail/drive_level.hpp"
#include "harness/harness.hpp"

namespace olks::test {

using olks::detail::Level;

// Path::Scalar runs the scalar rule, Path::Simd the driver at level l.
template <class Op>
auto unary_at(Level l, Op op) {
  return [=](Path p, const auto* a, auto* d, std::ptrdiff_t n) {
    if (p == Path::Simd) olks::detail::drive_unary_at(l, op, a, d, n);
    else olks::detail::drive_unary<Path::Scalar>(op, a, d, n);
  };
}
template <class Op>
auto binary_at(Level l, Op op) {
  return [=](Path p, const auto* a, const auto* b, auto* d, std::ptrdiff_t n) {
    if (p == Path::Simd) olks::detail::drive_binary_at(l, op, a, b, d, n);
    else olks::detail::drive_binary<Path::Scalar>(op, a, b, d, n);
  };
}

inline PathsOptions level_sweep(bool nan_any = false) {
  PathsOptions o;
  o.lengths.clear();
  for (std::size_t n = 0; n <= 300; ++n) o.lengths.push_back(n);
  o.lengths.push_back(4096);
  o.offset_span = 64;
  o.nan_any = nan_any;
  return o;
}

inline const std::vector<std::uint32_t>& sweep_modes() {
  static const std::vector<std::uint32_t> m{kMxcsrDefault, kMxcsrTowardZero, kMxcsrDown, kMxcsrUp,
                                            kMxcsrFtzDaz};
  return m;
}

// TEST_P(SomeLevels, ...) with INSTANTIATE_LEVELS(SomeLevels): one case per level, named after it.
class AtLevel : public ::testing::TestWithParam<Level> {
 protected:
  void SetUp() override {
    if (GetParam() > olks::detail::machine_level())
      GTEST_SKIP() << "this machine has no " << olks::detail::level_name(GetParam());
  }
  Level level() const { return GetParam(); }
};

inline std::string level_param_name(const ::testing::TestParamInfo<Level>& i) {
  return olks::detail::level_name(i.param);
}

#define INSTANTIATE_LEVELS(Fixture) \
  INSTANTIATE_TEST_SUITE_P(Levels, Fixture, ::testing::ValuesIn(::olks::detail::kLevels), \
                           ::olks::test::level_param_name)

// The checks of one rule at one level against the scalar rule, in every mode of sweep_modes(). NaN
// payloads count unless nan_any: a product or sum of two NaNs carries either payload, even between two
// builds of one SSE2 body (the compiler treats the SIMD multiply and add as commutative).
// Integer rules, which no MXCSR bit affects, run in the default mode alone.
inline const std::vector<std::uint32_t>& integer_modes() {
  static const std::vector<std::uint32_t> m{kMxcsrDefault};
  return m;
}

template <class S, class D, class Op>
void check_unary_levels(Level l, const Op& op, bool nan_any = false,
                        const std::vector<std::uint32_t>& modes = sweep_modes()) {
  for (const std::uint32_t mode : modes) {
    SCOPED_TRACE(::testing::Message() << "level " << olks::detail::level_name(l) << ", MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] {
      check_paths_unary<S, D>(unary_at(l, op), level_sweep(nan_any));
    });
    if (::testing::Test::HasFatalFailure()) return;
  }
}

template <class A, class B, class D, class Op>
void check_binary_levels(Level l, const Op& op, bool nan_any = false,
                         const std::vector<std::uint32_t>& modes = sweep_modes()) {
  for (const std::uint32_t mode : modes) {
    SCOPED_TRACE(::testing::Message() << "level " << olks::detail::level_name(l) << ", MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] {
      check_paths_binary<A, B, D>(binary_at(l, op), level_sweep(nan_any));
    });
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace olks::test
