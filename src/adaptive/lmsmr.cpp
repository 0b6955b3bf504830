// Multi-rate integer LMS states: 32-bit taps on 16-bit samples, real and complex.
//
// Check order: pointers (-8; Free returns 0 for a null state), then the kind identifier (-17; Free and
// GetTapsPointer accept either multi-rate kind), then indices (-6 for a delay index outside 0 ... D-1,
// -5 for a GetDlyVal offset outside 0 ... D). A failed check changes nothing. Stored tap k weights the
// sample at I + U + S - 1 + k S for the output and at I + S - 1 + k S for the update.
#include <cstdint>

#include <olks/adaptive.h>

#include "adaptive/lmsmr_kernels.hpp"
#include "adaptive/lmsmr_state.hpp"
#include "core/detail/entry.hpp"

namespace {

using namespace olks::adaptive;
using olks::detail::any_null;
using olks::detail::load_at;
using olks::detail::store_at;

// Implements the exported multi-rate LMS calls on an opaque state whose record holds the taps, a
// doubled delay line, the line index and the step factor. Each exported function picks the real or
// complex trait and forwards to one shared template, which validates the handle before it touches
// the record. A sample enters through put, which moves the index; dot and the tap update then read
// the line relative to that index, so the number of samples put between an output and its update
// matters. The filter never sees a reference signal: the caller forms the error and passes it in.
struct Real {
  using Tap = Olk32s;
  using X = Olk16s;
  static constexpr std::uint32_t kId = kMr32s;
};
// Complex counterpart of the real trait. The identifier differs, so a real state passed to a
// complex call is refused by checked instead of being read with the wrong element size.
struct Cplx {
  using Tap = Olk32sc;
  using X = Olk16sc;
  static constexpr std::uint32_t kId = kMr32sc;
};

template <class K> MrState* as_mr(void* p) noexcept { return static_cast<MrState*>(p); }
// The casts here and in line_of are unchecked: K has to match the identifier in the record, which
// callers ensure by getting s from checked<K>.
template <class K> typename K::Tap* taps_of(MrState* s) noexcept { return static_cast<typename K::Tap*>(s->taps); }
template <class K> typename K::X* line_of(MrState* s) noexcept { return static_cast<typename K::X*>(s->line); }

// Reads the identifier from the start of the block, so p must already be known to be non-null.
bool is_mr(const void* p) noexcept { return kind_of(p) == kMr32s || kind_of(p) == kMr32sc; }

// Checks: every pointer, then the kind. Returns the record or null with the status in st.
template <class K, class... P>
MrState* checked(OlkStatus& st, void* p, const P*... q) noexcept {
  // The null test has to come first because kind_of reads through p. It also means that a null
  // output pointer is reported ahead of a wrong kind.
  if (any_null(p, q...)) { st = olkStatusNullPointer; return nullptr; }
  if (kind_of(p) != K::kId) { st = olkStatusContextMismatch; return nullptr; }
  // Set on success too, since callers declare st without a value and return it on either outcome.
  st = olkStatusNoError;
  return as_mr<K>(p);
}

// One body serves both kinds, as releasing the blocks needs no element type.
OlkStatus mr_free(void* p) noexcept {
  if (p == nullptr) return olkStatusNoError;
  if (!is_mr(p)) return olkStatusContextMismatch;
  auto* s = static_cast<MrState*>(p);
  // The two arrays go before the record, because their addresses are read from it.
  olksFree(s->line);
  olksFree(s->taps);
  olksFree(s);
  return olkStatusNoError;
}

// Hands out the state's own array, not a copy: it is in stored (reversed) order, writes through it
// change the filter directly, and mr_free releases it.
OlkStatus mr_taps_pointer(void* p, void** out) noexcept {
  if (any_null(p, out)) return olkStatusNullPointer;
  if (!is_mr(p)) return olkStatusContextMismatch;
  store_at(out, 0, static_cast<MrState*>(p)->taps);
  return olkStatusNoError;
}

template <class K>
OlkStatus mr_set_taps(void* p, const typename K::Tap* taps) noexcept {
  OlkStatus st;
  MrState* s = checked<K>(st, p);
  if (s != nullptr) mr_store_taps(s, taps);
  return st;
}

// Copies the taps out in the caller's order by undoing the stored reversal: with 3 taps, out
// receives t[2], t[1], t[0].
template <class K>
OlkStatus mr_get_taps(void* p, typename K::Tap* out) noexcept {
  OlkStatus st;
  MrState* s = checked<K>(st, p, out);
  if (s == nullptr) return st;
  const typename K::Tap* t = taps_of<K>(s);
  for (std::int64_t j = 0; j < s->len; ++j) store_at(out, j, t[s->len - 1 - j]);
  return st;
}

template <class K>
OlkStatus mr_set_line(void* p, const typename K::X* dly, int index) noexcept {
  OlkStatus st;
  MrState* s = checked<K>(st, p);
  if (s == nullptr) return st;
  // Here D itself is refused, unlike in mr_get_val, because put writes at this index and must stay
  // inside the first half of the line.
  if (index < 0 || index >= s->dly) return olkStatusBadDataSize;
  s->index = index;
  mr_store_line(s, dly);
  return st;
}

// Copies the first half of the line as it lies in memory, not sorted by age. The index returned
// with it is needed to tell where the next sample goes.
template <class K>
OlkStatus mr_get_line(void* p, typename K::X* dly, int* index) noexcept {
  OlkStatus st;
  MrState* s = checked<K>(st, p, dly, index);
  if (s == nullptr) return st;
  store_at(index, 0, s->index);
  const typename K::X* l = line_of<K>(s);
  for (std::int64_t q = 0; q < s->dly; ++q) store_at(dly, q, l[q]);
  return st;
}

// Offset 0 is the sample that stored tap 0 weights in the output, and offsets advance by single
// samples, not by S.
template <class K>
OlkStatus mr_get_val(void* p, typename K::X* out, int index) noexcept {
  OlkStatus st;
  MrState* s = checked<K>(st, p, out);
  if (s == nullptr) return st;
  if (index < 0 || index > s->dly) return olkStatusBadArgument;
  // The sum is widened to 64 bits before the remainder folds it into the first half. With D = 8,
  // index 3, U = 2 and S = 2, offset 0 gives 6, and offset 8 gives 14 % 8 = 6, the same sample.
  const std::int64_t q = (static_cast<std::int64_t>(s->index) + s->update_dly + s->step - 1 + index) % s->dly;
  store_at(out, 0, line_of<K>(s)[q]);
  return st;
}

template <class K>
void put(MrState* s, typename K::X v) noexcept {
  typename K::X* l = line_of<K>(s);
  l[s->index] = v;
  l[static_cast<std::int64_t>(s->index) + s->dly] = v;
  s->index = s->index + 1 == s->dly ? 0 : s->index + 1;
}

// The last sample read lies at I + U + L S - 1, which must stay below 2D, the end of the doubled
// line. Only the upper half of a tap counts: a tap of 98304 (1.5 * 65536) weights a sample of 10
// as 1, giving 10 and not 15.
template <class K>
typename K::Tap dot(MrState* s) noexcept {
  const typename K::X* x = line_of<K>(s) + (static_cast<std::int64_t>(s->index) + s->update_dly + s->step - 1);
  if constexpr (std::is_same_v<K, Real>) return ownsFIRLMSMRDot_32s16s(taps_of<K>(s), x, s->len, s->step);
  else return ownsFIRLMSMRDot_32sc16sc(taps_of<K>(s), x, s->len, s->step);
}

template <class K>
OlkStatus mr_put_val(typename K::X v, void* p) noexcept {
  OlkStatus st;
  if (MrState* s = checked<K>(st, p)) put<K>(s, v);
  return st;
}

// Leaves the index and line alone, so repeated calls return the same value until a sample, the
// taps or the line change.
template <class K>
OlkStatus mr_one(typename K::Tap* out, void* p) noexcept {
  OlkStatus st;
  if (MrState* s = checked<K>(st, p, out)) store_at(out, 0, dot<K>(s));
  return st;
}

template <class K>
OlkStatus mr_one_val(typename K::X v, typename K::Tap* out, void* p) noexcept {
  OlkStatus st;
  if (MrState* s = checked<K>(st, p, out)) {
    // The sample goes in before the sum because dot starts from the index that put has advanced.
    put<K>(s, v);
    store_at(out, 0, dot<K>(s));
  }
  return st;
}

// Adds the scaled error times the samples to the taps. The taps move towards the reference when
// err is reference minus output and mu is positive.
template <class K>
OlkStatus mr_update(typename K::Tap err, void* p) noexcept {
  OlkStatus st;
  MrState* s = checked<K>(st, p);
  if (s == nullptr) return st;
  const typename K::X* x = line_of<K>(s) + (static_cast<std::int64_t>(s->index) + s->step - 1);
  if constexpr (std::is_same_v<K, Real>) {
    ownsFIRLMSMRUpdate_32s16s(taps_of<K>(s), x, s->len, s->step, mr_step(s->mu, err));
  } else {
    // Both parts of the error are scaled and rounded separately with the one real mu.
    ownsFIRLMSMRUpdate_32sc16sc(taps_of<K>(s), x, s->len, s->step, mr_step(s->mu, err.re), mr_step(s->mu, err.im));
  }
  return st;
}

// Takes effect at the next update. In mr_step a mu of 32768 stands for 1.0: mu = 16384 with err =
// 100 gives a step of 50. The product wraps at 32 bits, so mu * err has to stay below 2^31 to keep
// its sign: 32768 * 65536 yields a step of -65536.
template <class K>
OlkStatus mr_set_mu(void* p, std::int32_t mu) noexcept {
  OlkStatus st;
  if (MrState* s = checked<K>(st, p)) s->mu = mu;
  return st;
}

// K is not passed on to mr_init_alloc, so the kind is carried by the types of the taps and dly
// pointers alone.
template <class K, class S>
OlkStatus mr_init(S** pp, const typename K::Tap* taps, int len, const typename K::X* dly, int index, int step,
                  int update_dly, Olk32s mu) noexcept {
  // Starts as null so that the store below cannot pass on an uninitialised pointer.
  MrState* s = nullptr;
  if (pp == nullptr) return olkStatusNullPointer;
  const OlkStatus st = mr_init_alloc(&s, taps, len, dly, index, step, update_dly, mu);
  // The caller's pointer is written on success and on a memory shortage; any other failure leaves
  // its old value in place.
  if (st == olkStatusNoError || st == olkStatusNotEnoughMemory) store_at(pp, 0, reinterpret_cast<S*>(s));
  return st;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRInitAlloc32s_16s(OlksFIRLMSMRState32s_16s** ppState, const Olk32s* pTaps,
                                                            int tapsLen, const Olk16s* pDlyLine, int dlyLineIndex,
                                                            int dlyStep, int updateDly, Olk32s mu) {
  return mr_init<Real>(ppState, pTaps, tapsLen, pDlyLine, dlyLineIndex, dlyStep, updateDly, mu);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRInitAlloc32sc_16sc(OlksFIRLMSMRState32sc_16sc** ppState, const Olk32sc* pTaps,
                                                              int tapsLen, const Olk16sc* pDlyLine, int dlyLineIndex,
                                                              int dlyStep, int updateDly, Olk32s mu) {
  return mr_init<Cplx>(ppState, pTaps, tapsLen, pDlyLine, dlyLineIndex, dlyStep, updateDly, mu);
}

// Also the body behind the complex name below, which works because mr_free accepts both
// identifiers.
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRFree32s_16s(OlksFIRLMSMRState32s_16s* pState) { return mr_free(pState); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetTapsPointer32s_16s(OlksFIRLMSMRState32s_16s* pState, Olk32s** pTaps) {
  return mr_taps_pointer(pState, reinterpret_cast<void**>(pTaps));
}
#pragma GCC diagnostic push
#if !defined(__clang__)  // a GCC warning group; clang has none of that name
#pragma GCC diagnostic ignored "-Wattribute-alias"
#endif
// An alias is a second symbol for the same code, so its target must be defined in this translation
// unit under its plain C name. The two signatures differ in their pointer types, which is what the
// silenced warning is about.
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRFree32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState)
    __attribute__((alias("olksFIRLMSMRFree32s_16s")));
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetTapsPointer32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState, Olk32sc** pTaps)
    __attribute__((alias("olksFIRLMSMRGetTapsPointer32s_16s")));
#pragma GCC diagnostic pop

OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRSetTaps32s_16s(OlksFIRLMSMRState32s_16s* pState, const Olk32s* pInTaps) {
  return mr_set_taps<Real>(pState, pInTaps);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRSetTaps32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState, const Olk32sc* pInTaps) {
  return mr_set_taps<Cplx>(pState, pInTaps);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetTaps32s_16s(OlksFIRLMSMRState32s_16s* pState, Olk32s* pOutTaps) {
  return mr_get_taps<Real>(pState, pOutTaps);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetTaps32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState, Olk32sc* pOutTaps) {
  return mr_get_taps<Cplx>(pState, pOutTaps);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRSetDlyLine32s_16s(OlksFIRLMSMRState32s_16s* pState, const Olk16s* pInDlyLine,
                                                             int dlyLineIndex) {
  return mr_set_line<Real>(pState, pInDlyLine, dlyLineIndex);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRSetDlyLine32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState,
                                                               const Olk16sc* pInDlyLine, int dlyLineIndex) {
  return mr_set_line<Cplx>(pState, pInDlyLine, dlyLineIndex);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetDlyLine32s_16s(OlksFIRLMSMRState32s_16s* pState, Olk16s* pOutDlyLine,
                                                             int* pOutDlyLineIndex) {
  return mr_get_line<Real>(pState, pOutDlyLine, pOutDlyLineIndex);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetDlyLine32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState, Olk16sc* pOutDlyLine,
                                                               int* pOutDlyLineIndex) {
  return mr_get_line<Cplx>(pState, pOutDlyLine, pOutDlyLineIndex);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetDlyVal32s_16s(OlksFIRLMSMRState32s_16s* pState, Olk16s* pOutVal, int index) {
  return mr_get_val<Real>(pState, pOutVal, index);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetDlyVal32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState, Olk16sc* pOutVal,
                                                              int index) {
  return mr_get_val<Cplx>(pState, pOutVal, index);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRPutVal32s_16s(Olk16s val, OlksFIRLMSMRState32s_16s* pState) {
  return mr_put_val<Real>(val, pState);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRPutVal32sc_16sc(Olk16sc val, OlksFIRLMSMRState32sc_16sc* pState) {
  return mr_put_val<Cplx>(val, pState);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMROne32s_16s(Olk32s* pDstVal, OlksFIRLMSMRState32s_16s* pState) {
  return mr_one<Real>(pDstVal, pState);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMROne32sc_16sc(Olk32sc* pDstVal, OlksFIRLMSMRState32sc_16sc* pState) {
  return mr_one<Cplx>(pDstVal, pState);
}
// Equivalent to PutVal followed by One, but with both pointers checked first, so a null pDstVal
// leaves the sample out of the line.
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMROneVal32s_16s(Olk16s val, Olk32s* pDstVal, OlksFIRLMSMRState32s_16s* pState) {
  return mr_one_val<Real>(val, pDstVal, pState);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMROneVal32sc_16sc(Olk16sc val, Olk32sc* pDstVal,
                                                           OlksFIRLMSMRState32sc_16sc* pState) {
  return mr_one_val<Cplx>(val, pDstVal, pState);
}
// Does not advance the line; calling it twice without a new sample applies two corrections to the
// same samples.
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRUpdateTaps32s_16s(Olk32s errVal, OlksFIRLMSMRState32s_16s* pState) {
  return mr_update<Real>(errVal, pState);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRUpdateTaps32sc_16sc(Olk32sc errVal, OlksFIRLMSMRState32sc_16sc* pState) {
  return mr_update<Cplx>(errVal, pState);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRSetMu32s_16s(OlksFIRLMSMRState32s_16s* pState, Olk32s mu) {
  return mr_set_mu<Real>(pState, mu);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRSetMu32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState, Olk32s mu) {
  return mr_set_mu<Cplx>(pState, mu);
}

}  // extern "C"
