// Exported FIR functions with integer taps on 16-bit data ("FI09" real, "FI10" complex; their multi-rate
// kinds "FI11", "FI12").
//
// Checks, in order: pointers (-8), lengths (-6 block, -26 tap count), the state size (-9), then the kind
// (-17); the single-precision tap forms refuse a NaN or infinite tap (-5) before anything is stored.
// Filtering, in-place filtering and SetTaps hand the multi-rate kind to the multi-rate filters; taps
// reading, delay lines and release serve both kinds from the common words; single samples take the
// single-rate kind only. No threads.
#include <olks/fir.h>

#include "fir/fir32s_state.hpp"
#include "fir/fir_multirate.hpp"

using namespace olks::fir;

namespace {

// Multi-rate integer states are handed to the multi-rate filters.
namespace mr = olks::firmr;
// The tap types follow from C, and if constexpr drops the other branch before it is compiled, so a
// real tap pointer never meets the complex function. The multi-rate status goes back to the caller
// unchanged.
template <bool C> OlkStatus mr_set_int(const typename Int16Kind<C>::Tap* t, FirIntHeader* h, int f) noexcept {
  if constexpr (C) return mr::ownsFIRMRSetTaps32sc_16sc(t, h, f);
  else return mr::ownsFIRMRSetTaps32s_16s(t, h, f);
}
template <bool C> OlkStatus mr_set_flt(const typename Int16Kind<C>::FTap* t, FirIntHeader* h) noexcept {
  if constexpr (C) return mr::ownsFIRMRSetTaps32sc_16sc32fc(t, h);
  else return mr::ownsFIRMRSetTaps32s_16s32f(t, h);
}
template <bool C>
OlkStatus mr_block(FirIntHeader* h, const typename Int16Kind<C>::Sample* x, typename Int16Kind<C>::Sample* y, int n, int sf) noexcept {
  if constexpr (C) return mr::ownsFIRMR32sc_16sc_Sfs(h, x, y, n, sf);
  else return mr::ownsFIRMR32s_16s_Sfs(h, x, y, n, sf);
}
template <bool C>
OlkStatus mr_block_i(FirIntHeader* h, typename Int16Kind<C>::Sample* xy, int n, int sf) noexcept {
  if constexpr (C) return mr::ownsFIRMR32sc_16sc_ISfs(h, xy, n, sf);
  else return mr::ownsFIRMR32s_16s_ISfs(h, xy, n, sf);
}

template <bool C> using K = Int16Kind<C>;

// True for both rates of one element type, so a real state handed to a complex entry is refused,
// and the reverse. Callers test for null first.
template <bool C>
bool ours(const void* s) noexcept {
  const std::uint32_t k = kind_of(s);
  return k == K<C>::kSingle || k == K<C>::kMulti;
}

// Checks common to the constructors; then the block is built at `at` (InitAlloc: allocated).
template <bool C, class Taps, class SetTaps>
OlkStatus construct(void* pp, const Taps* taps, int n, const typename K<C>::Sample* dly, Olk8u* buf, bool alloc,
                    bool need_buf, SetTaps set) noexcept {
  if (pp == nullptr || taps == nullptr || (need_buf && buf == nullptr)) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadFIRLength;
  // The delay area takes 3N+4 samples because a block call copies up to N+3 new samples behind an
  // N-sample window that may start as late as index N-1. That reaches 3N+2 samples.
  const Layout32s l = layout32s<C>(n);
  // The 16 bytes are counted for allocated blocks too, so the limit matches the one in size_of. It
  // also keeps the later narrowing of l.total to int in range.
  if (l.total + 16 > kMaxBlock) return olkStatusNotEnoughMemory;
  // Scanned before allocating, so a refused tap leaves no block to free. A complex tap counts as
  // two floats.
  if constexpr (std::is_same_v<Taps, Olk32f> || std::is_same_v<Taps, Olk32fc>)
    if (any_non_finite(reinterpret_cast<const Olk32f*>(taps), (C ? 2 : 1) * std::int64_t{n})) return olkStatusBadArgument;
  // Aligning the caller's buffer may move the state up to 15 bytes past buf, so later calls must
  // use the pointer stored through pp and not buf itself.
  void* block = alloc ? olksMalloc_8s(static_cast<int>(l.total)) : align16(buf);
  if (block == nullptr) return olkStatusNotEnoughMemory;
  auto* h = static_cast<FirIntHeader*>(block);
  // Must run before set(h), which finds the tap count and the area offsets in the header. It also
  // clears the header, so a factor stored earlier would be lost. The last argument is what release
  // later reads to decide whether to free.
  build_int_state<C>(h, n, dly, K<C>::kSingle, alloc ? 1 : 0);
  set(h);
  olks::detail::store_at(static_cast<void**>(pp), 0, block);
  return olkStatusNoError;
}

// One shift is shared by all the taps, found from the largest part. With f = 0, taps {40000, -3}
// need a shift of 1 and are stored as 20000 and -2 with factor 1, so -3 now acts as -4.
template <bool C>
OlkStatus init_int(void* pp, const typename K<C>::Tap* t, int n, int f, const typename K<C>::Sample* d, Olk8u* b, bool alloc) noexcept {
  return construct<C>(pp, t, n, d, b, alloc, !alloc, [&](FirIntHeader* h) {
    ownsFIRSetTaps32s<C>(reinterpret_cast<const Olk32s*>(t), h, f);
  });
}
// There is no factor argument because the quantiser derives it from the largest part. Taps {1.0,
// 0.5} are scaled by 2^14 to 16384 and 8192, with factor -14.
template <bool C>
OlkStatus init_flt(void* pp, const typename K<C>::FTap* t, int n, const typename K<C>::Sample* d, Olk8u* b, bool alloc) noexcept {
  return construct<C>(pp, t, n, d, b, alloc, !alloc, [&](FirIntHeader* h) {
    ownsFIRSetTaps32s_32f<C>(reinterpret_cast<const Olk32f*>(t), h);
  });
}

// Real, n = 5: header 80, taps 32, delay area 48, 16-bit taps 48 and scratch 16384 make 16592
// bytes, and 16 bytes of slack give 16608.
template <bool C>
OlkStatus size_of(int n, int* size) noexcept {
  if (size == nullptr) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadFIRLength;
  const std::int64_t bytes = state_size32s<C>(n);
  if (bytes > kMaxBlock) return olkStatusNotEnoughMemory;
  olks::detail::store_at(size, 0, static_cast<int>(bytes));
  return olkStatusNoError;
}

// The tap count is not passed: t must hold as many taps as the state was built with. For the
// single-rate kind only the taps and their factor change, so the delay line carries over into the
// next filter call.
template <bool C>
OlkStatus set_int(const typename K<C>::Tap* t, void* s, int f) noexcept {
  if (s == nullptr || t == nullptr) return olkStatusNullPointer;
  auto* h = static_cast<FirIntHeader*>(s);
  if (h->id == K<C>::kSingle) return ownsFIRSetTaps32s<C>(reinterpret_cast<const Olk32s*>(t), h, f);
  if (h->id == K<C>::kMulti) return mr_set_int<C>(t, h, f);
  return olkStatusContextMismatch;
}

template <bool C>
OlkStatus set_flt(const typename K<C>::FTap* t, void* s) noexcept {
  if (s == nullptr || t == nullptr) return olkStatusNullPointer;
  auto* h = static_cast<FirIntHeader*>(s);
  // Must precede the scan below, which takes its length from tapsLen in the header.
  if (!ours<C>(s)) return olkStatusContextMismatch;
  // An infinite tap would keep the quantiser's halving loop running forever, and a NaN has no
  // integer value. The quantiser also overwrites the stored taps in place, so checking first
  // leaves the old ones usable after a refusal.
  if (any_non_finite(reinterpret_cast<const Olk32f*>(t), (C ? 2 : 1) * std::int64_t{h->tapsLen})) return olkStatusBadArgument;
  if (h->id == K<C>::kMulti) return mr_set_flt<C>(t, h);
  return ownsFIRSetTaps32s_32f<C>(reinterpret_cast<const Olk32f*>(t), h);
}

// Returns the taps as stored, not as given, so t is only meaningful together with f. Taps {1,
// 40000} set with factor 0 come back as {0, 20000} with factor 1.
template <bool C>
OlkStatus get_int(const void* s, typename K<C>::Tap* t, int* f) noexcept {
  if (s == nullptr || t == nullptr || f == nullptr) return olkStatusNullPointer;
  if (!ours<C>(s)) return olkStatusContextMismatch;
  const auto* h = static_cast<const FirIntHeader*>(s);
  constexpr int P = C ? 2 : 1;
  const std::int64_t n = h->tapsLen;
  const auto* q = area<Olk32s>(h, h->taps);
  auto* out = reinterpret_cast<Olk32s*>(t);
  // Taps are stored reversed, so the copy runs backwards by whole taps. The two parts of a complex
  // tap keep their order.
  for (std::int64_t i = 0; i < n; ++i) std::memcpy(out + P * i, q + P * (n - 1 - i), P * sizeof(Olk32s));
  olks::detail::store_at(f, 0, h->tapsFactor);
  return olkStatusNoError;
}

// Works whichever setter was used last, since both leave integers and a factor: 20000 with factor
// 1 gives 40000.0. Precision lost when the taps were stored does not come back.
template <bool C>
OlkStatus get_flt(const void* s, typename K<C>::FTap* t) noexcept {
  if (s == nullptr || t == nullptr) return olkStatusNullPointer;
  if (!ours<C>(s)) return olkStatusContextMismatch;
  const auto* h = static_cast<const FirIntHeader*>(s);
  constexpr int P = C ? 2 : 1;
  const std::int64_t n = h->tapsLen;
  const auto* q = area<Olk32s>(h, h->taps);
  auto* out = reinterpret_cast<Olk32f*>(t);
  for (std::int64_t i = 0; i < n; ++i)
    for (int p = 0; p < P; ++p) stf(out + P * i + p, tap_value(q[P * (n - 1 - i) + p], h->tapsFactor));
  return olkStatusNoError;
}

// Writes the newest sample first, the order dly_set and the constructors expect, so a saved line
// can be put back as it is. With three taps, after single samples 1, 2, 3, 4 the index is 1, the
// window holds 2, 3, 4 and the output is 4, 3, 2.
template <bool C>
OlkStatus dly_get(const void* s, typename K<C>::Sample* out) noexcept {
  if (s == nullptr || out == nullptr) return olkStatusNullPointer;
  if (!ours<C>(s)) return olkStatusContextMismatch;
  const auto* h = static_cast<const FirIntHeader*>(s);
  std::int64_t start, len;
  int_window<C>(h, &start, &len);
  const auto* d = area<typename K<C>::Sample>(h, h->dly) + start;
  for (std::int64_t i = 0; i < len; ++i) std::memcpy(static_cast<void*>(out + i), d + (len - 1 - i), sizeof(*d));
  return olkStatusNoError;
}

// A null input is allowed here, unlike in dly_get, and clears the line.
template <bool C>
OlkStatus dly_set(void* s, const typename K<C>::Sample* in) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (!ours<C>(s)) return olkStatusContextMismatch;
  auto* h = static_cast<FirIntHeader*>(s);
  std::int64_t start, len;
  int_window<C>(h, &start, &len);
  // The samples are written from position 0, so the window must start there again. The second
  // copies at d[i + N] can stay stale: a single-sample call rewrites each one before a window
  // reaches it, and a block call copies its input over them.
  if (h->id == K<C>::kSingle) h->dlyIdx = 0;
  auto* d = area<typename K<C>::Sample>(h, h->dly);
  if (in == nullptr) std::memset(static_cast<void*>(d), 0, sizeof(*d) * static_cast<std::size_t>(len));
  else for (std::int64_t i = 0; i < len; ++i) std::memcpy(static_cast<void*>(d + i), in + (len - 1 - i), sizeof(*d));
  return olkStatusNoError;
}

