// Window-method FIR design through the public header: check order and nothing written on failure, the
// worked cases (Nyquist edges, f = 0.25 with five taps, the edge whose start phase rounds to 2 pi), all
// four shapes at odd and even lengths for every window and two values that select none, against a
// long-double closed-form model and a few reference designs, unit gains, symmetry, and the failure paths
// (work memory short, a zero measured gain) through an injected policy.
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "adaptive/firgen_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using adaptive::Band;

OlkStatus design(Band b, double f1, double f2, double* t, int n, int win, int norm) {
  switch (b) {
    case Band::Lowpass: return olksFIRGenLowpass_64f(f1, t, n, win, norm);
    case Band::Highpass: return olksFIRGenHighpass_64f(f1, t, n, win, norm);
    case Band::Bandpass: return olksFIRGenBandpass_64f(f1, f2, t, n, win, norm);
    case Band::Bandstop: return olksFIRGenBandstop_64f(f1, f2, t, n, win, norm);
  }
  return olkStatusNoError;
}
constexpr Band kBands[] = {Band::Lowpass, Band::Highpass, Band::Bandpass, Band::Bandstop};

TEST(FirGen, CheckOrderAndNothingWritten) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (Band b : kBands) {
    SCOPED_TRACE(static_cast<int>(b));
    Guarded<double> t(16);
    const std::vector<double> before = t.vec();
    EXPECT_EQ(design(b, 0.1, 0.2, nullptr, 3, 0, 1), olkStatusNullPointer);
    EXPECT_EQ(design(b, nan, nan, nullptr, 3, 0, 1), olkStatusNullPointer);
    EXPECT_EQ(design(b, 0.1, 0.2, t.data(), 4, 0, 1), olkStatusBadDataSize);
    EXPECT_EQ(design(b, 0.1, 0.2, t.data(), -7, 0, 1), olkStatusBadDataSize);
    for (double f : {0.0, -0.0, -0.1, nan, 0.5000000000000001, 1.0, HUGE_VAL}) {
      EXPECT_EQ(design(b, f, 0.3, t.data(), 16, 0, 1), olkStatusBadDataSize) << f;
      if (b == Band::Bandpass || b == Band::Bandstop) {
        EXPECT_EQ(design(b, 0.1, f, t.data(), 16, 0, 1), olkStatusBadDataSize) << f;
      }
    }
    if (b == Band::Bandpass || b == Band::Bandstop) {
      EXPECT_EQ(design(b, 0.2, 0.2, t.data(), 16, 0, 1), olkStatusBadDataSize);
      EXPECT_EQ(design(b, 0.3, 0.2, t.data(), 16, 0, 1), olkStatusBadDataSize);
    }
    EXPECT_TRUE(t.intact());
    EXPECT_EQ(std::memcmp(t.vec().data(), before.data(), 16 * sizeof(double)), 0);
    EXPECT_EQ(design(b, 0.1, 0.5, t.data(), 5, 0, 1), olkStatusNoError);
    EXPECT_EQ(design(b, 0.5, 0.5, t.data(), 5, 0, 0), b == Band::Bandpass || b == Band::Bandstop ? olkStatusBadDataSize : olkStatusNoError);
  }
}

// The long-double model: ideal response at distance t from the centre, closed-form window, and the gain
// |sum h e^(j 2 pi fref t)| at the reference frequency.
struct Model {
  Band band;
  long double fl, fh;
  int n, win;
  bool norm;

