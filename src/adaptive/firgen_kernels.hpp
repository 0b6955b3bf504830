// Window-method FIR design: the ideal response from sampled sines, the window, the gain, the mirror.
// Internal.
//
// n taps, h = n / 2 left of the centre. Each band edge f gets one work vector of h + 1 cosine samples
// b[k] = cos(2 pi f k + phi) from the double tone (magnitude 1); where the tone refuses its arguments (an
// edge of 0.5, or a start phase that rounds to 2 pi) the same recurrence runs here. The start phase phi
// makes b[k-1] = +-sin(2 pi f t) (t = k, or k - 1/2 for even n; cos for the even highpass). The left half
// is num(k) / d(k) for k = 1 ... h with d a running sum of pi (from pi, or pi/2 for even n), taken in
// groups of four (d, d + pi, d + 2pi, d + 3pi, then d += 4pi) while h >= 6 and the group's first k is 1 or
// at most h - 5. The right part is cleared, the window applied to all n taps in place, the gain measured
// from the left half and the centre in index order, then scale and mirror. All double precision.
//
// The steps that can fail or that a test replaces (work-vector allocation, the window) come from the
// policy S. A measured gain that is rounding noise (at most 8 eps n, eps the double epsilon: every tap
// is built from samples of magnitude at most 1, so n taps carry noise of about n eps), zero included,
// or one whose reciprocal is not finite, leaves the taps unscaled (still mirrored) and gives -10.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include <olks/adaptive.h>
#include <olks/core.h>
#include <olks/gen.h>

#include "core/detail/elem.hpp"
#include "adaptive/alloc.hpp"
#include "core/detail/drive.hpp"
#include "gen/gen_common.hpp"
#include "gen/tone_kernels.hpp"

