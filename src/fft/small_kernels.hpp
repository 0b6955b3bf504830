// Straight-line transforms of 1, 2, 4 and 8 points, single and double precision: interleaved complex,
// complex in separate real and imaginary arrays, and real signals to and from the Perm layout.
//
// Every kernel reads all its inputs before it writes, so the destination may be the source. A scaled
// kernel multiplies its first-stage sums and differences by the factor, not its outputs (the 1-point
// kernel its lone input). Double precision runs as SSE2 doubles under the caller's MXCSR. The
// eighth-root constant is the float (or double) nearest to the square root of one half, and the
// 8-point real inverse uses the one nearest to the square root of two. The transforms of 1 to 4
// points are also the building blocks of the DFT of any length.
#pragma once

#include <olks/types.h>

namespace olks::fft {

// Fwd uses the factor e^(-2*pi*i/N) and Inv its conjugate. Neither divides by N, so a plain
// forward followed by a plain inverse returns N times the input; a 1/N has to come in through a
// scaled kernel's factor.
enum class Dir { Fwd, Inv };

// Maps a real part type to its interleaved complex type. The primary template has no definition,
// so a part type other than these two fails to compile.
template <class P> struct complex_of_part;
template <> struct complex_of_part<Olk32f> { using type = Olk32fc; };
template <> struct complex_of_part<Olk64f> { using type = Olk64fc; };
// P cannot be deduced through this alias, because it names a nested type. In ckernel, P therefore
// comes from the factor argument or from an explicit template argument, never from the pointers.
template <class P> using cplx_t = typename complex_of_part<P>::type;

// The multipliers of the 8-point rules. Here too the primary template is undefined, so a new
// precision needs its own specialization.
template <class P> struct small_consts;
template <> struct small_consts<Olk32f> {
  // The negated constant puts a sign change into the product itself, as in K::neg_s * (a3 + b3),
  // with no separate negation step.
  static constexpr Olk32f s = 0.70710678118654752f, neg_s = -0.70710678118654752f;
  // Used by the real inverse only: there a bin and its conjugate mirror add up to twice a real
  // part, and 2 * sqrt(1/2) = sqrt(2) takes the doubling and the eighth root in one product.
  static constexpr Olk32f t = 1.41421356237309505f, neg_t = -1.41421356237309505f;
};
template <> struct small_consts<Olk64f> {
  static constexpr Olk64f s = 0.70710678118654752, neg_s = -0.70710678118654752;
  static constexpr Olk64f t = 1.41421356237309505, neg_t = -1.41421356237309505;
};

// ---- the rules on complex values held in locals ---------------------------------------------------

template <bool S, class P>
inline P sc(P x, P f) noexcept {
  // With S false the factor is not read at all, so the plain kernels can pass P(0) and lose
  // neither bits nor time to a multiplication by one.
  if constexpr (S) return x * f; else return x;
}
// Scales both parts of a complex value. A call with two scalars matches this template as well, but
// the scalar overload is more specialized and wins, so the inner calls do not recurse into this
// one.
template <bool S, class C, class P>
inline C sc(C x, P f) noexcept {
  return {sc<S>(x.re, f), sc<S>(x.im, f)};
}
template <class C> inline C add(C a, C b) noexcept { return {a.re + b.re, a.im + b.im}; }
template <class C> inline C sub(C a, C b) noexcept { return {a.re - b.re, a.im - b.im}; }

// There is no sum to scale here, so the factor goes on the input directly.
template <bool S, class C, class P>
inline void dft1(const C* x, C* y, P f) noexcept { y[0] = sc<S>(x[0], f); }

template <bool S, class C, class P>
inline void dft2(const C* x, C* y, P f) noexcept {
  // Both results are held before y is written, so y may be x.
  const C a = sc<S>(add(x[0], x[1]), f), b = sc<S>(sub(x[0], x[1]), f);
  y[0] = a;
  y[1] = b;
}

// x0..x3 at stride st in x; results at y[0..3].
template <Dir D, bool S, class C, class P>
inline void dft4(const C* x, int st, C* y, P f) noexcept {
  // a and b come from points 0 and 2, c and d from points 1 and 3. Each output is one of a, b plus
  // or minus one of c, d, so scaling these four values applies the factor exactly once to every
  // output. With st = 2 the points read are x[0], x[2], x[4] and x[6].
  const C a = sc<S>(add(x[0], x[2 * st]), f), b = sc<S>(sub(x[0], x[2 * st]), f);
  const C c = sc<S>(add(x[st], x[3 * st]), f), d = sc<S>(sub(x[st], x[3 * st]), f);
  y[0] = add(a, c);
  y[2] = sub(a, c);
  // The odd outputs are b - i*d and b + i*d, and the direction decides which goes to y[1].
  // Multiplying by i only swaps the parts and flips one sign, so nothing is multiplied. For the
  // input 0, 1, 0, 0, b = 0 and d = 1: forward gives y[1] = -i and y[3] = i, inverse the reverse.
  if constexpr (D == Dir::Fwd) {
    y[1] = {b.re + d.im, b.im - d.re};
    y[3] = {b.re - d.im, b.im + d.re};
  } else {
    y[1] = {b.re - d.im, b.im + d.re};
    y[3] = {b.re + d.im, b.im - d.re};
  }
}

// One radix-2 step over the 4-point transforms of the even and the odd points.
template <Dir D, bool S, class C, class P>
inline void dft8(const C* x, C* y, P f) noexcept {
  using K = small_consts<P>;
  // e and o are the transforms of the even and odd points; w is o after its twiddle factors.
  C e[4], o[4], w[4];
  // The factor is applied inside the two 4-point transforms, so the twiddles and the last
  // additions below must not apply it again.
  dft4<D, S>(x, 2, e, f);
  dft4<D, S>(x + 1, 2, o, f);
  w[0] = o[0];
  const P a1 = o[1].re, b1 = o[1].im, a3 = o[3].re, b3 = o[3].im;
  if constexpr (D == Dir::Fwd) {
    // o[1] times s*(1 - i): (a + ib)(1 - i) = (a + b) + i(b - a). Adding before multiplying costs
    // two products instead of four, and regrouping the terms would change the rounding.
    w[1] = {K::s * (a1 + b1), K::s * (b1 - a1)};
    // o[2] times -i, a swap of parts with one sign change.
    w[2] = {o[2].im, -o[2].re};
    // o[3] times s*(-1 - i), which gives s*(b - a) and -s*(a + b).
    w[3] = {K::s * (b3 - a3), K::neg_s * (a3 + b3)};
  } else {
    // The inverse uses the conjugate factors: s*(1 + i) here, then i, then s*(-1 + i).
    w[1] = {K::s * (a1 - b1), K::s * (a1 + b1)};
    w[2] = {-o[2].im, o[2].re};
    w[3] = {K::neg_s * (a3 + b3), K::s * (a3 - b3)};
  }
  // The twiddle of bin k + 4 is the negative of that of bin k, so one product serves both outputs.
  for (int k = 0; k < 4; ++k) {
    y[k] = add(e[k], w[k]);
    y[k + 4] = sub(e[k], w[k]);
  }
}

// Real input makes X(3) the conjugate of X(1), so only X(0), X(2), Re X(1) and Im X(1) are stored,
// in that order. For 1, 2, 3, 4: e = 4, o = 6, d1 = -2, d2 = 2, and the output is 10, -2, -2, 2.
template <bool S, class P>
inline void dft4_rtoperm(const P* x, P* y, P f) noexcept {
  const P e = sc<S>(x[0] + x[2], f), o = sc<S>(x[1] + x[3], f);
  // X(1) = (x0 - x2) - i*(x1 - x3), so its imaginary part is taken as x3 - x1, with the minus sign
  // already in the order of the operands.
  const P d1 = sc<S>(x[0] - x[2], f), d2 = sc<S>(x[3] - x[1], f);
  y[0] = e + o;
  y[1] = e - o;
  y[2] = d1;
  y[3] = d2;
}

// Rebuilds four samples from X(0), X(2), Re X(1), Im X(1). The unstored X(3) is the conjugate of
// X(1), and the pair contributes twice a real part, hence the doubled x[2] and x[3]. The input 10,
// -2, -2, 2 gives p01 = 8, m01 = 12, p2 = -4, p3 = 4 and the output 4, 8, 12, 16: four times the
// samples 1, 2, 3, 4.
template <bool S, class P>
inline void dft4_permtor(const P* x, P* y, P f) noexcept {
  const P p01 = sc<S>(x[0] + x[1], f), m01 = sc<S>(x[0] - x[1], f);
  const P p2 = sc<S>(x[2] + x[2], f), p3 = sc<S>(x[3] + x[3], f);
  y[0] = p01 + p2;
  y[2] = p01 - p2;
  y[1] = m01 - p3;
  y[3] = m01 + p3;
}

// Writes X(0), X(4), then the (re, im) pairs of X(1), X(2) and X(3); bins 5 to 7 are conjugates of
// these and are not stored. The e values come from the even samples, the o values from the odd
// ones.
template <bool S, class P>
inline void dft8_rtoperm(const P* x, P* y, P f) noexcept {
  using K = small_consts<P>;
  const P e0 = sc<S>(x[0] + x[4], f), e1 = sc<S>(x[0] - x[4], f);
  const P e2 = sc<S>(x[2] + x[6], f), e3 = sc<S>(x[2] - x[6], f);
  const P o0 = sc<S>(x[1] + x[5], f), o1 = sc<S>(x[1] - x[5], f);
  const P o2 = sc<S>(x[3] + x[7], f), o3 = sc<S>(x[3] - x[7], f);
  // p and q are the real and imaginary parts of s*(1 - i) * (o1 - i*o3), the twiddled odd half of
  // X(1). X(3) reuses them as -p and q, so two products cover both bins. A lone 1 at x[1] gives o1
  // = 1, p = s, q = -s, hence X(1) = (s, -s) and X(3) = (-s, -s).
  const P p = K::s * (o1 - o3), q = K::neg_s * (o1 + o3);
  const P ee = e0 + e2, oo = o0 + o2;
  y[0] = ee + oo;
  y[1] = ee - oo;
  y[2] = e1 + p;
  y[3] = q - e3;
  y[4] = e0 - e2;
  // The imaginary part of X(2) is -(o0 - o2), written as a reversed difference.
  y[5] = o2 - o0;
  y[6] = e1 - p;
  y[7] = e3 + q;
}

// Input in Perm order: X(0), X(4), R1, I1, R2, I2, R3, I3.
template <bool S, class P>
inline void dft8_permtor(const P* x, P* y, P f) noexcept {
  using K = small_consts<P>;
  // A carries the two real bins into the even samples, B into the odd ones, where X(4) changes
  // sign.
  const P A = sc<S>(x[0] + x[1], f), B = sc<S>(x[0] - x[1], f);
  const P R1 = x[2], I1 = x[3], R2 = x[4], I2 = x[5], R3 = x[6], I3 = x[7];
  const P r2 = sc<S>(R2 + R2, f), i2 = sc<S>(I2 + I2, f);
  // X(1) and X(3) enter the samples only through these four sums and differences: rp and im feed
  // the even samples, rm and ip the odd ones.
  const P rp = sc<S>(R1 + R3, f), rm = sc<S>(R1 - R3, f), im = sc<S>(I1 - I3, f), ip = sc<S>(I1 + I3, f);
  // The doubling for the conjugate mirrors comes after the scaling here; adding a value to itself
  // brings no further rounding.
  const P g = rp + rp, h = im + im;
  // The doubling for the odd samples is already inside K::t, so rm and ip are not doubled first. u
  // serves samples 1 and 5, w samples 3 and 7, with opposite signs within each pair.
  const P u = K::t * (rm - ip), w = K::neg_t * (rm + ip);
  const P ap = A + r2, am = A - r2, bm = B - i2, bp = B + i2;
  y[0] = ap + g;
  y[4] = ap - g;
  y[2] = am - h;
  y[6] = am + h;
  y[1] = bm + u;
  y[5] = bm - u;
  y[3] = bp + w;
  y[7] = bp - w;
}

// ---- the data forms -------------------------------------------------------------------------------

// N complex points of one form: read all, run the rule on locals, write all.
template <int N, Dir D, bool S, class P>
inline void ckernel(const cplx_t<P>* src, cplx_t<P>* dst, P f) noexcept {
  using C = cplx_t<P>;
  // N must be 1, 2, 4 or 8: any other value would reach the 8-point rule with arrays of the wrong
  // size. D has no effect for N = 1 and 2, whose factors are all 1 or -1.
  C x[N], y[N];
  for (int k = 0; k < N; ++k) x[k] = src[k];
  if constexpr (N == 1) dft1<S>(x, y, f);
  else if constexpr (N == 2) dft2<S>(x, y, f);
  else if constexpr (N == 4) dft4<D, S>(x, 1, y, f);
  else dft8<D, S>(x, y, f);
  for (int k = 0; k < N; ++k) dst[k] = y[k];
}

// Joins the two input arrays into complex locals and runs the same rules as ckernel, so both data
// forms go through the same arithmetic.
template <int N, Dir D, bool S, class P>
inline void skernel(const P* sre, const P* sim, P* dre, P* dim, P f) noexcept {
  using C = cplx_t<P>;
  C x[N], y[N];
  // All of sre and sim is read here before any store, so an output array may also be the other
  // part's input, for example dre equal to sim.
  for (int k = 0; k < N; ++k) x[k] = {sre[k], sim[k]};
  if constexpr (N == 1) dft1<S>(x, y, f);
  else if constexpr (N == 2) dft2<S>(x, y, f);
  else if constexpr (N == 4) dft4<D, S>(x, 1, y, f);
  else dft8<D, S>(x, y, f);
  for (int k = 0; k < N; ++k) { dre[k] = y[k].re; dim[k] = y[k].im; }
}

// Real forms; N = 1 and 2 serve both directions.
template <int N, Dir D, bool S, class P>
inline void rkernel(const P* src, P* dst, P f) noexcept {
  P x[N], y[N];
  for (int k = 0; k < N; ++k) x[k] = src[k];
  if constexpr (N == 1) {
    y[0] = sc<S>(x[0], f);
  } else if constexpr (N == 2) {
    // Both bins of a 2-point real transform are real, so neither has a mirror to double, and the
    // same sum and difference serve as forward and inverse.
    const P a = sc<S>(x[0] + x[1], f), b = sc<S>(x[0] - x[1], f);
    y[0] = a;
    y[1] = b;
  } else if constexpr (N == 4) {
    if constexpr (D == Dir::Fwd) dft4_rtoperm<S>(x, y, f); else dft4_permtor<S>(x, y, f);
  } else {
    if constexpr (D == Dir::Fwd) dft8_rtoperm<S>(x, y, f); else dft8_permtor<S>(x, y, f);
  }
  for (int k = 0; k < N; ++k) dst[k] = y[k];
}

// ---- the named kernels ---------------------------------------------------------------------------

#define OLKS_FFT_SMALL(P, PC, PS)                                                                      \
  inline void ownsDFT1_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d) noexcept { ckernel<1, Dir::Fwd, false, P>(s, d, P(0)); } \
  inline void ownsDFT1Scale_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d, P f) noexcept { ckernel<1, Dir::Fwd, true>(s, d, f); } \
  inline void ownsDFT2_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d) noexcept { ckernel<2, Dir::Fwd, false, P>(s, d, P(0)); } \
  inline void ownsDFT2Scale_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d, P f) noexcept { ckernel<2, Dir::Fwd, true>(s, d, f); } \
  inline void ownsDFT4Fwd_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d) noexcept { ckernel<4, Dir::Fwd, false, P>(s, d, P(0)); } \
  inline void ownsDFT4FwdScale_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d, P f) noexcept { ckernel<4, Dir::Fwd, true>(s, d, f); } \
  inline void ownsDFT4Inv_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d) noexcept { ckernel<4, Dir::Inv, false, P>(s, d, P(0)); } \
  inline void ownsDFT4InvScale_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d, P f) noexcept { ckernel<4, Dir::Inv, true>(s, d, f); } \
  inline void ownsDFT8Fwd_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d) noexcept { ckernel<8, Dir::Fwd, false, P>(s, d, P(0)); } \
  inline void ownsDFT8FwdScale_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d, P f) noexcept { ckernel<8, Dir::Fwd, true>(s, d, f); } \
  inline void ownsDFT8Inv_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d) noexcept { ckernel<8, Dir::Inv, false, P>(s, d, P(0)); } \
  inline void ownsDFT8InvScale_CToC_##PC(const cplx_t<P>* s, cplx_t<P>* d, P f) noexcept { ckernel<8, Dir::Inv, true>(s, d, f); } \
  inline void ownsDFT1_CToC_##PS(const P* a, const P* b, P* c, P* d) noexcept { skernel<1, Dir::Fwd, false, P>(a, b, c, d, P(0)); } \
  inline void ownsDFT1Scale_CToC_##PS(const P* a, const P* b, P* c, P* d, P f) noexcept { skernel<1, Dir::Fwd, true>(a, b, c, d, f); } \
  inline void ownsDFT2_CToC_##PS(const P* a, const P* b, P* c, P* d) noexcept { skernel<2, Dir::Fwd, false, P>(a, b, c, d, P(0)); } \
  inline void ownsDFT2Scale_CToC_##PS(const P* a, const P* b, P* c, P* d, P f) noexcept { skernel<2, Dir::Fwd, true>(a, b, c, d, f); } \
  inline void ownsDFT4Fwd_CToC_##PS(const P* a, const P* b, P* c, P* d) noexcept { skernel<4, Dir::Fwd, false, P>(a, b, c, d, P(0)); } \
  inline void ownsDFT4FwdScale_CToC_##PS(const P* a, const P* b, P* c, P* d, P f) noexcept { skernel<4, Dir::Fwd, true>(a, b, c, d, f); } \
  inline void ownsDFT4Inv_CToC_##PS(const P* a, const P* b, P* c, P* d) noexcept { skernel<4, Dir::Inv, false, P>(a, b, c, d, P(0)); } \
  inline void ownsDFT4InvScale_CToC_##PS(const P* a, const P* b, P* c, P* d, P f) noexcept { skernel<4, Dir::Inv, true>(a, b, c, d, f); } \
  inline void ownsDFT8Fwd_CToC_##PS(const P* a, const P* b, P* c, P* d) noexcept { skernel<8, Dir::Fwd, false, P>(a, b, c, d, P(0)); } \
  inline void ownsDFT8FwdScale_CToC_##PS(const P* a, const P* b, P* c, P* d, P f) noexcept { skernel<8, Dir::Fwd, true>(a, b, c, d, f); } \
  inline void ownsDFT8Inv_CToC_##PS(const P* a, const P* b, P* c, P* d) noexcept { skernel<8, Dir::Inv, false, P>(a, b, c, d, P(0)); } \
  inline void ownsDFT8InvScale_CToC_##PS(const P* a, const P* b, P* c, P* d, P f) noexcept { skernel<8, Dir::Inv, true>(a, b, c, d, f); } \
  inline void ownsDFT1_R_##PS(const P* s, P* d) noexcept { rkernel<1, Dir::Fwd, false, P>(s, d, P(0)); } \
  inline void ownsDFT1Scale_R_##PS(const P* s, P* d, P f) noexcept { rkernel<1, Dir::Fwd, true>(s, d, f); } \
  inline void ownsDFT2_R_##PS(const P* s, P* d) noexcept { rkernel<2, Dir::Fwd, false, P>(s, d, P(0)); } \
  inline void ownsDFT2Scale_R_##PS(const P* s, P* d, P f) noexcept { rkernel<2, Dir::Fwd, true>(s, d, f); } \
  inline void ownsDFT4Fwd_RToPerm_##PS(const P* s, P* d) noexcept { rkernel<4, Dir::Fwd, false, P>(s, d, P(0)); } \
  inline void ownsDFT4FwdScale_RToPerm_##PS(const P* s, P* d, P f) noexcept { rkernel<4, Dir::Fwd, true>(s, d, f); } \
  inline void ownsDFT4Inv_PermToR_##PS(const P* s, P* d) noexcept { rkernel<4, Dir::Inv, false, P>(s, d, P(0)); } \
  inline void ownsDFT4InvScale_PermToR_##PS(const P* s, P* d, P f) noexcept { rkernel<4, Dir::Inv, true>(s, d, f); } \
  inline void ownsDFT8Fwd_RToPerm_##PS(const P* s, P* d) noexcept { rkernel<8, Dir::Fwd, false, P>(s, d, P(0)); } \
  inline void ownsDFT8FwdScale_RToPerm_##PS(const P* s, P* d, P f) noexcept { rkernel<8, Dir::Fwd, true>(s, d, f); } \
  inline void ownsDFT8Inv_PermToR_##PS(const P* s, P* d) noexcept { rkernel<8, Dir::Inv, false, P>(s, d, P(0)); } \
  inline void ownsDFT8InvScale_PermToR_##PS(const P* s, P* d, P f) noexcept { rkernel<8, Dir::Inv, true>(s, d, f); }

