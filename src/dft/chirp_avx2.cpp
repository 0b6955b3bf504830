// The chirp-z convolution sweep (chirp_wide_body.hpp) eight lanes wide, at AVX2 (compiled with -mavx2
// alone), on the FFT's wider row and column steps.
#include "fft/radix_wide_body.hpp"
#include "dft/chirp_wide_body.hpp"

namespace olks::fft::wide {
using detail::Level;
template bool chirp_fits_blocks<Level::Avx2>(int, int) noexcept;
template void chirp_conv_32fc_blocks<Level::Avx2>(const ChirpArgs&, Olk32f*, Olk8u*) noexcept;
}  // namespace olks::fft::wide
