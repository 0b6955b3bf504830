// The chirp-z sweep (chirp_wide_body.hpp) sixteen lanes wide, at AVX-512 (compiled with the AVX-512
// flags alone, no FMA): the same steps and roundings as the eight-lane sweep, for splits of 16 .. 64
// rows, where the caller's destination holds sixteen rows (128*K2 bytes) and shares no byte with the
// source, and the FFT's buffer sixteen columns (128*K1 bytes); elsewhere nothing is done and the
// caller runs the eight-lane sweep.

// GCC 12 reports its own AVX-512 intrinsics' "undefined" operands as (maybe) uninitialized.
#pragma GCC diagnostic push
#if !defined(__clang__)  // a GCC warning group; clang has none of that name
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop

#include "fft/radix_wide_body.hpp"
#include "dft/chirp_wide_body.hpp"

#if !defined(__AVX512F__)
#error "chirp_avx512.cpp is compiled with the AVX-512 flags"
#endif

namespace olks::fft::wide {

template <detail::Level L>
bool chirp16_conv_32fc_blocks(const ChirpArgs& a, Olk32f* w, Olk8u* fbuf) noexcept {
  const std::int64_t K1 = std::int64_t{1} << a.k1, K2 = std::int64_t{1} << a.k2;
  if (a.k1 < 4 || a.k1 > 6 || a.k2 < 4 || a.k2 > 10) return false;
  if (dest_area(a, 128 * K2, true) == nullptr || 32 * K1 + 8192 < 128 * K1) return false;
  with_form(a.out, [&]<ChirpOut Out>() { chirp_sweep<16, Out>(a, w, fbuf); });
  return true;
}

template bool chirp16_conv_32fc_blocks<detail::Level::Avx512>(const ChirpArgs&, Olk32f*, Olk8u*) noexcept;

}  // namespace olks::fft::wide
