// Pieces every generator shares: the phase constants and the phase update of the tone and triangle
// direct forms, the float->integer conversions (truncating, or in the MXCSR rounding mode), and the
// byte-copy access of states that live in caller memory at any address.
#pragma once

#include <emmintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <olks/types.h>

namespace olks::gen {

inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kInvTwoPi = 0.15915494309189535;
inline constexpr double kQ15 = 3.0517578125e-05;  // 2^-15

// The caller's phase advanced by 2*pi*rFreq*len, wrapped into [0, 2*pi) (anything else becomes 0), and
// rounded to single precision; the samples of the call keep the phase that was passed in.
inline float phase_update(double rFreq, int len, double phase) noexcept {
  const double t = (kTwoPi * rFreq) * static_cast<double>(len) + phase;
  double p = t - kTwoPi * std::floor(t * kInvTwoPi);
  if (!(p >= 0.0 && p < kTwoPi)) p = 0.0;
  return static_cast<float>(p);
}

// Truncating conversions (the processor's: out of range gives the integer indefinite value).
inline std::int32_t trunc32(double x) noexcept { return _mm_cvttsd_si32(_mm_set_sd(x)); }
inline std::int64_t trunc64(double x) noexcept { return _mm_cvttsd_si64(_mm_set_sd(x)); }
// Conversion in the rounding mode of the caller's MXCSR.
inline std::int32_t round32(float x) noexcept { return _mm_cvtss_si32(_mm_set_ss(x)); }

inline Olk16s sat16(std::int32_t v) noexcept {
  return static_cast<Olk16s>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}
// Truncation toward zero, saturated to the 16-bit range.
inline Olk16s trunc_sat16(double y) noexcept {
  if (y >= 32767.0) return 32767;
  if (y <= -32768.0) return -32768;
  return static_cast<Olk16s>(trunc32(y));
}
// Rounding to nearest, ties away from zero (y + 0.5 or y - 0.5, then truncation).
inline std::int32_t round_away32(double y, bool zero_up = false) noexcept {
  const bool up = zero_up ? y >= 0.0 : y > 0.0;
  return trunc32(up ? y + 0.5 : y - 0.5);
}

// States are read and written through byte copies, so a caller's block may sit at any address.
template <class S>
inline S load_state(const void* p) noexcept {
  S s;
  std::memcpy(&s, p, sizeof s);
  return s;
}
template <class S>
inline void store_state(void* p, const S& s) noexcept { std::memcpy(p, &s, sizeof s); }
inline std::uint32_t kind_of(const void* p) noexcept {
  std::uint32_t id;
  std::memcpy(&id, p, sizeof id);
  return id;
}

}  // namespace olks::gen

// ---- the entry steps every generator state shares ------------------------------------------------

namespace olks::gen {

// Generating calls: destination, state, length, then the kind identifier.
inline OlkStatus state_call_checks(const void* d, const void* state, int len, std::uint32_t id) noexcept {
  if (d == nullptr || state == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  if (kind_of(state) != id) return olkStatusContextMismatch;
  return olkStatusNoError;
}

template <class S>
inline OlkStatus state_size(int* pSize) noexcept {
  if (pSize == nullptr) return olkStatusNullPointer;
  store_state(pSize, static_cast<int>(sizeof(S)));
  return olkStatusNoError;
}

// Writes s into a block from alloc(bytes) and hands the block out; -9 when there is none.
template <class S, class Out, class Alloc>
inline OlkStatus state_alloc(Out** pp, const S& s, Alloc alloc) noexcept {
  void* p = alloc(static_cast<int>(sizeof(S)));
  if (p == nullptr) return olkStatusNotEnoughMemory;
  store_state(p, s);
  store_state(pp, static_cast<Out*>(p));
  return olkStatusNoError;
}

// Releases the block only when its state was made by InitAlloc (owned flag 1); a state in caller
// memory is only checked.
template <class S, class Release>
inline OlkStatus state_free(void* p, std::uint32_t id, Release release) noexcept {
  if (p == nullptr) return olkStatusNullPointer;
  if (kind_of(p) != id) return olkStatusContextMismatch;
  if (load_state<S>(p).owned == 1) release(p);
  return olkStatusNoError;
}

}  // namespace olks::gen