template <bool C>
OlkStatus release(void* s) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (!ours<C>(s)) return olkStatusContextMismatch;
  // A state built in the caller's buffer is left untouched and still reports success. An allocated
  // one must not be used after this.
  if (static_cast<FirIntHeader*>(s)->owned != 0) olksFree(s);
  return olkStatusNoError;
}

// x and y must not overlap: the filter reads x again after writing y, to save the last inputs as
// history. In-place work goes through block_i.
template <bool C>
OlkStatus block(const typename K<C>::Sample* x, typename K<C>::Sample* y, int n, void* s, int sf) noexcept {
  if (s == nullptr || x == nullptr || y == nullptr) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadDataSize;
  auto* h = static_cast<FirIntHeader*>(s);
  // sf needs no range check because the shift count is limited to 31 either way. With factor 0 and
  // sf = 1, a sum of 5 gives 2 and a sum of 7 gives 4, since halves go to the even neighbour.
  if (h->id == K<C>::kSingle) { ownsFIRSR32s<C>(h, x, y, n, sf); return olkStatusNoError; }
  if (h->id == K<C>::kMulti) return mr_block<C>(h, x, y, n, sf);
  return olkStatusContextMismatch;
}

// Results go through the state's scratch area in pieces of up to 4096 samples, so 10000 samples
// run as 4096, 4096 and 1808. History is saved after each piece, so the output equals that of one
// out-of-place call.
template <bool C>
OlkStatus block_i(typename K<C>::Sample* xy, int n, void* s, int sf) noexcept {
  if (s == nullptr || xy == nullptr) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadDataSize;
  auto* h = static_cast<FirIntHeader*>(s);
  if (h->id == K<C>::kSingle) { ownsFIRSR32s_I<C>(h, xy, n, sf); return olkStatusNoError; }
  if (h->id == K<C>::kMulti) return mr_block_i<C>(h, xy, n, sf);
  return olkStatusContextMismatch;
}

