// Goertzel exports. Checks in order: pSrc, pVal (and rFreq for the two-frequency forms) null (-8), len
// below 1 (-6), a frequency outside [0, 1) or NaN (-27; rFreq[0] before rFreq[1]). scaleFactor takes any
// value. Nothing is written on an error. Every pointer may sit at any byte address.
#include <olks/xform.h>

#include "core/detail/entry.hpp"
#include "xform/goertz_kernels.hpp"

namespace {

using namespace olks::xform;
using olks::detail::any_null;
using olks::detail::as_parts;
using olks::detail::load_at;
using olks::detail::store_at;

// Frequencies are tested in their own type F, before any widening to double. In the two-frequency
// exports freq is the caller's pointer, so it must have passed the null test before this call. The
// loop stops at the first bad entry.
template <class F>
OlkStatus goertz_checks(int len, const F* freq, int nf) noexcept {
  if (len < 1) return olkStatusBadDataSize;
  for (int k = 0; k < nf; ++k)
    if (!freq_ok(load_at(freq, k))) return olkStatusRelFreqOutOfRange;
  return olkStatusNoError;
}

// Complex input of any part type, one frequency, double states: the result in double.
template <class P>
void goertz_complex(const P* parts, int len, double f, double& re, double& im) noexcept {
  const Twiddle t = twiddle(f);
  CState st;
  recur_complex(parts, len, t.c2, st);
  result_complex(t, st, re, im);
}

// Real input keeps both recurrence states real, so one pair (s1, s2) is enough and the imaginary
// part comes from s1 alone. With c = 1, s = 0 and final states s1 = 6, s2 = 3, the result is (3,
// 0).
template <class X>
void goertz_real(const X* x, int len, double f, double& re, double& im) noexcept {
  const Twiddle t = twiddle(f);
  double s1 = 0, s2 = 0;
  recur_real(x, len, t.c2, s1, s2);
  re = t.c * s1 - s2;
  im = t.s * s1;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksGoertz_32f(const Olk32f* pSrc, int len, Olk32fc* pVal, Olk32f rFreq) {
  if (any_null(pSrc, pVal)) return olkStatusNullPointer;
  if (const OlkStatus st = goertz_checks(len, &rFreq, 1)) return st;
  double re, im;
  goertz_real(pSrc, len, rFreq, re, im);
  // The only write to pVal comes after the whole input has been read, so pVal may overlap pSrc.
  store_at(pVal, 0, Olk32fc{static_cast<float>(re), static_cast<float>(im)});
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksGoertz_32fc(const Olk32fc* pSrc, int len, Olk32fc* pVal, Olk32f rFreq) {
  if (any_null(pSrc, pVal)) return olkStatusNullPointer;
  if (const OlkStatus st = goertz_checks(len, &rFreq, 1)) return st;
  double re, im;
  goertz_complex(as_parts(pSrc), len, rFreq, re, im);
  store_at(pVal, 0, Olk32fc{static_cast<float>(re), static_cast<float>(im)});
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksGoertz_64fc(const Olk64fc* pSrc, int len, Olk64fc* pVal, Olk64f rFreq) {
  if (any_null(pSrc, pVal)) return olkStatusNullPointer;
  if (const OlkStatus st = goertz_checks(len, &rFreq, 1)) return st;
  // A local record gives goertz_complex aligned doubles to bind its references to; pVal itself may
  // be misaligned and is reached only through store_at.
  Olk64fc r;
  goertz_complex(as_parts(pSrc), len, rFreq, r.re, r.im);
  store_at(pVal, 0, r);
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksGoertz_16s_Sfs(const Olk16s* pSrc, int len, Olk16sc* pVal, Olk32f rFreq, int scaleFactor) {
  if (any_null(pSrc, pVal)) return olkStatusNullPointer;
  if (const OlkStatus st = goertz_checks(len, &rFreq, 1)) return st;
  double re, im;
  goertz_real(pSrc, len, rFreq, re, im);
  // Both parts are narrowed to single before the scaling, so the extra bits of the double result
  // do not reach the integer conversion.
  store_at(pVal, 0, to16sc(static_cast<float>(re), static_cast<float>(im), scaleFactor));
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksGoertz_16sc_Sfs(const Olk16sc* pSrc, int len, Olk16sc* pVal, Olk32f rFreq, int scaleFactor) {
  if (any_null(pSrc, pVal)) return olkStatusNullPointer;
  if (const OlkStatus st = goertz_checks(len, &rFreq, 1)) return st;
  Olk32fc r;
  // Both limits must hold for the kernel: len equal to kGoertzMinSimd qualifies, rFreq equal to
  // kGoertzMaxSimdFreq does not. Either branch leaves a single-precision r, so the conversion
  // below is shared.
  if (len >= kGoertzMinSimd && rFreq < kGoertzMaxSimdFreq) {
    r = goertz_kernel_16sc(pSrc, len, rFreq);
  } else {
    double re, im;
    goertz_complex(as_parts(pSrc), len, rFreq, re, im);
    r = Olk32fc{static_cast<float>(re), static_cast<float>(im)};
  }
  store_at(pVal, 0, to16sc(r.re, r.im, scaleFactor));
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksGoertzTwo_32fc(const Olk32fc* pSrc, int len, Olk32fc pVal[2], const Olk32f rFreq[2]) {
  if (any_null(pSrc, pVal, rFreq)) return olkStatusNullPointer;
  if (const OlkStatus st = goertz_checks(len, rFreq, 2)) return st;
  const Twiddle t[2] = {twiddle(load_at(rFreq, 0)), twiddle(load_at(rFreq, 1))};
  double r1[2] = {0, 0}, i1[2] = {0, 0}, r2[2] = {0, 0}, i2[2] = {0, 0};
  for (int k = 0; k < len; ++k) {  // both recurrences advance per sample
    const Olk32fc x = load_at(pSrc, k);
    const double xr = x.re, xi = x.im;
    for (int q = 0; q < 2; ++q) {
      // The new r and i are formed before the states shift, and r2 must take r1 before r1 is
      // overwritten. With c2 = 2 and real samples 1, 1, 1, r1 runs 1, 3, 6 while r2 runs 0, 1, 3.
      // The sample is added last; regrouping the sum can change the rounding.
      const double r = (t[q].c2 * r1[q] - r2[q]) + xr, i = (t[q].c2 * i1[q] - i2[q]) + xi;
      r2[q] = r1[q]; i2[q] = i1[q]; r1[q] = r; i1[q] = i;
    }
  }
  Olk32fc out[2];
  for (int q = 0; q < 2; ++q) {
    // The recurrence runs in double, but its final states are rounded to single before the closing
    // step. Removing these casts can change the low bits of the result.
    const CState st{static_cast<float>(r1[q]), static_cast<float>(i1[q]), static_cast<float>(r2[q]), static_cast<float>(i2[q])};
    double re, im;
    result_complex(t[q], st, re, im);
    out[q] = Olk32fc{static_cast<float>(re), static_cast<float>(im)};
  }
  store_at(pVal, 0, out[0]);
  store_at(pVal, 1, out[1]);
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksGoertzTwo_64fc(const Olk64fc* pSrc, int len, Olk64fc pVal[2], const Olk64f rFreq[2]) {
  if (any_null(pSrc, pVal, rFreq)) return olkStatusNullPointer;
  if (const OlkStatus st = goertz_checks(len, rFreq, 2)) return st;
  Olk64fc out[2];
  // One full pass over the input per frequency. Results wait in out because storing the first
  // early would corrupt the second pass if pVal overlaps pSrc.
  for (int q = 0; q < 2; ++q) goertz_complex(as_parts(pSrc), len, load_at(rFreq, q), out[q].re, out[q].im);
  store_at(pVal, 0, out[0]);
  store_at(pVal, 1, out[1]);
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksGoertzTwo_16sc_Sfs(const Olk16sc* pSrc, int len, Olk16sc pVal[2], const Olk32f rFreq[2], int scaleFactor) {
  if (any_null(pSrc, pVal, rFreq)) return olkStatusNullPointer;
  if (const OlkStatus st = goertz_checks(len, rFreq, 2)) return st;
  const Twiddle t[2] = {twiddle(load_at(rFreq, 0)), twiddle(load_at(rFreq, 1))};
  TwoState st;
  // Stays 0 when the kernel is not used, so the scalar call below then takes the whole input.
  std::ptrdiff_t done = 0;
  // One kernel call advances both frequencies, so a single frequency at or above the limit sends
  // both to the scalar code.
  if (len >= kGoertzMinSimd && load_at(rFreq, 0) < kGoertzMaxSimdFreq && load_at(rFreq, 1) < kGoertzMaxSimdFreq) {
    // The kernel gets whole blocks of 8 samples: for len = 21, done is 16 and 5 samples remain.
    done = len - len % 8;
    goertz_two_kernel_16sc(pSrc, done, t, st);
  }
  // Continues from the states the kernel left in st, so it must run second and with the same t.
  // The remaining count is 0 when len is a multiple of 8 and the kernel ran.
  goertz_two_scalar_16sc(pSrc + done, len - done, t, st);
  Olk16sc out[2];
  for (int q = 0; q < 2; ++q) {
    // The states are interleaved by frequency: entries 0 and 1 are the real and imaginary parts
    // for rFreq[0], entries 2 and 3 those for rFreq[1].
    const CState s{st.s1[2 * q], st.s1[2 * q + 1], st.s2[2 * q], st.s2[2 * q + 1]};
    double re, im;
    result_complex(t[q], s, re, im);
    out[q] = to16sc(re, im, scaleFactor);
  }
  store_at(pVal, 0, out[0]);
  store_at(pVal, 1, out[1]);
  return olkStatusNoError;
}

}  // extern "C"
