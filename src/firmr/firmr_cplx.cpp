// Exported multi-rate FIR constructors with complex taps: double-precision taps on 64fc ("FI16"), 32fc
// ("FI20"), 32sc ("FI24") and 16sc ("FI28") data, single-precision taps on 32fc ("FI04") and 16sc ("FI08")
// data; their filtering goes through the single-rate entry points (firmr_handover.hpp).
#include <olks/firmr.h>

#include "firmr/firmr_cplx.hpp"
#include "firmr/firmr_handover.hpp"

// Exposes sizing and building of multi-rate FIR states with complex taps, double precision for
// four sample types and single precision for two. The two tap precisions have separate C state
// types and separate size instances, while kinds within one precision share both. All calls go to
// the same three cplx templates; the two that build a state receive the taps, the starting delay
// line and the kind. These kinds are the fourth of their groups, so their numbers are multiples of
// 4.
OLKS_FIRMR_KIND(Olk64fc, Olk64fc)  // FI16
OLKS_FIRMR_KIND(Olk64fc, Olk32fc)  // FI20
OLKS_FIRMR_KIND(Olk64fc, Olk32sc)  // FI24
OLKS_FIRMR_KIND(Olk64fc, Olk16sc)  // FI28
OLKS_FIRMR_KIND(Olk32fc, Olk32fc)  // FI04
OLKS_FIRMR_KIND(Olk32fc, Olk16sc)  // FI08
OLKS_FIRMR_TAPS(Olk64fc)
OLKS_FIRMR_TAPS(Olk32fc)

using namespace olks::firmr;
using namespace olks::fir;

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize_64fc(int tapsLen, int upFactor, int downFactor, int* pSize) { return cplx_state_size<Olk64fc>(tapsLen, upFactor, downFactor, pSize); }
// Each factor is followed by its own phase, unlike in the size query, which takes the two factors
// side by side. All five numbers are plain int, so swapped arguments would still compile.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit_64fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk64fc* pDlyLine, Olk8u* pBuffer) { return cplx_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI16); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc_64fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk64fc* pDlyLine) { return cplx_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI16); }
// Same template instance as the 64fc query, so the result depends on tap count and factors but not
// on the sample type.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64fc_32fc(int tapsLen, int upFactor, int downFactor, int* pSize) { return cplx_state_size<Olk64fc>(tapsLen, upFactor, downFactor, pSize); }
// kFI20 is the one kind here whose single-rate partner, FI18, has a different tens digit:
// 0x46493230 less 2 is 0x4649322E, not 0x46493138. Pairing has to work on the decimal digits, as
// multi_rate_kind does.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64fc_32fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32fc* pDlyLine, Olk8u* pBuffer) { return cplx_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI20); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64fc_32fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32fc* pDlyLine) { return cplx_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI20); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64fc_32sc(int tapsLen, int upFactor, int downFactor, int* pSize) { return cplx_state_size<Olk64fc>(tapsLen, upFactor, downFactor, pSize); }
// FI20 and FI24 states both come back as OlksFIRState_64fc, so the pointer type cannot tell float
// pairs from integer pairs; the kind must follow the type of pDlyLine.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64fc_32sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32sc* pDlyLine, Olk8u* pBuffer) { return cplx_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI24); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64fc_32sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32sc* pDlyLine) { return cplx_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI24); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64fc_16sc(int tapsLen, int upFactor, int downFactor, int* pSize) { return cplx_state_size<Olk64fc>(tapsLen, upFactor, downFactor, pSize); }
// FI28 and FI08 both filter 16sc data but are not interchangeable: the tap precision differs, and
// with it the state type and the size query to use.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64fc_16sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine, Olk8u* pBuffer) { return cplx_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI28); }
// The cast to void** lets one template store its result for either C state type, so the compiler
// no longer checks that the kind suits the caller's pointer.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64fc_16sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine) { return cplx_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI28); }
// From here on the taps are single precision. This is a different instance from the 64fc queries,
// so a size obtained there must not be used for these states.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize_32fc(int tapsLen, int upFactor, int downFactor, int* pSize) { return cplx_state_size<Olk32fc>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit_32fc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32fc* pDlyLine, Olk8u* pBuffer) { return cplx_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI04); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc_32fc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32fc* pDlyLine) { return cplx_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI04); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32fc_16sc(int tapsLen, int upFactor, int downFactor, int* pSize) { return cplx_state_size<Olk32fc>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32fc_16sc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine, Olk8u* pBuffer) { return cplx_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI08); }
// Here too the library supplies the block, so there is no size to ask for and no buffer for the
// caller to keep alive.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32fc_16sc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine) { return cplx_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI08); }
}