  static long double lp(long double f, long double t) {
    return t == 0 ? 2 * f : std::sin(2 * std::numbers::pi_v<long double> * f * t) / (std::numbers::pi_v<long double> * t);
  }
  long double ideal(long double t) const {
    const long double pi = std::numbers::pi_v<long double>;
    const long double unit = t == 0 ? 1 : std::sin(pi * t) / (pi * t);
    switch (band) {
      case Band::Lowpass: return lp(fl, t);
      case Band::Highpass: return (n & 1) ? unit - lp(fl, t) : -std::cos(2 * pi * fl * t) / (pi * t);
      case Band::Bandpass: return lp(fh, t) - lp(fl, t);
      case Band::Bandstop: return unit - (lp(fh, t) - lp(fl, t));
    }
    return 0;
  }
  long double window(int i) const {
    const long double pi = std::numbers::pi_v<long double>, th = 2 * pi * i / (n - 1);
    switch (win) {
      case olkWindowBartlett: { const int k = i <= (n - 1) / 2 ? i : n - 1 - i; return 2.0L * k / (n - 1); }
      case olkWindowHann: return 0.5L - 0.5L * std::cos(th);
      case olkWindowHamming: return 0.54L - 0.46L * std::cos(th);
      case olkWindowBlackmanOpt: {
        const long double c = 0.5L / std::cos(pi / (n - 1)), a = -(c * c);
        return (a + 1) / 2 - 0.5L * std::cos(th) - (a / 2) * std::cos(2 * th);
      }
      default: return 1;
    }
  }
  std::vector<long double> taps() const {
    std::vector<long double> h(n);
    const long double c0 = (n - 1) / 2.0L;
    for (int i = 0; i < n; ++i) h[i] = ideal(i - c0) * window(i);
    if (norm) {
      const long double fref = band == Band::Lowpass || band == Band::Bandstop ? 0
                               : band == Band::Highpass ? 0.5L : (fl + fh) / 2;
      std::complex<long double> g = 0;
      for (int i = 0; i < n; ++i) g += h[i] * std::polar(1.0L, 2 * std::numbers::pi_v<long double> * fref * (i - c0));
      for (auto& x : h) x /= std::abs(g);
    }
    return h;
  }
};

// Every shape at odd and even lengths (fewer than 6 taps left of the centre, one group of four, several),
// every window and two values that apply none, normalised and not. The recurrences of the tone and the
// running divisor round once per step: within 1e-13 of the model (measured below 4e-15).
TEST(FirGen, ShapesWindowsAgainstModel) {
  struct Edges { Band b; double fl, fh; };
  const Edges edges[] = {{Band::Lowpass, 0.2, 0}, {Band::Lowpass, 0.0625, 0}, {Band::Highpass, 0.3, 0},
                         {Band::Highpass, 0.11, 0}, {Band::Bandpass, 0.1, 0.3}, {Band::Bandpass, 0.05, 0.5},
                         {Band::Bandstop, 0.1, 0.3}, {Band::Bandstop, 0.2, 0.5}, {Band::Lowpass, 0.5, 0}};
  for (const Edges& e : edges) {
    for (int n : {5, 6, 7, 8, 12, 13, 14, 21, 22, 23, 64, 65, 255, 256}) {
      for (int win : {0, 1, 2, 3, 4, -1}) {
        for (int norm : {0, 1}) {
          SCOPED_TRACE("band " + std::to_string(static_cast<int>(e.b)) + " " + std::to_string(e.fl) + " " +
                       std::to_string(e.fh) + " n " + std::to_string(n) + " win " + std::to_string(win) +
                       " norm " + std::to_string(norm));
          const Model m{e.b, e.fl, e.fh, n, win, norm != 0};
          Guarded<double> t(n);
          ASSERT_EQ(design(e.b, e.fl, e.fh, t.data(), n, win, norm), olkStatusNoError);
          ASSERT_TRUE(t.intact());
          const std::vector<double> got = t.vec();
          const std::vector<long double> want = m.taps();
          for (int i = 0; i < n; ++i) EXPECT_NEAR(got[i], static_cast<double>(want[i]), 1e-13) << i;
          const bool anti = e.b == Band::Highpass && !(n & 1);
          for (int i = 0; i < n / 2; ++i) {
            EXPECT_TRUE(same_bits(got[n - 1 - i], anti ? -got[i] : got[i])) << i;
          }
        }
      }
    }
  }
}

