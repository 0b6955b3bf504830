// Exported FIR functions with single-precision taps on 16-bit data ("FI05" real, "FI06" complex; their
// multi-rate kinds "FI07", "FI08", both served by the multi-rate filters).
//
// Checks, in order: pointers (-8), then lengths (-6 block length, -26 tap count), then the kind (-17);
// nothing is written on a failed check. Block filtering, in-place filtering and SetTaps hand the
// multi-rate kind to the multi-rate filters; taps reading, delay-line access and release serve both kinds;
// single samples take the single-rate kind only.
#include <olks/fir.h>

#include "fir/fir32f16s_state.hpp"
#include "fir/fir_multirate.hpp"

using namespace olks::fir;

namespace {

template <class T>
constexpr std::uint32_t kind16() noexcept { return std::is_same_v<T, Olk32f> ? kFI05 : kFI06; }

template <class T>
bool ours16(const void* s) noexcept {
  const std::uint32_t k = kind_of(s);
  return k == kind16<T>() || k == multi_rate_kind(kind16<T>());
}

template <class T, class X>
OlkStatus init_alloc(void* pp, const T* taps, int n, const X* dly) noexcept {
  if (pp == nullptr || taps == nullptr) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadFIRLength;
  return ownsFIRInitAlloc<T>(static_cast<void**>(pp), taps, n, dly, kind16<T>());
}

template <class T, class X>
OlkStatus init(void* pp, const T* taps, int n, const X* dly, Olk8u* buf) noexcept {
  if (pp == nullptr || taps == nullptr || buf == nullptr) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadFIRLength;
  return ownsFIRInit<T>(static_cast<void**>(pp), taps, n, dly, buf, kind16<T>());
}

template <class T>
OlkStatus set_taps(const T* taps, void* s) noexcept {
  if (taps == nullptr || s == nullptr) return olkStatusNullPointer;
  auto* h = static_cast<FirHeader*>(s);
  if (h->id == kind16<T>()) return ownsFIRSetTaps<T>(taps, h);
  if (h->id == multi_rate_kind(kind16<T>())) return olks::firmr::ownsFIRMRSetTaps(taps, h);
  return olkStatusContextMismatch;
}

template <class T>
OlkStatus taps_of(const void* s, T* taps) noexcept {
  if (s == nullptr || taps == nullptr) return olkStatusNullPointer;
  if (!ours16<T>(s)) return olkStatusContextMismatch;
  get_taps(static_cast<const FirHeader*>(s), taps);
  return olkStatusNoError;
}

template <class T, class X>
OlkStatus block(const X* src, X* dst, int len, void* s, int sf) noexcept {
  if (s == nullptr || src == nullptr || dst == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  auto* h = static_cast<FirHeader*>(s);
  if (h->id == kind16<T>()) return filter_block<T>(h, src, dst, len, sf);
  if (h->id == multi_rate_kind(kind16<T>())) return olks::firmr::ownsFIRMR<T>(h, src, dst, len, sf);
  return olkStatusContextMismatch;
}

template <class T, class X>
OlkStatus block_inplace(X* sd, int len, void* s, int sf) noexcept {
  if (s == nullptr || sd == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  auto* h = static_cast<FirHeader*>(s);
  if (h->id == kind16<T>()) return filter_block_inplace<T>(h, sd, len, sf);
  if (h->id == multi_rate_kind(kind16<T>())) return olks::firmr::ownsFIRMR_I<T>(h, sd, len, sf);
  return olkStatusContextMismatch;
}

template <class T, class X>
OlkStatus one(X x, X* out, void* s, int sf) noexcept {
  if (s == nullptr || out == nullptr) return olkStatusNullPointer;
  auto* h = static_cast<FirHeader*>(s);
  if (h->id != kind16<T>()) return olkStatusContextMismatch;
  X y;
  if constexpr (std::is_same_v<T, Olk32f>) ownsFIROne32f_16s_Sfs(h, x, &y, sf);
  else ownsFIROne32fc_16sc_Sfs(h, x, &y, sf);
  std::memcpy(static_cast<void*>(out), &y, sizeof y);
  return olkStatusNoError;
}

// The multi-rate kinds keep 16-bit delay lines.
template <class T, class X>
OlkStatus dly_get(const void* s, X* out) noexcept {
  if (s == nullptr || out == nullptr) return olkStatusNullPointer;
  if (!ours16<T>(s)) return olkStatusContextMismatch;
  const auto* h = static_cast<const FirHeader*>(s);
  if (h->id == kind16<T>()) get_dly16<T>(h, out);
  else get_dly(h, out);
  return olkStatusNoError;
}

template <class T, class X>
OlkStatus dly_set(void* s, const X* in) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (!ours16<T>(s)) return olkStatusContextMismatch;
  auto* h = static_cast<FirHeader*>(s);
  if (h->id == kind16<T>()) set_dly16<T>(h, in);
  else set_dly(h, in);
  return olkStatusNoError;
}

template <class T>
OlkStatus release(void* s) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (!ours16<T>(s)) return olkStatusContextMismatch;
  release_state<typename FloatTaps<T>::Spec>(static_cast<FirHeader*>(s));
  return olkStatusNoError;
}

}  // namespace

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32f_16s(OlksFIRState_32f** pp, const Olk32f* t, int n, const Olk16s* d) { return init_alloc(pp, t, n, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32fc_16sc(OlksFIRState_32fc** pp, const Olk32fc* t, int n, const Olk16sc* d) { return init_alloc(pp, t, n, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32f_16s(OlksFIRState_32f** pp, const Olk32f* t, int n, const Olk16s* d, Olk8u* b) { return init(pp, t, n, d, b); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32fc_16sc(OlksFIRState_32fc** pp, const Olk32fc* t, int n, const Olk16sc* d, Olk8u* b) { return init(pp, t, n, d, b); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32f_16s(const Olk32f* t, OlksFIRState_32f* s) { return set_taps(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32fc_16sc(const Olk32fc* t, OlksFIRState_32fc* s) { return set_taps(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32f_16s(const OlksFIRState_32f* s, Olk32f* t) { return taps_of(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32fc_16sc(const OlksFIRState_32fc* s, Olk32fc* t) { return taps_of(s, t); }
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
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree32f_16s(OlksFIRState_32f* s) { return release<Olk32f>(s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree32fc_16sc(OlksFIRState_32fc* s) { return release<Olk32fc>(s); }
}
