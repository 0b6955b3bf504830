// Window-method FIR design. Check order: pTaps null (-8), tapsLen < 5 (-6), a frequency outside
// (0, 0.5] (NaN too; band forms: the lower edge, then the upper, then a lower edge not below the upper):
// -6; then the work vectors (-8 when short). A failed check writes nothing; the taps are written only
// after both work vectors are held. The tone and window statuses are not examined (their arguments are
// valid). Runs in the calling thread.
#include <olks/adaptive.h>

#include "adaptive/firgen_kernels.hpp"

namespace {

using namespace olks::adaptive;

bool edge_ok(double f) noexcept { return f > 0.0 && f <= 0.5; }

OlkStatus fir_one(Band band, double f, double* taps, int n, OlkWindowType win, int normal) noexcept {
  if (taps == nullptr) return olkStatusNullPointer;
  if (n < 5 || !edge_ok(f)) return olkStatusBadDataSize;
  return fir_design(band, f, f, taps, n, win, normal);
}

OlkStatus fir_two(Band band, double fl, double fh, double* taps, int n, OlkWindowType win, int normal) noexcept {
  if (taps == nullptr) return olkStatusNullPointer;
  if (n < 5 || !edge_ok(fl) || !edge_ok(fh) || !(fl < fh)) return olkStatusBadDataSize;
  return fir_design(band, fl, fh, taps, n, win, normal);
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksFIRGenLowpass_64f(Olk64f rFreq, Olk64f* pTaps, int tapsLen, OlkWindowType winType, int doNormal) { return fir_one(Band::Lowpass, rFreq, pTaps, tapsLen, winType, doNormal); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGenHighpass_64f(Olk64f rFreq, Olk64f* pTaps, int tapsLen, OlkWindowType winType, int doNormal) { return fir_one(Band::Highpass, rFreq, pTaps, tapsLen, winType, doNormal); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGenBandpass_64f(Olk64f rLowFreq, Olk64f rHighFreq, Olk64f* pTaps, int tapsLen, OlkWindowType winType, int doNormal) { return fir_two(Band::Bandpass, rLowFreq, rHighFreq, pTaps, tapsLen, winType, doNormal); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGenBandstop_64f(Olk64f rLowFreq, Olk64f rHighFreq, Olk64f* pTaps, int tapsLen, OlkWindowType winType, int doNormal) { return fir_two(Band::Bandstop, rLowFreq, rHighFreq, pTaps, tapsLen, winType, doNormal); }

}  // extern "C"