// Unit gains of the normalised designs: the taps sum to 1 (lowpass, bandstop), the alternating sum has
// magnitude 1 (odd highpass), the response at the band centre has magnitude 1 (bandpass).
TEST(FirGen, UnitGains) {
  for (int n : {5, 9, 31, 32, 101}) {
    for (int win : {0, 1, 2, 3, -1}) {
      std::vector<double> t(n);
      double s = 0;
      ASSERT_EQ(olksFIRGenLowpass_64f(0.17, t.data(), n, win, 1), olkStatusNoError);
      for (double x : t) s += x;
      EXPECT_NEAR(s, 1.0, 1e-14) << n << " " << win;
      if (n & 1) {
        s = 0;
        ASSERT_EQ(olksFIRGenBandstop_64f(0.1, 0.2, t.data(), n, win, 1), olkStatusNoError);
        for (double x : t) s += x;
        EXPECT_NEAR(s, 1.0, 1e-14) << n << " " << win;
        s = 0;
        ASSERT_EQ(olksFIRGenHighpass_64f(0.21, t.data(), n, win, 1), olkStatusNoError);
        for (int i = 0; i < n; ++i) s += (i & 1) ? -t[i] : t[i];
        EXPECT_NEAR(std::fabs(s), 1.0, 1e-14) << n << " " << win;
      }
      ASSERT_EQ(olksFIRGenBandpass_64f(0.12, 0.31, t.data(), n, win, 1), olkStatusNoError);
      std::complex<double> g = 0;
      for (int i = 0; i < n; ++i) g += t[i] * std::polar(1.0, 2 * std::numbers::pi * 0.215 * i);
      EXPECT_NEAR(std::abs(g), 1.0, 1e-14) << n << " " << win;
    }
  }
}

// Reference designs (the left half and centre), normalised: Hamming lowpass, Bartlett highpass, Hann
// bandpass at an even length, optimal-Blackman bandstop, unweighted even lowpass, Hamming bandpass.
TEST(FirGen, ReferenceDesigns) {
  struct Ref { Band b; double fl, fh; int n, win; std::vector<double> half; };
  const Ref refs[] = {
      {Band::Lowpass, 0.2, 0, 11, 2, {-1.2413734582827932e-18, -0.012641975736843303, -0.024692257708769594, 0.06350512994603744, 0.2747977511732439, 0.3980627046526629}},
      {Band::Highpass, 0.3, 0, 9, 0, {-0.0, 0.017012694735678756, 0.051038084207036115, -0.24774406490299114, 0.436461091251303}},
      {Band::Bandpass, 0.1, 0.3, 12, 3, {-0.0, 0.0032547536374584363, -0.015410125628911234, -0.16862903960867232, -0.10178804144789495, 0.3615765627714618}},
      {Band::Bandstop, 0.1, 0.3, 11, 1, {-1.0108234494771808e-33, 2.498700798404259e-18, 0.02427730122602838, 0.1542604474555427, -0.14566380735617027, 0.9342521173491983}},
      {Band::Lowpass, 0.15, 0, 10, 4, {-0.061621817880986626, -0.013910108989894048, 0.08802603280406208, 0.2049249339765566, 0.2825809600902619}},
      {Band::Bandpass, 0.05, 0.45, 13, 2, {-0.007989489486156482, -1.9451996073381372e-18, -0.04643890763828452, 7.416651066258596e-18, -0.14257828359403382, 2.577620505035811e-17, 0.7917422691161885}},
  };
  for (const Ref& r : refs) {
    std::vector<double> t(r.n);
    ASSERT_EQ(design(r.b, r.fl, r.fh, t.data(), r.n, r.win, 1), olkStatusNoError);
    for (std::size_t i = 0; i < r.half.size(); ++i) EXPECT_NEAR(t[i], r.half[i], 1e-13) << r.n << " " << i;
  }
}

