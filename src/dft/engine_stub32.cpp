// Stand-ins for the single-precision DFT engine while it is not part of the build: its plan builders
// refuse (kStatusNoEngine), so the constructors store no specification that would need its transforms;
// the transforms are therefore never reached and do nothing.
#include "dft/dft_engines.hpp"

namespace olks::dft {

// These definitions are not inline, so a build may link either this file or another that defines
// the same functions, not both. Each builder ignores its arguments: the specification stays as the
// caller left it, and the twiddle table is neither kept nor freed.
OlkStatus ownsDFTInitMixed_32fc(DFTSpec32f*, int, const Olk32fc*, int) noexcept { return kStatusNoEngine; }
OlkStatus ownsDFTInitChirp_32fc(DFTSpec32f*, int, const Olk32fc*, int) noexcept { return kStatusNoEngine; }
OlkStatus dft32_plan_direct(DFTSpec32f*, int, const Olk32fc*, int) noexcept { return kStatusNoEngine; }
OlkStatus dft32_plan_recomb(DFTSpec32f*, int, const Olk32fc*) noexcept { return kStatusNoEngine; }

// A void transform cannot report a refusal and leaves the destination unwritten, so callers must
// rely on the builder's status beforehand.
void ownsDFTMixedFwd_32fc(const DFTSpec32f*, const Olk32fc*, Olk32fc*, Olk8u*) noexcept {}
void ownsDFTMixedInv_32fc(const DFTSpec32f*, const Olk32fc*, Olk32fc*, Olk8u*) noexcept {}
void ownsDFTMixedFwd_32f(const DFTSpec32f*, const Olk32f*, const Olk32f*, Olk32f*, Olk32f*, Olk8u*) noexcept {}
void ownsDFTMixedInv_32f(const DFTSpec32f*, const Olk32f*, const Olk32f*, Olk32f*, Olk32f*, Olk8u*) noexcept {}
void ownsDFTMixedFwd_R_32f(const DFTSpec32f*, const Olk32f*, Olk32f*, Olk8u*) noexcept {}
void ownsDFTMixedInv_R_32f(const DFTSpec32f*, const Olk32f*, Olk32f*, Olk8u*) noexcept {}
void ownsDFTOutOrdFwd_32fc(const DFTSpec32f*, const Olk32fc*, Olk32fc*, Olk8u*) noexcept {}
void ownsDFTOutOrdInv_32fc(const DFTSpec32f*, const Olk32fc*, Olk32fc*, Olk8u*) noexcept {}
// The chirp transforms return a status, so even a direct call reports kStatusNoEngine.
OlkStatus ownsDFTChirp_CToC_32fc(const DFTSpec32f*, const Olk32fc*, Olk32fc*, int, int, Olk8u*) noexcept { return kStatusNoEngine; }
OlkStatus ownsDFTChirp_CToC_32f(const DFTSpec32f*, const Olk32f*, const Olk32f*, Olk32f*, Olk32f*, int, Olk8u*) noexcept { return kStatusNoEngine; }
OlkStatus ownsDFTChirpFwd_RToPerm_32f(const DFTSpec32f*, const Olk32f*, Olk32f*, Olk8u*) noexcept { return kStatusNoEngine; }
OlkStatus ownsDFTChirpInv_PermToR_32f(const DFTSpec32f*, const Olk32f*, Olk32f*, Olk8u*) noexcept { return kStatusNoEngine; }
// The direct kernels take a length and a table instead of a specification, so only the status of
// dft32_plan_direct tells a caller that they are absent.
void ownsDFTDirect_CToC_32fc(const Olk32fc*, Olk32fc*, int, int, const Olk32fc*, Olk8u*) noexcept {}
void ownsDFTDirect_CToC_32f(const Olk32f*, const Olk32f*, Olk32f*, Olk32f*, int, int, const Olk32fc*, Olk8u*) noexcept {}
void ownsDFTDirectFwd_RToPerm_32f(const Olk32f*, Olk32f*, int, const Olk32fc*, Olk8u*) noexcept {}
void ownsDFTDirectInv_PermToR_32f(const Olk32f*, Olk32f*, int, const Olk32fc*, Olk8u*) noexcept {}
// Nothing is recombined here: the array keeps its M-point complex spectrum and does not become the
// Perm layout that recombine_fwd would produce.
void ownsDFTRecombFwd_32f(Olk32f*, int, const Olk32fc*) noexcept {}
void ownsDFTRecombInv_32f(const Olk32f*, Olk32f*, int, const Olk32fc*) noexcept {}

}  // namespace olks::dft
