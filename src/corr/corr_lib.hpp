// What convolution and correlation take from the rest of the library: memory, the OpenMP thread count
// and the power-of-two transforms, all through one policy (CorrLib) so tests can fail a chosen step.
// Sizes are formed in 64 bits; a block above 2^31 - 1 bytes cannot be had (null, the caller's -9).
// Zero fills, copies and 16-bit conversions of 64-bit counts go here too, in pieces the exported
// 32-bit-count services accept.
#pragma once

#include <omp.h>

#include <cstdint>
#include <cstring>

#include <olks/arith.h>
#include <olks/core.h>
#include <olks/fft.h>
#include <olks/types.h>

namespace olks::corr {

inline constexpr std::int64_t kMaxBlock = 0x7fffffff;
inline constexpr std::int64_t kPiece = std::int64_t{1} << 30;  // elements per service call

// Smallest order m >= lo with 2^m >= n (n >= 1); may exceed the transforms' range.
inline int order_at_least(std::int64_t n, int lo) noexcept {
  int m = lo;
  while ((std::int64_t{1} << m) < n) ++m;
  return m;
}

template <class T> struct FftKind;
template <> struct FftKind<Olk32f> { using Spec = OlksFFTSpec_R_32f; };
template <> struct FftKind<Olk64f> { using Spec = OlksFFTSpec_R_64f; };
template <> struct FftKind<Olk32fc> { using Spec = OlksFFTSpec_C_32fc; };
template <> struct FftKind<Olk64fc> { using Spec = OlksFFTSpec_C_64fc; };

struct CorrLib {
  static void* take(std::int64_t bytes) noexcept {
    if (bytes < 1 || bytes > kMaxBlock) return nullptr;
    return olksMalloc_8s(static_cast<int>(bytes));
  }
  static void release(void* p) noexcept { olksFree(p); }
  static int threads() noexcept { return omp_get_max_threads(); }

  // Specifications: flag "inverse divided by N", hint default.
  static OlkStatus fft_init(OlksFFTSpec_R_32f** pp, int m) noexcept { return olksFFTInitAlloc_R_32f(pp, m, olkFFTNormInverse, olkHintDefault); }
  static OlkStatus fft_init(OlksFFTSpec_R_64f** pp, int m) noexcept { return olksFFTInitAlloc_R_64f(pp, m, olkFFTNormInverse, olkHintDefault); }
  static OlkStatus fft_init(OlksFFTSpec_C_32fc** pp, int m) noexcept { return olksFFTInitAlloc_C_32fc(pp, m, olkFFTNormInverse, olkHintDefault); }
  static OlkStatus fft_init(OlksFFTSpec_C_64fc** pp, int m) noexcept { return olksFFTInitAlloc_C_64fc(pp, m, olkFFTNormInverse, olkHintDefault); }
  static OlkStatus fft_buf(const OlksFFTSpec_R_32f* s, int* n) noexcept { return olksFFTGetBufSize_R_32f(s, n); }
  static OlkStatus fft_buf(const OlksFFTSpec_R_64f* s, int* n) noexcept { return olksFFTGetBufSize_R_64f(s, n); }
  static OlkStatus fft_buf(const OlksFFTSpec_C_32fc* s, int* n) noexcept { return olksFFTGetBufSize_C_32fc(s, n); }
  static OlkStatus fft_buf(const OlksFFTSpec_C_64fc* s, int* n) noexcept { return olksFFTGetBufSize_C_64fc(s, n); }
  static void fft_free(OlksFFTSpec_R_32f* s) noexcept { olksFFTFree_R_32f(s); }
  static void fft_free(OlksFFTSpec_R_64f* s) noexcept { olksFFTFree_R_64f(s); }
  static void fft_free(OlksFFTSpec_C_32fc* s) noexcept { olksFFTFree_C_32fc(s); }
  static void fft_free(OlksFFTSpec_C_64fc* s) noexcept { olksFFTFree_C_64fc(s); }

  // Perm layout (convolution), in place.
  static OlkStatus fwd_perm(float* p, const OlksFFTSpec_R_32f* s, Olk8u* b) noexcept { return olksFFTFwd_RToPerm_32f(p, p, s, b); }
  static OlkStatus fwd_perm(double* p, const OlksFFTSpec_R_64f* s, Olk8u* b) noexcept { return olksFFTFwd_RToPerm_64f(p, p, s, b); }
  static OlkStatus inv_perm(float* p, const OlksFFTSpec_R_32f* s, Olk8u* b) noexcept { return olksFFTInv_PermToR_32f(p, p, s, b); }
  static OlkStatus inv_perm(double* p, const OlksFFTSpec_R_64f* s, Olk8u* b) noexcept { return olksFFTInv_PermToR_64f(p, p, s, b); }
  static void mul_perm(const float* a, float* b, int n) noexcept { olksMulPerm_32f_I(a, b, n); }
  static void mul_perm(const double* a, double* b, int n) noexcept { olksMulPerm_64f_I(a, b, n); }