namespace olks::adaptive {

using detail::load_at;
using detail::store_at;

inline constexpr double kPi = 3.141592653589793, kHalfPi = 1.5707963267948966, kTwoPi = 6.283185307179586,
                        kThreePi = 9.42477796076938, kFourPi = 12.566370614359172;

enum class Band { Lowpass, Highpass, Bandpass, Bandstop };

// The start-phase rows: Sin gives b[k-1] = sin(2 pi f t), NegSin -sin(2 pi f t), Cos cos(2 pi f t).
enum class Row { Sin, NegSin, Cos };

inline double start_phase(Row r, double f, bool odd) noexcept {
  switch (r) {
    case Row::Sin: return odd ? (f < 0.25 ? kTwoPi * (0.75 + f) : kTwoPi * (f - 0.25)) : kPi * (1.5 + f);
    case Row::NegSin: return odd ? kTwoPi * (f + 0.25) : kPi * (0.5 + f);
    case Row::Cos: break;
  }
  return kPi * f;
}

// b[0 ... len-1] = cos(2 pi f k + phi): the tone where it accepts f and phi, else the same recurrence.
inline void edge_samples(double* b, int len, double f, double phi) noexcept {
  if (f < 0.5 && phi < kTwoPi) {
    double ph = phi;
    olksTone_Direct_64f(b, len, 1.0, f, &ph, olkHintAccurate);
  } else {
    gen::tone_plain_real(b, len, 1.0, kTwoPi * f, phi);
  }
}

// The production policy: the library's allocator and the in-place double windows.
struct FirSteps : LibAlloc {
  static void window(OlkWindowType type, double* taps, int n) noexcept {
    switch (type) {
      case olkWindowBartlett: olksWinBartlett_64f_I(taps, n); break;
      case olkWindowBlackmanOpt: olksWinBlackmanOpt_64f_I(taps, n); break;
      case olkWindowHamming: olksWinHamming_64f_I(taps, n); break;
      case olkWindowHann: olksWinHann_64f_I(taps, n); break;
      default: break;
    }
  }
};

// The measured gain A of the windowed left half and centre c (odd n).
inline double measured_gain(Band band, const double* t, std::int64_t h, bool odd, double fl, double fh) noexcept {
  const double c = odd ? load_at(t, h) : 0.0;
  double s = 0.0;
  if (band == Band::Highpass) {
    for (std::int64_t i = 0; i < h; ++i) s = (i & 1) ? s + load_at(t, i) : s - load_at(t, i);
    if (!odd) return std::fabs(s + s);
    return std::fabs((s + s) + (((h + 1) & 1) ? -c : c));
  }
  if (band == Band::Bandpass) {
    const double fc = (fl + fh) * 0.5;
    const double w = kTwoPi * fc, phi0 = odd ? kTwoPi * fc : kPi * fc;
    for (std::int64_t m = 0; m < h; ++m) s = s + load_at(t, h - 1 - m) * detail::elem::cos(static_cast<double>(m) * w + phi0);
  } else {
    for (std::int64_t i = 0; i < h; ++i) s = s + load_at(t, i);
  }
  return odd ? std::fabs(s + (s + c)) : std::fabs(s + s);
}

// The largest measured gain that is rounding noise for n taps.
inline double noise_gain(int n) noexcept { return 8.0 * DBL_EPSILON * static_cast<double>(n); }

// Arguments already checked: fl (the only edge of lowpass and highpass) and fh in (0, 0.5], fl < fh.
template <class S = FirSteps>
OlkStatus fir_design(Band band, double fl, double fh, double* taps, int n, OlkWindowType win, int normal) noexcept {
  const bool odd = n & 1, two = band == Band::Bandpass || band == Band::Bandstop;
  const std::int64_t h = n / 2;
  const int blen = static_cast<int>(h + 1);
  auto* bl = static_cast<double*>(S::take_64f(blen));
  if (bl == nullptr) return olkStatusNullPointer;
  double* bh = nullptr;
  if (two) {
    bh = static_cast<double*>(S::take_64f(blen));
    if (bh == nullptr) {
      S::release(bl);
      return olkStatusNullPointer;
    }
  }

  // Centre tap and the edge samples.
  if (odd) {
    switch (band) {
      case Band::Lowpass: store_at(taps, h, fl + fl); break;
      case Band::Highpass: store_at(taps, h, 1.0 - (fl + fl)); break;
      case Band::Bandpass: store_at(taps, h, (fh - fl) * 2.0); break;
      case Band::Bandstop: store_at(taps, h, (fh - fl) * (-2.0) + 1.0); break;
    }
  }
  switch (band) {
    case Band::Lowpass: edge_samples(bl, blen, fl, start_phase(Row::Sin, fl, odd)); break;
    case Band::Highpass: edge_samples(bl, blen, fl, start_phase(odd ? Row::NegSin : Row::Cos, fl, odd)); break;
    case Band::Bandpass:
      edge_samples(bl, blen, fl, start_phase(Row::NegSin, fl, odd));
      edge_samples(bh, blen, fh, start_phase(Row::Sin, fh, odd));
      break;
    case Band::Bandstop:
      edge_samples(bl, blen, fl, start_phase(odd ? Row::Sin : Row::NegSin, fl, odd));
      edge_samples(bh, blen, fh, start_phase(odd ? Row::NegSin : Row::Sin, fh, odd));
      break;
  }

  // Left half: pTaps[h - k] = num(k) / d(k).
  const bool unit = band == Band::Bandstop && !odd;
  const auto num = [&](std::int64_t k) noexcept {
    if (!two) return bl[k - 1];
    const double v = bl[k - 1] + bh[k - 1];
    return unit ? ((k & 1) ? 1.0 : -1.0) - v : v;
  };
  double d = odd ? kPi : kHalfPi;
  std::int64_t k = 1;
  if (h >= 6) {
    do {
      store_at(taps, h - k, num(k) / d);
      store_at(taps, h - k - 1, num(k + 1) / (d + kPi));
      store_at(taps, h - k - 2, num(k + 2) / (d + kTwoPi));
      store_at(taps, h - k - 3, num(k + 3) / (d + kThreePi));
      d += kFourPi;
      k += 4;
    } while (k <= h - 5);
  }
  for (; k <= h; ++k) {
    store_at(taps, h - k, num(k) / d);
    d += kPi;
  }

  olksZero_64f(taps + (h + (odd ? 1 : 0)), static_cast<int>(h));
  S::window(win, taps, n);

  OlkStatus st = olkStatusNoError;
  double g = 1.0;
  if (normal != 0) {
    const double a = measured_gain(band, taps, h, odd, fl, fh);
    g = 1.0 / a;
    if (a <= noise_gain(n) || !std::isfinite(g)) st = olkStatusDivideByZero;
  }
  const bool scale = normal != 0 && st == olkStatusNoError;
  const bool anti = band == Band::Highpass && !odd;
  if (scale && odd) store_at(taps, h, load_at(taps, h) * g);
  for (std::int64_t i = 0; i < h; ++i) {
    if (scale) store_at(taps, i, load_at(taps, i) * g);
    const double t = load_at(taps, i);
    store_at(taps, n - 1 - i, anti ? -t : t);
  }

  if (two) S::release(bh);
  S::release(bl);
  return st;
}

}  // namespace olks::adaptive
