/* A tone through an FFT and a step through an FIR filter, with results to check by eye:
   - a 64-sample tone of amplitude 1 at 5/64 of the sampling rate gives one peak, of height 32 (N/2),
     in bin 5 of its spectrum, and next to nothing elsewhere;
   - a step (four zeros, then ones) through a five-tap moving average rises in steps of 0.2 over five
     samples and then stays at 1. */
#include <olks.h>
#include <stdio.h>

enum { kOrder = 6, kN = 1 << kOrder, kToneBin = 5, kTaps = 5, kStep = 16 };

static int check(OlkStatus st, const char* what) {
  if (st < 0) fprintf(stderr, "%s: %s\n", what, olkGetStatusString(st));
  return st < 0;
}

int main(void) {
  Olk32f tone[kN], ccs[kN + 2], re[kN / 2 + 1], im[kN / 2 + 1], mag[kN / 2 + 1];
  Olk32f phase = 0.0f; /* the tone cos(2 pi 5 n / 64) starts at phase 0 */
  OlksFFTSpec_R_32f* spec = NULL;
  OlksFIRState_32f* fir = NULL;
  const Olk32f taps[kTaps] = {0.2f, 0.2f, 0.2f, 0.2f, 0.2f};
  Olk32f step[kStep], out[kStep];
  int k, peak = 0;

  if (check(olksTone_Direct_32f(tone, kN, 1.0f, (Olk32f)kToneBin / kN, &phase, olkHintDefault), "tone")) return 1;
  if (check(olksFFTInitAlloc_R_32f(&spec, kOrder, olkFFTNormNone, olkHintDefault), "FFT specification")) return 1;
  /* No work buffer: the call takes one itself. CCS: R0, I0, R1, I1, ..., R32, I32. */
  if (check(olksFFTFwd_RToCCS_32f(tone, ccs, spec, NULL), "FFT")) return 1;
  olksFFTFree_R_32f(spec);
  for (k = 0; k <= kN / 2; ++k) {
    re[k] = ccs[2 * k];
    im[k] = ccs[2 * k + 1];
  }
  olksMagnitude_32f(re, im, mag, kN / 2 + 1);
  for (k = 1; k <= kN / 2; ++k)
    if (mag[k] > mag[peak]) peak = k;
  printf("FFT of a %d-sample tone at bin %d: largest magnitude %.3f in bin %d (expected %d in bin %d)\n", kN,
         kToneBin, mag[peak], peak, kN / 2, kToneBin);
  printf("magnitudes of bins 0..10:");
  for (k = 0; k <= 10; ++k) printf(" %.3f", mag[k]);
  printf("\n");

  for (k = 0; k < kStep; ++k) step[k] = k < 4 ? 0.0f : 1.0f;
  if (check(olksFIRInitAlloc_32f(&fir, taps, kTaps, NULL), "FIR state")) return 1;
  if (check(olksFIR_32f(step, out, kStep, fir), "FIR")) return 1;
  olksFIRFree_32f(fir);
  printf("step through a %d-tap moving average (expected 0 0 0 0 0.2 0.4 0.6 0.8 1 1 ...):\n", kTaps);
  for (k = 0; k < kStep; ++k) printf(" %.3g", out[k]);
  printf("\n");
  return mag[peak] > 31.9f && mag[peak] < 32.1f && peak == kToneBin ? 0 : 1;
}
