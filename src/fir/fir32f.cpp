// Exported FIR functions with single-precision taps on single-precision data ("FI01" real, "FI02"
// complex; their multi-rate kinds "FI03", "FI04").
//
// Checks, in order: pointers (-8), then lengths (-6 block length, -26 tap count), then the kind (-17);
// nothing is written on a failed check. Block filtering, in-place filtering and SetTaps hand the
// multi-rate kind to the multi-rate filters; taps reading, delay-line access and release serve both kinds
// from the common header words; single samples take the single-rate kind only.
// Checks, construction, taps, block filtering, delay lines and release are fir_entry.hpp's; single
// samples are this file's.
#include <olks/fir.h>

#include "fir/fir32f_state.hpp"
#include "fir/fir_entry.hpp"

using namespace olks::fir;
using namespace olks::fir::entry;

namespace {

template <class T>
OlkStatus one(T x, T* out, void* s) noexcept {
  if (s == nullptr || out == nullptr) return olkStatusNullPointer;
  auto* h = static_cast<FirHeader*>(s);
  if (h->id != single_kind<T, T>()) return olkStatusContextMismatch;
  T y;
  if constexpr (std::is_same_v<T, Olk32f>) ownsFIROne_32f(h, x, &y);
  else ownsFIROne_32fc(h, x, &y);
  std::memcpy(static_cast<void*>(out), &y, sizeof y);
  return olkStatusNoError;
}

}  // namespace

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc_32f(OlksFIRState_32f** pp, const Olk32f* t, int n, const Olk32f* d) { return init_alloc(pp, t, n, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc_32fc(OlksFIRState_32fc** pp, const Olk32fc* t, int n, const Olk32fc* d) { return init_alloc(pp, t, n, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit_32f(OlksFIRState_32f** pp, const Olk32f* t, int n, const Olk32f* d, Olk8u* b) { return init(pp, t, n, d, b); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit_32fc(OlksFIRState_32fc** pp, const Olk32fc* t, int n, const Olk32fc* d, Olk8u* b) { return init(pp, t, n, d, b); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize_32f(int n, int* size) { return state_size<Olk32f>(n, size); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize32f_16s(int n, int* size) { return state_size<Olk32f>(n, size); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize_32fc(int n, int* size) { return state_size<Olk32fc>(n, size); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize32fc_16sc(int n, int* size) { return state_size<Olk32fc>(n, size); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps_32f(const Olk32f* t, OlksFIRState_32f* s) { return set_taps<Olk32f, Olk32f>(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps_32fc(const Olk32fc* t, OlksFIRState_32fc* s) { return set_taps<Olk32fc, Olk32fc>(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps_32f(const OlksFIRState_32f* s, Olk32f* t) { return taps_of<Olk32f, Olk32f>(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps_32fc(const OlksFIRState_32fc* s, Olk32fc* t) { return taps_of<Olk32fc, Olk32fc>(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_32f(const Olk32f* x, Olk32f* y, int n, OlksFIRState_32f* s) { return block<Olk32f>(x, y, n, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_32f_I(Olk32f* xy, int n, OlksFIRState_32f* s) { return block_inplace<Olk32f>(xy, n, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_32fc(const Olk32fc* x, Olk32fc* y, int n, OlksFIRState_32fc* s) { return block<Olk32fc>(x, y, n, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_32fc_I(Olk32fc* xy, int n, OlksFIRState_32fc* s) { return block_inplace<Olk32fc>(xy, n, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_32f(Olk32f x, Olk32f* y, OlksFIRState_32f* s) { return one(x, y, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_32fc(Olk32fc x, Olk32fc* y, OlksFIRState_32fc* s) { return one(x, y, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine_32f(const OlksFIRState_32f* s, Olk32f* d) { return dly_get<Olk32f>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine_32f(OlksFIRState_32f* s, const Olk32f* d) { return dly_set<Olk32f>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine_32fc(const OlksFIRState_32fc* s, Olk32fc* d) { return dly_get<Olk32fc>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine_32fc(OlksFIRState_32fc* s, const Olk32fc* d) { return dly_set<Olk32fc>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree_32f(OlksFIRState_32f* s) { return release<Olk32f, Olk32f>(s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree_32fc(OlksFIRState_32fc* s) { return release<Olk32fc, Olk32fc>(s); }
}
