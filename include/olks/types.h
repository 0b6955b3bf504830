/** @file
   Element types, status codes, enumerations and records of libolks. */
#ifndef OLKS_TYPES_H
#define OLKS_TYPES_H

#include <stdint.h>

#if defined(_WIN32)
#  define OLKS_STDCALL __stdcall
#else
#  define OLKS_STDCALL
#endif

#if defined(OLKS_BUILDING) && defined(__GNUC__)
#  define OLKS_API __attribute__((visibility("default")))
#else
#  define OLKS_API
#endif

#ifdef __cplusplus
#  define OLKS_EXTERN_C_BEGIN extern "C" {
#  define OLKS_EXTERN_C_END }
#else
#  define OLKS_EXTERN_C_BEGIN
#  define OLKS_EXTERN_C_END
#endif

/* ---- element types ---------------------------------------------------------------------------- */
typedef uint8_t  Olk8u;
typedef int8_t   Olk8s;
typedef uint16_t Olk16u;
typedef int16_t  Olk16s;
typedef uint32_t Olk32u;
typedef int32_t  Olk32s;
typedef int64_t  Olk64s;
typedef float    Olk32f;
typedef double   Olk64f;

/* IEEE 754 binary16: sign bit 15, exponent bits 10-14 (bias 15), fraction bits 0-9. */
typedef uint16_t Olk16f;

/* 24-bit integers stored in 3 bytes, least significant byte first, packed without gaps. */
typedef struct { Olk8u b[3]; } Olk24u;
typedef struct { Olk8u b[3]; } Olk24s;

/* Complex types: real part, then imaginary part; vectors are interleaved. */
typedef struct { Olk8s  re; Olk8s  im; } Olk8sc;
typedef struct { Olk16s re; Olk16s im; } Olk16sc;
typedef struct { Olk32s re; Olk32s im; } Olk32sc;
typedef struct { Olk64s re; Olk64s im; } Olk64sc;
typedef struct { Olk32f re; Olk32f im; } Olk32fc;
typedef struct { Olk64f re; Olk64f im; } Olk64fc;

/* ---- status ------------------------------------------------------------------------------------- */
/* 0 success, negative an error (nothing useful was produced), positive a warning (result written). */
typedef int32_t OlkStatus;

enum {
  olkStatusNoError                 = 0,
  olkStatusBadArgument             = -5,
  olkStatusBadDataSize             = -6,
  olkStatusNullPointer             = -8,
  olkStatusNotEnoughMemory         = -9,
  olkStatusDivideByZero            = -10,
  olkStatusScaleBoundsOutOfRange   = -13,
  olkStatusBadFFTOrder             = -15,
  olkStatusBadFFTFlag              = -16,
  olkStatusContextMismatch         = -17,
  olkStatusBadThresholdBounds      = -18,
  olkStatusNegativeThresholdLevel  = -19,
  olkStatusBadDelayLineIndex       = -24,
  olkStatusBadIIROrder             = -25,
  olkStatusBadFIRLength            = -26,
  olkStatusRelFreqOutOfRange       = -27,
  olkStatusBadMRFIRPhase           = -28,
  olkStatusBadMRFIRFactor          = -29,
  olkStatusPhaseOutOfRange         = -30,
  olkStatusBadSamplingFactor       = -31,
  olkStatusNegativeShift           = -32,
  olkStatusBadWaveletOffset        = -35,
  olkStatusNegativeMagnitude       = -38,
  olkStatusKaiserWindowTooHuge     = -39,
  olkStatusBadTriangleAsymmetry    = -40,
  olkStatusBadTrianglePhase        = -41,
  olkStatusBadTriangleFrequency    = -42,
  olkStatusBadTriangleMagnitude    = -43,
  olkStatusBadTonePhase            = -44,
  olkStatusBadToneFrequency        = -45,
  olkStatusBadToneMagnitude        = -46,
  olkStatusCpuNotSupported         = -9998,
  olkStatusSqrtNegativeArgument    = 3,
  olkStatusInvThreshInfResult      = 4,
  olkStatusEvenMedianMask          = 5,
  olkStatusDivZeroDivisor          = 6,
  olkStatusLnZeroArgument          = 7,
  olkStatusLnNegativeArgument      = 8,
  olkStatusNaNArgument             = 9
};

/* ---- enumerations (passed as signed 32-bit values) ---------------------------------------------- */
typedef int32_t OlkAlgorithmHint;
enum { olkHintDefault = 0, olkHintFast = 1, olkHintAccurate = 2 };

/* 1 rounds to nearest with ties to even; 0 and every other value round toward zero. */
typedef int32_t OlkRoundingMode;
enum { olkRoundTowardZero = 0, olkRoundNearestEven = 1 };

/* 4 compares as greater-than; 0 and every other value as less-than. */
typedef int32_t OlkCompareOp;
enum { olkCompareLess = 0, olkCompareGreater = 4 };

typedef int32_t OlkFFTNormFlag;
enum { olkFFTNormForward = 1, olkFFTNormInverse = 2, olkFFTNormSqrt = 4, olkFFTNormNone = 8 };

/* Other values apply no window. */
typedef int32_t OlkWindowType;
enum { olkWindowBartlett = 0, olkWindowBlackmanOpt = 1, olkWindowHamming = 2, olkWindowHann = 3 };

typedef int32_t OlkCpuType;
enum {
  olkCpuUnidentified    = 0,
  olkCpuFamily5         = 1,
  olkCpuFamily5Mmx      = 2,
  olkCpuFamily6         = 3,
  olkCpuFamily6Mmx      = 4,
  olkCpuFamily6Sse      = 5,
  olkCpuFamily15Sse2    = 6,
  olkCpuFamily15Sse2Mt  = 7,
  olkCpuFamily15Sse3    = 8,
  olkCpuFamily6Sse2     = 9,
  olkCpuFamily7         = 16,
  olkCpuFamily15NoSse2  = 17
};

/* ---- version record ------------------------------------------------------------------------------- */
typedef struct {
  int32_t     major;       /* version number 1 */
  int32_t     minor;       /* version number 2 */
  int32_t     majorBuild;  /* version number 3 */
  int32_t     build;       /* version number 4 */
  char        targetCpu[4];
  const char* Name;
  const char* Version;
  const char* BuildDate;
} OlkLibraryVersion;

#endif /* OLKS_TYPES_H */
