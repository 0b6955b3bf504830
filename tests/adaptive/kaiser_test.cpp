// Kaiser windows through the public header: check order and the size limits, length 1, alpha 0, negative
// and NaN alpha, the branch of the fast evaluator at its split, the 16-bit rounding, in place against out
// of place, symmetry, and the weights against a long-double power series of I0 within the stated error of
// each evaluator.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "adaptive/kaiser_kernels.hpp"
#include "fir/odd_address.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

// One entry point: call(s, d, n, alpha) with alpha the Olk32f value (Q15 forms: alpha * 32768 as integer).
struct Entry {
  const char* name;
  const char* type;
  bool in_place, q15;
  OlkStatus (*call)(const void* s, void* d, int n, double a);
};

#define KAISER_F(T, TY) \
  {"olksWinKaiser_" #T "_I", #T, true, false, [](const void*, void* d, int n, double a) { return olksWinKaiser_##T##_I(static_cast<TY*>(d), n, static_cast<Olk32f>(a)); }}, \
  {"olksWinKaiser_" #T, #T, false, false, [](const void* s, void* d, int n, double a) { return olksWinKaiser_##T(static_cast<const TY*>(s), static_cast<TY*>(d), n, static_cast<Olk32f>(a)); }}
#define KAISER_Q(T, TY) \
  {"olksWinKaiserQ15_" #T "_I", #T, true, true, [](const void*, void* d, int n, double a) { return olksWinKaiserQ15_##T##_I(static_cast<TY*>(d), n, static_cast<int>(a * 32768.0)); }}, \
  {"olksWinKaiserQ15_" #T, #T, false, true, [](const void* s, void* d, int n, double a) { return olksWinKaiserQ15_##T(static_cast<const TY*>(s), static_cast<TY*>(d), n, static_cast<int>(a * 32768.0)); }}

const Entry kEntries[] = {
    KAISER_F(16s, Olk16s), KAISER_F(16sc, Olk16sc), KAISER_F(32f, Olk32f), KAISER_F(32fc, Olk32fc),
    KAISER_F(64f, Olk64f), KAISER_F(64fc, Olk64fc), KAISER_Q(16s, Olk16s), KAISER_Q(16sc, Olk16sc),
};

std::size_t elem_bytes(const std::string& t) {
  if (t == "16s") return 2;
  if (t == "16sc" || t == "32f") return 4;
  if (t == "32fc" || t == "64f") return 8;
  return 16;
}
int parts(const std::string& t) { return t.back() == 'c' ? 2 : 1; }
bool is16(const std::string& t) { return t[0] == '1'; }

// A vector of n elements of the entry's type as raw parts in double, and back.
struct Vec {
  std::string type;
  std::vector<unsigned char> bytes;
  Vec(const std::string& t, std::int64_t n) : type(t), bytes(static_cast<std::size_t>(n) * elem_bytes(t)) {}
  std::int64_t nparts() const { return static_cast<std::int64_t>(bytes.size() / elem_bytes(type)) * parts(type); }
  double get(std::int64_t i) const {
    if (is16(type)) { Olk16s v; std::memcpy(&v, bytes.data() + 2 * i, 2); return v; }
    if (type.substr(0, 2) == "32") { float v; std::memcpy(&v, bytes.data() + 4 * i, 4); return v; }
    double v; std::memcpy(&v, bytes.data() + 8 * i, 8); return v;
  }
  void set(std::int64_t i, double x) {
    if (is16(type)) { const auto v = static_cast<Olk16s>(x); std::memcpy(bytes.data() + 2 * i, &v, 2); }
    else if (type.substr(0, 2) == "32") { const auto v = static_cast<float>(x); std::memcpy(bytes.data() + 4 * i, &v, 4); }
    else std::memcpy(bytes.data() + 8 * i, &x, 8);
  }
};

Vec random_vec(const std::string& t, std::int64_t n, unsigned seed) {
  Vec v(t, n);
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> d(-30000, 30000);
  for (std::int64_t i = 0; i < v.nparts(); ++i) v.set(i, is16(t) ? d(rng) : d(rng) / 7.0);
  return v;
}

// Runs the entry on a copy of x: in place on the copy, or out of place into a fresh destination.
OlkStatus run(const Entry& e, const Vec& x, Vec& out, int n, double a) {
  out = x;
  if (e.in_place) return e.call(nullptr, out.bytes.data(), n, a);
  Vec src = x;
  std::fill(out.bytes.begin(), out.bytes.end(), 0x5A);
  return e.call(src.bytes.data(), out.bytes.data(), n, a);
}

TEST(Kaiser, AnyAddressGivesTheAlignedBytes) {
  for (const Entry& e : kEntries) {
    for (int n : {1, 2, 9, 40}) {
      const Vec x = random_vec(e.type, n, 31u + static_cast<unsigned>(n));
      const auto run = [&](const odd::Offsets& o) {
        odd::At<unsigned char> src(x.bytes.size(), o(0), x.bytes), dst(x.bytes.size(), o(1), x.bytes);
        odd::Record r;
        r.status("status", e.call(e.in_place ? nullptr : static_cast<const void*>(src.get()), dst.get(), n, 0.25));
        r.bytes("destination", dst);
        return r;
      };
      odd::expect_any_address(run, e.in_place ? 0 : 2, std::string(e.name) + " n=" + std::to_string(n));
    }
  }
}

TEST(Kaiser, CheckOrderAndNothingWritten) {
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(e.name);
    Vec x = random_vec(e.type, 8, 1), before = x;
    unsigned char other[256];
    // Null pointers come before the length and the limit; the length before the limit.
    if (e.in_place) {
      EXPECT_EQ(e.call(nullptr, nullptr, 0, 1e9), olkStatusNullPointer);
    } else {
      EXPECT_EQ(e.call(nullptr, x.bytes.data(), 0, 1e9), olkStatusNullPointer);
      EXPECT_EQ(e.call(other, nullptr, 0, 1e9), olkStatusNullPointer);
    }
    void* src = e.in_place ? nullptr : static_cast<void*>(other);
    EXPECT_EQ(e.call(src, x.bytes.data(), 0, 1e9), olkStatusBadDataSize);
    EXPECT_EQ(e.call(src, x.bytes.data(), -3, 0.5), olkStatusBadDataSize);
    EXPECT_EQ(e.call(src, x.bytes.data(), 8, 1e5), olkStatusKaiserWindowTooHuge);
    EXPECT_EQ(x.bytes, before.bytes);
  }
}

TEST(Kaiser, SizeLimits) {
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(e.name);
    const bool single = std::string(e.type).substr(0, 2) == "32";
    Vec x = random_vec(e.type, 700, 2), out = x;
    // B = |alpha| (N - 1) / 2 with N - 1 exact: 38 for 32f and 32fc, 308 for the others.
    if (single) {
      EXPECT_EQ(run(e, x, out, 77, 1.0), olkStatusNoError);
      EXPECT_EQ(run(e, x, out, 77, -1.0), olkStatusNoError);
      EXPECT_EQ(run(e, x, out, 77, 1.0001), olkStatusKaiserWindowTooHuge);
      EXPECT_EQ(run(e, x, out, 78, 1.0), olkStatusKaiserWindowTooHuge);
    } else {
      if (!e.q15) { EXPECT_EQ(run(e, x, out, 77, 1.0001), olkStatusNoError); }
      EXPECT_EQ(run(e, x, out, 617, 1.0), olkStatusNoError);
      EXPECT_EQ(run(e, x, out, 617, -1.0), olkStatusNoError);
      EXPECT_EQ(run(e, x, out, 618, 1.0), olkStatusKaiserWindowTooHuge);
      if (!e.q15) { EXPECT_EQ(run(e, x, out, 617, 1.0001), olkStatusKaiserWindowTooHuge); }
    }
    EXPECT_EQ(run(e, x, out, 700, e.q15 ? 0.0 : std::numeric_limits<double>::quiet_NaN()), olkStatusNoError);
  }
}

TEST(Kaiser, LengthOneAndAlphaZeroKeepEverything) {
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(e.name);
    for (int n : {1, 2, 7, 64}) {
      const Vec x = random_vec(e.type, n, 3);
      Vec out = x;
      ASSERT_EQ(run(e, x, out, n, 0.0), olkStatusNoError);
      EXPECT_EQ(out.bytes, x.bytes) << n;
    }
    const Vec x = random_vec(e.type, 1, 4);
    Vec out = x;
    ASSERT_EQ(run(e, x, out, 1, std::string(e.type).substr(0, 2) == "32" ? 30.0 : 300.0), olkStatusNoError);
    EXPECT_EQ(out.bytes, x.bytes);
  }
}

TEST(Kaiser, NegativeAlphaInPlaceOutOfPlaceAndSymmetry) {
  for (std::size_t k = 0; k < std::size(kEntries); k += 2) {
    const Entry& ip = kEntries[k];
    const Entry& op = kEntries[k + 1];
    SCOPED_TRACE(op.name);
    for (int n : {2, 3, 10, 11, 129}) {
      const double a = 0.25;
      Vec x(op.type, n);
      for (std::int64_t i = 0; i < x.nparts(); ++i) x.set(i, is16(op.type) ? 20000 : 1.0);  // equal values
      Vec a1 = x, a2 = x, a3 = x;
      ASSERT_EQ(run(op, x, a1, n, a), olkStatusNoError);
      ASSERT_EQ(run(op, x, a2, n, -a), olkStatusNoError);
      ASSERT_EQ(run(ip, x, a3, n, a), olkStatusNoError);
      EXPECT_EQ(a1.bytes, a2.bytes);
      EXPECT_EQ(a1.bytes, a3.bytes);
      const int pp = parts(op.type);
      for (std::int64_t i = 0; i < n; ++i)
        for (int p = 0; p < pp; ++p) EXPECT_EQ(a1.get(i * pp + p), a1.get((n - 1 - i) * pp)) << n << " " << i;
      if (n & 1) { EXPECT_EQ(a1.get(n / 2 * pp), x.get(n / 2 * pp)); }
      const Vec r = random_vec(op.type, n, 5);
      ASSERT_EQ(run(op, r, a1, n, a), olkStatusNoError);
      ASSERT_EQ(run(ip, r, a3, n, a), olkStatusNoError);
      EXPECT_EQ(a1.bytes, a3.bytes);
    }
  }
}

TEST(Kaiser, NaNAlpha) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Entry& e : kEntries) {
    if (e.q15) continue;
    SCOPED_TRACE(e.name);
    const Vec x = random_vec(e.type, 9, 6);
    Vec out = x;
    ASSERT_EQ(run(e, x, out, 9, nan), olkStatusNoError);
    const int pp = parts(e.type);
    for (std::int64_t i = 0; i < 9 * pp; ++i) {
      if (i / pp == 4) EXPECT_EQ(out.get(i), x.get(i));  // the centre is kept
      else if (is16(e.type)) EXPECT_EQ(out.get(i), -32768.0);
      else EXPECT_TRUE(std::isnan(out.get(i)));
    }
  }
}

