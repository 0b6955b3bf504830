// The transforms of 1 to 4 points of the DFT: the 3-point kernels, and the kernel tables whose column
// is N - 1 (the 1-, 2- and 4-point kernels are the FFT's).
//
// 3 points, c = -0.5 and s = -sin(2 pi/3) (the double nearest, or the float nearest to that double):
// a = x1 + x2, b = x1 - x2, y0 = x0 + a, m = x0 + c a, t = (s Im b, s Re b); forward
// y1 = (Re m - t.re, Im m + t.im), y2 = (Re m + t.re, Im m - t.im); inverse with the signs of t swapped.
// The scaled kernels multiply x0, a and b by the factor first. Real forward: R0 = x0 + (x1 + x2),
// R1 = x0 + c (x1 + x2), I1 = s (x1 - x2); real inverse: x0 = R0 + 2R1, m = R0 + c 2R1, t = s 2I1,
// x1 = m + t, x2 = m - t (2R1 as R1 + R1; scaled: R0, 2R1 and 2I1 times the factor). Every operation is
// one IEEE operation of the kernel's precision (doubles as SSE2 doubles). Every input is read before
// any output is written, so the destination may be the source.
#pragma once

#include <olks/types.h>

#include "fft/small_kernels.hpp"

namespace olks::dft {

using fft::cplx_t;
using fft::Dir;

template <class P> struct dft3_consts;
template <> struct dft3_consts<Olk32f> { static constexpr Olk32f c = -0.5f, s = -0.8660253882408142f; };
template <> struct dft3_consts<Olk64f> { static constexpr Olk64f c = -0.5, s = -0.8660254037844386; };

template <Dir D, bool S, class C, class P>
inline void dft3(C x0, C x1, C x2, P f, C& y0, C& y1, C& y2) noexcept {
  using K = dft3_consts<P>;
  C a = {x1.re + x2.re, x1.im + x2.im}, b = {x1.re - x2.re, x1.im - x2.im};
  if constexpr (S) {
    x0 = {x0.re * f, x0.im * f};
    a = {a.re * f, a.im * f};
    b = {b.re * f, b.im * f};
  }
  y0 = {x0.re + a.re, x0.im + a.im};
  const C m = {x0.re + K::c * a.re, x0.im + K::c * a.im};
  const P tre = K::s * b.im, tim = K::s * b.re;
  if constexpr (D == Dir::Fwd) {
    y1 = {m.re - tre, m.im + tim};
    y2 = {m.re + tre, m.im - tim};
  } else {
    y1 = {m.re + tre, m.im - tim};
    y2 = {m.re - tre, m.im + tim};
  }
}

template <Dir D, bool S, class P>
inline void dft3_c(const cplx_t<P>* x, cplx_t<P>* y, P f) noexcept {
  cplx_t<P> y0, y1, y2;
  dft3<D, S>(x[0], x[1], x[2], f, y0, y1, y2);
  y[0] = y0;
  y[1] = y1;
  y[2] = y2;
}

template <Dir D, bool S, class P>
inline void dft3_s(const P* sre, const P* sim, P* dre, P* dim, P f) noexcept {
  using C = cplx_t<P>;
  C y0, y1, y2;
  dft3<D, S>(C{sre[0], sim[0]}, C{sre[1], sim[1]}, C{sre[2], sim[2]}, f, y0, y1, y2);
  dre[0] = y0.re; dim[0] = y0.im;
  dre[1] = y1.re; dim[1] = y1.im;
  dre[2] = y2.re; dim[2] = y2.im;
}

template <bool S, class P>
inline void dft3_rtoperm(const P* x, P* y, P f) noexcept {
  using K = dft3_consts<P>;
  P x0 = x[0], a = x[1] + x[2], b = x[1] - x[2];
  if constexpr (S) { x0 = x0 * f; a = a * f; b = b * f; }
  const P r0 = x0 + a, r1 = x0 + K::c * a, i1 = K::s * b;
  y[0] = r0;
  y[1] = r1;
  y[2] = i1;
}

template <bool S, class P>
inline void dft3_permtor(const P* x, P* y, P f) noexcept {
  using K = dft3_consts<P>;
  P r0 = x[0], r = x[1] + x[1], i = x[2] + x[2];
  if constexpr (S) { r0 = r0 * f; r = r * f; i = i * f; }
  const P m = r0 + K::c * r, t = K::s * i;
  y[0] = r0 + r;
  y[1] = m + t;
  y[2] = m - t;
}

#define OLKS_DFT3(P, PC, PS)                                                                            \
  inline void ownsDFT3FwdScale_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d, P f) noexcept { dft3_c<Dir::Fwd, true>(s, d, f); } \
  inline void ownsDFT3Fwd_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d) noexcept { dft3_c<Dir::Fwd, false>(s, d, P(0)); } \
  inline void ownsDFT3InvScale_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d, P f) noexcept { dft3_c<Dir::Inv, true>(s, d, f); } \
  inline void ownsDFT3Inv_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d) noexcept { dft3_c<Dir::Inv, false>(s, d, P(0)); } \
  inline void ownsDFT3FwdScale_CToC_##PS(const P* a, const P* b, P* c, P* d, P f) noexcept { dft3_s<Dir::Fwd, true>(a, b, c, d, f); } \
  inline void ownsDFT3Fwd_CToC_##PS(const P* a, const P* b, P* c, P* d) noexcept { dft3_s<Dir::Fwd, false>(a, b, c, d, P(0)); } \
  inline void ownsDFT3InvScale_CToC_##PS(const P* a, const P* b, P* c, P* d, P f) noexcept { dft3_s<Dir::Inv, true>(a, b, c, d, f); } \
  inline void ownsDFT3Inv_CToC_##PS(const P* a, const P* b, P* c, P* d) noexcept { dft3_s<Dir::Inv, false>(a, b, c, d, P(0)); } \
  inline void ownsDFT3FwdScale_RToPerm_##PS(const P* s, P* d, P f) noexcept { dft3_rtoperm<true>(s, d, f); } \
  inline void ownsDFT3Fwd_RToPerm_##PS(const P* s, P* d) noexcept { dft3_rtoperm<false>(s, d, P(0)); } \
  inline void ownsDFT3InvScale_PermToR_##PS(const P* s, P* d, P f) noexcept { dft3_permtor<true>(s, d, f); } \
  inline void ownsDFT3Inv_PermToR_##PS(const P* s, P* d) noexcept { dft3_permtor<false>(s, d, P(0)); }