// These expansions must come before the tables, which take the addresses of the generated
// functions. The scaled wrappers let P follow from their arguments; the plain ones name it and
// pass a zero factor that is not read.
OLKS_FFT_SMALL(Olk32f, 32fc, 32f)
OLKS_FFT_SMALL(Olk64f, 64fc, 64f)
#undef OLKS_FFT_SMALL

// ---- the code-pointer tables: rows by form, direction and scaling, columns by order 0..3 ----------

template <class P> struct SmallKernelTable {
  using C = cplx_t<P>;
  using CScaled = void (*)(const C*, C*, P);
  using CPlain = void (*)(const C*, C*);
  using SScaled = void (*)(const P*, const P*, P*, P*, P);
  using SPlain = void (*)(const P*, const P*, P*, P*);
  using RScaled = void (*)(const P*, P*, P);
  using RPlain = void (*)(const P*, P*);
  // The column is the base-2 logarithm of the length: 0 to 3 stand for 1, 2, 4 and 8 points. The
  // tables below fill these members by position, so their order must match. Swapping a scaled row
  // with a plain one does not compile, but swapping a forward row with the inverse row of the same
  // type does.
  CScaled fwd_scaled[4];   // row 0
  CPlain fwd[4];           // row 1
  CScaled inv_scaled[4];   // row 2
  CPlain inv[4];           // row 3
  // Separate-array rows take source real, source imaginary, destination real, destination
  // imaginary, then the factor.
  SScaled sfwd_scaled[4];  // row 4
  SPlain sfwd[4];          // row 5
  SScaled sinv_scaled[4];  // row 6
  SPlain sinv[4];          // row 7
  // Real samples in, Perm order out.
  RScaled rfwd_scaled[4];  // row 8
  RPlain rfwd[4];          // row 9
  // Perm order in, real samples out.
  RScaled rinv_scaled[4];  // row 10
  RPlain rinv[4];          // row 11
};

