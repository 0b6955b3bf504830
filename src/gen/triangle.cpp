// Triangle generators. Direct forms check: phase pointer (-8), magnitude (-43), frequency (-42),
// asymmetry (-40), phase value (-41), destination (-8), length (-6); then the caller's phase advances
// as for the tones. Double forms run the additive generator, the others the lane generator. Q15 forms
// check the phase (-41) before the asymmetry (-40); the Q15 direct form checks destination and length
// first. A Q15 state derives its generator on its first call and continues it exactly.
#include <olks/core.h>
#include <olks/gen.h>

#include <type_traits>

#include "core/detail/entry.hpp"
#include "gen/gen_common.hpp"
#include "gen/triangle_kernels.hpp"

namespace {

namespace g = olks::gen;
using olks::detail::as_parts;
using olks::detail::is_complex_v;
using olks::detail::parts_count;

// Shared body of the six direct triangle forms. The frequency type picks the generator: double
// runs one additive generator per part, single precision runs the four-lane one for both float and
// 16-bit output. As with the tones, nothing is written until every check has passed.
template <class T, class M, class F, class Ph>
OlkStatus triangle_direct(T* d, int len, M magn, F rFreq, F asym, Ph* pPhase) noexcept {
  constexpr bool cplx = is_complex_v<T>;
  if (pPhase == nullptr) return olkStatusNullPointer;
  if (!(magn > 0)) return olkStatusBadTriangleMagnitude;
  // The limit is 0.5 for complex output too, unlike the complex tones, which go up to 1.
  if (!(rFreq >= 0) || static_cast<double>(rFreq) >= 0.5) return olkStatusBadTriangleFrequency;
  // The upper bound is exclusive because the rising span pi - asym is a divisor and must stay
  // above zero. The lower bound admits a double -pi, but the single nearest to -pi lies slightly
  // below it and is refused.
  if (!(static_cast<double>(asym) >= -g::kPi) || static_cast<double>(asym) >= g::kPi) return olkStatusBadTriangleAsymmetry;
  const double phi = olks::detail::load_at(pPhase, 0);
  if (!(phi >= 0.0) || phi >= g::kTwoPi) return olkStatusBadTrianglePhase;
  if (d == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  // Both generators below start from the local phi, so advancing the caller's phase first does not
  // disturb them.
  olks::detail::store_at(pPhase, 0, g::phase_update(rFreq, len, phi));
  if constexpr (std::is_same_v<F, double>) {
    g::Additive re = g::additive_start(magn, rFreq, phi, asym);
    if constexpr (cplx) {
      // The imaginary part is a second, independent generator with the same slopes and a shifted
      // start. With asym = 0 the falling span is pi, so the shift is (2*pi + pi)/2 = 3*pi/2.
      g::Additive im = g::additive_start(magn, rFreq, g::additive_imag_phase(phi, asym), asym);
      for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, T{re.next(), im.next()});  // re first
    } else {
      for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, re.next());
    }
  } else {
    // The lane layout depends on cplx: four successive real samples, or two complex samples as re,
    // im, re, im. The run therefore has to be given a count of parts, not of complex samples.
    const g::TriangleLanes t = g::triangle_lanes(magn, rFreq, asym, phi, cplx);
    if constexpr (std::is_same_v<olks::detail::part_t<T>, Olk16s>) g::ownsTriangleLanes_32f16s(as_parts(d), parts_count<T>(len), t);
    else g::ownsTriangleLanes_32f(as_parts(d), parts_count<T>(len), t);
  }
  return olkStatusNoError;
}

// The asymmetry limit 102943 is the largest count of 1/32768 below pi, so both spans stay
// positive: at -102943 the falling span is still about 0.00002. The Q15 forms thus never reach the
// zero-span sawtooth case.
OlkStatus triangle_q15_values(Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15, Olk32s asymQ15) noexcept {
  if (magn < 1) return olkStatusBadTriangleMagnitude;
  if (rFreqQ15 < 0 || rFreqQ15 > 16383) return olkStatusBadTriangleFrequency;
  if (phaseQ15 < 0 || phaseQ15 > 205886) return olkStatusBadTrianglePhase;
  if (asymQ15 < -102943 || asymQ15 > 102943) return olkStatusBadTriangleAsymmetry;
  return olkStatusNoError;
}

// Scales the arguments exactly as triangle_q15_state does, so the direct form and the first call
// on a fresh state start from the same generator.
g::Additive triangle_q15_start(Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15, Olk32s asymQ15) noexcept {
  return g::additive_start(magn, rFreqQ15 * g::kQ15, phaseQ15 * g::kQ15, asymQ15 * g::kQ15);
}