// Long-double power series of I0.
long double i0_series(long double x) {
  long double term = 1, sum = 1;
  const long double q = x * x / 4;
  for (int k = 1; k < 2000 && term > sum * 1e-22L; ++k) {
    term *= q / (static_cast<long double>(k) * k);
    sum += term;
  }
  return sum;
}

// Weights of 64f and 32f windows against the series: the fast evaluator within 5e-7, the accurate one
// within 1e-7 while every argument is below 4 and within 1e-5 from 4 on (its large branch keeps the
// published u^3 coefficient 0.00026; measured error about 4e-6). 32f adds one single rounding.
TEST(Kaiser, WeightsAgainstSeries) {
  struct Case { int n; float a; };
  const Case cases[] = {{9, 0.5f}, {51, 0.1f}, {51, 0.14f}, {51, 0.159f}, {101, 0.2f}, {77, 1.0f}, {21, 0.5f}, {8, 1.0f}, {601, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.a));
    std::vector<double> x(c.n, 1.0);
    std::vector<float> y(c.n, 1.0f);
    ASSERT_EQ(olksWinKaiser_64f_I(x.data(), c.n, c.a), olkStatusNoError);
    const bool single_ok = olksWinKaiser_32f_I(y.data(), c.n, c.a) == olkStatusNoError;
    const long double beta = static_cast<long double>(c.a) * (c.n - 1) * 0.5L;
    const long double norm = i0_series(beta);
    for (int i = 0; i < c.n; ++i) {
      const long double w = i0_series(c.a * std::sqrt(static_cast<long double>(i) * (c.n - 1 - i))) / norm;
      const double tol64 = beta < 4 ? 1e-7 : 1e-5;
      EXPECT_NEAR(static_cast<double>(x[i] / w - 1), 0.0, tol64) << i;
      if (single_ok) { EXPECT_NEAR(static_cast<double>(y[i] / w - 1), 0.0, 5e-7 + 6e-8) << i; }
    }
  }
  // numpy.kaiser(9, 4.0), where the normaliser comes from the accurate large branch.
  const double np9[] = {0.08848052607644988, 0.32578322565834295, 0.6334317797559348, 0.8964041808188364, 1.0};
  std::vector<double> x(9, 1.0);
  ASSERT_EQ(olksWinKaiser_64f_I(x.data(), 9, 1.0f), olkStatusNoError);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(x[i] / np9[i] - 1, 0.0, 1e-5) << i;
  // numpy.kaiser(8, 2.0): every argument on the polynomial branches.
  const double np8[] = {0.4386762798370488, 0.6813242630163212, 0.8768399053044084, 0.9858225062008237};
  std::vector<double> d(8, 1.0);
  std::vector<float> f(8, 1.0f);
  ASSERT_EQ(olksWinKaiser_64f_I(d.data(), 8, 4.0f / 7.0f), olkStatusNoError);
  ASSERT_EQ(olksWinKaiser_32f_I(f.data(), 8, 4.0f / 7.0f), olkStatusNoError);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(d[i] / np8[i] - 1, 0.0, 1e-7) << i;
    EXPECT_NEAR(f[i] / np8[i] - 1, 0.0, 5e-7 + 6e-8) << i;
  }
}