  // Pack layout (real correlation) and complex transforms, in place; fwd/inv pick by element type.
  static OlkStatus fwd(float* p, const OlksFFTSpec_R_32f* s, Olk8u* b) noexcept { return olksFFTFwd_RToPack_32f(p, p, s, b); }
  static OlkStatus fwd(double* p, const OlksFFTSpec_R_64f* s, Olk8u* b) noexcept { return olksFFTFwd_RToPack_64f(p, p, s, b); }
  static OlkStatus fwd(Olk32fc* p, const OlksFFTSpec_C_32fc* s, Olk8u* b) noexcept { return olksFFTFwd_CToC_32fc(p, p, s, b); }
  static OlkStatus fwd(Olk64fc* p, const OlksFFTSpec_C_64fc* s, Olk8u* b) noexcept { return olksFFTFwd_CToC_64fc(p, p, s, b); }
  static OlkStatus inv(float* p, const OlksFFTSpec_R_32f* s, Olk8u* b) noexcept { return olksFFTInv_PackToR_32f(p, p, s, b); }
  static OlkStatus inv(double* p, const OlksFFTSpec_R_64f* s, Olk8u* b) noexcept { return olksFFTInv_PackToR_64f(p, p, s, b); }
  static OlkStatus inv(Olk32fc* p, const OlksFFTSpec_C_32fc* s, Olk8u* b) noexcept { return olksFFTInv_CToC_32fc(p, p, s, b); }
  static OlkStatus inv(Olk64fc* p, const OlksFFTSpec_C_64fc* s, Olk8u* b) noexcept { return olksFFTInv_CToC_64fc(p, p, s, b); }
  static void mul_pack_conj(const float* s, float* sd, int n) noexcept { olksMulPackConj_32f_I(s, sd, n); }
  static void mul_pack_conj(const double* s, double* sd, int n) noexcept { olksMulPackConj_64f_I(s, sd, n); }
  static void conj(const Olk32fc* s, Olk32fc* d, int n) noexcept { olksConj_32fc(s, d, n); }
  static void conj(const Olk64fc* s, Olk64fc* d, int n) noexcept { olksConj_64fc(s, d, n); }
  static void conj_i(Olk32fc* sd, int n) noexcept { olksConj_32fc_I(sd, n); }
  static void conj_i(Olk64fc* sd, int n) noexcept { olksConj_64fc_I(sd, n); }
  static void mul_i(const Olk32fc* s, Olk32fc* sd, int n) noexcept { olksMul_32fc_I(s, sd, n); }
  static void mul_i(const Olk64fc* s, Olk64fc* sd, int n) noexcept { olksMul_64fc_I(s, sd, n); }
};

// 64-bit counts over the 32-bit-count services (a count of 0 writes nothing).
template <class T> inline void zero_n(T* p, std::int64_t n) noexcept {
  if (n > 0) std::memset(static_cast<void*>(p), 0, static_cast<std::size_t>(n) * sizeof(T));
}
template <class T> inline void copy_n(const T* s, T* d, std::int64_t n) noexcept {
  if (n > 0) std::memcpy(static_cast<void*>(d), static_cast<const void*>(s), static_cast<std::size_t>(n) * sizeof(T));
}
inline void to_float(const Olk16s* s, Olk32f* d, std::int64_t n) noexcept {
  for (std::int64_t i = 0; i < n; i += kPiece)
    olksConvert_16s32f(s + i, d + i, static_cast<int>(n - i < kPiece ? n - i : kPiece));
}
// Times 2^-sf, nearest even, saturated.
inline void to_16s(const Olk32f* s, Olk16s* d, std::int64_t n, int sf) noexcept {
  for (std::int64_t i = 0; i < n; i += kPiece)
    olksConvert_32f16s_Sfs(s + i, d + i, static_cast<int>(n - i < kPiece ? n - i : kPiece), olkRoundNearestEven, sf);
}

// Work-area bytes of a specification's transforms (0 when none); a negative status is returned as is.
template <class A, class Spec>
OlkStatus work_bytes(const Spec* s, std::int64_t* bytes) noexcept {
  int b = 0;
  const OlkStatus st = A::fft_buf(s, &b);
  if (st < 0) return st;
  *bytes = b;
  return olkStatusNoError;
}

// A specification of order m and its work-area bytes; on a failing query the specification is freed
// and *pp left null. The constructor's nonzero status and the query's negative status are returned.
template <class A, class Spec>
OlkStatus open_spec(Spec** pp, int m, std::int64_t* bytes) noexcept {
  const OlkStatus st = A::fft_init(pp, m);
  if (st != 0) {
    *pp = nullptr;
    return st;
  }
  const OlkStatus sb = work_bytes<A>(*pp, bytes);
  if (sb < 0) {
    A::fft_free(*pp);
    *pp = nullptr;
  }
  return sb;
}

}  // namespace olks::corr
