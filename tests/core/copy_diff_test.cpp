// Every kernel of the copy family against the plain byte rule: each instruction set this processor has,
// each way of writing a range forced through its thresholds (vector loop, string instruction, streamed),
// lengths 0-70, 255-257, 4099 and around the vector widths, every destination offset within 16 bytes and
// several source offsets, guard bytes around every destination.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/copy_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

namespace mem = olks::core::mem;
using mem::kNever;
using mem::Tuning;

struct Way {
  const char* name;
  Tuning tune;
};
const Way kWays[] = {
    {"vector", {kNever, kNever, kNever}},
    {"string", {0, 0, kNever}},
    {"stream", {kNever, kNever, 0}},
};

struct Isa {
  const char* name;
  bool present;
  mem::Kernels (*make)(const Tuning&);
};
std::vector<Isa> isas() {
  __builtin_cpu_init();
  return {{"sse2", true, mem::sse2_kernels}, {"avx2", __builtin_cpu_supports("avx2") != 0, mem::avx2_kernels}};
}

std::vector<std::size_t> lengths() {
  auto v = standard_lengths();
  for (std::size_t n : {95u, 96u, 97u, 127u, 128u, 129u, 160u, 161u, 191u, 192u, 193u, 1000u}) v.push_back(n);
  return v;
}

TEST(CopyKernels, CopyEqualsSourceOnEveryPath) {
  for (const Isa& isa : isas()) {
    if (!isa.present) continue;
    for (const Way& way : kWays) {
      const mem::Kernels k = isa.make(way.tune);
      for (std::size_t n : lengths()) {
        const auto src = random_vec<Olk8u>(n, 100 + n);
        for (std::size_t od = 0; od < 16; ++od)
          for (std::size_t os : {std::size_t{0}, std::size_t{1}, std::size_t{7}, od, 15 - od}) {
            Guarded<Olk8u> s(src, os), d(n, od);
            k.copy(s.data(), d.data(), n, k.tune);
            ASSERT_TRUE(vectors_match(src, d.vec())) << isa.name << " " << way.name << " n=" << n << " +" << od
                                                     << " src+" << os;
            ASSERT_TRUE(d.intact()) << isa.name << " " << way.name << " n=" << n << " +" << od;
            ASSERT_TRUE(vectors_match(src, s.vec())) << "source changed";
          }
      }
    }
  }
}

// Overlapping ranges in both directions, and a range onto itself, give what a copy through a temporary
// buffer gives.
TEST(CopyKernels, OverlapAndSameRange) {
  for (const Isa& isa : isas()) {
    if (!isa.present) continue;
    for (const Way& way : kWays) {
      const mem::Kernels k = isa.make(way.tune);
      for (std::size_t n : {1u, 17u, 64u, 257u, 4099u})
        for (std::ptrdiff_t shift : {-33, -16, -3, -1, 0, 1, 3, 16, 33}) {
          const auto init = random_vec<Olk8u>(n + 80, n);
          Guarded<Olk8u> g(init, 5);
          Olk8u* const base = g.data() + 40;
          std::vector<Olk8u> want = init;
          std::memmove(want.data() + 40 + shift, want.data() + 40, n);
          k.copy(base, base + shift, n, k.tune);
          ASSERT_TRUE(vectors_match(want, g.vec())) << isa.name << " " << way.name << " n=" << n << " shift=" << shift;
          ASSERT_TRUE(g.intact());
        }
    }
  }
}

template <class T>
void check_fill(const mem::Kernels& k, const char* what) {
  const auto values = random_vec<T>(4, sizeof(T));
  constexpr int idx = mem::fill_index<sizeof(T)>();
  for (std::size_t n : lengths())
    for (std::size_t od = 0; od < 16; ++od) {
      const T v = values[(n + od) % values.size()];
      Guarded<T> d(n, od);
      k.fill[idx](&v, d.data(), n, k.tune);
      ASSERT_TRUE(vectors_match(std::vector<T>(n, v), d.vec())) << what << " width " << sizeof(T) << " n=" << n
                                                                << " +" << od;
      ASSERT_TRUE(d.intact()) << what << " width " << sizeof(T) << " n=" << n << " +" << od;
    }
}

TEST(CopyKernels, FillEqualsValueOnEveryPath) {
  for (const Isa& isa : isas()) {
    if (!isa.present) continue;
    for (const Way& way : kWays) {
      const mem::Kernels k = isa.make(way.tune);
      const std::string what = std::string(isa.name) + " " + way.name;
      check_fill<Olk8u>(k, what.c_str());
      check_fill<Olk16s>(k, what.c_str());
      check_fill<Olk32s>(k, what.c_str());
      check_fill<Olk64s>(k, what.c_str());
      check_fill<Olk64sc>(k, what.c_str());
    }
  }
}

// The set of the process's level (the machine's, or lower under OLKS_MAX_LEVEL), chosen once.
TEST(CopyKernels, ChosenOnceWithTheWidestSet) {
  const mem::Kernels& k = mem::kernels();
  EXPECT_EQ(&k, &mem::kernels());
  EXPECT_EQ(k.copy, olks::detail::cpu_level() >= olks::detail::Level::Avx2 ? &mem::copy_avx2 : &mem::copy_sse2);
}

// The internal routines other families call: cached copy (overlap allowed) and cached zero fill.
TEST(CopyKernels, OwnsCopyAndZero) {
  for (std::size_t n : {0u, 1u, 33u, 4099u, 70000u, 3000000u}) {
    const auto src = random_vec<Olk8u>(n, n);
    Guarded<Olk8u> s(src, 3), d(n, 9);
    EXPECT_EQ(olks::core::ownsCopy_8u(s.data(), d.data(), n), d.data());
    EXPECT_TRUE(vectors_match(src, d.vec())) << n;
    EXPECT_TRUE(d.intact());
    EXPECT_EQ(olks::core::ownsCopy_8u(d.data(), d.data(), n), d.data());
    EXPECT_TRUE(vectors_match(src, d.vec())) << n;
    if (n > 1) {
      olks::core::ownsCopy_8u(d.data() + 1, d.data(), n - 1);
      EXPECT_TRUE(vectors_match(std::vector<Olk8u>(src.begin() + 1, src.end()),
                                std::vector<Olk8u>(d.data(), d.data() + n - 1))) << n;
    }
    EXPECT_EQ(olks::core::ownsZero_8u(d.data(), n), d.data());
    EXPECT_TRUE(vectors_match(std::vector<Olk8u>(n, 0), d.vec())) << n;
    EXPECT_TRUE(d.intact());
  }
}

}  // namespace
}  // namespace olks::test
