// The radix kernels and the real recombination at AVX-512: the AVX2 blocks with 32 registers.
#include "fft/radix_wide_body.hpp"

namespace olks::fft::wide {
OLKS_FFT_WIDE_ENTRIES(avx512);
}  // namespace olks::fft::wide
