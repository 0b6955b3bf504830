// Tone generators. Direct forms check: phase pointer (-8), magnitude (-46), frequency (-45), phase value
// (-44), destination (-8), length (-6); then the caller's phase advances (stored rounded to single) and
// the samples use the phase passed in. Hint 1 selects the block path of the single-precision and 16-bit
// forms; the double forms always take the plain path. Q15 direct form: destination and length first.
#include <olks/core.h>
#include <olks/gen.h>

#include <type_traits>

#include "core/detail/entry.hpp"
#include "gen/gen_common.hpp"
#include "gen/tone_kernels.hpp"

namespace {

namespace g = olks::gen;
using olks::detail::as_parts;
using olks::detail::is_complex_v;

// Shared body of the six direct tone forms. The sample type T picks real or complex output, and
// the frequency type F decides whether the block path is compiled in at all. Every check comes
// before the first write, so a refused call leaves both the phase and the destination as they
// were.
template <class T, class M, class F, class Ph>
OlkStatus tone_direct(T* d, int len, M magn, F rFreq, Ph* pPhase, int hint) noexcept {
  constexpr bool cplx = is_complex_v<T>;
  if (pPhase == nullptr) return olkStatusNullPointer;
  if (!(magn > 0)) return olkStatusBadToneMagnitude;
  // The negated comparison also turns away NaN. A complex tone may use frequencies up to but not
  // including 1, a real one only up to but not including 0.5.
  if (!(rFreq >= 0) || static_cast<double>(rFreq) >= (cplx ? 1.0 : 0.5)) return olkStatusBadToneFrequency;
  const double phase = olks::detail::load_at(pPhase, 0);
  if (!(phase >= 0.0) || phase >= g::kTwoPi) return olkStatusBadTonePhase;
  if (d == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  // The new phase is written before any sample is made, so from here on only the local copy holds
  // the start phase; reading pPhase again would start the tone len samples late.
  olks::detail::store_at(pPhase, 0, g::phase_update(rFreq, len, phase));
  if constexpr (!std::is_same_v<F, double>) {
    if (hint == olkHintFast) {
      // Narrowing loses nothing here, because in the forms that reach this line the phase was read
      // from a single-precision variable.
      g::tone_blocks(d, len, magn, rFreq, static_cast<float>(phase));
      return olkStatusNoError;
    }
  }
  const double w = g::kTwoPi * static_cast<double>(rFreq);
  // The kernel takes interleaved parts but still counts len in complex samples, so it writes 2*len
  // parts.
  if constexpr (cplx) g::tone_plain_cplx(as_parts(d), len, magn, w, phase);
  else g::tone_plain_real(d, len, magn, w, phase);
  return olkStatusNoError;
}

// Range check shared by the Q15 entry points, returning the first failure. The limits are counts
// of 1/32768: 16383 is just under 0.5 and 205886 is about 6.28314, just under 2*pi. Callers test
// the result as a condition, which relies on the success status being zero.
OlkStatus tone_q15_values(Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15) noexcept {
  if (magn < 1) return olkStatusBadToneMagnitude;
  if (rFreqQ15 < 0 || rFreqQ15 > 16383) return olkStatusBadToneFrequency;
  if (phaseQ15 < 0 || phaseQ15 > 205886) return olkStatusBadTonePhase;
  return olkStatusNoError;
}

// Builds a complete state by value from checked arguments, turning Q15 integers into doubles, so
// 8192 becomes a frequency of 0.25. The value-initialised struct leaves started and next at zero,
// which makes the first call begin at sample 0.
g::ToneStateQ15 tone_q15_state(Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15, bool owned) noexcept {
  g::ToneStateQ15 s{};
  s.id = g::kToneQ15Id;
  s.magn = magn;
  s.rFreq = rFreqQ15 * g::kQ15;
  s.phase = phaseQ15 * g::kQ15;
  s.owned = owned;
  return s;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksTone_Direct_32f(Olk32f* pDst, int len, Olk32f magn, Olk32f rFreq, Olk32f* pPhase, OlkAlgorithmHint hint) { return tone_direct(pDst, len, magn, rFreq, pPhase, hint); }
OLKS_API OlkStatus OLKS_STDCALL olksTone_Direct_64f(Olk64f* pDst, int len, Olk64f magn, Olk64f rFreq, Olk64f* pPhase, OlkAlgorithmHint hint) { return tone_direct(pDst, len, magn, rFreq, pPhase, hint); }
OLKS_API OlkStatus OLKS_STDCALL olksTone_Direct_16s(Olk16s* pDst, int len, Olk16s magn, Olk32f rFreq, Olk32f* pPhase, OlkAlgorithmHint hint) { return tone_direct(pDst, len, magn, rFreq, pPhase, hint); }
OLKS_API OlkStatus OLKS_STDCALL olksTone_Direct_32fc(Olk32fc* pDst, int len, Olk32f magn, Olk32f rFreq, Olk32f* pPhase, OlkAlgorithmHint hint) { return tone_direct(pDst, len, magn, rFreq, pPhase, hint); }
OLKS_API OlkStatus OLKS_STDCALL olksTone_Direct_64fc(Olk64fc* pDst, int len, Olk64f magn, Olk64f rFreq, Olk64f* pPhase, OlkAlgorithmHint hint) { return tone_direct(pDst, len, magn, rFreq, pPhase, hint); }
OLKS_API OlkStatus OLKS_STDCALL olksTone_Direct_16sc(Olk16sc* pDst, int len, Olk16s magn, Olk32f rFreq, Olk32f* pPhase, OlkAlgorithmHint hint) { return tone_direct(pDst, len, magn, rFreq, pPhase, hint); }

OLKS_API OlkStatus OLKS_STDCALL olksToneInitAllocQ15_16s(OlksToneState_16s** ppState, Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15) {
  if (ppState == nullptr) return olkStatusNullPointer;
  // Checking before allocating means bad parameters cost no memory and leave *ppState unwritten.
  if (const OlkStatus st = tone_q15_values(magn, rFreqQ15, phaseQ15)) return st;
  return g::state_alloc(ppState, tone_q15_state(magn, rFreqQ15, phaseQ15, true), olksMalloc_16s);
}

OLKS_API OlkStatus OLKS_STDCALL olksToneInitQ15_16s(OlksToneState_16s* pState, Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15) {
  if (pState == nullptr) return olkStatusNullPointer;
  if (const OlkStatus st = tone_q15_values(magn, rFreqQ15, phaseQ15)) return st;
  // The whole state is replaced, so initialising a running state again restarts its stream at
  // sample 0.
  g::store_state(pState, tone_q15_state(magn, rFreqQ15, phaseQ15, false));
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksToneGetStateSizeQ15_16s(int* pSize) {
  return g::state_size<g::ToneStateQ15>(pSize);
}

OLKS_API OlkStatus OLKS_STDCALL olksToneQ15_16s(Olk16s* pDst, int len, OlksToneState_16s* pState) {
  if (const OlkStatus st = g::state_call_checks(pDst, pState, len, g::kToneQ15Id)) return st;
  auto s = g::load_state<g::ToneStateQ15>(pState);
  // The index counts from the start of the stream. Each sample is computed from its own index, so
  // calls of 100 and 50 samples give indices 0..99 and 100..149, the same output as one call of
  // 150.
  const std::int64_t start = s.started ? s.next : 0;
  g::tone_q15(pDst, len, start, s.magn, s.rFreq, s.phase);
  s.next = start + len;
  s.started = 1;
  g::store_state(pState, s);
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksToneFree(OlksToneState_16s* pState) {
  return g::state_free<g::ToneStateQ15>(pState, g::kToneQ15Id, olksFree);
}

OLKS_API OlkStatus OLKS_STDCALL olksToneQ15_Direct_16s(Olk16s* pDst, int len, Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15) {
  if (pDst == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  if (const OlkStatus st = tone_q15_values(magn, rFreqQ15, phaseQ15)) return st;
  // The same scaling as in tone_q15_state with index 0, so the output equals the first call on a
  // fresh state.
  g::tone_q15(pDst, len, 0, magn, rFreqQ15 * g::kQ15, phaseQ15 * g::kQ15);
  return olkStatusNoError;
}

}  // extern "C"
