// Up- and down-sampling: the worked examples with the phase carried between blocks, factor 1, the
// check order with nothing written on failure, the 64-bit output count, and whole complex samples.
#include "harness/harness.hpp"

namespace olks::test {
namespace {

template <class T> struct Sampling;
#define OLKS_SAMPLING(T, S)                                                                             \
  template <> struct Sampling<T> {                                                                      \
    static OlkStatus down(const T* s, int n, T* d, int* dl, int f, int* ph) { return olksSampleDown_##S(s, n, d, dl, f, ph); } \
    static OlkStatus up(const T* s, int n, T* d, int* dl, int f, int* ph) { return olksSampleUp_##S(s, n, d, dl, f, ph); }     \
  };
OLKS_SAMPLING(Olk16s, 16s)
OLKS_SAMPLING(Olk16sc, 16sc)
OLKS_SAMPLING(Olk32f, 32f)
OLKS_SAMPLING(Olk32fc, 32fc)
OLKS_SAMPLING(Olk64f, 64f)
OLKS_SAMPLING(Olk64fc, 64fc)
#undef OLKS_SAMPLING

// Sample k of a test signal: value v, and for complex types imaginary part -v.
template <class T> T val(int v) {
  // The two parts differ in sign for any nonzero v, so swapped parts or a step of half a sample
  // show up as a wrong value.
  if constexpr (is_complex<T>) return T{static_cast<part_t<T>>(v), static_cast<part_t<T>>(-v)};
  else return static_cast<T>(v);
}
template <class T> std::vector<T> vals(const std::vector<int>& v) {
  std::vector<T> r;
  for (int e : v) r.push_back(val<T>(e));
  return r;
}

template <class T>
void down_rows() {
  using F = Sampling<T>;
  // a and b are one signal, 10 to 19, cut after six samples. Factor 3 from phase 1 takes 11 and
  // 14; the next index is 7, which is 1 in the second block, so phase 1 is carried over and picks
  // 17. After that the next index is 4 in a block of 4, which leaves phase 0.
  const auto a = vals<T>({10, 11, 12, 13, 14, 15}), b = vals<T>({16, 17, 18, 19});
  std::vector<T> d(8, val<T>(99));
  int len = -1, phase = 1;
  ASSERT_EQ(F::down(a.data(), 6, d.data(), &len, 3, &phase), 0);
  EXPECT_EQ(len, 2);
  EXPECT_EQ(phase, 1);
  EXPECT_TRUE(vectors_match(vals<T>({11, 14, 99}), std::vector<T>(d.begin(), d.begin() + 3)));
  ASSERT_EQ(F::down(b.data(), 4, d.data(), &len, 3, &phase), 0);
  EXPECT_EQ(len, 1);
  EXPECT_EQ(phase, 0);
  EXPECT_TRUE(same_bits(d[0], val<T>(17)));
  // The phase beyond the block: nothing written, the phase lowered by srcLen.
  std::vector<T> e(2, val<T>(99));
  phase = 2;
  ASSERT_EQ(F::down(a.data(), 2, e.data(), &len, 4, &phase), 0);
  EXPECT_EQ(len, 0);
  EXPECT_EQ(phase, 0);
  EXPECT_TRUE(vectors_match(vals<T>({99, 99}), e));
  // Factor 1 copies; the phase stays 0.
  phase = 0;
  ASSERT_EQ(F::down(a.data(), 6, d.data(), &len, 1, &phase), 0);
  EXPECT_EQ(len, 6);
  EXPECT_EQ(phase, 0);
  EXPECT_TRUE(vectors_match(a, std::vector<T>(d.begin(), d.begin() + 6)));
}

// Blocks with the carried phase select what one call over the joined signal selects.
template <class T>
void down_blocks() {
  std::vector<int> all;
  for (int i = 0; i < 100; ++i) all.push_back(i);
  const auto x = vals<T>(all);
  // The factors 64 and 150 exceed the block lengths used below, so some blocks give no output and
  // the phase has to count down across them.
  for (int factor : {2, 3, 7, 64, 150}) {
    for (int p0 = 0; p0 < std::min(factor, 9); ++p0) {
      std::vector<T> one(100), parts;
      int n1 = 0, ph1 = p0;
      ASSERT_EQ(Sampling<T>::down(x.data(), 100, one.data(), &n1, factor, &ph1), 0);
      one.resize(static_cast<std::size_t>(n1));
      int ph = p0;
      // The block lengths run 1, 6, 11, 16, 8, 13, 5, 10, 15, 7, and the last is cut from 12 to 8
      // to end at sample 100.
      for (int at = 0, blk = 1; at < 100; at += blk, blk = blk % 13 + 5) {
        const int n = std::min(blk, 100 - at);
        std::vector<T> d(static_cast<std::size_t>(n));
        int dl = -1;
        ASSERT_EQ(Sampling<T>::down(x.data() + at, n, d.data(), &dl, factor, &ph), 0);
        // The phase left by one block must be a valid start for the next, since the routine
        // refuses a phase outside 0 .. factor - 1.
        ASSERT_GE(ph, 0);
        ASSERT_LT(ph, factor);
        parts.insert(parts.end(), d.begin(), d.begin() + dl);
      }
      EXPECT_TRUE(vectors_match(one, parts)) << factor << " " << p0;
      // With factor 3 from phase 0 the last sample taken is 99 and the next would be 102, so both
      // ways must end with phase 2.
      EXPECT_EQ(ph, ph1);
    }
  }
}

template <class T>
void up_rows() {
  using F = Sampling<T>;
  const auto a = vals<T>({1, 2, 3});
  const std::vector<std::vector<int>> want{{1, 0, 0, 2, 0, 0, 3, 0, 0}, {0, 1, 0, 0, 2, 0, 0, 3, 0},
                                           {0, 0, 1, 0, 0, 2, 0, 0, 3}};
  // Sample i lands at phase + 3 * i, so phase 1 uses the places 1, 4 and 7. The buffer starts
  // filled with 99, which means the zeros in between must be written by the routine.
  for (int phase = 0; phase < 3; ++phase) {
    std::vector<T> d(9, val<T>(99));
    int len = -1, ph = phase;
    ASSERT_EQ(F::up(a.data(), 3, d.data(), &len, 3, &ph), 0);
    EXPECT_EQ(len, 9);
    // Every input gives exactly factor outputs, so the next block starts at the same phase.
    EXPECT_EQ(ph, phase);
    EXPECT_TRUE(vectors_match(vals<T>(want[phase]), d)) << phase;  // zeros are +0 (0 + 0i)
  }
  std::vector<T> d(3);
  int len = -1, ph = 0;
  ASSERT_EQ(F::up(a.data(), 3, d.data(), &len, 1, &ph), 0);
  EXPECT_EQ(len, 3);
  EXPECT_TRUE(vectors_match(a, d));
}

template <class T>
void check_order() {
  using F = Sampling<T>;
  const auto a = vals<T>({1, 2, 3});
  for (auto fn : {&F::down, &F::up}) {
    std::vector<T> d(4, val<T>(99));
    int len = 77, ph = 2;
    const auto untouched = [&](int phase) {
      EXPECT_EQ(len, 77);
      EXPECT_EQ(ph, phase);
      EXPECT_TRUE(vectors_match(std::vector<T>(4, val<T>(99)), d));
    };
    // Rows with several wrong arguments fix the order of the checks: pointers, then the length,
    // then the factor, then the phase. Here the length and the factor are 0 as well, yet the null
    // phase pointer is what is reported.
    EXPECT_EQ(fn(a.data(), 0, d.data(), &len, 0, nullptr), olkStatusNullPointer);
    EXPECT_EQ(fn(nullptr, 3, d.data(), &len, 2, &ph), olkStatusNullPointer);
    EXPECT_EQ(fn(a.data(), 3, nullptr, &len, 2, &ph), olkStatusNullPointer);
    EXPECT_EQ(fn(a.data(), 3, d.data(), nullptr, 2, &ph), olkStatusNullPointer);
    EXPECT_EQ(fn(a.data(), 0, d.data(), &len, 0, &ph), olkStatusBadDataSize);
    EXPECT_EQ(fn(a.data(), 3, d.data(), &len, 0, &ph), olkStatusBadSamplingFactor);
    EXPECT_EQ(fn(a.data(), 3, d.data(), &len, 2, &ph), olkStatusPhaseOutOfRange);  // phase == factor
    ph = -1;
    EXPECT_EQ(fn(a.data(), 3, d.data(), &len, 2, &ph), olkStatusPhaseOutOfRange);
    untouched(-1);
    ph = 2;
  }
  // factor * srcLen beyond INT32_MAX cannot be reported: -6, nothing written.
  std::vector<T> d(1, val<T>(99));
  int len = 77, ph = 0;
  // 65536 * 32768 is 2^31, one more than an int holds, and the next row asks for 4294967294. a has
  // three samples and d has one, so the refusal must come before any sample is read or written.
  EXPECT_EQ(F::up(a.data(), 65536, d.data(), &len, 32768, &ph), olkStatusBadDataSize);
  EXPECT_EQ(F::up(a.data(), 2, d.data(), &len, 2147483647, &ph), olkStatusBadDataSize);
  EXPECT_EQ(len, 77);
  EXPECT_TRUE(same_bits(d[0], val<T>(99)));
}

// Down-sampling with a factor near INT32_MAX: indices do not wrap.
TEST(Sampling, HugeFactorDown) {
  const std::vector<Olk32f> a{1, 2, 3, 4};
  Olk32f d[2] = {0, 0};
  // Sample 3 is taken, and the next index, 3 + 2147483647, no longer fits an int; less the 4
  // samples of the block it is 2147483646, which does.
  int len = -1, ph = 3;
  ASSERT_EQ(olksSampleDown_32f(a.data(), 4, d, &len, 2147483647, &ph), 0);
  EXPECT_EQ(len, 1);
  EXPECT_EQ(d[0], 4.0f);
  EXPECT_EQ(ph, 2147483647 - 1);
}

#define OLKS_SAMPLING_TESTS(T)                         \
  TEST(Sampling, DownRows_##T) { down_rows<T>(); }     \
  TEST(Sampling, DownBlocks_##T) { down_blocks<T>(); } \
  TEST(Sampling, UpRows_##T) { up_rows<T>(); }         \
  TEST(Sampling, CheckOrder_##T) { check_order<T>(); }
OLKS_SAMPLING_TESTS(Olk16s)
OLKS_SAMPLING_TESTS(Olk16sc)
OLKS_SAMPLING_TESTS(Olk32f)
OLKS_SAMPLING_TESTS(Olk32fc)
OLKS_SAMPLING_TESTS(Olk64f)
OLKS_SAMPLING_TESTS(Olk64fc)

}  // namespace
}  // namespace olks::test
