// The radix kernels and the real recombination at AVX2 (compiled with -mavx2 alone).
#include "fft/radix_wide_body.hpp"

namespace olks::fft::wide {
OLKS_FFT_WIDE_ENTRIES(avx2);
}  // namespace olks::fft::wide
