// The radix kernels and the real recombination at AVX2 (compiled with -mavx2 alone).
#include "fft/radix_wide_body.hpp"

namespace olks::fft::wide {
using detail::Level;
// Explicit instantiation places this code in the unit built for AVX2, while bitrev_passes_32fc
// picks it at run time, only at level AVX2 or above and with N >= 32. Direction arrives as the
// leading bool, true for the inverse, because the callers' Dir parameter is not part of these
// templates.
template void bitrev_passes_32fc_blocks<Level::Avx2>(bool, const Olk32fc*, Olk32fc*, int, const Olk32f*,
                                                     const std::int32_t*, Olk8u*) noexcept;
template void bitrev_passes_32f_blocks<Level::Avx2>(bool, const Olk32f*, const Olk32f*, Olk32f*, Olk32f*, int,
                                                    const Olk32f*, const std::int32_t*, Olk8u*) noexcept;
// The last int is the form of the result: 1 gives interleaved points, any other value the blocked
// layout of four real parts, then four imaginary parts.
template void passes_32fc_blocks<Level::Avx2>(bool, Olk32fc*, int, const Olk32f*, Olk8u*, int) noexcept;
template void passes_32f_blocks<Level::Avx2>(bool, Olk32f*, Olk32f*, int, const Olk32f*, Olk8u*) noexcept;
template void columns_32fc_blocks<Level::Avx2>(bool, Olk32f*, bool, std::int64_t, std::int64_t, const Olk32f*,
                                              const Olk32f*, Olk8u*) noexcept;
template void columns_32f_blocks<Level::Avx2>(bool, Olk32f*, Olk32f*, std::int64_t, std::int64_t, const Olk32f*,
                                             const Olk32f*, Olk8u*) noexcept;
template void merge_32fc_blocks<Level::Avx2>(bool, Olk32f*, std::int64_t, const Olk32f*, bool) noexcept;
template void merge_32f_blocks<Level::Avx2>(bool, Olk32f*, Olk32f*, std::int64_t, const Olk32f*) noexcept;
template bool rows_32fc_blocks<Level::Avx2>(bool, const Olk32fc*, Olk32f*, int, int, const Olk32f*, bool, Olk32f,
                                           Olk8u*) noexcept;
// The recombinations carry their direction in the name instead of a bool.
template std::int64_t recomb_fwd_blocks<Level::Avx2>(Olk32f*, std::int64_t, const Olk32f*) noexcept;
template std::int64_t recomb_inv_blocks<Level::Avx2>(const Olk32f*, Olk32f*, std::int64_t, const Olk32f*) noexcept;
}  // namespace olks::fft::wide