OLKS_DFT3(Olk32f, 32fc, 32f)
OLKS_DFT3(Olk64f, 64fc, 64f)
#undef OLKS_DFT3

// Rows as the FFT's table (form, direction, scaling); columns by length 1..4.
using fft::SmallKernelTable;

inline constexpr SmallKernelTable<Olk32f> ownsDFTSmallKernelTable_32f = {
    {fft::ownsDFT1Scale_CToC_32fc, fft::ownsDFT2Scale_CToC_32fc, ownsDFT3FwdScale_CToC_32fc, fft::ownsDFT4FwdScale_CToC_32fc},
    {fft::ownsDFT1_CToC_32fc, fft::ownsDFT2_CToC_32fc, ownsDFT3Fwd_CToC_32fc, fft::ownsDFT4Fwd_CToC_32fc},
    {fft::ownsDFT1Scale_CToC_32fc, fft::ownsDFT2Scale_CToC_32fc, ownsDFT3InvScale_CToC_32fc, fft::ownsDFT4InvScale_CToC_32fc},
    {fft::ownsDFT1_CToC_32fc, fft::ownsDFT2_CToC_32fc, ownsDFT3Inv_CToC_32fc, fft::ownsDFT4Inv_CToC_32fc},
    {fft::ownsDFT1Scale_CToC_32f, fft::ownsDFT2Scale_CToC_32f, ownsDFT3FwdScale_CToC_32f, fft::ownsDFT4FwdScale_CToC_32f},
    {fft::ownsDFT1_CToC_32f, fft::ownsDFT2_CToC_32f, ownsDFT3Fwd_CToC_32f, fft::ownsDFT4Fwd_CToC_32f},
    {fft::ownsDFT1Scale_CToC_32f, fft::ownsDFT2Scale_CToC_32f, ownsDFT3InvScale_CToC_32f, fft::ownsDFT4InvScale_CToC_32f},
    {fft::ownsDFT1_CToC_32f, fft::ownsDFT2_CToC_32f, ownsDFT3Inv_CToC_32f, fft::ownsDFT4Inv_CToC_32f},
    {fft::ownsDFT1Scale_R_32f, fft::ownsDFT2Scale_R_32f, ownsDFT3FwdScale_RToPerm_32f, fft::ownsDFT4FwdScale_RToPerm_32f},
    {fft::ownsDFT1_R_32f, fft::ownsDFT2_R_32f, ownsDFT3Fwd_RToPerm_32f, fft::ownsDFT4Fwd_RToPerm_32f},
    {fft::ownsDFT1Scale_R_32f, fft::ownsDFT2Scale_R_32f, ownsDFT3InvScale_PermToR_32f, fft::ownsDFT4InvScale_PermToR_32f},
    {fft::ownsDFT1_R_32f, fft::ownsDFT2_R_32f, ownsDFT3Inv_PermToR_32f, fft::ownsDFT4Inv_PermToR_32f},
};