// The forward and inverse rows of a form share their first two entries, as lengths 1 and 2 have no
// direction; they part from column 2 on.
inline constexpr SmallKernelTable<Olk32f> ownsFFTSmallKernelTable_32f = {
    {ownsDFT1Scale_CToC_32fc, ownsDFT2Scale_CToC_32fc, ownsDFT4FwdScale_CToC_32fc, ownsDFT8FwdScale_CToC_32fc},
    {ownsDFT1_CToC_32fc, ownsDFT2_CToC_32fc, ownsDFT4Fwd_CToC_32fc, ownsDFT8Fwd_CToC_32fc},
    {ownsDFT1Scale_CToC_32fc, ownsDFT2Scale_CToC_32fc, ownsDFT4InvScale_CToC_32fc, ownsDFT8InvScale_CToC_32fc},
    {ownsDFT1_CToC_32fc, ownsDFT2_CToC_32fc, ownsDFT4Inv_CToC_32fc, ownsDFT8Inv_CToC_32fc},
    {ownsDFT1Scale_CToC_32f, ownsDFT2Scale_CToC_32f, ownsDFT4FwdScale_CToC_32f, ownsDFT8FwdScale_CToC_32f},
    {ownsDFT1_CToC_32f, ownsDFT2_CToC_32f, ownsDFT4Fwd_CToC_32f, ownsDFT8Fwd_CToC_32f},
    {ownsDFT1Scale_CToC_32f, ownsDFT2Scale_CToC_32f, ownsDFT4InvScale_CToC_32f, ownsDFT8InvScale_CToC_32f},
    {ownsDFT1_CToC_32f, ownsDFT2_CToC_32f, ownsDFT4Inv_CToC_32f, ownsDFT8Inv_CToC_32f},
    {ownsDFT1Scale_R_32f, ownsDFT2Scale_R_32f, ownsDFT4FwdScale_RToPerm_32f, ownsDFT8FwdScale_RToPerm_32f},
    {ownsDFT1_R_32f, ownsDFT2_R_32f, ownsDFT4Fwd_RToPerm_32f, ownsDFT8Fwd_RToPerm_32f},
    {ownsDFT1Scale_R_32f, ownsDFT2Scale_R_32f, ownsDFT4InvScale_PermToR_32f, ownsDFT8InvScale_PermToR_32f},
    {ownsDFT1_R_32f, ownsDFT2_R_32f, ownsDFT4Inv_PermToR_32f, ownsDFT8Inv_PermToR_32f},
};

