// Every level of 16-bit integer addition, subtraction and multiplication against the scalar rule:
// each scale-factor case (saturation, halving, right shifts with ties to even, left shifts, sign),
// element-wise and with a real or complex constant on either side; products at scale factors from
// far below zero to the zero bound.
#include "arith/iadd_kernels.hpp"
#include "arith/imul_kernels.hpp"
#include "harness/levels.hpp"

namespace olks::test {
namespace {

using arith::Combine;
using arith::ConstAt;

class WordsLevels : public AtLevel {};

template <class K>
void words_rule_levels(Level l, const K& k) {
  const auto& m = integer_modes();
  check_binary_levels<Olk16s, Olk16s, Olk16s>(l, arith::Each<K>{k}, false, m);
  for (const Olk16s c : {Olk16s{-32768}, Olk16s{7}}) {
    check_unary_levels<Olk16s, Olk16s>(l, arith::WithConst<K, ConstAt::First>{k, c}, false, m);
    check_unary_levels<Olk16s, Olk16s>(l, arith::WithConst<K, ConstAt::Second>{k, c}, false, m);
    const Olk16sc cc{c, static_cast<Olk16s>(1 - c)};
    check_unary_levels<Olk16sc, Olk16sc>(l, arith::WithConstC<K, ConstAt::First, Olk16sc>{k, cc}, false, m);
    check_unary_levels<Olk16sc, Olk16sc>(l, arith::WithConstC<K, ConstAt::Second, Olk16sc>{k, cc}, false, m);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

template <Combine C>
void words_levels(Level l) {
  words_rule_levels(l, arith::Sat<Olk16s, C>{});
  words_rule_levels(l, arith::Sign<Olk16s, C>{});
  words_rule_levels(l, arith::Half<Olk16s, C>{});
  for (int s : {2, 16}) words_rule_levels(l, arith::Shr<Olk16s, C>{s});
  for (int k : {1, 15}) words_rule_levels(l, arith::Shl<Olk16s, C>{k});
}

TEST_P(WordsLevels, WordsAdd) { words_levels<Combine::Add>(level()); }
TEST_P(WordsLevels, WordsSub) { words_levels<Combine::Sub>(level()); }

TEST_P(WordsLevels, WordsMul) {
  const auto& m = integer_modes();
  for (int s : {-20, -16, -3, 0, 1, 2, 15, 16, 30}) {
    check_binary_levels<Olk16s, Olk16s, Olk16s>(level(), arith::MulSfs<Olk16s, Olk16s, Olk16s>{s}, false, m);
    for (const Olk16s c : {Olk16s{-32768}, Olk16s{-3}, Olk16s{12345}})
      check_unary_levels<Olk16s, Olk16s>(level(), arith::MulCSfs<Olk16s, Olk16s, Olk16s>{c, s}, false, m);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

INSTANTIATE_LEVELS(WordsLevels);

}  // namespace
}  // namespace olks::test
