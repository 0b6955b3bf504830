// The median networks on their SIMD lanes store what their scalar twin stores, also for NaN and
// signed zeros (the same minimum/maximum rule lane for lane), at every length, offset and window; a
// failing work-area allocation gives -9 with the vector unchanged, for 32s already from 7 samples.
#include "corr/median_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

template <class T>
void network_paths() {
  PathsOptions o;
  o.in_place = false;  // the filter is in place by nature: the runner's destination is prefilled
  for (int m : {3, 5, 7, 9}) {
    const auto run = [m](Path p, const T* a, T* d, std::ptrdiff_t n) {
      if (n == 0) return;
      std::memcpy(static_cast<void*>(d), a, static_cast<std::size_t>(n) * sizeof(T));
      on_path(p, [&](auto P) { (void)corr::median_inplace<decltype(P)::value>(d, static_cast<int>(n), m); });
    };
    check_paths_unary<T, T>(run, o);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(MedianPaths, Networks8u) { network_paths<Olk8u>(); }
TEST(MedianPaths, Networks16s) { network_paths<Olk16s>(); }
TEST(MedianPaths, Networks32s) { network_paths<Olk32s>(); }
TEST(MedianPaths, Networks32f) { network_paths<Olk32f>(); }
TEST(MedianPaths, Networks64f) { network_paths<Olk64f>(); }

// A min/max network selects rank h of every input when it does so for every input of zeros and ones.
template <int M>
void zero_one() {
  for (unsigned bits = 0; bits < (1u << M); ++bits) {
    int p[M], ones = 0;
    for (int k = 0; k < M; ++k) ones += p[k] = (bits >> k) & 1;
    ASSERT_EQ((corr::median_of<corr::ScalarOps<int>, M>(p)), ones > M / 2 ? 1 : 0) << M << " " << bits;
  }
}
TEST(MedianPaths, NetworksSelectTheMiddle) { zero_one<3>(); zero_one<5>(); zero_one<7>(); zero_one<9>(); }

struct NoMemory {
  static void* get(std::int64_t, std::size_t) noexcept { return nullptr; }
  static void put(void*) noexcept {}
};

template <class T>
void alloc_failure(int first_sorted) {
  const auto x = random_vec<T>(50, 3, false);
  for (int m : {first_sorted, first_sorted + 1, 31}) {
    auto y = x;
    EXPECT_EQ((corr::median_inplace<Path::Simd, NoMemory>(y.data(), 50, m)), olkStatusNotEnoughMemory) << m;
    EXPECT_TRUE(vectors_match(x, y));
  }
  auto y = x;  // narrower windows take no work area
  EXPECT_EQ((corr::median_inplace<Path::Simd, NoMemory>(y.data(), 50, first_sorted - 2)), olkStatusNoError);
}

TEST(MedianPaths, AllocationFailure) {
  alloc_failure<Olk8u>(11);
  alloc_failure<Olk16s>(11);
  alloc_failure<Olk32s>(7);
  alloc_failure<Olk32f>(11);
  alloc_failure<Olk64f>(11);
}

}  // namespace
}  // namespace olks::test
