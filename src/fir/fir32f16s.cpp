// Exported FIR functions with single-precision taps on 16-bit data ("FI05" real, "FI06" complex; their
// multi-rate kinds "FI07", "FI08", both served by the multi-rate filters).
//
// Checks, in order: pointers (-8), then lengths (-6 block length, -26 tap count), then the kind (-17);
// nothing is written on a failed check. Block filtering, in-place filtering and SetTaps hand the
// multi-rate kind to the multi-rate filters; taps reading, delay-line access and release serve both kinds;
// single samples take the single-rate kind only.
// Checks, construction, taps, block filtering, delay lines and release are fir_entry.hpp's; single
// samples are this file's.
#include <olks/fir.h>

#include "fir/fir32f16s_state.hpp"
#include "fir/fir_entry.hpp"

using namespace olks::fir;
using namespace olks::fir::entry;

namespace {

template <class T, class X>
OlkStatus one(X x, X* out, void* s, int sf) noexcept {
  if (s == nullptr || out == nullptr) return olkStatusNullPointer;
  auto* h = static_cast<FirHeader*>(s);
  if (h->id != single_kind<T, X>()) return olkStatusContextMismatch;
  X y;
  if constexpr (std::is_same_v<T, Olk32f>) ownsFIROne32f_16s_Sfs(h, x, &y, sf);
  else ownsFIROne32fc_16sc_Sfs(h, x, &y, sf);
  std::memcpy(static_cast<void*>(out), &y, sizeof y);
  return olkStatusNoError;
}

}  // namespace

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32f_16s(OlksFIRState_32f** pp, const Olk32f* t, int n, const Olk16s* d) { return init_alloc(pp, t, n, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32fc_16sc(OlksFIRState_32fc** pp, const Olk32fc* t, int n, const Olk16sc* d) { return init_alloc(pp, t, n, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32f_16s(OlksFIRState_32f** pp, const Olk32f* t, int n, const Olk16s* d, Olk8u* b) { return init(pp, t, n, d, b); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32fc_16sc(OlksFIRState_32fc** pp, const Olk32fc* t, int n, const Olk16sc* d, Olk8u* b) { return init(pp, t, n, d, b); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32f_16s(const Olk32f* t, OlksFIRState_32f* s) { return set_taps<Olk32f, Olk16s>(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32fc_16sc(const Olk32fc* t, OlksFIRState_32fc* s) { return set_taps<Olk32fc, Olk16sc>(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32f_16s(const OlksFIRState_32f* s, Olk32f* t) { return taps_of<Olk32f, Olk16s>(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32fc_16sc(const OlksFIRState_32fc* s, Olk32fc* t) { return taps_of<Olk32fc, Olk16sc>(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine32f_16s(const OlksFIRState_32f* s, Olk16s* d) { return dly_get<Olk32f>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine32f_16s(OlksFIRState_32f* s, const Olk16s* d) { return dly_set<Olk32f>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine32fc_16sc(const OlksFIRState_32fc* s, Olk16sc* d) { return dly_get<Olk32fc>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine32fc_16sc(OlksFIRState_32fc* s, const Olk16sc* d) { return dly_set<Olk32fc>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32f_16s_Sfs(Olk16s x, Olk16s* y, OlksFIRState_32f* s, int sf) { return one<Olk32f>(x, y, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32fc_16sc_Sfs(Olk16sc x, Olk16sc* y, OlksFIRState_32fc* s, int sf) { return one<Olk32fc>(x, y, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32f_16s_Sfs(const Olk16s* x, Olk16s* y, int n, OlksFIRState_32f* s, int sf) { return block<Olk32f>(x, y, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32f_16s_ISfs(Olk16s* xy, int n, OlksFIRState_32f* s, int sf) { return block_inplace<Olk32f>(xy, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32fc_16sc_Sfs(const Olk16sc* x, Olk16sc* y, int n, OlksFIRState_32fc* s, int sf) { return block<Olk32fc>(x, y, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32fc_16sc_ISfs(Olk16sc* xy, int n, OlksFIRState_32fc* s, int sf) { return block_inplace<Olk32fc>(xy, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree32f_16s(OlksFIRState_32f* s) { return release<Olk32f, Olk16s>(s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree32fc_16sc(OlksFIRState_32fc* s) { return release<Olk32fc, Olk16sc>(s); }
}
