// The 32-bit to 16-bit scaled narrowing with rounding half up: the worked rows, every shift against an
// exact 128-bit model, 64-bit sources, and the SSE2 body against the scalar rule.
#include "core/detail/narrow_half_up.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using detail::narrow_half_up;
using detail::ownsConvert_32s16s_Sfs;

// floor((x + 2^(s-1)) / 2^s) or x * 2^-s in 128 bits, saturated.
Olk16s model(std::int64_t x, std::int64_t s) {
  // Widening first leaves headroom: with s below 100, neither adding the rounding half nor the
  // capped left shift can overflow 128 bits.
  detail::int128 v = x;
  if (s > 0) {
    // From s = 64 on, x + 2^(s-1) lies in [0, 2^s) for every 64-bit x, so the floor is 0;
    // returning early also keeps the shift count below the type's width.
    if (s >= 100) return 0;
    const detail::int128 d = static_cast<detail::int128>(1) << s;
    v += d / 2;
    // Division truncates toward zero, so negative sums need the ceiling of their magnitude to get
    // a floor: x = -7, s = 2 gives v = -5 and -((5 + 3) / 4) = -2.
    v = v >= 0 ? v / d : -((-v + d - 1) / d);
  } else if (s < 0) {
    // Capping at 40 changes no result, since any nonzero x times 2^40 already saturates 16 bits.
    if (x != 0) v *= static_cast<detail::int128>(1) << (s < -40 ? 40 : -s);
  }
  return detail::saturate<Olk16s>(v);
}

TEST(Narrow16, WorkedRows) {
  struct Row { const char* name; std::int32_t x; std::int64_t s; Olk16s want; };
  // In s16_tie_sat, 2147450880 is 32767.5 * 2^16: the tie rounds up to 32768, then saturates.
  const Row rows[] = {
      {"half_up_pos", 5, 1, 3},          {"half_up_neg", -5, 1, -2},
      {"quarter_neg", -6, 2, -1},        {"sat_high", 70000, 0, 32767},
      {"left_sat", 1, -16, 32767},       {"zero_left", 0, -40, 0},
      {"s32_max", INT32_MAX, 32, 0},     {"s32_min", INT32_MIN, 32, 0},
      {"s20_left_pos", 4096, -20, 32767}, {"s20_left_neg", -4096, -20, -32768},
      {"s16_tie_sat", 2147450880, 16, 32767}, {"s31_min", INT32_MIN, 31, -1},
      {"s31_max", INT32_MAX, 31, 1},     {"huge_shift", -7, std::int64_t{INT32_MAX} + 20, 0},
      {"left_exact_min", -1, -15, -32768}, {"left_exact", 3, -2, 12},
  };
  for (const Row& r : rows) {
    for (Path p : {Path::Scalar, Path::Simd}) {
      std::vector<std::int32_t> src(9, r.x);  // 9 values: one SSE2 block and a scalar tail
      // No row expects the fill value, so an element left unwritten fails.
      std::vector<Olk16s> dst(9, 0x5A5A);
      on_path(p, [&](auto P) { ownsConvert_32s16s_Sfs<decltype(P)::value>(src.data(), dst.data(), 9, r.s); });
      for (Olk16s v : dst) EXPECT_EQ(v, r.want) << r.name;
    }
  }
  const std::int32_t s32[] = {1, -1, 123456, -123456, 32767, -32768};
  for (std::int32_t x : s32) EXPECT_EQ(narrow_half_up(x, 32), 0) << x;
}

TEST(Narrow16, EveryShiftAgainstModel) {
  const auto xs32 = random_vec<std::int32_t>(64, 7);
  for (std::int64_t s = -40; s <= 70; ++s) {
    for (std::int32_t x : xs32) ASSERT_EQ(narrow_half_up(x, s), model(x, s)) << x << " s=" << s;
    std::vector<std::int64_t> w(xs32.size());
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = std::int64_t{xs32[i]} * 4099;  // beyond 32 bits
    // The extremes, where adding the rounding half in 64 bits could overflow; INT64_MIN gives -1
    // at s = 63 and 0 at s = 64.
    w[0] = INT64_MAX;
    w[1] = INT64_MIN;
    std::vector<Olk16s> d(w.size());
    detail::narrow_half_up_64(w.data(), d.data(), static_cast<std::int64_t>(w.size()), s);
    for (std::size_t i = 0; i < w.size(); ++i) {
      ASSERT_EQ(narrow_half_up(w[i], s), model(w[i], s)) << w[i] << " s=" << s;
      ASSERT_EQ(d[i], model(w[i], s)) << w[i] << " s=" << s;
    }
  }
}

TEST(Narrow16, Sse2MatchesScalar) {
  for (std::int64_t s : {-40, -16, -15, -3, -1, 0, 1, 2, 7, 15, 16, 17, 30, 31, 32, 33, 64}) {
    PathsOptions o;
    o.in_place = false;
    check_paths_unary<std::int32_t, Olk16s>(
        [s](Path p, const std::int32_t* a, Olk16s* d, std::ptrdiff_t n) {
          on_path(p, [&](auto P) { ownsConvert_32s16s_Sfs<decltype(P)::value>(a, d, n, s); });
        },
        o);
    // A fatal assertion in a helper returns only from that helper, so the loop must stop itself.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace olks::test
