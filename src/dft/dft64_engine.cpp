// The double-precision mixed-radix DFT engine as the DFT core reaches it: the plan builders and the
// transforms of dft_engines.hpp on the templates of dft64_plan.hpp, dft64_kernels.hpp, dft64_real.hpp
// and dft64_outord.hpp. The passes run at the lower of the machine's level and AVX2.
#include "dft/dft64_outord.hpp"
#include "dft/dft64_real.hpp"
#include "dft/dft_engines.hpp"

namespace olks::dft {

namespace {
// The plan length: N, or N/2 for an even real N.
std::int64_t plan_len(const DFTSpec64f* s) noexcept {
  return static_cast<std::int64_t>(s->factors[0].radix) * s->factors[0].remain;
}
}  // namespace

OlkStatus ownsDFTInitMixed_64f(DFTSpec64f* spec, int len, const Olk64fc* table, int tableLen) noexcept {
  return init_mixed_64f(spec, len, table, tableLen);
}
OlkStatus dft64_plan_recomb(DFTSpec64f* spec, int N, const Olk64fc* table) noexcept {
  return plan_recomb_64f(spec, N, table);
}

void ownsDFTMixedFwd_CToC_64fc(const DFTSpec64f* s, const Olk64fc* pSrc, Olk64fc* pDst, Olk8u* pBuffer) noexcept {
  mixed_cx_64fc<Dir::Fwd>(*s, plan_len(s), pSrc, pDst, pBuffer);
}
void ownsDFTMixedInv_CToC_64fc(const DFTSpec64f* s, const Olk64fc* pSrc, Olk64fc* pDst, Olk8u* pBuffer) noexcept {
  mixed_cx_64fc<Dir::Inv>(*s, plan_len(s), pSrc, pDst, pBuffer);
}
void ownsDFTMixedFwd_CToC_64f(const DFTSpec64f* s, const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe,
                              Olk64f* pDstIm, Olk8u* pBuffer) noexcept {
  mixed_cx_64f<Dir::Fwd>(*s, plan_len(s), pSrcRe, pSrcIm, pDstRe, pDstIm, pBuffer);
}
void ownsDFTMixedInv_CToC_64f(const DFTSpec64f* s, const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe,
                              Olk64f* pDstIm, Olk8u* pBuffer) noexcept {
  mixed_cx_64f<Dir::Inv>(*s, plan_len(s), pSrcRe, pSrcIm, pDstRe, pDstIm, pBuffer);
}
void ownsDFTMixedFwd_RToPerm_64f(const DFTSpec64f* s, const Olk64f* pSrc, Olk64f* pDst, Olk8u* pBuffer) noexcept {
  mixed_fwd_r_64f(*s, pSrc, pDst, pBuffer);
}
void ownsDFTMixedInv_PermToR_64f(const DFTSpec64f* s, const Olk64f* pSrc, Olk64f* pDst, Olk8u* pBuffer) noexcept {
  mixed_inv_r_64f(*s, pSrc, pDst, pBuffer);
}
void ownsDFTOutOrdFwd_CToC_64fc(const DFTSpec64f* s, const Olk64fc* pSrc, Olk64fc* pDst, Olk8u* pBuffer) noexcept {
  outord_fwd_64fc(*s, pSrc, pDst, pBuffer);
}
void ownsDFTOutOrdInv_CToC_64fc(const DFTSpec64f* s, const Olk64fc* pSrc, Olk64fc* pDst, Olk8u* pBuffer) noexcept {
  outord_inv_64fc(*s, pSrc, pDst, pBuffer);
}
void ownsDFTRecombFwd_64f(Olk64f* pData, int half, const Olk64fc* recombFwd) noexcept {
  recomb_fwd_64f(pData, half, recombFwd);
}
void ownsDFTRecombInv_64f(const Olk64f* pSrc, Olk64f* pDst, int half, const Olk64fc* recombInv) noexcept {
  recomb_inv_64f(pSrc, pDst, half, recombInv);
}

}  // namespace olks::dft
