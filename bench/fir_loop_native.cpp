// The plain FIR loop for the instruction set of the build machine (-march=native, set for this file).
#include "fir_loop.inc"

void plain_fir_native(const float* h, int taps, const float* x, float* y, int len) { plain_fir_loop(h, taps, x, y, len); }
