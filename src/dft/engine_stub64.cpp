// Stand-ins for the double-precision mixed-radix DFT engine while it is not part of the build: its
// plan builders refuse (kStatusNoEngine), so the constructors store no specification that would need
// its transforms; the transforms are therefore never reached and do nothing.
#include "dft/dft_engines.hpp"

namespace olks::dft {

OlkStatus ownsDFTInitMixed_64f(DFTSpec64f*, int, const Olk64fc*, int) noexcept { return kStatusNoEngine; }
OlkStatus dft64_plan_recomb(DFTSpec64f*, int, const Olk64fc*) noexcept { return kStatusNoEngine; }

void ownsDFTMixedFwd_CToC_64fc(const DFTSpec64f*, const Olk64fc*, Olk64fc*, Olk8u*) noexcept {}
void ownsDFTMixedInv_CToC_64fc(const DFTSpec64f*, const Olk64fc*, Olk64fc*, Olk8u*) noexcept {}
void ownsDFTMixedFwd_CToC_64f(const DFTSpec64f*, const Olk64f*, const Olk64f*, Olk64f*, Olk64f*, Olk8u*) noexcept {}
void ownsDFTMixedInv_CToC_64f(const DFTSpec64f*, const Olk64f*, const Olk64f*, Olk64f*, Olk64f*, Olk8u*) noexcept {}
void ownsDFTMixedFwd_RToPerm_64f(const DFTSpec64f*, const Olk64f*, Olk64f*, Olk8u*) noexcept {}
void ownsDFTMixedInv_PermToR_64f(const DFTSpec64f*, const Olk64f*, Olk64f*, Olk8u*) noexcept {}
void ownsDFTOutOrdFwd_CToC_64fc(const DFTSpec64f*, const Olk64fc*, Olk64fc*, Olk8u*) noexcept {}
void ownsDFTOutOrdInv_CToC_64fc(const DFTSpec64f*, const Olk64fc*, Olk64fc*, Olk8u*) noexcept {}
void ownsDFTRecombFwd_64f(Olk64f*, int, const Olk64fc*) noexcept {}
void ownsDFTRecombInv_64f(const Olk64f*, Olk64f*, int, const Olk64fc*) noexcept {}

}  // namespace olks::dft
