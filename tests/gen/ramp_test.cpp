// Ramps and quadratic-phase signals through the public header: the documented examples, rounding and
// saturation by type, the single-precision path choice by position at every offset, the four-wide sine
// against the double sine, and a single-precision ramp past 2^25 elements.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/detail/fpenv.hpp"
#include "gen/ramp_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

template <class D, class Fn>
std::vector<D> call_ramp(Fn fn, int n, float offset, float slope) {
  std::vector<D> d(n);
  EXPECT_EQ(fn(d.data(), n, offset, slope), 0);
  return d;
}

TEST(Ramp, Examples) {
  EXPECT_EQ(call_ramp<Olk8s>(olksVectorRamp_8s, 6, 0, 0.5f), (std::vector<Olk8s>{0, 1, 1, 2, 2, 3}));
  EXPECT_EQ(call_ramp<Olk8s>(olksVectorRamp_8s, 4, 0, -0.5f), (std::vector<Olk8s>{0, -1, -1, -2}));
  EXPECT_EQ(call_ramp<Olk8u>(olksVectorRamp_8u, 6, -3.2f, 1), (std::vector<Olk8u>{0, 0, 0, 0, 1, 2}));
  EXPECT_EQ(call_ramp<Olk8u>(olksVectorRamp_8u, 4, 250, 3), (std::vector<Olk8u>{250, 253, 255, 255}));
  EXPECT_EQ(call_ramp<Olk16s>(olksVectorRamp_16s, 3, 32000, 1000), (std::vector<Olk16s>{32000, 32767, 32767}));
  EXPECT_EQ(call_ramp<Olk64f>(olksVectorRamp_64f, 1, 0.1f, 1)[0], 0.10000000149011612);
  EXPECT_EQ(call_ramp<Olk16u>(olksVectorRamp_16u, 3, 65534.2f, 1), (std::vector<Olk16u>{65534, 65535, 65535}));
  EXPECT_EQ(call_ramp<Olk16s>(olksVectorRamp_16s, 3, -32767.0f, -1), (std::vector<Olk16s>{-32767, -32768, -32768}));
  EXPECT_EQ(call_ramp<Olk32s>(olksVectorRamp_32s, 3, -2.5f, 1), (std::vector<Olk32s>{-3, -2, -1}));  // -2.5 -> -3, -1.5 -> -2
  EXPECT_EQ(call_ramp<Olk32u>(olksVectorRamp_32u, 2, 4294967040.0f, 1e10f), (std::vector<Olk32u>{4294967040u, 4294967295u}));
  EXPECT_EQ(call_ramp<Olk32s>(olksVectorRamp_32s, 2, 2147483520.0f, 1e10f), (std::vector<Olk32s>{2147483520, 2147483647}));
  // NaN: unsigned types 0, signed types the minimum.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(call_ramp<Olk8u>(olksVectorRamp_8u, 1, nan, 1)[0], 0);
  EXPECT_EQ(call_ramp<Olk8s>(olksVectorRamp_8s, 1, nan, 1)[0], -128);
  EXPECT_EQ(call_ramp<Olk32s>(olksVectorRamp_32s, 1, nan, 1)[0], std::numeric_limits<Olk32s>::min());
  // Checks.
  Olk16s d[2] = {5, 5};
  EXPECT_EQ(olksVectorRamp_16s(nullptr, 0, 0, 1), -8);
  EXPECT_EQ(olksVectorRamp_16s(d, 0, 0, 1), -6);
  EXPECT_EQ(olksVectorRamp_64f(nullptr, 3, 0, 1), -8);
  EXPECT_EQ(d[0], 5);
}

// Single precision at every index and offset: float(n)*slope + offset, the product and the sum rounded.
TEST(Ramp, FloatFormsAtEveryOffset) {
  struct { float offset, slope; } rows[] = {{0.1f, 0.3f}, {-7.0f, 1e-3f}, {1e6f, -3.7f}};
  for (const auto& r : rows) {
    for (std::size_t n : standard_lengths()) {
      for (std::size_t off : element_offsets<float>()) {
        Guarded<float> f(n, off);
        Guarded<double> g(n, off * 2);
        ASSERT_EQ(olksVectorRamp_32f(f.data(), static_cast<int>(n), r.offset, r.slope), n ? 0 : -6);
        ASSERT_EQ(olksVectorRamp_64f(g.data(), static_cast<int>(n), r.offset, r.slope), n ? 0 : -6);
        for (std::size_t i = 0; i < n; ++i) {
          const float v = detail::opaque(static_cast<float>(i) * r.slope) + r.offset;
          ASSERT_EQ(f.get(i), v) << n << " +" << off << " " << i;
          ASSERT_EQ(g.get(i), static_cast<double>(v)) << n << " +" << off << " " << i;
        }
        ASSERT_TRUE(f.intact() && g.intact());
      }
    }
  }
  for (std::size_t n : standard_lengths()) {
    for (std::size_t off : element_offsets<float>()) {
      Guarded<float> s(n, off), v(n, off);
      olks::gen::ramp_run<Path::Scalar>(s.data(), n, 3.5f, -0.25f);
      olks::gen::ramp_run<Path::Simd>(v.data(), n, 3.5f, -0.25f);
      ASSERT_TRUE(vectors_match(s.vec(), v.vec()));
    }
  }
}

