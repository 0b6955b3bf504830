// The four-step rows at the wider levels, straight from a natural-order source.
// Part of the wider-level radix bodies (radix_wide_body.hpp includes it); level translation units only.
#pragma once

#if !defined(__AVX2__)
#error "radix_wide_rows.hpp belongs to the level translation units"
#endif

#include "fft/radix_wide_columns.hpp"

namespace olks::fft::wide {
namespace {

// Out of place, when the top level's rows are leaves (K2 <= 1024 points): entry i of row a of the
// bit-reversed data is x[K1*rev(i) + rev(a)] (rev over k2 and k1 bits), so the rows a whose rev(a)
// follow each other read neighbouring points: L rows at once, a lane per row, with no permutation
// pass; each row normalised (one product per element) when norm; then each L positions are transposed
// into the blocked groups of their rows in dst.
inline std::int64_t rev_n(std::int64_t v, int bits) noexcept {
  std::int64_t r = 0;
  for (int b = 0; b < bits; ++b) r |= ((v >> b) & 1) << (bits - 1 - b);
  return r;
}

[[gnu::always_inline]] inline V4 pts_load(const Olk32fc* x, Lanes<4>) noexcept { return RunsInterleaved{x}.load(0, Lanes<4>{}); }
[[gnu::always_inline]] inline V pts_load(const Olk32fc* x, Lanes<8>) noexcept { return RunsInterleaved{x}.load(0, Lanes<8>{}); }

// The natural-order source of the row step: L neighbouring points from n on (lanes as RunsInterleaved).
struct PtsSource {
  const Olk32fc* x;
  template <int L>
  [[gnu::always_inline]] VR<L> load(std::int64_t n, Lanes<L>) const noexcept { return pts_load(x + n, Lanes<L>{}); }
  [[gnu::always_inline]] void prefetch(std::int64_t n) const noexcept { __builtin_prefetch(x + n, 0); }
};

// Rows d0 .. d1 - 1 (in steps of L), T the working area of L rows, rv the bit-reversed entry indices.
// B8: the rows in groups of L positions (see columns_cx_st; L >= 8) instead of the blocked layout
// (L = 8 or 4).
template <bool I, int L, class W, class Src, bool B8 = false>
void rows_cx_range(const Src& src, Olk32f* dst, int k1, int k2, const Olk32f* tw, bool norm, Olk32f f,
                   const std::int16_t* rv, const W& T, std::int64_t d0, std::int64_t d1) noexcept {
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2;
  const Reg<L> fv = fset1<L>(f);
  for (std::int64_t d = d0; d < d1; d += L) {
    const auto in = [&](std::int64_t i) {
      if (i + kAhead < K2) src.prefetch(K1 * rv[i + kAhead] + d);
      return src.load(K1 * rv[i] + d, Lanes<L>{});
    };
    vert_first<I>(in, T, K2, tw);
    vert_passes<I>(T, K2, tw, [&](std::int64_t q, VR<L> v) {
      if (norm) v = {fmul(v.re, fv), fmul(v.im, fv)};
      T.store(q, v);
    });
    Olk32f* row[L];
    for (int l = 0; l < L; ++l) row[l] = dst + 2 * K2 * rev_n(d + (L == 8 ? RunsInterleaved::lane8[l] : l), k1);
    if constexpr (L >= 8) {
      static_assert(B8 || L == 8, "the blocked layout has groups of four");
      for (std::int64_t p = 0; p < K2; p += L) {
        Reg<L> re[L], im[L];
        for (int k = 0; k < L; ++k) {
          const VR<L> v = T.load(p + k);
          re[k] = v.re;
          im[k] = v.im;
        }
        tr_lanes(re);
        tr_lanes(im);
        for (int l = 0; l < L; ++l) {
          if constexpr (B8) {
            fstoreu(row[l] + 2 * p, re[l]);
            fstoreu(row[l] + 2 * p + L, im[l]);
          } else {
            _mm256_storeu_ps(row[l] + 2 * p, _mm256_permute2f128_ps(re[l], im[l], 0x20));
            _mm256_storeu_ps(row[l] + 2 * p + 8, _mm256_permute2f128_ps(re[l], im[l], 0x31));
          }
        }
      }
    } else {
      for (std::int64_t p = 0; p < K2; p += 4) {
        V4 v[4] = {T.load(p), T.load(p + 1), T.load(p + 2), T.load(p + 3)};
        transpose(v);
        for (int l = 0; l < 4; ++l) {
          _mm_storeu_ps(row[l] + 2 * p, v[l].re);
          _mm_storeu_ps(row[l] + 2 * p + 4, v[l].im);
        }
      }
    }
  }
}

inline void row_indices(std::int16_t* rv, int k2) noexcept {
  for (std::int64_t i = 0; i < (std::int64_t{1} << k2); ++i) rv[i] = static_cast<std::int16_t>(rev_n(i, k2));
}

// The work buffer holds L rows' K2 elements.
template <bool I, int L, class Src>
void rows_cx(const Src& src, Olk32f* dst, int k1, int k2, const Olk32f* tw, bool norm, Olk32f f,
             Olk8u* buf) noexcept {
  std::int16_t rv[1024];
  row_indices(rv, k2);
  rows_cx_range<I, L>(src, dst, k1, k2, tw, norm, f, rv, VBuf<L>{reinterpret_cast<Olk32f*>(buf)}, 0,
                      std::int64_t{1} << k1);
}

// Eight rows a step where the buffer holds only four rows: every step but the last works in the
// destination rows of the last step (rows rev(K1 - 8) + c*K1/8, one row each K2/8 elements), the last
// step runs four rows at a time in the buffer.
template <bool I, class Src>
void rows_cx_in_dst(const Src& src, Olk32f* dst, int k1, int k2, const Olk32f* tw, bool norm, Olk32f f,
                    Olk8u* buf) noexcept {
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2;
  std::int16_t rv[1024];
  row_indices(rv, k2);
  const VSeg<8> T{dst + 2 * K2 * rev_n(K1 - 8, k1), 2 * K2 * (K1 / 8), k2 - 3};
  rows_cx_range<I, 8>(src, dst, k1, k2, tw, norm, f, rv, T, 0, K1 - 8);
  rows_cx_range<I, 4>(src, dst, k1, k2, tw, norm, f, rv, VBuf<4>{reinterpret_cast<Olk32f*>(buf)}, K1 - 8, K1);
}

// The row step of an order whose rows and buffer allow it (see rows_32fc_blocks); with Run false only
// whether they do.
template <bool Run, bool I, class Src>
bool rows_from(const Src& src, Olk32f* dst, int k1, int k2, const Olk32f* tw, bool norm, Olk32f f,
               Olk8u* buf) noexcept {
  const std::int64_t room = 32 * (std::int64_t{1} << k1) + 8192, K2 = std::int64_t{1} << k2;
  if (64 * K2 <= room) {
    if constexpr (Run) rows_cx<I, 8>(src, dst, k1, k2, tw, norm, f, buf);
  } else if (32 * K2 <= room && K2 <= 512) {  // K1 >= 32 here
    if constexpr (Run) rows_cx_in_dst<I>(src, dst, k1, k2, tw, norm, f, buf);
  } else {
    return false;
  }
  return true;
}

}  // namespace
}  // namespace olks::fft::wide