// Each sample is written twice, N apart, so the last N always lie in one run and no history is
// moved. Calls can be mixed with block calls, which start from the same index.
template <bool C>
OlkStatus one(typename K<C>::Sample x, typename K<C>::Sample* y, void* s, int sf) noexcept {
  if (s == nullptr || y == nullptr) return olkStatusNullPointer;
  auto* h = static_cast<FirIntHeader*>(s);
  if (h->id != K<C>::kSingle) return olkStatusContextMismatch;
  ownsFIROne32s<C>(h, x, y, sf);
  return olkStatusNoError;
}

}  // namespace

extern "C" {
// The allocating forms pass a null buffer, which construct accepts only because alloc is true.
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32s_16s(OlksFIRState32s_16s** pp, const Olk32s* t, int n, int f, const Olk16s* d) { return init_int<false>(pp, t, n, f, d, nullptr, true); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32s_16s(OlksFIRState32s_16s** pp, const Olk32s* t, int n, int f, const Olk16s* d, Olk8u* b) { return init_int<false>(pp, t, n, f, d, b, false); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize32s_16s(int n, int* size) { return size_of<false>(n, size); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32s_16s32f(OlksFIRState32s_16s** pp, const Olk32f* t, int n, const Olk16s* d) { return init_flt<false>(pp, t, n, d, nullptr, true); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32s_16s32f(OlksFIRState32s_16s** pp, const Olk32f* t, int n, const Olk16s* d, Olk8u* b) { return init_flt<false>(pp, t, n, d, b, false); }
// Same size as the integer form, because float taps are quantised to 32-bit integers before they
// are stored.
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize32s_16s32f(int n, int* size) { return size_of<false>(n, size); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32sc_16sc(OlksFIRState32sc_16sc** pp, const Olk32sc* t, int n, int f, const Olk16sc* d) { return init_int<true>(pp, t, n, f, d, nullptr, true); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32sc_16sc(OlksFIRState32sc_16sc** pp, const Olk32sc* t, int n, int f, const Olk16sc* d, Olk8u* b) { return init_int<true>(pp, t, n, f, d, b, false); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize32sc_16sc(int n, int* size) { return size_of<true>(n, size); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32sc_16sc32fc(OlksFIRState32sc_16sc** pp, const Olk32fc* t, int n, const Olk16sc* d) { return init_flt<true>(pp, t, n, d, nullptr, true); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32sc_16sc32fc(OlksFIRState32sc_16sc** pp, const Olk32fc* t, int n, const Olk16sc* d, Olk8u* b) { return init_flt<true>(pp, t, n, d, b, false); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize32sc_16sc32fc(int n, int* size) { return size_of<true>(n, size); }
// The setters take the taps first and the state second, while the getters take the state first.
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32s_16s(const Olk32s* t, OlksFIRState32s_16s* s, int f) { return set_int<false>(t, s, f); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32s_16s(const OlksFIRState32s_16s* s, Olk32s* t, int* f) { return get_int<false>(s, t, f); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32s_16s32f(const Olk32f* t, OlksFIRState32s_16s* s) { return set_flt<false>(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32s_16s32f(const OlksFIRState32s_16s* s, Olk32f* t) { return get_flt<false>(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32sc_16sc(const Olk32sc* t, OlksFIRState32sc_16sc* s, int f) { return set_int<true>(t, s, f); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32sc_16sc(const OlksFIRState32sc_16sc* s, Olk32sc* t, int* f) { return get_int<true>(s, t, f); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32sc_16sc32fc(const Olk32fc* t, OlksFIRState32sc_16sc* s) { return set_flt<true>(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32sc_16sc32fc(const OlksFIRState32sc_16sc* s, Olk32fc* t) { return get_flt<true>(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine32s_16s(const OlksFIRState32s_16s* s, Olk16s* d) { return dly_get<false>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine32s_16s(OlksFIRState32s_16s* s, const Olk16s* d) { return dly_set<false>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree32s_16s(OlksFIRState32s_16s* s) { return release<false>(s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine32sc_16sc(const OlksFIRState32sc_16sc* s, Olk16sc* d) { return dly_get<true>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine32sc_16sc(OlksFIRState32sc_16sc* s, const Olk16sc* d) { return dly_set<true>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree32sc_16sc(OlksFIRState32sc_16sc* s) { return release<true>(s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32s_16s_Sfs(const Olk16s* x, Olk16s* y, int n, OlksFIRState32s_16s* s, int sf) { return block<false>(x, y, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32s_16s_ISfs(Olk16s* xy, int n, OlksFIRState32s_16s* s, int sf) { return block_i<false>(xy, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32s_16s_Sfs(Olk16s x, Olk16s* y, OlksFIRState32s_16s* s, int sf) { return one<false>(x, y, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32sc_16sc_Sfs(const Olk16sc* x, Olk16sc* y, int n, OlksFIRState32sc_16sc* s, int sf) { return block<true>(x, y, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32sc_16sc_ISfs(Olk16sc* xy, int n, OlksFIRState32sc_16sc* s, int sf) { return block_i<true>(xy, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32sc_16sc_Sfs(Olk16sc x, Olk16sc* y, OlksFIRState32sc_16sc* s, int sf) { return one<true>(x, y, s, sf); }
}
