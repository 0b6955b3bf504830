// Random generators. Direct forms: destination (-8), seed pointer (-8), len (-6); each call seeds the
// generator from *pSeed (the congruential word restarts) and leaves the newest subtract-with-borrow word
// in *pSeed. A Gaussian direct call draws floor(len/2) + 1 pairs. States: InitAlloc (-8, -9), Init in a
// caller block at any address (-8), generating calls (destination, state, len, kind: -8, -8, -6, -17),
// Free (-8, -17; releases only InitAlloc states). Calls of lengths a and b on a state give one call of a + b.
#include <olks/core.h>
#include <olks/gen.h>

#include <type_traits>

#include "gen/gen_common.hpp"
#include "gen/rand_kernels.hpp"

namespace {

namespace g = olks::gen;

// Produces uniform and Gaussian noise in two styles over the same generator. Direct calls build
// the generator on the stack from a seed word and hand one word back; state calls carry the whole
// generator in a block between calls. A state call checks the block's kind, works on a local copy
// and stores it back at the end, so a failed check leaves output and state untouched. A block must
// therefore be set up by an init form before it is used to generate or is freed. Nothing locks a
// state, so calls that share one must not overlap.
template <class D, class E>
OlkStatus uniform_direct(D* d, int len, E low, E high, Olk32u* pSeed) noexcept {
  if (d == nullptr || pSeed == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  g::Rng r = g::Rng::seeded(olks::detail::load_at(pSeed, 0));
  // The order of low and high is not checked; low above high only makes the scale negative and
  // mirrors the values around the same centre.
  g::uniform_run(d, len, r, g::UniformMap::of(low, high));
  // Only this word survives the call. The next call rebuilds the other words from it, so two
  // direct calls do not in general continue the sequence as one longer call would.
  olks::detail::store_at(pSeed, 0, r.x1);
  return olkStatusNoError;
}

// Keeps one pair drawn ahead: a pair is fetched before the loop and again after each two outputs.
// For len 4 that is three pairs with the last unused; for len 5 also three, with only q of the
// last one used. The extra draw moves the generator, so leaving it out for even lengths would
// change the word returned in *pSeed and thus the following call.
template <class D, class E>
OlkStatus gauss_direct(D* d, int len, E mean, E sd, Olk32u* pSeed) noexcept {
  if (d == nullptr || pSeed == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  g::Rng r = g::Rng::seeded(olks::detail::load_at(pSeed, 0));
  g::GaussPair p = g::gauss_pair(r);
  int i = 0;
  // Comparing len - i rather than i + 2 with len avoids integer overflow when len is close to the
  // int maximum.
  for (; len - i >= 2; i += 2) {
    // q goes out before p, the same order as in gauss_gen, so a direct call and a fresh state with
    // the same seed, mean and deviation give the same values.
    olks::detail::store_at(d, i, g::gauss_value<D>(p.q, p.f, mean, sd));
    olks::detail::store_at(d, i + 1, g::gauss_value<D>(p.p, p.f, mean, sd));
    p = g::gauss_pair(r);
  }
  if (i < len) olks::detail::store_at(d, i, g::gauss_value<D>(p.q, p.f, mean, sd));
  olks::detail::store_at(pSeed, 0, r.x1);
  return olkStatusNoError;
}

// ---- states: the documented field order; the owned flag sits in the spare bytes ------------------------

template <class E> constexpr std::uint32_t kUniformId = std::is_same_v<E, Olk8u> ? 35 : std::is_same_v<E, Olk16s> ? 36 : 37;
// Gives 38, 39 and 40 beside the uniform 35, 36 and 37. As the six differ, a state passed to a
// call for another distribution or element type is refused.
template <class E> constexpr std::uint32_t kGaussId = kUniformId<E> + 3;

template <class E>
struct UniformState {
  // id must stay the first field, because kind_of reads the leading four bytes of the block.
  std::uint32_t id, seed;
  E low, high;
  // Worked out once from low and high at init. Generation reads only these two, so a different
  // range needs a new state.
  double centre, scale;
  g::Rng rng;
  // 1 for InitAlloc and 0 for Init; state_free releases the block only on 1.
  std::uint32_t owned;
};
// 8 bytes of id and seed, 8 for the limits with padding, 16 for the doubles, 20 for the generator
// and 4 for owned make 56. Callers size their blocks from this, so a layout change affects them.
static_assert(sizeof(UniformState<Olk8u>) == 56 && sizeof(UniformState<Olk16s>) == 56 && sizeof(UniformState<Olk32f>) == 56);

template <class E>
struct GaussState {
  std::uint32_t id, seed;
  E mean, sd;
  g::Rng rng;
  std::uint32_t none_held;  // 1 when no deviate is held
  // Meaningful only while none_held is 0. held is the raw p of a pair; mean and sd are applied
  // when it is output.
  double f, held;
  std::uint32_t owned;
  std::uint32_t spare[std::is_same_v<E, Olk32f> ? 3 : 1];
};
// The doubles start at offset 40 in the three layouts; the 32f form is longer only through its two
// extra spare words.
static_assert(sizeof(GaussState<Olk8u>) == 64 && sizeof(GaussState<Olk16s>) == 64 && sizeof(GaussState<Olk32f>) == 72);

template <class E>
UniformState<E> uniform_state(E low, E high, Olk32u seed, bool owned) noexcept {
  const auto m = g::UniformMap::of(low, high);
  // The initialisers are positional and must follow the field order; centre and scale are both
  // double, so swapping them would still compile.
  return {kUniformId<E>, seed, low, high, m.centre, m.scale, g::Rng::seeded(seed), owned};
}
template <class E>
GaussState<E> gauss_state(E mean, E sd, Olk32u seed, bool owned) noexcept {
  // none_held starts at 1, so the first output draws a pair and the zero placeholders are never
  // used.
  return {kGaussId<E>, seed, mean, sd, g::Rng::seeded(seed), 1, 0.0, 0.0, owned, {}};
}

template <class E>
OlkStatus uniform_gen(E* d, int len, void* state) noexcept {
  if (const OlkStatus st = g::state_call_checks(d, state, len, kUniformId<E>)) return st;
  auto s = g::load_state<UniformState<E>>(state);
  // UniformMap takes scale first, the reverse of the order in the state.
  g::uniform_run(d, len, s.rng, g::UniformMap{s.scale, s.centre});
  // Without this write-back the next call would repeat the same values.
  g::store_state(state, s);
  return olkStatusNoError;
}

// Outputs one deviate per element and holds the other half of the pair, so odd lengths waste
// nothing. On a fresh state, len 3 gives q1, p1, q2 and holds p2; a following call of len 1
// returns p2 without drawing.
template <class E>
OlkStatus gauss_gen(E* d, int len, void* state) noexcept {
  if (const OlkStatus st = g::state_call_checks(d, state, len, kGaussId<E>)) return st;
  auto s = g::load_state<GaussState<E>>(state);
  double f = s.f, held = s.held;
  for (int i = 0; i < len; ++i) {
    if (s.none_held == 0) {
      olks::detail::store_at(d, i, g::gauss_value<E>(held, f, s.mean, s.sd));
      s.none_held = 1;
    } else {
      const g::GaussPair p = g::gauss_pair(s.rng);
      olks::detail::store_at(d, i, g::gauss_value<E>(p.q, p.f, s.mean, s.sd));
      f = p.f;
      held = p.p;
      s.none_held = 0;
    }
  }
  // When no deviate is held, the older f and held stay in the block; none_held at 1 keeps them
  // from being read.
  if (s.none_held == 0) { s.f = f; s.held = held; }
  g::store_state(state, s);
  return olkStatusNoError;
}

template <class S, class Out, class Alloc>
OlkStatus init_alloc(Out** pp, const S& s, Alloc alloc) noexcept {
  // Must precede state_alloc, which writes the new pointer through pp without checking it.
  if (pp == nullptr) return olkStatusNullPointer;
  return g::state_alloc(pp, s, alloc);
}

// The copy length comes from S, not from the caller's handle type, so the block must have room for
// sizeof(S) bytes.
template <class S, class Out>
OlkStatus init_in(Out* p, const S& s) noexcept {
  if (p == nullptr) return olkStatusNullPointer;
  g::store_state(p, s);
  return olkStatusNoError;
}

}  // namespace

extern "C" {

// Integer output truncates toward zero: with low 0 and high 5, a zero step gives the centre 2.5,
// stored as 2.
OLKS_API OlkStatus OLKS_STDCALL olksRandUniform_Direct_16s(Olk16s* pDst, int len, Olk16s low, Olk16s high, Olk32u* pSeed) { return uniform_direct(pDst, len, low, high, pSeed); }
OLKS_API OlkStatus OLKS_STDCALL olksRandUniform_Direct_32f(Olk32f* pDst, int len, Olk32f low, Olk32f high, Olk32u* pSeed) { return uniform_direct(pDst, len, low, high, pSeed); }
OLKS_API OlkStatus OLKS_STDCALL olksRandUniform_Direct_64f(Olk64f* pDst, int len, Olk64f low, Olk64f high, Olk32u* pSeed) { return uniform_direct(pDst, len, low, high, pSeed); }
OLKS_API OlkStatus OLKS_STDCALL olksRandGauss_Direct_16s(Olk16s* pDst, int len, Olk16s mean, Olk16s stdDev, Olk32u* pSeed) { return gauss_direct(pDst, len, mean, stdDev, pSeed); }
OLKS_API OlkStatus OLKS_STDCALL olksRandGauss_Direct_32f(Olk32f* pDst, int len, Olk32f mean, Olk32f stdDev, Olk32u* pSeed) { return gauss_direct(pDst, len, mean, stdDev, pSeed); }
OLKS_API OlkStatus OLKS_STDCALL olksRandGauss_Direct_64f(Olk64f* pDst, int len, Olk64f mean, Olk64f stdDev, Olk32u* pSeed) { return gauss_direct(pDst, len, mean, stdDev, pSeed); }

OLKS_API OlkStatus OLKS_STDCALL olksRandUniformInitAlloc_8u(OlksRandUniformState_8u** ppState, Olk8u low, Olk8u high, Olk32u seed) { return init_alloc(ppState, uniform_state(low, high, seed, true), olksMalloc_8s); }
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformInitAlloc_16s(OlksRandUniformState_16s** ppState, Olk16s low, Olk16s high, Olk32u seed) { return init_alloc(ppState, uniform_state(low, high, seed, true), olksMalloc_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformInitAlloc_32f(OlksRandUniformState_32f** ppState, Olk32f low, Olk32f high, Olk32u seed) { return init_alloc(ppState, uniform_state(low, high, seed, true), olksMalloc_32f); }
// Ask olksRandUniformGetSize_16s for the block size first. Free on such a state checks the kind
// and changes nothing, so the state can still generate afterwards.
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformInit_16s(OlksRandUniformState_16s* pState, Olk16s low, Olk16s high, Olk32u seed) { return init_in(pState, uniform_state(low, high, seed, false)); }
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformGetSize_16s(int* pSize) { return g::state_size<UniformState<Olk16s>>(pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksRandUniform_8u(Olk8u* pDst, int len, OlksRandUniformState_8u* pState) { return uniform_gen(pDst, len, pState); }
OLKS_API OlkStatus OLKS_STDCALL olksRandUniform_16s(Olk16s* pDst, int len, OlksRandUniformState_16s* pState) { return uniform_gen(pDst, len, pState); }
OLKS_API OlkStatus OLKS_STDCALL olksRandUniform_32f(Olk32f* pDst, int len, OlksRandUniformState_32f* pState) { return uniform_gen(pDst, len, pState); }
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformFree_8u(OlksRandUniformState_8u* pState) { return g::state_free<UniformState<Olk8u>>(pState, kUniformId<Olk8u>, olksFree); }
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformFree_16s(OlksRandUniformState_16s* pState) { return g::state_free<UniformState<Olk16s>>(pState, kUniformId<Olk16s>, olksFree); }
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformFree_32f(OlksRandUniformState_32f* pState) { return g::state_free<UniformState<Olk32f>>(pState, kUniformId<Olk32f>, olksFree); }

OLKS_API OlkStatus OLKS_STDCALL olksRandGaussInitAlloc_8u(OlksRandGaussState_8u** ppState, Olk8u mean, Olk8u stdDev, Olk32u seed) { return init_alloc(ppState, gauss_state(mean, stdDev, seed, true), olksMalloc_8s); }
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussInitAlloc_16s(OlksRandGaussState_16s** ppState, Olk16s mean, Olk16s stdDev, Olk32u seed) { return init_alloc(ppState, gauss_state(mean, stdDev, seed, true), olksMalloc_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussInitAlloc_32f(OlksRandGaussState_32f** ppState, Olk32f mean, Olk32f stdDev, Olk32u seed) { return init_alloc(ppState, gauss_state(mean, stdDev, seed, true), olksMalloc_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussInit_16s(OlksRandGaussState_16s* pState, Olk16s mean, Olk16s stdDev, Olk32u seed) { return init_in(pState, gauss_state(mean, stdDev, seed, false)); }
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussGetSize_16s(int* pSize) { return g::state_size<GaussState<Olk16s>>(pSize); }
// Unlike the uniform calls, out-of-range results are clamped: 300.7 is stored as 255 and -4.2 as
// 0.
OLKS_API OlkStatus OLKS_STDCALL olksRandGauss_8u(Olk8u* pDst, int len, OlksRandGaussState_8u* pState) { return gauss_gen(pDst, len, pState); }
OLKS_API OlkStatus OLKS_STDCALL olksRandGauss_16s(Olk16s* pDst, int len, OlksRandGaussState_16s* pState) { return gauss_gen(pDst, len, pState); }
OLKS_API OlkStatus OLKS_STDCALL olksRandGauss_32f(Olk32f* pDst, int len, OlksRandGaussState_32f* pState) { return gauss_gen(pDst, len, pState); }
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussFree_8u(OlksRandGaussState_8u* pState) { return g::state_free<GaussState<Olk8u>>(pState, kGaussId<Olk8u>, olksFree); }
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussFree_16s(OlksRandGaussState_16s* pState) { return g::state_free<GaussState<Olk16s>>(pState, kGaussId<Olk16s>, olksFree); }
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussFree_32f(OlksRandGaussState_32f* pState) { return g::state_free<GaussState<Olk32f>>(pState, kGaussId<Olk32f>, olksFree); }

}  // extern "C"