// float(n) is n converted to single precision at every index, also past 2^24 (where adding 4.0 to
// a running index would drift). 2^25 + 9 elements: 128 MiB.
TEST(Ramp, FloatRampPast2to25) {
  const int n = (1 << 25) + 9;
  std::vector<float> d(n);
  ASSERT_EQ(olksVectorRamp_32f(d.data(), n, 0.0f, 1.0f), 0);
  for (int i : {0, 16777215, 16777216, 16777217, 16777219, 33554431, 33554432, 33554433, n - 1})
    EXPECT_EQ(d[i], static_cast<float>(i)) << i;
  for (int i = (1 << 25) - 64; i < n; ++i) ASSERT_EQ(d[i], static_cast<float>(i)) << i;
}

TEST(Jaehne, Examples) {
  Olk16s s[4];
  ASSERT_EQ(olksVectorJaehne_16s(s, 4, 1000), 0);
  EXPECT_EQ(std::vector<Olk16s>(s, s + 4), (std::vector<Olk16s>{0, 383, 1000, -383}));
  Olk8s e[3] = {9, 9, 9};
  EXPECT_EQ(olksVectorJaehne_8s(e, 3, -1), -38);
  EXPECT_EQ(e[0], 9);
  EXPECT_EQ(olksVectorJaehne_8s(nullptr, 3, -1), -8);
  EXPECT_EQ(olksVectorJaehne_8s(e, 0, -1), -6);
  EXPECT_EQ(olksVectorJaehne_64f(nullptr, 0, -1.0), -8);
  float f[5];
  EXPECT_EQ(olksVectorJaehne_32f(f, 5, -0.0f), 0);
  EXPECT_EQ(olksVectorJaehne_32f(f, 5, -1e-30f), -38);
  EXPECT_EQ(olksVectorJaehne_32f(f, 5, std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(olksVectorJaehne_64f(reinterpret_cast<double*>(f), 2, -1.0), -38);
  // len 1 gives 0 for every type.
  Olk32s i1 = 7;
  double d1 = 7;
  float f1 = 7;
  EXPECT_EQ(olksVectorJaehne_32s(&i1, 1, 5), 0);
  EXPECT_EQ(olksVectorJaehne_64f(&d1, 1, 5), 0);
  EXPECT_EQ(olksVectorJaehne_32f(&f1, 1, 5), 0);
  EXPECT_EQ(i1, 0);
  EXPECT_EQ(d1, 0);
  EXPECT_EQ(f1, 0);
}

TEST(Jaehne, SignedAndDoubleForms) {
  for (int n : {2, 3, 10, 1001}) {
    std::vector<double> d(n);
    std::vector<Olk32s> w(n);
    std::vector<Olk8s> b(n);
    ASSERT_EQ(olksVectorJaehne_64f(d.data(), n, 3.5), 0);
    ASSERT_EQ(olksVectorJaehne_32s(w.data(), n, 2147483647), 0);
    ASSERT_EQ(olksVectorJaehne_8s(b.data(), n, 127), 0);
    const double k = 1.5707963267948966 / n;
    for (int i = 0; i < n; ++i) {
      const double s = std::sin(static_cast<double>(i) * (static_cast<double>(i) * k));
      EXPECT_EQ(d[i], s * 3.5);
      const double y = s * 2147483647.0, z = s * 127.0;
      EXPECT_EQ(w[i], static_cast<Olk32s>(std::trunc(y >= 0 ? y + 0.5 : y - 0.5)));
      EXPECT_EQ(b[i], static_cast<Olk8s>(std::trunc(z >= 0 ? z + 0.5 : z - 0.5)));
    }
  }
}

// Position decides the path: from a 4-byte aligned address, the elements before the first 16-byte
// boundary and after the last whole group take the double formula, groups of four the four-wide sine;
// any other address (or fewer than four elements after the boundary) the double formula throughout.
TEST(Jaehne, FloatPathsByPosition) {
  for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 16, 19, 64, 257, 4099}) {
    for (std::size_t off = 0; off < 16; ++off) {
      Guarded<Olk32f> d(n, off);
      const float magn = 1234.5f;
      ASSERT_EQ(olksVectorJaehne_32f(d.data(), n, magn), 0);
      ASSERT_TRUE(d.intact());
      const std::int64_t head = off % 4 ? n : static_cast<std::int64_t>((16 - off) % 16 / 4);
      const bool vec = off % 4 == 0 && n - head >= 4;
      const std::int64_t vend = vec ? head + (n - head) / 4 * 4 : 0;
      const double k = 1.5707963267948966 / n;
      const auto v = d.vec();  // byte copies: the address may be unaligned
      for (int i = 0; i < n; ++i) {
        const float got = v[i];
        if (vec && i >= head && i < vend) {
          ASSERT_EQ(got, olks::gen::jaehne_lane(i, n, magn)) << n << " +" << off << " " << i;
          const float ks = static_cast<float>(k), th = static_cast<float>(i);
          const float arg = (ks * th) * th;
          ASSERT_LE(ulp_distance(olks::gen::sin_lane(arg), static_cast<float>(std::sin(static_cast<double>(arg)))), 1u) << arg;
        } else {
          ASSERT_EQ(got, static_cast<float>(std::sin((i * k) * i) * magn)) << n << " +" << off << " " << i;
        }
      }
    }
  }
}

