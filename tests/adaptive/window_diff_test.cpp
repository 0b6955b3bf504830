// Window kernels, both paths, against the per-pair model: lengths through every round/tail split and the
// lane limits, every source and destination offset within 16 bytes, in place and out of place, guard
// bytes, edge values among the inputs (NaN, infinities, extremes), and alphas that push 16-bit products
// past the 16-bit and the 32-bit range.
#include <cstdint>
#include <vector>

#include "adaptive/window_kernels.hpp"
#include "adaptive/window_model.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using win::Win;

// Each length from 3 to 40 gives the possible tails next to a few block rounds. The larger ones
// surround the limits where single precision leaves the lanes: 1025 and 1026 have 512 and 513
// pairs, 1281 and 1282 have 640 and 641.
std::vector<int> lengths() {
  std::vector<int> v;
  for (int n = 3; n <= 40; ++n) v.push_back(n);
  for (int n : {63, 64, 65, 66, 255, 256, 257, 1023, 1024, 1025, 1026, 1027, 1280, 1281, 1282, 1283, 4099}) v.push_back(n);
  return v;
}

template <Path P, class T>
void kernel(Win w, const T* s, T* d, int n, double alpha) {
  using A = std::conditional_t<adaptive::is_double_v<T>, double, float>;
  // Only Blackman takes alpha, narrowed to single precision for the 16-bit and 32-bit types; the
  // model narrows it in the same way.
  switch (w) {
    case Win::Bartlett: adaptive::ownsWinBartlett<P>(s, d, n); break;
    case Win::Hann: adaptive::ownsWinHann<P>(s, d, n); break;
    case Win::Hamming: adaptive::ownsWinHamming<P>(s, d, n); break;
    case Win::Blackman: adaptive::ownsWinBlackman<P>(s, d, n, static_cast<A>(alpha)); break;
  }
}

template <class T>
void check_type(Win w, double alpha, std::uint64_t seed) {
  MxcsrGuard fp;
  for (int n : lengths()) {
    const auto src = random_vec<T>(static_cast<std::size_t>(n), seed + static_cast<std::uint64_t>(n));
    // Both paths are compared with this one result, so agreement with the model also means
    // agreement with each other.
    const auto want = win::model(w, src, alpha);
    for (std::size_t od : element_offsets<T>()) {
      // The source has either the destination's offset or one 8 bytes away modulo 16, rounded down
      // to a valid address for T. Od = 12 gives 4, for example.
      for (std::size_t os : {od, (od + 8) % 16 / alignof(T) * alignof(T)}) {
        for (Path p : {Path::Scalar, Path::Simd}) {
          Guarded<T> a(src, os), d(static_cast<std::size_t>(n), od);
          // The path arrives as a type whose value is a constant, which turns the loop variable
          // into a template argument.
          on_path(p, [&](auto P) { kernel<decltype(P)::value>(w, a.data(), d.data(), n, alpha); });
          ASSERT_TRUE(vectors_match(want, d.vec())) << "n=" << n << " src+" << os << " dst+" << od
                                                    << (p == Path::Simd ? " simd" : " scalar");
          ASSERT_TRUE(d.intact());
          ASSERT_TRUE(vectors_match(src, a.vec())) << "source changed";
        }
      }
      for (Path p : {Path::Scalar, Path::Simd}) {
        // The kernel overwrites its input here, so each path starts from a new copy of the source.
        Guarded<T> io(src, od);
        on_path(p, [&](auto P) { kernel<decltype(P)::value>(w, io.data(), io.data(), n, alpha); });
        ASSERT_TRUE(vectors_match(want, io.vec())) << "in place n=" << n << " +" << od;
        ASSERT_TRUE(io.intact());
      }
    }
  }
}

struct Case {
  const char* name;
  Win w;
  double alpha;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};
// With alpha = 1 the weights exceed 1 and reach 1.5625, enough to push a 16-bit product out of
// range. The huge alphas push products beyond 32 bits, where conversion to an integer alone would
// lose the sign.
const Case kCases[] = {
    {"bartlett", Win::Bartlett, 0}, {"hann", Win::Hann, 0},       {"hamming", Win::Hamming, 0},
    {"blackman_std", Win::Blackman, -0.16}, {"blackman_one", Win::Blackman, 1.0},
    {"blackman_huge", Win::Blackman, 1e6},  {"blackman_neg_huge", Win::Blackman, -3e7},
};

class WindowPaths : public ::testing::TestWithParam<Case> {};

TEST_P(WindowPaths, Int16) { check_type<Olk16s>(GetParam().w, GetParam().alpha, 11); }
TEST_P(WindowPaths, Int16Complex) { check_type<Olk16sc>(GetParam().w, GetParam().alpha, 12); }
TEST_P(WindowPaths, Float) { check_type<Olk32f>(GetParam().w, GetParam().alpha, 13); }
TEST_P(WindowPaths, FloatComplex) { check_type<Olk32fc>(GetParam().w, GetParam().alpha, 14); }
TEST_P(WindowPaths, Double) { check_type<Olk64f>(GetParam().w, GetParam().alpha, 15); }
TEST_P(WindowPaths, DoubleComplex) { check_type<Olk64fc>(GetParam().w, GetParam().alpha, 16); }

// The case name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(All, WindowPaths, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

// 16-bit rounding follows the caller's MXCSR mode in the lanes and in the tail alike.
TEST(WindowPaths, Int16RoundingModes) {
  for (std::uint32_t mode : {kMxcsrTowardZero, kMxcsrDown, kMxcsrUp}) {
    with_mxcsr(mode, [&] {
      // Length 5 has two pairs, so only the tail runs; 11 and 12 have one round plus one or two
      // tail pairs, and 257 has 32 full rounds and no tail.
      for (int n : {5, 11, 12, 257}) {
        const auto src = random_vec<Olk16s>(static_cast<std::size_t>(n), 77, false);
        // The model converts with the same MXCSR-controlled instructions, so it has to run inside
        // the changed mode too.
        const auto want = win::model(Win::Hann, src);
        for (Path p : {Path::Scalar, Path::Simd}) {
          std::vector<Olk16s> d(src.size());
          on_path(p, [&](auto P) { adaptive::ownsWinHann<decltype(P)::value>(src.data(), d.data(), n); });
          EXPECT_TRUE(vectors_match(want, d)) << "mode " << std::hex << mode << " n=" << std::dec << n;
        }
      }
    });
  }
}

}  // namespace
}  // namespace olks::test
