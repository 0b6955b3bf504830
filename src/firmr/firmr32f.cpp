// Exported multi-rate FIR constructors with single-precision taps on single-precision data ("FI03") and
// 16-bit data ("FI07"); their filtering goes through the single-rate entry points (firmr_handover.hpp).
#include <olks/firmr.h>

#include "firmr/firmr_handover.hpp"
#include "firmr/firmr_impl.hpp"

// Gives C callers the functions that size and build multi-rate FIR states with single-precision
// taps, each a one-line call into a shared template. A caller asks for the size and passes a
// buffer to an Init function, or lets an InitAlloc function obtain the block. Both data types come
// back as the same C state type, so the kind constant passed last here is what tells them apart.
OLKS_FIRMR_KIND(Olk32f, Olk32f)  // FI03
OLKS_FIRMR_KIND(Olk32f, Olk16s)  // FI07
OLKS_FIRMR_TAPS(Olk32f)

using namespace olks::firmr;
using olks::fir::kFI03;
using olks::fir::kFI07;

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize_32f(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size<Olk32f>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit_32f(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine, Olk8u* pBuffer) { return mr_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI03); }
// The sample type takes no part in the size: this is the same call as in the 32f query, so equal
// arguments give equal sizes.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32f_16s(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size<Olk32f>(tapsLen, upFactor, downFactor, pSize); }
// pDlyLine holds 16-bit samples here, and kFI07 has to agree with that type.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32f_16s(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine, Olk8u* pBuffer) { return mr_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI07); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32f_16s(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine) { return mr_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI07); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc_32f(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine) { return mr_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI03); }
}