// The four-wide sine equals its one-lane twin, and stays within one unit of the double sine rounded to
// single precision for arguments up to 2^32.
TEST(Jaehne, FourWideSine) {
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> ex(-10, 32);
  for (int t = 0; t < 200000; ++t) {
    alignas(16) float x[4], y[4];
    for (auto& v : x) v = static_cast<float>(std::exp2(ex(g)));
    _mm_store_ps(y, olks::gen::sin_4lanes(_mm_load_ps(x)));
    for (int k = 0; k < 4; ++k) {
      ASSERT_EQ(y[k], olks::gen::sin_lane(x[k])) << x[k];
      ASSERT_LE(ulp_distance(y[k], static_cast<float>(std::sin(static_cast<double>(x[k])))), 1u) << x[k];
    }
  }
}

}  // namespace
}  // namespace olks::test

namespace olks::test {
namespace {

// Unsigned forms: the double signal rescaled by its extrema to span 0 .. magn.
TEST(Jaehne, UnsignedForms) {
  Olk8u b[2];
  ASSERT_EQ(olksVectorJaehne_8u(b, 2, 255), 0);
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[1], 255);
  for (int n : {2, 3, 7, 100, 1001}) {
    std::vector<Olk8u> z8(n, 9);
    std::vector<Olk16u> z16(n, 9), w16(n);
    std::vector<Olk32u> w32(n);
    ASSERT_EQ(olksVectorJaehne_8u(z8.data(), n, 0), 0);
    ASSERT_EQ(olksVectorJaehne_16u(z16.data(), n, 0), 0);
    for (int i = 0; i < n; ++i) EXPECT_EQ(z8[i] + z16[i], 0);
    ASSERT_EQ(olksVectorJaehne_16u(w16.data(), n, 60000), 0);
    ASSERT_EQ(olksVectorJaehne_32u(w32.data(), n, 4000000000u), 0);  // magn read unsigned, past 2^31
    const double k = 1.5707963267948966 / n;
    std::vector<double> s(n);
    for (int i = 0; i < n; ++i) s[i] = std::sin(static_cast<double>(i) * (static_cast<double>(i) * k));
    for (double m : {60000.0, 4000000000.0}) {
      double hi = -2, lo = 2;
      std::vector<double> v(n);
      for (int i = 0; i < n; ++i) {
        v[i] = s[i] * m;
        hi = std::max(hi, v[i]);
        lo = std::min(lo, v[i]);
      }
      for (int i = 0; i < n; ++i) {
        const double want = std::trunc((v[i] - lo) * (m / (hi - lo)) + 0.5);
        if (m == 60000.0) EXPECT_EQ(w16[i], want) << n << " " << i;
        else EXPECT_EQ(w32[i], want) << n << " " << i;
      }
    }
    EXPECT_EQ(*std::max_element(w16.begin(), w16.end()), 60000);
    EXPECT_EQ(*std::min_element(w16.begin(), w16.end()), 0);
  }
  // len 1: 0, without a work buffer; checks as for every form (no magnitude check for unsigned types).
  Olk32u one = 7;
  EXPECT_EQ(olksVectorJaehne_32u(&one, 1, 5), 0);
  EXPECT_EQ(one, 0u);
  EXPECT_EQ(olksVectorJaehne_16u(nullptr, 1, 5), -8);
  EXPECT_EQ(olksVectorJaehne_8u(b, 0, 5), -6);
  EXPECT_EQ(olksVectorJaehne_32u(&one, 1, 0xFFFFFFFFu), 0);
}

// A refused work buffer: -9, nothing written.
TEST(Jaehne, UnsignedWithoutBuffer) {
  Olk16u d[5] = {1, 2, 3, 4, 5};
  bool released = false;
  const OlkStatus st = olks::gen::jaehne_unsigned(d, 5, Olk16u{100}, [](int) -> double* { return nullptr; },
                                                  [&](double*) { released = true; });
  EXPECT_EQ(st, -9);
  EXPECT_FALSE(released);
  EXPECT_EQ(d[0] + d[4], 6);
}

}  // namespace
}  // namespace olks::test