TEST(FirGen, WorkedCases) {
  const double pi = std::numbers::pi;
  // f = 0.25, five taps, unweighted: 0, 1/pi, 0.5, 1/pi, 0.
  std::vector<double> t(5);
  ASSERT_EQ(olksFIRGenLowpass_64f(0.25, t.data(), 5, 4, 0), olkStatusNoError);
  EXPECT_NEAR(t[0], 0.0, 1e-16);
  EXPECT_NEAR(t[1], 1 / pi, 1e-16);
  EXPECT_EQ(t[2], 0.5);
  EXPECT_EQ(t[3], t[1]);
  EXPECT_EQ(t[4], t[0]);
  // The Nyquist edge: odd, centre 1 and the rest zero within rounding; even, (-1)^(k+1) / (pi (k - 1/2)).
  for (int n : {5, 13, 65}) {
    std::vector<double> a(n);
    ASSERT_EQ(olksFIRGenLowpass_64f(0.5, a.data(), n, -1, 0), olkStatusNoError);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(a[i], i == n / 2 ? 1.0 : 0.0, i == n / 2 ? 0.0 : 1e-15) << n << " " << i;
  }
  for (int n : {6, 14, 64}) {
    std::vector<double> a(n);
    ASSERT_EQ(olksFIRGenLowpass_64f(0.5, a.data(), n, 4, 0), olkStatusNoError);
    for (int k = 1; k <= n / 2; ++k) {
      const double want = ((k & 1) ? 1.0 : -1.0) / (pi * (k - 0.5));
      EXPECT_NEAR(a[n / 2 - k], want, 1e-15) << n << " " << k;
      EXPECT_EQ(a[n / 2 - 1 + k], a[n / 2 - k]);
    }
  }
  // The double below 0.25: its start phase 2 pi (0.75 + f) rounds to 2 pi; taps within rounding of 0.25's.
  const double f = 0.24999999999999997;
  ASSERT_EQ(adaptive::kTwoPi * (0.75 + f), adaptive::kTwoPi);
  for (int n : {5, 7, 15, 65}) {
    for (int win : {-1, 2}) {
      std::vector<double> a(n), b(n);
      ASSERT_EQ(olksFIRGenLowpass_64f(f, a.data(), n, win, 0), olkStatusNoError);
      ASSERT_EQ(olksFIRGenLowpass_64f(0.25, b.data(), n, win, 0), olkStatusNoError);
      for (int i = 0; i < n; ++i) EXPECT_NEAR(a[i], b[i], 1e-15) << n << " " << i;
    }
  }
  // Highpass at 0.5 is accepted: the odd ideal response is then zero within rounding.
  std::vector<double> h(9);
  ASSERT_EQ(olksFIRGenHighpass_64f(0.5, h.data(), 9, -1, 0), olkStatusNoError);
  for (double x : h) EXPECT_NEAR(x, 0.0, 1e-15);
}

// The unweighted, unnormalised taps to the bit: the double tone from the start phase of the table, each
// divided by its divisor: groups of four d, d + pi, d + 2 pi, d + 3 pi (then d + 4 pi) at k = 1 and while
// the group starts at most at h - 5, single steps of pi after that.
TEST(FirGen, DivisorsToTheBit) {
  const double pi = 3.141592653589793, two = 6.283185307179586, three = 9.42477796076938, four = 12.566370614359172;
  for (int n : {5, 11, 12, 13, 20, 21, 22, 23, 31, 64, 65}) {
    for (bool high : {false, true}) {
      const double f = high ? 0.13 : 0.2;
      const bool odd = n & 1;
      const int h = n / 2;
      double phase = high ? (odd ? two * (f + 0.25) : pi * f) : (odd ? two * (0.75 + f) : pi * (1.5 + f));
      std::vector<double> b(h + 1), want(n), got(n);
      ASSERT_EQ(olksTone_Direct_64f(b.data(), h + 1, 1.0, f, &phase, olkHintAccurate), olkStatusNoError);
      std::vector<double> div(h + 1);
      double d = odd ? pi : pi / 2;
      int k = 1;
      if (h >= 6) {
        for (bool first = true; first || k <= h - 5; first = false) {
          div[k] = d; div[k + 1] = d + pi; div[k + 2] = d + two; div[k + 3] = d + three;
          d += four;
          k += 4;
        }
      }
      for (; k <= h; ++k, d += pi) div[k] = d;
      for (k = 1; k <= h; ++k) {
        want[h - k] = b[k - 1] / div[k];
        want[n - 1 - (h - k)] = (high && !odd) ? -want[h - k] : want[h - k];
      }
      if (odd) want[h] = high ? 1.0 - (f + f) : f + f;
      ASSERT_EQ(high ? olksFIRGenHighpass_64f(f, got.data(), n, -1, 0) : olksFIRGenLowpass_64f(f, got.data(), n, -1, 0),
                olkStatusNoError);
      for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(got[i], want[i])) << n << " " << high << " " << i;
    }
  }
}

// Policies that fail a chosen allocation and count releases, and one whose window zeroes the taps so that
// the measured gain is 0.
struct Counting : adaptive::FirSteps {
  static inline int fail_at = -1, takes = 0, releases = 0;
  static void reset(int f) { fail_at = f; takes = releases = 0; }
  static void* take_64f(int n) noexcept { return takes++ == fail_at ? nullptr : adaptive::LibAlloc::take_64f(n); }
  static void release(void* p) noexcept { ++releases; adaptive::LibAlloc::release(p); }
};
struct ZeroGain : Counting {
  static void window(OlkWindowType, double* t, int n) noexcept { for (int i = 0; i < n; ++i) t[i] = 0.0; }
};
struct TinyGain : Counting {  // a gain whose reciprocal overflows
  static void window(OlkWindowType, double* t, int n) noexcept { for (int i = 0; i < n; ++i) t[i] *= 0x1p-1040; }
};

