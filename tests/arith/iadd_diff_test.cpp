// Scalar against SIMD for every addition and subtraction rule: each scale-factor case, element-wise,
// with a constant on either side, with a complex constant, and the unsigned and widening sums.
#include <vector>

#include "arith/iadd_kernels.hpp"
#include "arith/satnz.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using arith::Combine;
using arith::ConstAt;
using detail::drive_binary;
using detail::drive_unary;

// The default lengths are dropped for 0 to 40 and 255 to 257, 44 in all. That keeps the empty
// call, short tails and a step over 256 while cutting the cost of the many middle shift counts.
PathsOptions short_lengths() {
  PathsOptions o;
  o.lengths.clear();
  for (std::size_t n = 0; n <= 40; ++n) o.lengths.push_back(n);
  for (std::size_t n : {255, 256, 257}) o.lengths.push_back(n);
  return o;
}

// Every operand shape of one rule k.
template <class K>
void check_rule(const K& k, const PathsOptions& o) {
  using P = typename K::part;
  check_paths_binary<P, P, P>([&](Path p, const P* a, const P* b, P* d, std::ptrdiff_t n) {
    binary_rule(arith::Each<K>{k})(p, a, b, d, n);
  }, o);
  const auto consts = edge_parts<P>();
  // Stepping by 3 samples a third of the edge constants, since each one costs two real runs and,
  // for signed parts, two complex ones.
  for (std::size_t i = 0; i < consts.size(); i += 3) {
    const P c = consts[i];
    check_paths_unary<P, P>([&](Path p, const P* a, P* d, std::ptrdiff_t n) {
      unary_rule(arith::WithConst<K, ConstAt::First>{k, c})(p, a, d, n);
    }, o);
    // Both constant positions are run because swapping the operands of a subtraction changes its
    // result.
    check_paths_unary<P, P>([&](Path p, const P* a, P* d, std::ptrdiff_t n) {
      unary_rule(arith::WithConst<K, ConstAt::Second>{k, c})(p, a, d, n);
    }, o);
    // Bytes stop here: the type choice below knows only two complex types and would pair Olk8u
    // with Olk32sc.
    if constexpr (!std::is_same_v<P, Olk8u>) {
      using T = std::conditional_t<std::is_same_v<P, Olk16s>, Olk16sc, Olk32sc>;
      // The second part comes from four places further on, wrapping at the end, so a mix-up of the
      // two parts can show as a difference.
      const T cc{c, consts[(i + 4) % consts.size()]};
      check_paths_unary<T, T>([&](Path p, const T* a, T* d, std::ptrdiff_t n) {
        unary_rule(arith::WithConstC<K, ConstAt::First, T>{k, cc})(p, a, d, n);
      }, o);
      check_paths_unary<T, T>([&](Path p, const T* a, T* d, std::ptrdiff_t n) {
        unary_rule(arith::WithConstC<K, ConstAt::Second, T>{k, cc})(p, a, d, n);
      }, o);
    }
  }
}

// Saturation, sign and halving at full lengths; the shifts at every count, the extreme counts at full lengths.
template <class P, Combine C>
void check_cases(int zero, int sat) {
  check_rule(arith::Sat<P, C>{}, {});
  check_rule(arith::Sign<P, C>{}, {});
  check_rule(arith::Half<P, C>{}, {});
  // The bound is the last shift that can leave a nonzero result. For byte sums, 510 / 2^9 rounds
  // to 1 but 510 / 2^10 rounds to 0, hence 9; a byte difference reaches only 255, hence 8.
  for (int s = 1; s <= zero; ++s) check_rule(arith::Shr<P, C>{s}, s == 1 || s == zero ? PathsOptions{} : short_lengths());
  // The bound arrives as a negative scale factor, so -7 runs left shifts 1 to 7. For bytes a shift
  // by 8 already takes the smallest nonzero value, 1, to 256, past the range.
  for (int k = 1; k <= -sat; ++k) check_rule(arith::Shl<P, C>{k}, k == 1 || k == -sat ? PathsOptions{} : short_lengths());
}

TEST(IntAddPaths, BytesAdd) { check_cases<Olk8u, Combine::Add>(9, -7); }
TEST(IntAddPaths, BytesSub) { check_cases<Olk8u, Combine::Sub>(8, -7); }
TEST(IntAddPaths, WordsAdd) { check_cases<Olk16s, Combine::Add>(16, -15); }
TEST(IntAddPaths, WordsSub) { check_cases<Olk16s, Combine::Sub>(16, -15); }
TEST(IntAddPaths, DwordsAdd) { check_cases<Olk32s, Combine::Add>(32, -30); }
TEST(IntAddPaths, DwordsSub) { check_cases<Olk32s, Combine::Sub>(32, -30); }

TEST(IntAddPaths, UnsignedAndWidening) {
  check_paths_binary<Olk16u, Olk16u, Olk16u>([](Path p, const Olk16u* a, const Olk16u* b, Olk16u* d, std::ptrdiff_t n) {
    binary_rule(arith::Each<arith::Sat<Olk16u, Combine::Add>>{})(p, a, b, d, n);
  });
  check_paths_binary<Olk32u, Olk32u, Olk32u>([](Path p, const Olk32u* a, const Olk32u* b, Olk32u* d, std::ptrdiff_t n) {
    binary_rule(arith::Each<arith::Sat<Olk32u, Combine::Add>>{})(p, a, b, d, n);
  });
  // The widening sum needs no saturation: its largest value, 255 + 255 = 510, fits the 16-bit
  // destination.
  check_paths_binary<Olk8u, Olk8u, Olk16u>([](Path p, const Olk8u* a, const Olk8u* b, Olk16u* d, std::ptrdiff_t n) {
    binary_rule(arith::Add8u16u{})(p, a, b, d, n);
  });
}

TEST(IntAddPaths, SatNonZero) {
  check_paths_unary<Olk8u, Olk8u>([](Path p, const Olk8u* a, Olk8u* d, std::ptrdiff_t n) {
    if (p == Path::Scalar) arith::ownsSatNonZero_8u<Path::Scalar>(a, d, n);
    else arith::ownsSatNonZero_8u(a, d, n);
  });
  // The in-place form is held to its definition, not to another path, so v must stay unchanged as
  // the reference.
  const auto v = random_vec<Olk8u>(300, 9);
  auto w = v;
  arith::ownsSatNonZero_8u_I(w.data(), 300);
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(w[i], v[i] ? 255 : 0);
}

}  // namespace
}  // namespace olks::test
