// Floating-point environment for one call: rounding-mode switches of the MXCSR and the x87 control
// word, the 2^-s factor of the single-precision conversions, and signalling-NaN quieting.
//
// A set routine returns the caller's word; the caller keeps it in its own frame and hands it to the
// matching restore routine. Nothing is kept anywhere else, so every routine is safe in any thread.
// The flush-to-zero and denormals-are-zero bits and the x87 precision field are never changed here
// (X87Precision53 is the one exception, for the kernels that run on the x87 with double precision).
#pragma once

#include <cstdint>
#include <cstring>
#include <xmmintrin.h>

namespace olks::detail {

inline constexpr std::uint32_t kMxcsrRound = 0x6000;     // rounding field
inline constexpr std::uint32_t kMxcsrNearest = 0x0000;
inline constexpr std::uint32_t kMxcsrTowardZero = 0x6000;
inline constexpr std::uint32_t kMxcsrInvalid = 0x0001;   // invalid-operation flag
inline constexpr std::uint32_t kMxcsrPrecision = 0x0020; // precision (inexact) flag
inline constexpr std::uint32_t kMxcsrFtz = 0x8000;
inline constexpr std::uint32_t kMxcsrDaz = 0x0040;
inline constexpr std::uint32_t kX87Round = 0x0C00;
inline constexpr std::uint32_t kX87Precision = 0x0300;

// Rounding for a conversion call: nearest-even for rndMode 1, toward zero for any other value. The
// word is written only when the field differs or the invalid or precision flag is set; the new word
// has both flags cleared.
inline std::uint32_t ownsSetRndModeSSE(int rndMode) noexcept {
  const std::uint32_t old = _mm_getcsr();
  const std::uint32_t want = rndMode == 1 ? kMxcsrNearest : kMxcsrTowardZero;
  if ((old & kMxcsrRound) == want && (old & (kMxcsrInvalid | kMxcsrPrecision)) == 0) return old;
  _mm_setcsr((old & ~(kMxcsrRound | kMxcsrInvalid | kMxcsrPrecision)) | want);
  return old;
}

inline void ownsRestoreModeSSE(std::uint32_t saved) noexcept { _mm_setcsr(saved); }

// Sets the rounding field only; the flags are left as they are.
inline std::uint32_t ownsSetRndFieldSSE(std::uint32_t field) noexcept {
  const std::uint32_t old = _mm_getcsr();
  if ((old & kMxcsrRound) == field) return old;
  _mm_setcsr((old & ~kMxcsrRound) | field);
  return old;
}

inline void ownsRestoreMxcsr(std::uint32_t saved) noexcept { _mm_setcsr(saved); }

// Reads the x87 control word (delivering any pending exception first) and loads
// (word & ~mask) | wanted unless (word & mask) already equals wanted. Returns the caller's word.
inline std::uint32_t ownsSetCtrlWordX87(std::uint32_t wanted, std::uint32_t mask) noexcept {
  std::uint16_t cw;
  __asm__ __volatile__("fstcw %0" : "=m"(cw));
  if ((cw & mask) == wanted) return cw;
  const auto next = static_cast<std::uint16_t>((cw & ~mask) | wanted);
  __asm__ __volatile__("fldcw %0" : : "m"(next) : "memory");
  return cw;
}

inline void ownsRestoreCtrlWordX87(std::uint32_t saved) noexcept {
  const auto cw = static_cast<std::uint16_t>(saved);
  __asm__ __volatile__("fldcw %0" : : "m"(cw) : "memory");
}

// Scope in which x87 arithmetic rounds its significands to 53 bits while keeping the x87's wide
// exponent range; the caller's control word comes back at the end of the scope.
class X87Precision53 {
 public:
  X87Precision53() noexcept : saved_(ownsSetCtrlWordX87(0x0200, kX87Precision)) {}
  ~X87Precision53() { ownsRestoreCtrlWordX87(saved_); }
  X87Precision53(const X87Precision53&) = delete;
  X87Precision53& operator=(const X87Precision53&) = delete;

 private:
  std::uint32_t saved_;
};

// x87 arithmetic for one call: 53-bit significands with the x87's exponent range, rounding as the
// MXCSR does; the caller's control word comes back at the end of the scope.
class X87AsMxcsr {
 public:
  X87AsMxcsr() noexcept
      : saved_(ownsSetCtrlWordX87(0x0200 | ((_mm_getcsr() & kMxcsrRound) >> 3), kX87Precision | kX87Round)) {}
  ~X87AsMxcsr() { ownsRestoreCtrlWordX87(saved_); }
  X87AsMxcsr(const X87AsMxcsr&) = delete;
  X87AsMxcsr& operator=(const X87AsMxcsr&) = delete;

 private:
  std::uint32_t saved_;
};

// A control-word load orders memory accesses, not values held in registers: arithmetic on a value that
// was in a register before the scope could run before the new precision is in force. A value passed
// through here enters x87 arithmetic only after every earlier control-word load.
inline long double after_control_word(long double x) noexcept {
  __asm__ __volatile__("" : "+t"(x));
  return x;
}

// Saves the whole MXCSR and loads it again at the end of the scope.
class MxcsrScope {
 public:
  MxcsrScope() noexcept : saved_(_mm_getcsr()) {}
  ~MxcsrScope() { _mm_setcsr(saved_); }
  MxcsrScope(const MxcsrScope&) = delete;
  MxcsrScope& operator=(const MxcsrScope&) = delete;
  std::uint32_t saved() const noexcept { return saved_; }

 private:
  std::uint32_t saved_;
};

// Keeps the compiler from folding float arithmetic that must run under the MXCSR in force.
inline float opaque(float x) noexcept {
  __asm__ __volatile__("" : "+x"(x));
  return x;
}

// 2^-s in all four lanes, the value repeated halving (s > 0) or doubling (s < 0) of 1.0 stands for:
// exact for -127..126, subnormal for 127..149 (0 while FTZ or DAZ is on), 0 from 150 on, and at -128
// and below +Inf (nearest) or the largest float (toward zero), by the rounding field in force.
inline __m128 ownsScaleFactor_32f(int s) noexcept {
  float f;
  if (s <= -128) {
    const float big = opaque(0x1p127f);
    f = opaque(big + big);
  } else if (s <= 126) {
    const std::uint32_t bits = static_cast<std::uint32_t>(127 - s) << 23;
    std::memcpy(&f, &bits, sizeof f);
  } else if (s <= 149) {
    // Tested directly: with DAZ alone, halving would still produce 2^-127 once.
    const std::uint32_t bits = (_mm_getcsr() & (kMxcsrFtz | kMxcsrDaz)) ? 0u : 1u << (149 - s);
    std::memcpy(&f, &bits, sizeof f);
  } else {
    f = 0.0f;
  }
  return _mm_set1_ps(f);
}

// The x87 quiets a signalling NaN when it loads it; code that stands in for such a load does so.
inline double quiet_nan(double x) noexcept {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  if ((b & 0x7FF0000000000000ull) == 0x7FF0000000000000ull && (b & 0x000FFFFFFFFFFFFFull) != 0)
    b |= 0x0008000000000000ull;
  std::memcpy(&x, &b, sizeof b);
  return x;
}

inline float quiet_nan(float x) noexcept {
  std::uint32_t b;
  std::memcpy(&b, &x, sizeof b);
  if ((b & 0x7F800000u) == 0x7F800000u && (b & 0x007FFFFFu) != 0) b |= 0x00400000u;
  std::memcpy(&x, &b, sizeof b);
  return x;
}

}  // namespace olks::detail
