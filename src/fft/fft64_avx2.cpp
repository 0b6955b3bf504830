// The double-precision complex kernels at AVX2 (compiled with -mavx2 alone).
#include "fft/fft64_wide_body.hpp"

namespace olks::fft::wide {
using detail::Level;
// Callers see only the declarations in fft64_wide.hpp, so these explicit instantiations supply the
// definitions they link against; dropping one leaves its symbol unresolved.
template void radix4_64fc_blocks<Level::Avx2>(bool, Olk64f*, std::int64_t, const Olk64f*, bool) noexcept;
// For N = 1024 the caller passes odd = true, because the kernels that follow have order 9, not 10.
template void first_stage_64fc_blocks<Level::Avx2>(bool, const Olk64f*, Olk64f*, std::int64_t, bool,
                                                   const Olk64f*) noexcept;
template void rows_first_stage_64fc_blocks<Level::Avx2>(bool, const Olk64f*, Olk64f*, int, int, const Olk64f*) noexcept;
template void block_path_1024_64fc_blocks<Level::Avx2>(bool, Olk64f*, const Olk64f*, const Olk64f*, const Olk64f*,
                                                       bool) noexcept;
// Reached only for 2048 points, as 1024 returns earlier through the block path.
template void merge_64fc_blocks<Level::Avx2>(bool, Olk64f*, std::int64_t, const Olk64f*) noexcept;
template void columns_64fc_blocks<Level::Avx2>(bool, Olk64f*, std::int64_t, std::int64_t, const Olk64f*,
                                               const Olk64f*, Olk64f*) noexcept;
// With n = 16, one group covers bins 1..4 and 5 is returned; the SSE2 pairs then take 5 and 6, the
// single-bin code 7.
template std::int64_t recomb_fwd_64f_blocks<Level::Avx2>(Olk64f*, std::int64_t, const Olk64f*) noexcept;
template std::int64_t recomb_inv_64f_blocks<Level::Avx2>(const Olk64f*, Olk64f*, std::int64_t, const Olk64f*) noexcept;
}  // namespace olks::fft::wide