// With an alpha that single precision holds exactly, the Q15 forms give the bits of the plain 16-bit forms.
TEST(Kaiser, Q15MatchesSingleAlpha) {
  for (int n : {2, 9, 64, 301}) {
    for (int q : {13107, -4096, 65536, 1}) {
      std::vector<Olk16s> a(n), b(n);
      std::vector<Olk16sc> c(n), e(n);
      for (int i = 0; i < n; ++i) {
        a[i] = b[i] = static_cast<Olk16s>((i * 7919) % 65536 - 32768);
        c[i] = e[i] = Olk16sc{a[i], static_cast<Olk16s>(-a[i] / 3)};
      }
      ASSERT_EQ(olksWinKaiserQ15_16s_I(a.data(), n, q), olkStatusNoError);
      ASSERT_EQ(olksWinKaiser_16s_I(b.data(), n, static_cast<float>(q / 32768.0)), olkStatusNoError);
      ASSERT_EQ(olksWinKaiserQ15_16sc_I(c.data(), n, q), olkStatusNoError);
      ASSERT_EQ(olksWinKaiser_16sc_I(e.data(), n, static_cast<float>(q / 32768.0)), olkStatusNoError);
      EXPECT_EQ(a, b) << n << " " << q;
      EXPECT_EQ(std::memcmp(c.data(), e.data(), n * sizeof(Olk16sc)), 0) << n << " " << q;
    }
  }
}

