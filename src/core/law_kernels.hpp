// G.711 companding. A-law codes carry the even-bit inversion (XOR 0x55), mu-law codes are inverted
// (0xFF is positive zero). Decoding and transcoding look up 256-entry tables built at compile time from
// the decoder rules; encoding is computed. Single-precision linear values are v * 2^-15: decoding
// multiplies exactly, encoding scales by 32768, clips above 32767 and below -32768 (NaN too), and
// otherwise rounds half away from zero by adding +-0.5 under the caller's rounding mode, then
// truncating. The mu-law sign of a single-precision input is that of the input itself (-0.0 positive,
// NaN negative); its magnitude comes from the rounded 16-bit value. Encoders run sixteen samples per
// SSE2 block from 32 samples on; heads align the destination.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <emmintrin.h>

#include <olks/types.h>

#include "core/detail/lanes.hpp"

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

// SSE2 forms of the encoders, eight 16-bit lanes at a time. The segment is the number of segment ends
// below the value; the shift by the segment is built by halving once per end passed.
inline __m128i halve_where(__m128i y, __m128i m) noexcept { return detail::select(m, _mm_srli_epi16(y, 1), y); }

inline __m128i alaw_codes(__m128i v) noexcept {  // codes in 16-bit lanes
  const __m128i neg = _mm_srai_epi16(v, 15);
  const __m128i x = _mm_xor_si128(_mm_srai_epi16(v, 3), neg);
  const __m128i mask = _mm_xor_si128(_mm_set1_epi16(0xD5), _mm_and_si128(neg, _mm_set1_epi16(0x80)));
  __m128i m = _mm_cmpgt_epi16(x, _mm_set1_epi16(31));
  __m128i seg = m, y = _mm_srli_epi16(x, 1);
  for (int end = 63; end <= 2047; end = 2 * end + 1) {
    m = _mm_cmpgt_epi16(x, _mm_set1_epi16(static_cast<short>(end)));
    seg = _mm_add_epi16(seg, m);
    y = halve_where(y, m);
  }
  seg = _mm_sub_epi16(_mm_setzero_si128(), seg);
  const __m128i code = _mm_or_si128(_mm_slli_epi16(seg, 4), _mm_and_si128(y, _mm_set1_epi16(15)));
  return _mm_xor_si128(code, mask);
}

inline __m128i mulaw_codes(__m128i v, __m128i non_negative) noexcept {  // mask lanes: all ones or zero
  const __m128i t = _mm_xor_si128(v, _mm_srai_epi16(v, 15));
  const __m128i a = _mm_min_epi16(_mm_add_epi16(_mm_srai_epi16(t, 2), _mm_set1_epi16(33)), _mm_set1_epi16(8191));
  __m128i segno = _mm_setzero_si128(), y = _mm_srli_epi16(a, 1);
  for (int end = 63; end <= 4095; end = 2 * end + 1) {
    const __m128i m = _mm_cmpgt_epi16(a, _mm_set1_epi16(static_cast<short>(end)));
    segno = _mm_sub_epi16(segno, m);  // counts segments beyond the first
    y = halve_where(y, m);
  }
  const __m128i hi = _mm_slli_epi16(_mm_sub_epi16(_mm_set1_epi16(7), segno), 4);
  const __m128i lo = _mm_xor_si128(_mm_and_si128(y, _mm_set1_epi16(15)), _mm_set1_epi16(15));
  return _mm_or_si128(_mm_or_si128(hi, lo), _mm_and_si128(non_negative, _mm_set1_epi16(0x80)));
}

// Four singles to their 16-bit values, as to_linear.
inline __m128i linear4(__m128 x) noexcept {
  const __m128 y = _mm_mul_ps(x, _mm_set1_ps(32768.0f));
  const __m128 over = _mm_cmpgt_ps(y, _mm_set1_ps(32767.0f));
  const __m128 in = _mm_cmpge_ps(y, _mm_set1_ps(-32768.0f));  // false for a NaN
  const __m128 half = _mm_or_ps(_mm_and_ps(_mm_cmpge_ps(y, _mm_setzero_ps()), _mm_set1_ps(0.5f)),
                                _mm_andnot_ps(_mm_cmpge_ps(y, _mm_setzero_ps()), _mm_set1_ps(-0.5f)));
  const __m128i r = _mm_cvttps_epi32(_mm_add_ps(y, half));
  const __m128i low = _mm_set1_epi32(-32768), top = _mm_set1_epi32(32767);
  return detail::select(_mm_castps_si128(over), top, detail::select(_mm_castps_si128(in), r, low));
}

inline __m128i linear8(const float* s) noexcept {
  return _mm_packs_epi32(linear4(_mm_loadu_ps(s)), linear4(_mm_loadu_ps(s + 4)));
}
inline __m128i non_negative8(const float* s) noexcept {
  const __m128i a = _mm_castps_si128(_mm_cmpge_ps(_mm_loadu_ps(s), _mm_setzero_ps()));
  const __m128i b = _mm_castps_si128(_mm_cmpge_ps(_mm_loadu_ps(s + 4), _mm_setzero_ps()));
  return _mm_packs_epi32(a, b);
}
inline __m128i load8(const Olk16s* s) noexcept { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(s)); }

}  // namespace law_detail

// Code to linear value: 16-bit, or the same value times 2^-15 in single precision (exact).
template <const std::array<Olk16s, 256>& Table, class D>
struct LawDecode {
  D operator()(Olk8u c) const noexcept {
    if constexpr (std::is_same_v<D, Olk16s>) return Table[c];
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

// Encoders: sixteen codes per SSE2 block, one aligned 16-byte store.
template <class S>
struct ALawEncode {
  static constexpr int kLanes = 16, kMinSimd = 32;
  Olk8u operator()(S x) const noexcept {
    if constexpr (std::is_same_v<S, Olk16s>) return law_detail::alaw_code(x);
    else return law_detail::alaw_code(law_detail::to_linear(x));
  }
  static __m128i eight(const S* s) noexcept {
    using namespace law_detail;
    if constexpr (std::is_same_v<S, Olk16s>) return alaw_codes(load8(s));
    else return alaw_codes(linear8(s));
  }
  void sse2(const S* s, Olk8u* d) const noexcept {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(eight(s), eight(s + 8)));
  }
};

template <class S>
struct MuLawEncode {
  static constexpr int kLanes = 16, kMinSimd = 32;
  Olk8u operator()(S x) const noexcept {
    if constexpr (std::is_same_v<S, Olk16s>) return law_detail::mulaw_code(x, x >= 0);
    else return law_detail::mulaw_code(law_detail::to_linear(x), x >= 0.0f);
  }
  static __m128i eight(const S* s) noexcept {
    using namespace law_detail;
    if constexpr (std::is_same_v<S, Olk16s>) {
      const __m128i v = load8(s);
      return mulaw_codes(v, _mm_cmpgt_epi16(v, _mm_set1_epi16(-1)));
    } else {
      return mulaw_codes(linear8(s), non_negative8(s));
    }
  }
  void sse2(const S* s, Olk8u* d) const noexcept {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(eight(s), eight(s + 8)));
  }
};

}  // namespace olks::core
