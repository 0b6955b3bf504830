#include <bit>
#include <cstdint>
#include <vector>

#include "core/half_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using namespace olks::core;

template <class Op, class S, class D>
void check_rule(const Op& op, const std::vector<S>& fixed = {}, PathsOptions o = {}) {
  check_paths_unary<S, D>(unary_rule(op), o, fixed);
}

std::vector<Olk16f> all_halves() {
  std::vector<Olk16f> v(65536);
  for (int i = 0; i < 65536; ++i) v[i] = Olk16f(i);
  return v;
}

TEST(HalfPaths, ToSingle) {
  check_rule<Half16fTo32f, Olk16f, Olk32f>(Half16fTo32f{}, all_halves());
}

TEST(HalfPaths, FromInt16) {
  std::vector<Olk16s> all(65536);
  for (int i = 0; i < 65536; ++i) all[i] = Olk16s(i - 32768);
  for (bool nearest : {true, false}) {
    check_rule<Half16sTo16f, Olk16s, Olk16f>(Half16sTo16f{nearest}, all);
  }
}

// The rule rounds through the MXCSR, so both paths run under each field the entry layer sets, and
// with flush-to-zero on as a caller may have it.
TEST(HalfPaths, FromSingle) {
  std::vector<Olk32f> sweep;
  for (std::uint64_t b = 0; b < 0x100000000ull; b += 65537) sweep.push_back(std::bit_cast<float>(std::uint32_t(b)));
  for (std::uint32_t h = 0; h < 0x7C00; h += 3) {  // around the half midpoints and the subnormal ties
    const std::uint32_t b = std::bit_cast<std::uint32_t>(Half16fTo32f{}(Olk16f(h))) + 0x1000;
    for (std::uint32_t d : {0u, 1u, 0xFFFFFFFFu}) sweep.push_back(std::bit_cast<float>(b + d));
  }
  for (bool nearest : {true, false}) {
    for (std::uint32_t ftz : {0u, 0x8040u}) {
      with_mxcsr((nearest ? kMxcsrDefault : kMxcsrTowardZero) | ftz, [&] {
        check_rule<Half32fTo16f, Olk32f, Olk16f>(Half32fTo16f{nearest}, sweep);
      });
    }
  }
}

TEST(HalfPaths, ToInt16) {
  const auto all = all_halves();
  for (int sf : {-14, -13, -1, 0, 1, 2, 3, 10, 15, 16, 17, 99}) {
    for (bool nearest : {true, false}) {
      with_mxcsr(nearest ? kMxcsrDefault : kMxcsrTowardZero, [&] {
        const auto op = Half16fTo16s::make(sf, nearest);
        check_rule<Half16fTo16s, Olk16f, Olk16s>(op, all, PathsOptions{.lengths = {0, 1, 15, 16, 17, 31, 64, 257}});
      });
    }
  }
  with_mxcsr(kMxcsrDefault, [] {  // the full length sweep once
    check_rule<Half16fTo16s, Olk16f, Olk16s>(Half16fTo16s::make(0, true));
  });
}

}  // namespace
}  // namespace olks::test