TEST(FirGen, WorkMemoryShort) {
  for (Band b : kBands) {
    const bool two = b == Band::Bandpass || b == Band::Bandstop;
    for (int fail = 0; fail < (two ? 2 : 1); ++fail) {
      Guarded<double> t(21);
      const std::vector<double> before = t.vec();
      Counting::reset(fail);
      EXPECT_EQ(adaptive::fir_design<Counting>(b, 0.1, 0.3, t.data(), 21, 2, 1), olkStatusNullPointer);
      EXPECT_EQ(Counting::releases, fail);  // the first vector is released when the second is short
      EXPECT_TRUE(t.intact());
      EXPECT_EQ(std::memcmp(t.vec().data(), before.data(), 21 * sizeof(double)), 0);
    }
    Counting::reset(-1);
    std::vector<double> t(21), u(21);
    ASSERT_EQ(adaptive::fir_design<Counting>(b, 0.1, 0.3, t.data(), 21, 2, 1), olkStatusNoError);
    EXPECT_EQ(Counting::takes, two ? 2 : 1);
    EXPECT_EQ(Counting::releases, Counting::takes);
    ASSERT_EQ(design(b, 0.1, 0.3, u.data(), 21, 2, 1), olkStatusNoError);
    EXPECT_EQ(t, u);
  }
}

// A measured gain of 0 (or one whose reciprocal overflows): -10, the taps unscaled (finite) and mirrored, the work vectors released.
TEST(FirGen, ZeroGainIsDivideByZero) {
  for (Band b : kBands) {
    for (int n : {20, 21}) {
      ZeroGain::reset(-1);
      std::vector<double> t(n, 7.0);
      EXPECT_EQ(adaptive::fir_design<ZeroGain>(b, 0.1, 0.3, t.data(), n, 2, 1), olkStatusDivideByZero);
      for (double x : t) EXPECT_EQ(x, 0.0);
      EXPECT_EQ(ZeroGain::releases, ZeroGain::takes);
      // Without normalisation the same design is not an error.
      EXPECT_EQ(adaptive::fir_design<ZeroGain>(b, 0.1, 0.3, t.data(), n, 2, 0), olkStatusNoError);
      std::vector<double> u(n), v(n);
      TinyGain::reset(-1);
      EXPECT_EQ(adaptive::fir_design<TinyGain>(b, 0.1, 0.3, u.data(), n, 2, 1), olkStatusDivideByZero);
      EXPECT_EQ(TinyGain::releases, TinyGain::takes);
      EXPECT_EQ(adaptive::fir_design<TinyGain>(b, 0.1, 0.3, v.data(), n, 2, 0), olkStatusNoError);
      EXPECT_EQ(u, v);  // unscaled, mirrored
    }
  }
}

// A measured gain that is rounding noise counts as zero: a highpass at 0.5 is zero up to rounding
// (taps near 1e-17), and so are a lowpass whose edge is lost in its start phase and a bandstop that
// stops the whole band. -10, the taps exactly the unscaled design, mirrored.
TEST(FirGen, NoiseGainIsDivideByZero) {
  struct Case { Band b; double fl, fh; };
  const Case cases[] = {{Band::Highpass, 0.5, 0}, {Band::Lowpass, 1e-300, 0}, {Band::Bandstop, 1e-300, 0.5}};
  for (const Case& c : cases) {
    for (int n : {11, 12, 101}) {
      for (int win : {0, 1, 2, 3, 4, -1}) {
        SCOPED_TRACE(::testing::Message() << "band " << static_cast<int>(c.b) << " n " << n << " win " << win);
        Guarded<double> t(n), u(n);
        ASSERT_EQ(design(c.b, c.fl, c.fh, u.data(), n, win, 0), olkStatusNoError);
        EXPECT_EQ(design(c.b, c.fl, c.fh, t.data(), n, win, 1), olkStatusDivideByZero);
        EXPECT_TRUE(t.intact());
        for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(t.vec()[i], u.vec()[i])) << i;
        if (c.b == Band::Highpass) {
          for (int i = 0; i < n; ++i) EXPECT_LE(std::fabs(u.vec()[i]), 1e-15) << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace olks::test
