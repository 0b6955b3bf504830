// Exported multi-rate FIR constructors with double-precision taps on double ("FI15"), single-precision
// ("FI19"), 32-bit integer ("FI23") and 16-bit ("FI27") data; their filtering goes through the single-rate
// entry points (firmr_handover.hpp).
#include <olks/firmr.h>

#include "firmr/firmr_handover.hpp"
#include "firmr/firmr_impl.hpp"

// Exposes sizing and building of multi-rate FIR states whose taps are double precision, for four
// sample types that share one C state type. Each function only forwards: the types of the tap and
// delay-line pointers select the template instance, and the constant at the end names the kind.
// When the caller supplies the memory, the size query comes first, with the same tap count and
// factors as the later Init call; InitAlloc needs no query.
OLKS_FIRMR_KIND(Olk64f, Olk64f)  // FI15
OLKS_FIRMR_KIND(Olk64f, Olk32f)  // FI19
OLKS_FIRMR_KIND(Olk64f, Olk32s)  // FI23
OLKS_FIRMR_KIND(Olk64f, Olk16s)  // FI27
OLKS_FIRMR_TAPS(Olk64f)

using namespace olks::firmr;
using olks::fir::kFI15;
using olks::fir::kFI19;
using olks::fir::kFI23;
using olks::fir::kFI27;

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize_64f(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size<Olk64f>(tapsLen, upFactor, downFactor, pSize); }
// This query and the next two repeat the 64f call exactly, because the template is chosen by the
// tap type alone; for equal arguments, a size from one holds for the others.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64f_32f(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size<Olk64f>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64f_32s(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size<Olk64f>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64f_16s(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size<Olk64f>(tapsLen, upFactor, downFactor, pSize); }
// The state starts at the first multiple of 16 in pBuffer, so an address ending in hex 8 gives a
// state 8 bytes further on. Later calls need the pointer stored in *ppState, and pBuffer must stay
// alive as long as that state is used.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit_64f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk64f* pDlyLine, Olk8u* pBuffer) { return mr_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI15); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64f_32f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine, Olk8u* pBuffer) { return mr_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI19); }
// No scale factor is given when the state is built; for integer samples it comes with each
// filtering call, where 3 divides the outputs by 8.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64f_32s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32s* pDlyLine, Olk8u* pBuffer) { return mr_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI23); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64f_16s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine, Olk8u* pBuffer) { return mr_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI27); }
// Without pBuffer the block comes from the library, and the header's owned word is there to record
// that difference.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc_64f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk64f* pDlyLine) { return mr_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI15); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64f_32f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine) { return mr_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI19); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64f_32s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32s* pDlyLine) { return mr_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI23); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64f_16s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine) { return mr_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI27); }
}
