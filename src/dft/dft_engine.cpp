// The DFT engines as the DFT core reaches them (dft_engines.hpp): one body per transform for both
// precisions, over each precision's kernels where the arithmetic differs — single precision on the
// four-lane blocks of dft32_mixed, dft32_real, dft32_outord, dft32_direct and dft32_chirp, double
// precision on those of dft64_kernels, dft64_real, dft64_outord, direct_kernels and chirp64. The
// single-precision passes run at the lower of the machine's level and kDft32TopLevel, the double
// ones at the lower of it and kDFT64TopLevel (each engine reads it in its own kernels).
#include <type_traits>

#include "dft/chirp64.hpp"
#include "dft/dft32_chirp.hpp"
#include "dft/dft32_direct.hpp"
#include "dft/dft32_mixed.hpp"
#include "dft/dft32_outord.hpp"
#include "dft/dft32_real.hpp"
#include "dft/dft64_outord.hpp"
#include "dft/dft64_real.hpp"
#include "dft/dft_engines.hpp"
#include "dft/dft_tables.hpp"
#include "dft/direct_kernels.hpp"
#include "core/detail/cpu_level.hpp"

namespace olks::dft {

namespace {
template <class P> constexpr bool kSingle = std::is_same_v<P, Olk32f>;

// The single-precision record keeps no level: the machine's, up to the widest with blocks here.
inline detail::Level level32() noexcept {
  const detail::Level l = detail::cpu_level();
  return static_cast<int>(l) > static_cast<int>(dft32::kDft32TopLevel) ? dft32::kDft32TopLevel : l;
}

// The plan length: N, or N/2 for an even real N.
template <class P> std::int64_t plan_len(const DFTSpec<P>* s) noexcept {
  return static_cast<std::int64_t>(s->factors[0].radix) * s->factors[0].remain;
}

template <Dir D, class P>
inline void mixed_cx(const DFTSpec<P>* s, const cplx_t<P>* x, cplx_t<P>* y, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) dft32::mixed_32fc<D == Dir::Inv>(s, x, y, b, level32());
  else mixed_cx_64fc<D>(*s, plan_len(s), x, y, b);
}
template <Dir D, class P>
inline void mixed_split(const DFTSpec<P>* s, const P* xr, const P* xi, P* yr, P* yi, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) dft32::mixed_32f<D == Dir::Inv>(s, xr, xi, yr, yi, b, level32());
  else mixed_cx_64f<D>(*s, plan_len(s), xr, xi, yr, yi, b);
}
}  // namespace

template <class P> void DFTEngine<P>::MixedFwd_CToC(const Spec* s, const C* x, C* y, Olk8u* b) noexcept { mixed_cx<Dir::Fwd>(s, x, y, b); }
template <class P> void DFTEngine<P>::MixedInv_CToC(const Spec* s, const C* x, C* y, Olk8u* b) noexcept { mixed_cx<Dir::Inv>(s, x, y, b); }
template <class P>
void DFTEngine<P>::MixedFwd_CToC(const Spec* s, const P* xr, const P* xi, P* yr, P* yi, Olk8u* b) noexcept {
  mixed_split<Dir::Fwd>(s, xr, xi, yr, yi, b);
}
template <class P>
void DFTEngine<P>::MixedInv_CToC(const Spec* s, const P* xr, const P* xi, P* yr, P* yi, Olk8u* b) noexcept {
  mixed_split<Dir::Inv>(s, xr, xi, yr, yi, b);
}

template <class P> void DFTEngine<P>::MixedFwd_RToPerm(const Spec* s, const P* x, P* y, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) dft32::ownsDFTMixedFwd_RToPerm(s, x, y, b);
  else mixed_fwd_r_64f(*s, x, y, b);
}
template <class P> void DFTEngine<P>::MixedInv_PermToR(const Spec* s, const P* x, P* y, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) dft32::ownsDFTMixedInv_PermToR(s, x, y, b);
  else mixed_inv_r_64f(*s, x, y, b);
}
template <class P> void DFTEngine<P>::OutOrdFwd_CToC(const Spec* s, const C* x, C* y, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) dft32::ownsDFTOutOrdFwd_CToC(s, x, y, b);
  else outord_fwd_64fc(*s, x, y, b);
}
template <class P> void DFTEngine<P>::OutOrdInv_CToC(const Spec* s, const C* x, C* y, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) dft32::ownsDFTOutOrdInv_CToC(s, x, y, b);
  else outord_inv_64fc(*s, x, y, b);
}

template <class P>
OlkStatus DFTEngine<P>::Chirp_CToC(const Spec* s, const C* x, C* y, int len, int dir, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) return dft32::ownsDFTChirp_CToC(s, x, y, len, dir, b);
  else return ownsDFTChirp_CToC_64fc(s, x, y, len, dir, b);
}
template <class P>
OlkStatus DFTEngine<P>::Chirp_CToC(const Spec* s, const P* xr, const P* xi, P* yr, P* yi, int dir, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) return dft32::ownsDFTChirp_CToC(s, xr, xi, yr, yi, dir, b);
  else return ownsDFTChirp_CToC_64f(s, xr, xi, yr, yi, dir, b);
}
template <class P> OlkStatus DFTEngine<P>::ChirpFwd_RToPerm(const Spec* s, const P* x, P* y, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) return dft32::ownsDFTChirpFwd_RToPerm(s, x, y, b);
  else return ownsDFTChirpFwd_RToPerm_64f(s, x, y, b);
}
template <class P> OlkStatus DFTEngine<P>::ChirpInv_PermToR(const Spec* s, const P* x, P* y, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) return dft32::ownsDFTChirpInv_PermToR(s, x, y, b);
  else return ownsDFTChirpInv_PermToR_64f(s, x, y, b);
}

template <class P> void DFTEngine<P>::Direct_CToC(const C* x, C* y, int len, int dir, const C* t, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) dft32::ownsDFTDirect_CToC(x, y, len, dir, t, b);
  else ownsDFTDirect_CToC_64fc(x, y, len, dir, t, b);
}
template <class P>
void DFTEngine<P>::Direct_CToC(const P* xr, const P* xi, P* yr, P* yi, int len, int dir, const C* t, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) dft32::ownsDFTDirect_CToC(xr, xi, yr, yi, len, dir, t, b);
  else ownsDFTDirect_CToC_64f(xr, xi, yr, yi, len, dir, t, b);
}
template <class P> void DFTEngine<P>::DirectFwd_RToPerm(const P* x, P* y, int len, const C* t, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) dft32::ownsDFTDirectFwd_RToPerm(x, y, len, t, b);
  else ownsDFTDirectFwd_RToPerm_64f(x, y, len, t, b);
}
template <class P> void DFTEngine<P>::DirectInv_PermToR(const P* x, P* y, int len, const C* t, Olk8u* b) noexcept {
  if constexpr (kSingle<P>) dft32::ownsDFTDirectInv_PermToR(x, y, len, t, b);
  else ownsDFTDirectInv_PermToR_64f(x, y, len, t, b);
}

template <class P> void DFTEngine<P>::RecombFwd(P* d, int half, const C* t) noexcept { recombine_fwd(d, half, t); }
template <class P> void DFTEngine<P>::RecombInv(const P* x, P* y, int half, const C* t) noexcept {
  if constexpr (kSingle<P>) dft32::ownsDFTRecombInv(x, y, half, t);
  else recomb_inv_64f(x, y, half, t);
}

template struct DFTEngine<Olk32f>;
template struct DFTEngine<Olk64f>;

}  // namespace olks::dft