inline constexpr SmallKernelTable<Olk64f> ownsDFTSmallKernelTable_64f = {
    {fft::ownsDFT1Scale_CToC_64fc, fft::ownsDFT2Scale_CToC_64fc, ownsDFT3FwdScale_CToC_64fc, fft::ownsDFT4FwdScale_CToC_64fc},
    {fft::ownsDFT1_CToC_64fc, fft::ownsDFT2_CToC_64fc, ownsDFT3Fwd_CToC_64fc, fft::ownsDFT4Fwd_CToC_64fc},
    {fft::ownsDFT1Scale_CToC_64fc, fft::ownsDFT2Scale_CToC_64fc, ownsDFT3InvScale_CToC_64fc, fft::ownsDFT4InvScale_CToC_64fc},
    {fft::ownsDFT1_CToC_64fc, fft::ownsDFT2_CToC_64fc, ownsDFT3Inv_CToC_64fc, fft::ownsDFT4Inv_CToC_64fc},
    {fft::ownsDFT1Scale_CToC_64f, fft::ownsDFT2Scale_CToC_64f, ownsDFT3FwdScale_CToC_64f, fft::ownsDFT4FwdScale_CToC_64f},
    {fft::ownsDFT1_CToC_64f, fft::ownsDFT2_CToC_64f, ownsDFT3Fwd_CToC_64f, fft::ownsDFT4Fwd_CToC_64f},
    {fft::ownsDFT1Scale_CToC_64f, fft::ownsDFT2Scale_CToC_64f, ownsDFT3InvScale_CToC_64f, fft::ownsDFT4InvScale_CToC_64f},
    {fft::ownsDFT1_CToC_64f, fft::ownsDFT2_CToC_64f, ownsDFT3Inv_CToC_64f, fft::ownsDFT4Inv_CToC_64f},
    {fft::ownsDFT1Scale_R_64f, fft::ownsDFT2Scale_R_64f, ownsDFT3FwdScale_RToPerm_64f, fft::ownsDFT4FwdScale_RToPerm_64f},
    {fft::ownsDFT1_R_64f, fft::ownsDFT2_R_64f, ownsDFT3Fwd_RToPerm_64f, fft::ownsDFT4Fwd_RToPerm_64f},
    {fft::ownsDFT1Scale_R_64f, fft::ownsDFT2Scale_R_64f, ownsDFT3InvScale_PermToR_64f, fft::ownsDFT4InvScale_PermToR_64f},
    {fft::ownsDFT1_R_64f, fft::ownsDFT2_R_64f, ownsDFT3Inv_PermToR_64f, fft::ownsDFT4Inv_PermToR_64f},
};

template <class P>
constexpr const SmallKernelTable<P>& dft_small_table() noexcept {
  if constexpr (sizeof(P) == 4) return ownsDFTSmallKernelTable_32f; else return ownsDFTSmallKernelTable_64f;
}

}  // namespace olks::dft
