// FIR state kinds and the two headers every FIR state starts with. Internal; shared by the single-rate
// filters (src/fir) and the multi-rate filters (src/firmr).
//
// A state is one block whose first word names its kind: "FI" and a two-digit kind number read as a
// big-endian 32-bit value ("FI01" = 0x46493031). Kinds come in groups of four (real single-rate, complex
// single-rate, real multi-rate, complex multi-rate), so a multi-rate kind number is its single-rate number
// plus 2 (in decimal digits, not in the 32-bit value).
//
// Floating-point-tap kinds carry a 112-byte header of 28 words; integer-tap kinds ("FI09" to "FI12") an
// 80-byte header of 20 words. Areas inside the block are 32-bit byte offsets from the state's start (0 for
// none), so the block is position-independent and its size is the same on every target. The FFT
// specification is a separate object: its 8-byte pointer takes words 8 and 9, the taps-spectrum offset
// moves to word 25, and word 26 keeps the thread count T0 the per-thread areas were made for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <olks/types.h>

namespace olks::fir {

constexpr std::uint32_t fir_kind(int number) noexcept {
  return 0x46490000u | static_cast<std::uint32_t>((0x30 + number / 10) << 8) |
         static_cast<std::uint32_t>(0x30 + number % 10);
}

// Kind identifiers by their number.
inline constexpr std::uint32_t kFI01 = fir_kind(1), kFI02 = fir_kind(2), kFI03 = fir_kind(3),
                               kFI04 = fir_kind(4), kFI05 = fir_kind(5), kFI06 = fir_kind(6),
                               kFI07 = fir_kind(7), kFI08 = fir_kind(8), kFI09 = fir_kind(9),
                               kFI10 = fir_kind(10), kFI11 = fir_kind(11), kFI12 = fir_kind(12),
                               kFI13 = fir_kind(13), kFI14 = fir_kind(14), kFI15 = fir_kind(15),
                               kFI16 = fir_kind(16), kFI17 = fir_kind(17), kFI18 = fir_kind(18),
                               kFI19 = fir_kind(19), kFI20 = fir_kind(20), kFI21 = fir_kind(21),
                               kFI22 = fir_kind(22), kFI23 = fir_kind(23), kFI24 = fir_kind(24),
                               kFI25 = fir_kind(25), kFI26 = fir_kind(26), kFI27 = fir_kind(27),
                               kFI28 = fir_kind(28);
static_assert(kFI01 == 0x46493031u && kFI09 == 0x46493039u && kFI11 == 0x46493131u &&
              kFI28 == 0x46493238u);

// The multi-rate kind of a single-rate kind (number + 2).
constexpr std::uint32_t multi_rate_kind(std::uint32_t single) noexcept {
  const int number = static_cast<int>(((single >> 8) & 0xFF) - 0x30) * 10 + static_cast<int>((single & 0xFF) - 0x30);
  return fir_kind(number + 2);
}
static_assert(multi_rate_kind(kFI09) == kFI11 && multi_rate_kind(kFI25) == kFI27);

// The first word of any state, read without assuming its type.
inline std::uint32_t kind_of(const void* state) noexcept {
  std::uint32_t id;
  std::memcpy(&id, state, sizeof id);
  return id;
}

// Header of the kinds with floating-point taps (28 words, 112 bytes). Offsets are bytes from the state.
struct FirHeader {
  std::uint32_t id;             // 0
  std::uint32_t taps;           // 1  reversed taps of the tap type
  std::uint32_t dly;            // 2  delay buffer of the delay type
  std::int32_t tapsLen;         // 3
  std::int32_t upFactor;        // 4  multi-rate only
  std::int32_t headLen;         // 5
  std::int32_t downFactor;      // 6  multi-rate only
  std::int32_t swapTapsOffset;  // 7  complex single-precision taps
  void* fftSpec;                // 8, 9  separate FFT specification, or null
  std::int32_t fftLen;          // 10 F, or -1
  std::int32_t dlyIdx;          // 11
  std::uint32_t phaseTable;     // 12 multi-rate: the per-phase table; single-rate: 0
  std::uint32_t tapsExp;        // 13 expanded taps (single-precision taps), or 0
  std::uint32_t phaseTapsLen;   // 14 multi-rate: length of one phase's tap row
  std::uint32_t strategy;       // 15 multi-rate only
  std::int32_t dlyLen;          // 16
  std::uint32_t fftData;        // 17 per-thread overlap-save data (equals scratch without FFT)
  std::uint32_t fftWork;        // 18 per-thread FFT work buffers, or 0
  std::int32_t fftWorkSize;     // 19 bytes of one work buffer, 0 without FFT
  std::uint32_t scratch;        // 20
  std::uint32_t status;         // 21 per-thread statuses, or 0
  std::int32_t owned;           // 22 1: block from the library allocator
  std::int32_t upPhase;         // 23 multi-rate only
  std::int32_t downPhase;       // 24 multi-rate only
  std::uint32_t tapsSpectrum;   // 25 transformed zero-padded taps, or 0
  std::int32_t threads;         // 26 T0: per-thread areas made for this many threads
  std::uint32_t reserved;       // 27 unused
};
static_assert(sizeof(FirHeader) == 112);
static_assert(offsetof(FirHeader, fftSpec) == 32 && offsetof(FirHeader, fftLen) == 40 &&
              offsetof(FirHeader, tapsExp) == 52 && offsetof(FirHeader, dlyLen) == 64 &&
              offsetof(FirHeader, owned) == 88 && offsetof(FirHeader, tapsSpectrum) == 100 &&
              offsetof(FirHeader, threads) == 104);

// Header of the integer-tap kinds (20 words, 80 bytes). Word 0 the identifier and word 15 the owned flag
// as above; the multi-rate integer layouts keep words 1, 2, 3, 8, 13 and 15 with the same meaning.
struct FirIntHeader {
  std::uint32_t id;          // 0
  std::uint32_t taps;        // 1  normalised 32-bit taps, reversed
  std::uint32_t dly;         // 2  delay area of 16-bit samples (complex: pairs), 3N+4 samples
  std::int32_t tapsLen;      // 3
  std::uint32_t word4;       // 4
  std::int32_t headLen;      // 5
  std::uint32_t word6, word7;
  std::int32_t tapsFactor;   // 8  applied tap = stored tap * 2^tapsFactor
  std::uint32_t taps16;      // 9  16-bit taps (complex: the two-half table)
  std::int32_t dlyIdx;       // 10
  std::uint32_t word11, word12;
  std::int32_t dlyLen;       // 13 multi-rate: delay length in 16-bit values
  std::uint32_t scratch;     // 14 16384 bytes
  std::int32_t owned;        // 15
  std::uint32_t tail[4];     // 16 ... 19
};
static_assert(sizeof(FirIntHeader) == 80 && offsetof(FirIntHeader, tapsFactor) == 32 &&
              offsetof(FirIntHeader, dlyLen) == 52 && offsetof(FirIntHeader, owned) == 60);

// An area of the state from its offset (null for offset 0).
template <class T, class H>
inline T* area(H* h, std::uint32_t off) noexcept {
  return off == 0 ? nullptr : reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(h) + off);
}
template <class T, class H>
inline const T* area(const H* h, std::uint32_t off) noexcept {
  return off == 0 ? nullptr : reinterpret_cast<const T*>(reinterpret_cast<const unsigned char*>(h) + off);
}

// Byte sizes are formed in 64 bits; a block that a 32-bit count cannot describe is refused.
constexpr std::int64_t round16(std::int64_t n) noexcept { return (n + 15) & ~std::int64_t{15}; }
inline constexpr std::int64_t kMaxBlock = INT32_MAX;

// The buffer address rounded up to the next multiple of 16, where an Init state starts.
inline void* align16(void* p) noexcept {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  return reinterpret_cast<void*>((a + 15) & ~std::uintptr_t{15});
}

}  // namespace olks::fir
