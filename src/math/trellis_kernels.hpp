// Trellis-decoding steps of a four-dimensional trellis code with 16, 32 or 64 states. Internal.
//
// Tables are tiny and fixed, so every step is plain scalar code, and every caller vector is read and
// written by byte copies (no alignment assumed). Distances and labels are computed in
// 32 bits; (X0, Y0) and metrics are stored in 16 bits. Ties: the 4D table keeps the earlier candidate,
// the 2D table's second-candidate rows keep the second on equal distance, the add-compare-select
// keeps the value it has (so the lowest state wins), the update reports the first minimum.
#pragma once

#include <cstddef>
#include <cstdint>

#include <olks/types.h>

#include "core/detail/drive.hpp"

namespace olks::math {

// Branch entries (4D table) per code and next-state bytes per state.
constexpr int branch_entries(int states) noexcept { return states == 16 ? 8 : states == 32 ? 16 : 32; }
constexpr int branches_per_state(int states) noexcept { return states == 16 ? 4 : states == 32 ? 8 : 16; }

// ---- the 2D subsets of one received point ----------------------------------------------------------

inline std::uint32_t grid_distance(std::int32_t x, std::int32_t y, std::int32_t gx, std::int32_t gy) noexcept {
  const std::int32_t dx = x - gx, dy = y - gy;
  return static_cast<std::uint16_t>((static_cast<std::uint32_t>(dx * dx) >> 4) + (static_cast<std::uint32_t>(dy * dy) >> 4));
}

inline int grid_index(std::int32_t c) noexcept { return ((c + 384) >> 8) & 3; }

inline void get_var_point(Olk16sc p, Olk16sc* corner, Olk32u* dist, const Olk8u* label, int states) noexcept {
  const std::int32_t x = p.re, y = p.im;
  const std::int32_t x0 = x - ((x & 0xFF) ^ 0x80), y0 = y - ((y & 0xFF) ^ 0x80);
  detail::store_at(corner, 0, Olk16sc{static_cast<Olk16s>(x0), static_cast<Olk16s>(y0)});
  const int mask = states == 16 ? 3 : 7;
  const auto label_at = [&](std::int32_t gx, std::int32_t gy) { return label[4 * grid_index(gy) + grid_index(gx)] & mask; };
  const auto entry = [&](std::uint32_t tag, std::int32_t gx, std::int32_t gy) { return tag << 16 | grid_distance(x, y, gx, gy); };
  const std::int32_t corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (std::uint32_t t = 0; t < 4; ++t) {
    const std::int32_t gx = x0 + 256 * corners[t][0], gy = y0 + 256 * corners[t][1];
    detail::store_at(dist, label_at(gx, gy), entry(t, gx, gy));
  }
  if (states == 16) return;
  // Two candidates per remaining subset (tag, grid steps), and the point whose label is read.
  struct Row { std::uint32_t t1; int x1, y1; std::uint32_t t2; int x2, y2; int lx, ly; };
  const Row rows[4] = {{4, 0, 2, 8, 2, 0, 0, 2}, {5, 1, 2, 9, -1, 0, 1, 2}, {6, 2, 1, 10, 0, -1, 0, -1}, {7, 1, -1, 11, -1, 1, 1, -1}};
  for (const Row& r : rows) {
    const std::int32_t ax = x0 + 256 * r.x1, ay = y0 + 256 * r.y1, bx = x0 + 256 * r.x2, by = y0 + 256 * r.y2;
    const std::uint32_t da = grid_distance(x, y, ax, ay), db = grid_distance(x, y, bx, by);
    detail::store_at(dist, label_at(x0 + 256 * r.lx, y0 + 256 * r.ly), da < db ? entry(r.t1, ax, ay) : entry(r.t2, bx, by));
  }
}

// ---- the 4D branch table -----------------------------------------------------------------------------

struct LabelPair { int u, v; };

// The entry of the pair with the smallest distance; Wrap compares the sums modulo 2^16.
template <bool Wrap, int N>
Olk32u best_pair(const Olk32u* d, const LabelPair (&c)[N]) noexcept {
  const Olk32u* U = d;
  const Olk32u* V = d + 8;
  const auto sum = [&](LabelPair p) {
    const std::uint32_t s = (detail::load_at(U, p.u) & 0xFFFF) + (detail::load_at(V, p.v) & 0xFFFF);
    return Wrap ? (s & 0xFFFF) : s;
  };
  int best = 0;
  for (int i = 1; i < N; ++i)
    if (sum(c[i]) < sum(c[best])) best = i;
  const LabelPair p = c[best];
  return ((detail::load_at(U, p.u) >> 16) & 0xFF) | ((detail::load_at(V, p.v) >> 16) & 0xFF) << 8 | (sum(p) & 0xFFFF) << 16;
}

// Entry j of each code from t = j XOR mode (the kernels below take mode 0).
inline Olk32u symbol_entry(const Olk32u* d, int states, int j, int mode) noexcept {
  const int t = j ^ mode;
  if (states == 16) {
    const int a = t / 4, b = (t + t / 4) % 4;
    const LabelPair c[2] = {{a, b}, {(a + 2) % 4, (b + 2) % 4}};
    return best_pair<true>(d, c);
  }
  if (states == 32) {
    const int u = (j & 8) ? t + 16 : t, w = u ^ 8;
    const LabelPair c[4] = {{w / 4, (w + w / 4) % 4}, {(w / 4 + 4) % 8, (w + w / 4) % 4 + 4},
                            {u / 4, (u + u / 4) % 4}, {(u / 4 + 4) % 8, (u + u / 4) % 4 + 4}};
    return best_pair<false>(d, c);
  }
  const int a = t / 4, b = (t + t / 4) % 4;
  const LabelPair c[2] = {{a, b}, {(a + 4) % 8, b + 4}};
  return best_pair<true>(d, c);
}

inline void build_symbol_table(const Olk32u* d, Olk32u* out, int states, int mode) noexcept {
  for (int j = 0; j < branch_entries(states); ++j) detail::store_at(out, j, symbol_entry(d, states, j, mode));
}

inline void ownsBuildSymblTable16DV4D_16sc(const Olk32u* d, Olk32u* out) noexcept { build_symbol_table(d, out, 16, 0); }
inline void ownsBuildSymblTable32DV4D_16sc(const Olk32u* d, Olk32u* out) noexcept { build_symbol_table(d, out, 32, 0); }
inline void ownsBuildSymblTable64DV4D_16sc(const Olk32u* d, Olk32u* out) noexcept { build_symbol_table(d, out, 64, 0); }

// ---- add-compare-select ------------------------------------------------------------------------------

struct Acs {
  const Olk16u* old;
  Olk16u* acc;
  const Olk32u* branch;
  Olk32u* path;
  std::int64_t offset;
  // Branch k of state s as a candidate for target n, against the value current.
  void select(int s, int k, int n, std::uint32_t current, bool wrap) const noexcept {
    const Olk32u e = detail::load_at(branch, 2 * k + (s & 1));
    std::uint32_t c = std::uint32_t{detail::load_at(old, s)} + (e >> 16);
    if (wrap) c &= 0xFFFF;
    if (c < current) {
      detail::store_at(acc, n, static_cast<Olk16u>(c));
      detail::store_at(path, offset + n, (e & 0xFFFF) | static_cast<Olk32u>(s) << 16);
    }
  }
};

// 16 states: the four branches of a state against the accumulator as it stood before that state,
// stored for k = 0..3 in order, candidates taken modulo 2^16.
inline void ownsCalcStates16DV_16sc(const Olk16u* old, const Olk8u* next, Olk16u* acc, const Olk32u* branch, Olk32u* path,
                                    std::int64_t offset) noexcept {
  const Acs a{old, acc, branch, path, offset};
  for (int s = 0; s < 16; ++s) {
    std::uint32_t before[4];
    for (int k = 0; k < 4; ++k) before[k] = detail::load_at(acc, next[4 * s + k]);
    for (int k = 0; k < 4; ++k) a.select(s, k, next[4 * s + k], before[k], true);
  }
}

// 32 states: states 0..3 reach every state once and write it outright; states 4..31 compare.
inline void calc_states_32(const Olk16u* old, const Olk8u* next, Olk16u* acc, const Olk32u* branch, Olk32u* path,
                           std::int64_t offset) noexcept {
  const Acs a{old, acc, branch, path, offset};
  static constexpr int order[8] = {0, 4, 1, 5, 2, 6, 3, 7};
  static constexpr int targets[4][8] = {{0, 2, 4, 6, 9, 11, 13, 15}, {16, 18, 20, 22, 25, 27, 29, 31},
                                        {1, 3, 5, 7, 8, 10, 12, 14}, {17, 19, 21, 23, 24, 26, 28, 30}};
  for (int s = 0; s < 4; ++s)
    for (int i = 0; i < 8; ++i) a.select(s, order[i], targets[s][i], 0xFFFFFFFFu, false);
  for (int s = 4; s < 32; ++s)
    for (int k = 0; k < 8; ++k) a.select(s, k, next[8 * s + k], detail::load_at(acc, next[8 * s + k]), false);
}

inline void calc_states_64(const Olk16u* old, const Olk8u* next, Olk16u* acc, const Olk32u* branch, Olk32u* path,
                           std::int64_t offset) noexcept {
  const Acs a{old, acc, branch, path, offset};
  for (int s = 0; s < 64; ++s)
    for (int k = 0; k < 16; ++k) a.select(s, k, next[16 * s + k], detail::load_at(acc, next[16 * s + k]), false);
}

// ---- path-metric update ----------------------------------------------------------------------------

// The first minimum m and its index, path = acc - m, acc = 65535. N = 16 resets the accumulator
// before storing the path metrics, N = 32 and 64 after (this matters when both are one array).
template <int N>
void update_path_metrics(Olk16u* acc, Olk16u* min_out, Olk8u* index_out, Olk16u* path) noexcept {
  Olk16u m = detail::load_at(acc, 0);
  int idx = 0;
  for (int s = 1; s < N; ++s)
    if (detail::load_at(acc, s) < m) { m = detail::load_at(acc, s); idx = s; }
  Olk16u d[N];
  for (int s = 0; s < N; ++s) d[s] = static_cast<Olk16u>(detail::load_at(acc, s) - m);
  if constexpr (N == 16) for (int s = 0; s < N; ++s) detail::store_at(acc, s, 0xFFFF);
  for (int s = 0; s < N; ++s) detail::store_at(path, s, d[s]);
  if constexpr (N != 16) for (int s = 0; s < N; ++s) detail::store_at(acc, s, 0xFFFF);
  detail::store_at(min_out, 0, m);
  *index_out = static_cast<Olk8u>(idx);
}

inline void ownsUpdatePathMetrics16DV_16u(Olk16u* a, Olk16u* m, Olk8u* i, Olk16u* p) noexcept { update_path_metrics<16>(a, m, i, p); }
inline void ownsUpdatePathMetrics32DV_16u(Olk16u* a, Olk16u* m, Olk8u* i, Olk16u* p) noexcept { update_path_metrics<32>(a, m, i, p); }
inline void ownsUpdatePathMetrics64DV_16u(Olk16u* a, Olk16u* m, Olk8u* i, Olk16u* p) noexcept { update_path_metrics<64>(a, m, i, p); }

}  // namespace olks::math