// The normaliser of the single-precision forms: beta 3.75 takes the large branch, the float below it the
// polynomial; both agree to about seven digits (the bits are those of the two formulas).
TEST(Kaiser, FastSplit) {
  for (const auto& [alpha, bits] : {std::pair{7.5f, 0x3de0965du}, std::pair{std::nextafter(7.5f, 0.0f), 0x3de09660u}}) {
    float v[2] = {1.0f, 1.0f};
    ASSERT_EQ(olksWinKaiser_32f_I(v, 2, alpha), olkStatusNoError);
    std::uint32_t got;
    std::memcpy(&got, &v[0], 4);
    EXPECT_EQ(got, bits) << alpha;
    EXPECT_EQ(v[0], v[1]);
  }
}

TEST(Kaiser, SixteenBitRounding) {
  struct Row { double v; Olk16s want; };
  const Row rows[] = {{2.5, 3}, {-2.5, -3}, {2.4999999999999996, 2}, {-0.5, -1}, {0.5, 1}, {32767.4, 32767},
                      {32767.6, 32767}, {1e9, 32767}, {-32767.5, -32768}, {-32768.4, -32768}, {-1e9, -32768},
                      {std::numeric_limits<double>::quiet_NaN(), -32768}, {HUGE_VAL, 32767}, {-HUGE_VAL, -32768}};
  for (const Row& r : rows) EXPECT_EQ(adaptive::kaiser16(r.v), r.want) << r.v;
  // Through the entry point: 16s results lie within a half of the 32f products (both from the fast
  // evaluator; 32f adds one single rounding), and the centre is kept.
  std::vector<Olk16s> a(33, 30001);
  std::vector<float> f(33, 30001.0f);
  ASSERT_EQ(olksWinKaiserQ15_16s_I(a.data(), 33, 13107), olkStatusNoError);
  ASSERT_EQ(olksWinKaiser_32f_I(f.data(), 33, 13107 / 32768.0f), olkStatusNoError);
  for (int i = 0; i < 33; ++i) EXPECT_NEAR(a[i], f[i], 0.5 + 1e-3) << i;
  EXPECT_EQ(a[16], 30001);
}

}  // namespace
}  // namespace olks::test
