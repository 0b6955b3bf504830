// G.711 companding. A-law codes carry the even-bit inversion (XOR 0x55), mu-law codes are inverted
// (0xFF is positive zero). Decoding and transcoding look up 256-entry tables built at compile time from
// the decoder rules; encoding is computed. Single-precision linear values are v * 2^-15: decoding
// multiplies exactly, encoding scales by 32768, clips above 32767 and below -32768 (NaN too), and
// otherwise rounds half away from zero by adding +-0.5 under the caller's rounding mode, then
// truncating. The mu-law sign of a single-precision input is that of the input itself (-0.0 positive,
// NaN negative); its magnitude comes from the rounded 16-bit value.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <emmintrin.h>

#include <olks/types.h>

namespace olks::core {

namespace law_detail {

constexpr Olk16s alaw_value(unsigned c) noexcept {
  const unsigned x = c ^ 0x55u, m = x & 15u, s = (x >> 4) & 7u;
  const int t = s == 0 ? static_cast<int>(16 * m + 8) : static_cast<int>((16 * m + 264) << (s - 1));
  return static_cast<Olk16s>((x & 0x80u) ? t : -t);
}

constexpr Olk16s mulaw_value(unsigned c) noexcept {
  const unsigned x = ~c & 0xFFu;
  const int t = static_cast<int>((8 * (x & 15u) + 132) << ((x >> 4) & 7u));
  return static_cast<Olk16s>((x & 0x80u) ? 132 - t : t - 132);
}

template <Olk16s (*F)(unsigned)>
constexpr std::array<Olk16s, 256> decode_table() noexcept {
  std::array<Olk16s, 256> t{};
  for (unsigned c = 0; c < 256; ++c) t[c] = F(c);
  return t;
}

// Magnitude maps between the two code sets (index and value: the code with its sign bit removed).
constexpr std::array<Olk8u, 128> kAToMu = [] {
  constexpr Olk8u head[80] = {
      1,  3,  5,  7,  9,  11, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
      28, 29, 30, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36, 37, 38, 39, 40, 41, 42, 43,
      44, 45, 46, 47, 48, 48, 49, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61,
      62, 63, 64, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80};
  std::array<Olk8u, 128> t{};
  for (unsigned i = 0; i < 128; ++i) t[i] = i < 80 ? head[i] : static_cast<Olk8u>(i);
  return t;
}();

constexpr std::array<Olk8u, 128> kMuToA = [] {
  constexpr Olk8u mid[32] = {24, 26, 28, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
                             45, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};
  std::array<Olk8u, 128> t{};
  for (unsigned i = 0; i < 128; ++i) {
    t[i] = static_cast<Olk8u>(i < 16 ? i / 2 : i < 32 ? i - 8 : i < 64 ? mid[i - 32] : i < 80 ? i - 1
                              : i == 80 ? 79 : i);
  }
  return t;
}();

constexpr std::array<Olk8u, 256> kALawToMuLaw = [] {
  std::array<Olk8u, 256> t{};
  for (unsigned a = 0; a < 256; ++a)
    t[a] = static_cast<Olk8u>((a & 0x80u) ? 0xFFu ^ kAToMu[a ^ 0xD5u] : 0x7Fu ^ kAToMu[a ^ 0x55u]);
  return t;
}();

constexpr std::array<Olk8u, 256> kMuLawToALaw = [] {
  std::array<Olk8u, 256> t{};
  for (unsigned u = 0; u < 256; ++u)
    t[u] = static_cast<Olk8u>((u & 0x80u) ? 0xD5u ^ kMuToA[0xFFu ^ u] : 0x55u ^ kMuToA[0x7Fu ^ u]);
  return t;
}();

inline constexpr auto kALawToLin = decode_table<alaw_value>();
inline constexpr auto kMuLawToLin = decode_table<mulaw_value>();

// The 16-bit value of a single-precision sample: clip, or round half away from zero and truncate.
inline Olk16s to_linear(float x) noexcept {
  const float y = x * 32768.0f;
  if (y > 32767.0f) return 32767;
  if (!(y >= -32768.0f)) return -32768;
  const float r = y >= 0.0f ? y + 0.5f : y - 0.5f;
  return static_cast<Olk16s>(_mm_cvttss_si32(_mm_set_ss(r)));
}

constexpr Olk8u alaw_code(Olk16s v) noexcept {
  int x = v >> 3;
  unsigned mask = 0xD5;
  if (x < 0) {
    mask = 0x55;
    x = ~x;
  }
  // Segment: 0 up to 31, then one per further bit (ends 63, 127, ..., 4095).
  const int seg = x <= 31 ? 0 : std::bit_width(static_cast<unsigned>(x)) - 5;
  const unsigned q = static_cast<unsigned>(x >> (seg < 2 ? 1 : seg)) & 15u;
  return static_cast<Olk8u>(((static_cast<unsigned>(seg) << 4) | q) ^ mask);
}

constexpr Olk8u mulaw_code(Olk16s v, bool non_negative) noexcept {
  int a = (v < 0 ? ~v >> 2 : v >> 2) + 33;
  if (a > 8191) a = 8191;
  const int segno = 1 + std::bit_width(static_cast<unsigned>(a >> 6));
  const unsigned code = (static_cast<unsigned>(8 - segno) << 4) | (15u - (static_cast<unsigned>(a >> segno) & 15u));
  return static_cast<Olk8u>(code | (non_negative ? 0x80u : 0u));
}

}  // namespace law_detail

// Code to linear value: 16-bit, or the same value times 2^-15 in single precision (exact).
template <const std::array<Olk16s, 256>& Table, class D>
struct LawDecode {
  D operator()(Olk8u c) const noexcept {
    if constexpr (sizeof(D) == sizeof(Olk16s)) return Table[c];
    else return static_cast<float>(Table[c]) * 0x1p-15f;
  }
};
template <class D> using ALawDecode = LawDecode<law_detail::kALawToLin, D>;
template <class D> using MuLawDecode = LawDecode<law_detail::kMuLawToLin, D>;

template <const std::array<Olk8u, 256>& Table>
struct LawTranscode {
  Olk8u operator()(Olk8u c) const noexcept { return Table[c]; }
};
using ALawToMuLaw = LawTranscode<law_detail::kALawToMuLaw>;
using MuLawToALaw = LawTranscode<law_detail::kMuLawToALaw>;

template <class S>
struct ALawEncode {
  Olk8u operator()(S x) const noexcept {
    if constexpr (sizeof(S) == sizeof(Olk16s)) return law_detail::alaw_code(x);
    else return law_detail::alaw_code(law_detail::to_linear(x));
  }
};

template <class S>
struct MuLawEncode {
  Olk8u operator()(S x) const noexcept {
    if constexpr (sizeof(S) == sizeof(Olk16s)) return law_detail::mulaw_code(x, x >= 0);
    else return law_detail::mulaw_code(law_detail::to_linear(x), x >= 0.0f);
  }
};

}  // namespace olks::core