// The same rows and columns in double precision; a change of layout has to be made in both tables.
inline constexpr SmallKernelTable<Olk64f> ownsFFTSmallKernelTable_64f = {
    {ownsDFT1Scale_CToC_64fc, ownsDFT2Scale_CToC_64fc, ownsDFT4FwdScale_CToC_64fc, ownsDFT8FwdScale_CToC_64fc},
    {ownsDFT1_CToC_64fc, ownsDFT2_CToC_64fc, ownsDFT4Fwd_CToC_64fc, ownsDFT8Fwd_CToC_64fc},
    {ownsDFT1Scale_CToC_64fc, ownsDFT2Scale_CToC_64fc, ownsDFT4InvScale_CToC_64fc, ownsDFT8InvScale_CToC_64fc},
    {ownsDFT1_CToC_64fc, ownsDFT2_CToC_64fc, ownsDFT4Inv_CToC_64fc, ownsDFT8Inv_CToC_64fc},
    {ownsDFT1Scale_CToC_64f, ownsDFT2Scale_CToC_64f, ownsDFT4FwdScale_CToC_64f, ownsDFT8FwdScale_CToC_64f},
    {ownsDFT1_CToC_64f, ownsDFT2_CToC_64f, ownsDFT4Fwd_CToC_64f, ownsDFT8Fwd_CToC_64f},
    {ownsDFT1Scale_CToC_64f, ownsDFT2Scale_CToC_64f, ownsDFT4InvScale_CToC_64f, ownsDFT8InvScale_CToC_64f},
    {ownsDFT1_CToC_64f, ownsDFT2_CToC_64f, ownsDFT4Inv_CToC_64f, ownsDFT8Inv_CToC_64f},
    {ownsDFT1Scale_R_64f, ownsDFT2Scale_R_64f, ownsDFT4FwdScale_RToPerm_64f, ownsDFT8FwdScale_RToPerm_64f},
    {ownsDFT1_R_64f, ownsDFT2_R_64f, ownsDFT4Fwd_RToPerm_64f, ownsDFT8Fwd_RToPerm_64f},
    {ownsDFT1Scale_R_64f, ownsDFT2Scale_R_64f, ownsDFT4InvScale_PermToR_64f, ownsDFT8InvScale_PermToR_64f},
    {ownsDFT1_R_64f, ownsDFT2_R_64f, ownsDFT4Inv_PermToR_64f, ownsDFT8Inv_PermToR_64f},
};

// P must be named by the caller, as in small_kernel_table<Olk32f>().rfwd[2], the plain 4-point
// real forward kernel.
template <class P>
constexpr const SmallKernelTable<P>& small_kernel_table() noexcept {
  // The branch has to be if constexpr: the two tables have different types, and the one not chosen
  // could not bind to the return type.
  if constexpr (sizeof(P) == 4) return ownsFFTSmallKernelTable_32f; else return ownsFFTSmallKernelTable_64f;
}

}  // namespace olks::fft
