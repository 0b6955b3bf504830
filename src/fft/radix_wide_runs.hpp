// N = 128 to 1024 from a natural-order source at the wider levels (the levels inside runs of N/16), and the drivers of the register-resident paths.
// Part of the wider-level radix bodies (radix_wide_body.hpp includes it); level translation units only.
#pragma once

#if !defined(__AVX2__)
#error "radix_wide_runs.hpp belongs to the level translation units"
#endif

#include "fft/radix_wide_passes.hpp"

namespace olks::fft::wide {
namespace {

// The bit-reversed sequence in 16 runs of R = N/16 entries: entry i of run m is x[16*revR(i) + rev4(m)]
// (revR: the bits of i reversed within log2 R bits). Eight runs whose rev4(m) follow each other are
// eight neighbouring points of x, so input i of those runs is one load; the first pass and the
// radix-4 levels of span < R run a lane per run (vert_first, vert_passes) in a local block; then
// each four positions are transposed into the groups of their runs, and only the last two levels
// remain. Every output is the sequence of roundings of first_pass and radix4_passes.
struct Rev6 {  // the six bits of i reversed; within five bits: rev6(i) / 2
  std::int8_t v[64];
  constexpr Rev6() : v{} {
    for (int i = 0; i < 64; ++i) {
      int r = 0;
      for (int b = 0; b < 6; ++b) r |= ((i >> b) & 1) << (5 - b);
      v[i] = static_cast<std::int8_t>(r);
    }
  }
};
inline constexpr Rev6 kRev6{};

// Their area: groups of eight positions (eight real parts, then eight imaginary parts), so a
// register of the last two levels (two neighbouring groups of four) is one load.
struct Area8 {
  Olk32f* f;
  V load(std::int64_t g8) const noexcept { return {_mm256_loadu_ps(f + 16 * g8), _mm256_loadu_ps(f + 16 * g8 + 8)}; }
};

template <bool I, std::int64_t R, class Src>
void first_levels_runs(const Src& src, const Area8& w, const Olk32f* tw) noexcept {
  using Len = std::integral_constant<std::int64_t, R>;
  const int sh = R == 64 ? 0 : R == 32 ? 1 : R == 16 ? 2 : 3;  // revR(i) = rev6(i) >> sh
  alignas(32) Olk32f blk[2 * 8 * 64];
  const VBuf<8> T{blk};
  for (int c = 0; c < 16; c += 8) {
    const auto in = [&](std::int64_t i) { return src.load(16 * (kRev6.v[i] >> sh) + c, Lanes<8>{}); };
    vert_first<I>(in, T, Len{}, tw);
    vert_passes<I>(T, Len{}, tw, [&](std::int64_t q, V v) { T.store(q, v); });
    Olk32f* run[8];  // the first group of the run in each lane
    for (int l = 0; l < 8; ++l) run[l] = w.f + 16 * (R / 8) * (kRev6.v[c + Src::lane8[l]] >> 2);
    for (std::int64_t g = 0; g < R / 8; ++g) {
      // Positions 8g .. 8g + 7 of the eight runs: after the transposes row l is the run in lane l.
      __m256 r[8];
      for (int k = 0; k < 8; ++k) r[k] = _mm256_load_ps(blk + 16 * (8 * g + k));
      tr8(r);
      for (int l = 0; l < 8; ++l) _mm256_storeu_ps(run[l] + 16 * g, r[l]);
      for (int k = 0; k < 8; ++k) r[k] = _mm256_load_ps(blk + 16 * (8 * g + k) + 8);
      tr8(r);
      for (int l = 0; l < 8; ++l) _mm256_storeu_ps(run[l] + 16 * g + 8, r[l]);
    }
  }
}

// The last two levels (spans s and 4s, 16s = N) on that area, as radix4_passes' last_two.
template <bool I, class Out>
void last_two8(const Area8& w, std::int64_t span, const Olk32f* l1, const Olk32f* l2, const Out& out) noexcept {
  const std::int64_t gs = span / 4;
  for (std::int64_t g = 0; g < gs; g += 2) {
    V x[4][4];
    const Tw t1 = tw_pair(l1 + 24 * g, l1 + 24 * (g + 1));
    for (int c = 0; c < 4; ++c) {
      V a[4];
      for (int q = 0; q < 4; ++q) a[q] = w.load((g + q * gs + 4 * c * gs) / 2);
      vbutterfly<I>(a[0], a[1], a[2], a[3], t1, x[c]);
    }
    for (int q = 0; q < 4; ++q) {
      const std::int64_t p = g + q * gs;
      const Tw t2 = tw_pair(l2 + 24 * p, l2 + 24 * (p + 1));
      V y[4];
      vbutterfly<I>(x[0][q], x[1][q], x[2][q], x[3][q], t2, y);
      for (int c = 0; c < 4; ++c) out.store_next(p + 4 * c * gs, y[c]);
    }
  }
}

template <bool I>
void bitrev_passes_32fc(const Olk32fc* src, Olk32fc* dst, int N, const Olk32f* tw, const std::int32_t* idx,
                        Olk8u* buf) noexcept {
  if (N == 64) return whole_64<I>(RunsInterleaved{src}, tw, ToInterleaved{reinterpret_cast<Olk32f*>(dst)});
  Olk32f* W = (dst != src && al16(dst)) ? reinterpret_cast<Olk32f*>(dst) : reinterpret_cast<Olk32f*>(buf);
  const Area<8> w{W, W + 4};
  if (N >= 128) {
    const Area8 w8{W};
    const ToInterleaved out{reinterpret_cast<Olk32f*>(dst)};
    switch (N) {
      case 1024:
        first_levels_runs<I, 64>(RunsInterleaved{src}, w8, tw);
        return last_two8<I>(w8, 64, tw + 24 + 6 * 16, tw + 24 + 6 * 16 + 6 * 64, out);
      case 512:
        first_levels_runs<I, 32>(RunsInterleaved{src}, w8, tw);
        return last_two8<I>(w8, 32, tw + 6 * 8, tw + 6 * 8 + 6 * 32, out);
      case 256:
        first_levels_runs<I, 16>(RunsInterleaved{src}, w8, tw);
        return last_two8<I>(w8, 16, tw + 24, tw + 24 + 6 * 16, out);
      default:
        first_levels_runs<I, 8>(RunsInterleaved{src}, w8, tw);
        return last_two8<I>(w8, 8, tw, tw + 6 * 8, out);
    }
  }
  if (N >= 128) first_pass_runs<I, 8>(RunsInterleaved{src}, idx, w, N, tw);
  else first_pass_runs<I, 4>(RunsInterleaved{src}, idx, w, N, tw);
  radix4_passes<I>(w, N, tw, ToInterleaved{reinterpret_cast<Olk32f*>(dst)});
}

template <bool I>
void bitrev_passes_32f(const Olk32f* sre, const Olk32f* sim, Olk32f* dre, Olk32f* dim, int N, const Olk32f* tw,
                       const std::int32_t* idx, Olk8u* buf) noexcept {
  if (N == 64) return whole_64<I>(RunsSplit{sre, sim}, tw, ToArrays{dre, dim, 4});
  Olk32f* W = reinterpret_cast<Olk32f*>(buf);
  const Area<8> w{W, W + 4};
  if (N >= 128) first_pass_runs<I, 8>(RunsSplit{sre, sim}, idx, w, N, tw);
  else first_pass_runs<I, 4>(RunsSplit{sre, sim}, idx, w, N, tw);
  radix4_passes<I>(w, N, tw, ToArrays{dre, dim, 4});
}

template <bool I>
void passes_32fc(Olk32fc* x, int N, const Olk32f* tw, Olk8u* buf, int form) noexcept {
  Olk32f* px = reinterpret_cast<Olk32f*>(x);
  Olk32f* W = al16(x) ? px : reinterpret_cast<Olk32f*>(buf);
  const Area<8> w{W, W + 4};
  first_pass<I>(FromBitRev{x}, w, N, tw);
  if (form == 1) radix4_passes<I>(w, N, tw, ToInterleaved{px});
  else radix4_passes<I>(w, N, tw, ToArrays{px, px + 4, 8});
}

template <bool I>
void passes_32f(Olk32f* re, Olk32f* im, int N, const Olk32f* tw, Olk8u* buf) noexcept {
  const bool inside = al16(re) && al16(im);
  const Area<4> w{inside ? re : reinterpret_cast<Olk32f*>(buf), inside ? im : reinterpret_cast<Olk32f*>(buf) + N};
  first_pass<I>(FromBitRevSplit{re, im}, w, N, tw);
  radix4_passes<I>(w, N, tw, ToArrays{re, im, 4});
}

}  // namespace
}  // namespace olks::fft::wide
