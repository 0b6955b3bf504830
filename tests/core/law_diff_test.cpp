/*
 * Runs the A-law and mu-law encoder rules through check_paths_unary, which exercises their code
 * paths on fixed inputs: every 16-bit integer, and a sweep of singles repeated under several
 * control words.
 */
#include <bit>
#include <cstdint>
#include <vector>

#include "core/law_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using namespace olks::core;

template <class Op, class S>
void check_rule(const std::vector<S>& fixed) {
  check_paths_unary<S, Olk8u>(unary_rule(Op{}), {}, fixed);
}

TEST(LawPaths, Int16Encoders) {
  std::vector<Olk16s> all(65536);
  for (int i = 0; i < 65536; ++i) all[i] = Olk16s(i - 32768);
  check_rule<ALawEncode<Olk16s>, Olk16s>(all);
  check_rule<MuLawEncode<Olk16s>, Olk16s>(all);
}

// The single-precision encoders add +-0.5 under the caller's rounding mode: both paths run under each.
TEST(LawPaths, SingleEncoders) {
  std::vector<Olk32f> sweep;
  // The range passes 32768 on both sides so that clipping runs too, and the offsets place inputs
  // on or just beside the rounding ties.
  for (int v = -32800; v <= 32800; v += 7)
    for (float d : {0.0f, 0.5f, 0.49999997f, -0.49999997f})
      sweep.push_back((float(v) + d) / 32768.0f);
  for (std::uint64_t b = 0; b < 0x100000000ull; b += 65537) sweep.push_back(std::bit_cast<float>(std::uint32_t(b)));
  for (std::uint32_t mode : {kMxcsrDefault, kMxcsrTowardZero, kMxcsrUp, kMxcsrDown, kMxcsrFtzDaz}) {
    with_mxcsr(mode, [&] {
      check_rule<ALawEncode<Olk32f>, Olk32f>(sweep);
      check_rule<MuLawEncode<Olk32f>, Olk32f>(sweep);
    });
  }
}

}  // namespace
}  // namespace olks::test
