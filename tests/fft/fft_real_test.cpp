// Real single-precision transforms: the check order, the worked layouts of orders 0 to 2, every order
// and flag against a long-double reference, Pack and CCS as exact rearrangements of Perm, the CCS
// imaginary slots ignored, in place = out of place and every alignment the same bits, round trips.
#include "fft/fft_ref.hpp"
#include "fft/fft_spec.hpp"
#include "harness/levels.hpp"

namespace olks::test {
namespace {

constexpr int kMaxRealOrder = 11;  // against the direct sums; larger orders below, by a double FFT

using Fwd = OlkStatus (*)(const Olk32f*, Olk32f*, const OlksFFTSpec_R_32f*, Olk8u*);
constexpr Fwd kFwd[3] = {olksFFTFwd_RToPerm_32f, olksFFTFwd_RToPack_32f, olksFFTFwd_RToCCS_32f};
constexpr Fwd kInv[3] = {olksFFTInv_PermToR_32f, olksFFTInv_PackToR_32f, olksFFTInv_CCSToR_32f};
constexpr const char* kName[3] = {"Perm", "Pack", "CCS"};

struct RSpec {
  OlksFFTSpec_R_32f* p = nullptr;
  int order;
  RSpec(int o, int flag) : order(o) { EXPECT_EQ(olksFFTInitAlloc_R_32f(&p, o, flag, 0), 0); }
  ~RSpec() { olksFFTFree_R_32f(p); }
  std::size_t n() const { return std::size_t{1} << order; }
};

std::size_t packed_len(int form, std::size_t N) { return form == 2 ? (N == 1 ? 2 : N + 2) : N; }

// One call at the given offsets; in place copies the source into a vector long enough for both.
std::vector<Olk32f> call(Fwd f, const RSpec& s, const std::vector<Olk32f>& x, std::size_t out_len,
                         std::size_t os = 0, std::size_t od = 0, bool in_place = false, Olk8u* buf = nullptr) {
  if (in_place) {
    std::vector<Olk32f> v = x;
    v.resize(std::max(x.size(), out_len), 0.0f);
    Guarded<Olk32f> io(v, os);
    EXPECT_EQ(f(io.data(), io.data(), s.p, buf), 0);
    EXPECT_TRUE(io.intact());
    auto r = io.vec();
    r.resize(out_len);
    return r;
  }
  Guarded<Olk32f> src(x, os), dst(out_len, od);
  EXPECT_EQ(f(src.data(), dst.data(), s.p, buf), 0);
  EXPECT_TRUE(src.intact() && dst.intact()) << "write outside";
  EXPECT_TRUE(vectors_match(x, src.vec())) << "source changed";
  return dst.vec();
}

std::vector<Olk32f> random_real(std::size_t n, std::uint64_t seed) {
  const auto c = random_cplx((n + 1) / 2, seed);
  std::vector<Olk32f> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = i % 2 ? c[i / 2].im : c[i / 2].re;
  return v;
}

TEST(FftReal, CheckOrder) {
  OlksFFTSpec_R_32f* r = nullptr;
  OlksFFTSpec_C_32fc* c = nullptr;
  ASSERT_EQ(olksFFTInitAlloc_R_32f(&r, 4, 8, 0), 0);
  ASSERT_EQ(olksFFTInitAlloc_C_32fc(&c, 4, 8, 0), 0);
  Olk32f x[18] = {1, 2, 3}, d[18] = {};
  for (int form = 0; form < 3; ++form) {
    for (Fwd f : {kFwd[form], kInv[form]}) {
      EXPECT_EQ(f(nullptr, nullptr, nullptr, nullptr), olkStatusNullPointer);
      EXPECT_EQ(f(nullptr, nullptr, reinterpret_cast<OlksFFTSpec_R_32f*>(c), nullptr), olkStatusContextMismatch);
      EXPECT_EQ(f(nullptr, d, r, nullptr), olkStatusNullPointer);
      EXPECT_EQ(f(x, nullptr, r, nullptr), olkStatusNullPointer);
    }
  }
  for (Olk32f v : d) EXPECT_EQ(v, 0.0f);
  olksFFTFree_R_32f(r);
  olksFFTFree_C_32fc(c);
}

TEST(FftReal, WorkedLayoutsOfSmallOrders) {
  for (int flag : {1, 2, 4, 8}) {  // order 0: the factor is 1 for every flag
    const RSpec s(0, flag);
    const std::vector<Olk32f> x = {-3.25f};
    EXPECT_EQ(call(kFwd[0], s, x, 1), x);
    EXPECT_EQ(call(kFwd[1], s, x, 1), x);
    EXPECT_EQ(call(kFwd[2], s, x, 2), (std::vector<Olk32f>{-3.25f, 0}));
    for (int form = 0; form < 3; ++form) EXPECT_EQ(call(kInv[form], s, {-3.25f, 99.0f}, 1), x) << kName[form];
  }
  const RSpec s1(1, 8);
  EXPECT_EQ(call(kFwd[0], s1, {2, 5}, 2), (std::vector<Olk32f>{7, -3}));
  EXPECT_EQ(call(kFwd[1], s1, {2, 5}, 2), (std::vector<Olk32f>{7, -3}));
  EXPECT_EQ(call(kFwd[2], s1, {2, 5}, 4), (std::vector<Olk32f>{7, 0, -3, 0}));
  const RSpec s2(2, 8);
  const std::vector<Olk32f> imp = {1, 0, 0, 0};
  EXPECT_EQ(call(kFwd[0], s2, imp, 4), (std::vector<Olk32f>{1, 1, 1, 0}));
  EXPECT_EQ(call(kFwd[1], s2, imp, 4), (std::vector<Olk32f>{1, 1, 0, 1}));
  EXPECT_EQ(call(kFwd[2], s2, imp, 6), (std::vector<Olk32f>{1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(call(kInv[0], s2, {1, 1, 1, 0}, 4), (std::vector<Olk32f>{4, 0, 0, 0}));
  EXPECT_EQ(call(kInv[1], s2, {1, 1, 0, 1}, 4), (std::vector<Olk32f>{4, 0, 0, 0}));
  EXPECT_EQ(call(kInv[2], s2, {1, 7, 1, 0, 1, -7}, 4), (std::vector<Olk32f>{4, 0, 0, 0}));
}

// Perm values of the reference spectrum.
std::vector<long double> ref_perm(const std::vector<Olk32f>& x) {
  std::vector<Olk32fc> c(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) c[i] = {x[i], 0};
  return perm_of(ref_dft(c, -1));
}

std::vector<Olk32f> perm_as(int form, const std::vector<Olk32f>& perm) {
  const std::size_t N = perm.size();
  if (form == 0) return perm;
  if (form == 1) {
    std::vector<Olk32f> v(N);
    v[0] = perm[0];
    for (std::size_t i = 2; i < N; ++i) v[i - 1] = perm[i];
    if (N > 1) v[N - 1] = perm[1];
    return v;
  }
  std::vector<Olk32f> v(packed_len(2, N), 0.0f);
  v[0] = perm[0];
  for (std::size_t i = 2; i < N; ++i) v[i] = perm[i];
  if (N > 1) v[N] = perm[1];
  return v;
}

// Perm against the reference values want, Pack and CCS exact rearrangements of it, every inverse.
void check_order_flag(int order, int flag, const std::vector<Olk32f>& x, const std::vector<long double>& want) {
  const RSpec s(order, flag);
  const std::size_t N = s.n();
  const auto perm = call(kFwd[0], s, x, N);
  const long double f = flag == 1 ? 1.0L / N : flag == 4 ? 1.0L / std::sqrt(static_cast<long double>(N)) : 1.0L;
  long double err = 0, rms = 0;
  for (std::size_t i = 0; i < N; ++i) {
    err = std::max(err, std::fabs(want[i] * f - perm[i]));
    rms += want[i] * want[i] * f * f;
  }
  rms = std::sqrt(rms / N);
  EXPECT_LT(static_cast<double>(err / rms), 2e-7 * (order + 3)) << "order " << order << " flag " << flag;
  for (int form = 1; form < 3; ++form)
    EXPECT_TRUE(vectors_match(perm_as(form, perm), call(kFwd[form], s, x, packed_len(form, N)))) << kName[form];
  // Inverse of the forward result: N times x, x, or x (flag 4 scales both ways).
  const long double back = flag == 8 ? N : 1;
  for (int form = 0; form < 3; ++form) {
    const auto y = call(kInv[form], s, perm_as(form, perm), N);
    for (std::size_t i = 0; i < N; ++i)
      ASSERT_NEAR(y[i], x[i] * back, 4e-7 * (order + 3) * back) << kName[form] << " order " << order << " " << i;
    if (form > 0) { EXPECT_TRUE(vectors_match(call(kInv[0], s, perm, N), y)) << kName[form]; }
  }
}

TEST(FftReal, EveryOrderAndFlag) {
  for (int order = 0; order <= kMaxRealOrder; ++order) {
    const auto x = random_real(std::size_t{1} << order, 40 * order);
    const auto want = ref_perm(x);
    for (int flag : {1, 2, 4, 8}) check_order_flag(order, flag, x, want);
  }
}

// Every place, alignment and buffer gives the bits of the plain call; CCS imaginary slots unread.
void check_places(int order) {
  const RSpec s(order, 2);
  const std::size_t N = s.n();
  int bytes = 0;
  olksFFTGetBufSize_R_32f(s.p, &bytes);
  std::vector<Olk8u> buf(static_cast<std::size_t>(bytes) + 32);
  const auto x = random_real(N, 900 + order);
  for (int form = 0; form < 3; ++form) {
    const std::size_t L = packed_len(form, N);
    const auto spec = call(kFwd[form], s, x, L);
    const auto back = call(kInv[form], s, spec, N);
    for (std::size_t os : {0, 4, 8, 12}) {
      for (std::size_t od : {0, 4, 8}) {
        EXPECT_TRUE(vectors_match(spec, call(kFwd[form], s, x, L, os, od))) << kName[form] << order;
        EXPECT_TRUE(vectors_match(back, call(kInv[form], s, spec, N, os, od))) << kName[form] << order;
      }
      EXPECT_TRUE(vectors_match(spec, call(kFwd[form], s, x, L, os, 0, true))) << "in place " << kName[form];
      EXPECT_TRUE(vectors_match(back, call(kInv[form], s, spec, N, os, 0, true))) << "in place " << kName[form];
      EXPECT_TRUE(vectors_match(spec, call(kFwd[form], s, x, L, os, 0, false, buf.data() + 1 + os)));
      EXPECT_TRUE(vectors_match(back, call(kInv[form], s, spec, N, os, 0, false, buf.data() + 5)));
    }
    if (form == 2 && N > 1) {  // the imaginary slots of X[0] and X[N/2] are never read
      auto junk = spec;
      junk[1] = 123.0f;
      junk[N + 1] = std::numeric_limits<Olk32f>::quiet_NaN();
      EXPECT_TRUE(vectors_match(back, call(kInv[2], s, junk, N))) << order;
    }
  }
}

TEST(FftReal, PlacesAlignmentsAndBuffersGiveTheSameBits) {
  for (int order = 0; order <= kMaxRealOrder; ++order) check_places(order);
}

// A specification made to run at each level the machine has gives the bits of its SSE2 kernels: every
// order, flag, layout and direction, random and edge-value data, every offset, in place; under every
// rounding mode and with FTZ/DAZ.
class FftRealLevels : public AtLevel {};

void check_real_level(Level l, int order, int flag, const std::vector<std::size_t>& offsets) {
  const RSpec base(order, flag), s(order, flag);
  reinterpret_cast<olks::fft::FFTSpec32f*>(base.p)->level = 0;
  reinterpret_cast<olks::fft::FFTSpec32f*>(s.p)->level = static_cast<std::int32_t>(l);
  const std::size_t N = s.n();
  for (bool edges : {false, true}) {
    const auto x = random_vec<Olk32f>(N, 77 * order + flag + 5 * edges, edges);
    for (int form = 0; form < 3; ++form) {
      const std::size_t L = packed_len(form, N);
      auto spec = call(kFwd[form], base, x, L);
      if (form == 2 && N > 1) spec[1] = spec[N + 1] = 0.0f;
      for (std::size_t os : offsets) {
        for (std::size_t od : offsets) {
          ASSERT_TRUE(vectors_match(spec, call(kFwd[form], s, x, L, os, od), edges))
              << kName[form] << " order " << order << " flag " << flag << " +" << os << " +" << od;
          ASSERT_TRUE(vectors_match(call(kInv[form], base, spec, N, os, od), call(kInv[form], s, spec, N, os, od), edges))
              << "inverse " << kName[form] << " order " << order << " flag " << flag << " +" << os << " +" << od;
        }
        ASSERT_TRUE(vectors_match(spec, call(kFwd[form], s, x, L, os, 0, true), edges)) << "in place " << kName[form];
        ASSERT_TRUE(vectors_match(call(kInv[form], base, spec, N, os, 0, true), call(kInv[form], s, spec, N, os, 0, true), edges))
            << "inverse in place " << kName[form] << " order " << order;
      }
    }
  }
}

TEST_P(FftRealLevels, EveryLevelGivesTheSse2Bits) {
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] {
      for (int order = 0; order <= kMaxRealOrder; ++order) {
        for (int flag : {1, 2, 4, 8}) {
          check_real_level(level(), order, flag, {0, 4, 8});
          if (HasFatalFailure()) return;
        }
      }
    });
    if (HasFatalFailure()) return;
  }
  // Complex cores of the large path: 11 (halving), 13 (5 x 8), 16 (8 x 8), 19 (10 x 9).
  for (int order : {12, 14, 17, 20}) {
    check_real_level(level(), order, order % 3 == 2 ? 4 : 1, {0, 4});
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_LEVELS(FftRealLevels);

// Order 4, the smallest through the recombination: unnormalised round trip gives 16 x.
TEST(FftReal, Order4RoundTrip) {
  const RSpec s(4, 8);
  std::vector<Olk32f> x(16);
  for (int i = 0; i < 16; ++i) x[i] = static_cast<Olk32f>(i % 5) - 2.0f;
  const auto y = call(kInv[0], s, call(kFwd[0], s, x, 16), 16);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(y[i], 16 * x[i], 1e-5) << i;
}

}  // namespace
}  // namespace olks::test

namespace olks::test {
namespace {

// Orders from 12 (complex core of order 11 and up): against a double-precision FFT.
std::vector<long double> ref_perm_fft(const std::vector<Olk32f>& x) {
  std::vector<Olk32fc> c(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) c[i] = {x[i], 0};
  return perm_of(ref_fft(c, -1));
}

TEST(FftReal, LargeOrders) {
  // 12, 13: halving core; 14 = core 13 (5 x 8); 17, 20: four-step cores 8 x 8, 10 x 9.
  for (int order : {12, 13, 14, 17, 20}) {
    const auto x = random_real(std::size_t{1} << order, 70 + order);
    const auto want = ref_perm_fft(x);
    for (int flag : {1, 2, 4, 8}) check_order_flag(order, flag, x, want);
  }
  for (int order : {12, 13, 14}) check_places(order);
}

// Orders 22 to 24: cores 21 (10 x 11, halving rows), 22 and 23 (8 x 15, depth 1).
TEST(HeavyFftReal, LargeOrders) {
  for (int order : {22, 23, 24}) {
    const auto x = random_real(std::size_t{1} << order, 70 + order);
    const auto want = ref_perm_fft(x);
    for (int flag : {2, 4}) check_order_flag(order, flag, x, want);
  }
}

}  // namespace
}  // namespace olks::test