// Stores only the scaled parameters; slopes and position stay zero and are not usable until the
// first generating call sees started == 0 and derives them.
g::TriangleStateQ15 triangle_q15_state(Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15, Olk32s asymQ15, bool owned) noexcept {
  g::TriangleStateQ15 s{};
  s.id = g::kTriangleQ15Id;
  s.m = magn;
  s.rFreq = rFreqQ15 * g::kQ15;
  s.phi = phaseQ15 * g::kQ15;
  s.asym = asymQ15 * g::kQ15;
  s.owned = owned;
  return s;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksTriangle_Direct_32f(Olk32f* pDst, int len, Olk32f magn, Olk32f rFreq, Olk32f asym, Olk32f* pPhase) { return triangle_direct(pDst, len, magn, rFreq, asym, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksTriangle_Direct_64f(Olk64f* pDst, int len, Olk64f magn, Olk64f rFreq, Olk64f asym, Olk64f* pPhase) { return triangle_direct(pDst, len, magn, rFreq, asym, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksTriangle_Direct_16s(Olk16s* pDst, int len, Olk16s magn, Olk32f rFreq, Olk32f asym, Olk32f* pPhase) { return triangle_direct(pDst, len, magn, rFreq, asym, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksTriangle_Direct_32fc(Olk32fc* pDst, int len, Olk32f magn, Olk32f rFreq, Olk32f asym, Olk32f* pPhase) { return triangle_direct(pDst, len, magn, rFreq, asym, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksTriangle_Direct_64fc(Olk64fc* pDst, int len, Olk64f magn, Olk64f rFreq, Olk64f asym, Olk64f* pPhase) { return triangle_direct(pDst, len, magn, rFreq, asym, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksTriangle_Direct_16sc(Olk16sc* pDst, int len, Olk16s magn, Olk32f rFreq, Olk32f asym, Olk32f* pPhase) { return triangle_direct(pDst, len, magn, rFreq, asym, pPhase); }

OLKS_API OlkStatus OLKS_STDCALL olksTriangleInitAllocQ15_16s(OlksTriangleState_16s** ppState, Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15, Olk32s asymQ15) {
  if (ppState == nullptr) return olkStatusNullPointer;
  // Parameters are checked before the allocation, so a refused call allocates nothing.
  if (const OlkStatus st = triangle_q15_values(magn, rFreqQ15, phaseQ15, asymQ15)) return st;
  return g::state_alloc(ppState, triangle_q15_state(magn, rFreqQ15, phaseQ15, asymQ15, true), olksMalloc_16s);
}

OLKS_API OlkStatus OLKS_STDCALL olksTriangleInitQ15_16s(OlksTriangleState_16s* pState, Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15, Olk32s asymQ15) {
  if (pState == nullptr) return olkStatusNullPointer;
  if (const OlkStatus st = triangle_q15_values(magn, rFreqQ15, phaseQ15, asymQ15)) return st;
  // Clears started along with everything else, so initialising again drops the old position and
  // begins at the new phase.
  g::store_state(pState, triangle_q15_state(magn, rFreqQ15, phaseQ15, asymQ15, false));
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksTriangleGetStateSizeQ15_16s(int* pSize) {
  return g::state_size<g::TriangleStateQ15>(pSize);
}

// Works on a local copy of the state: derive or restore the generator, run it, then store it back.
// For magnitude 100, frequency 8192 (0.25), zero phase and zero asymmetry, the step is -100 and
// the samples run 100, 0, -100, 0, then repeat; a second call picks up wherever the first stopped.
OLKS_API OlkStatus OLKS_STDCALL olksTriangleQ15_16s(Olk16s* pDst, int len, OlksTriangleState_16s* pState) {
  if (const OlkStatus st = g::state_call_checks(pDst, pState, len, g::kTriangleQ15Id)) return st;
  auto s = g::load_state<g::TriangleStateQ15>(pState);
  g::Additive a;
  if (!s.started) {
    a = g::additive_start(s.m, s.rFreq, s.phi, s.asym);  // the scaled parameters of the state
  } else {
    // This initialiser is positional and must follow the field order of Additive; swapping two of
    // the doubles would still compile and give a wrong wave.
    a = {s.m, s.stepDown, s.stepUp, s.r, s.q, s.Aku, s.Akd, s.c1, s.c2, s.step, s.y, s.rising != 0};
  }
  g::triangle_q15(pDst, len, a);
  // triangle_q15 advanced the generator by reference. What is saved is the unrounded double
  // position, so splitting a stream into calls of any length does not change its samples. After
  // the first call only step, y and rising can differ; the other fields are rewritten unchanged.
  s.stepDown = a.stepDown; s.stepUp = a.stepUp; s.r = a.r; s.q = a.q;
  s.Aku = a.Aku; s.Akd = a.Akd; s.c1 = a.c1; s.c2 = a.c2;
  s.step = a.step; s.y = a.y; s.rising = a.rising;
  s.started = 1;
  g::store_state(pState, s);
  return olkStatusNoError;
}

OLKS_API OlkStatus OLKS_STDCALL olksTriangleFree(OlksTriangleState_16s* pState) {
  return g::state_free<g::TriangleStateQ15>(pState, g::kTriangleQ15Id, olksFree);
}

OLKS_API OlkStatus OLKS_STDCALL olksTriangleQ15_Direct_16s(Olk16s* pDst, int len, Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15, Olk32s asymQ15) {
  if (pDst == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  if (const OlkStatus st = triangle_q15_values(magn, rFreqQ15, phaseQ15, asymQ15)) return st;
  // The generator lives only for this call and the phase came in by value, so a caller who wants
  // to continue the wave must work out the next phase or use a state.
  g::Additive a = triangle_q15_start(magn, rFreqQ15, phaseQ15, asymQ15);
  g::triangle_q15(pDst, len, a);
  return olkStatusNoError;
}

}  // extern "C"
