// Every IIR state family (arbitrary order and cascade) and the stateless 16-bit forms with their caller
// vectors (taps, delay lines, samples, outputs, sizes, the object pointer's slot, the Init buffer) 1 and 3
// bytes off alignment: the statuses and bytes of the aligned placement.
//
// Two results depend on an address by design: the complex order-2 feed-forward sums of single-precision
// data group by the source's 16-byte alignment, and a later cascade section by the destination's, so their
// reference places the samples 8 bytes past a 16-byte boundary; the order-0 gain of single-precision data
// takes single products on a 4-byte aligned destination, which give the double products' bits because
// every tap here is a single-precision value.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include <olks.h>

#include "fir/odd_address.hpp"

namespace olks::test {
namespace {

// Builds one fixed sequence of filter calls per family and has it replayed at different vector
// offsets, comparing records of statuses and output bytes. The macros token-paste export names
// into a table of function pointers, sweep picks the orders or section counts, and iir_sequence
// makes the calls through that table. The stateless 16-bit forms have no state object, so their
// test builds its own sequence. Inputs come from fixed seeds, so two placements differ only in
// address. The filters carry a delay line from call to call, so the order of calls is part of what
// is compared.
template <class T> constexpr bool kCplx = !std::is_arithmetic_v<T>;

// Stable taps: b in (-0.5, 0.5), a0 = 1, the feedback taps small; every value single precision. 32-bit
// integer taps hold them times 2^16 (taps factor -16); 16-bit direct taps times 2^10 with the shift 10.
template <class T>
std::vector<T> iir_taps(int n, bool bq, std::uint64_t seed) {
  // A cascade takes six taps per section, an arbitrary order n takes n + 1 feed-forward and n + 1
  // feedback taps. Order 0 still has two: b0 and a0.
  const std::size_t count = bq ? 6 * static_cast<std::size_t>(n) : 2 * static_cast<std::size_t>(n) + 2;
  const auto v = odd::values<Olk32f>(2 * count, seed);
  // Each tap owns two draws, 2i for the real part and 2i + 1 for the imaginary one. Real tap types
  // use only the even draws, but both are drawn for them too.
  const auto part = [&](std::size_t slot, std::size_t i, bool second) -> double {
    // The a0 slot is index 3 of each section, or n + 1 for an arbitrary order. At n = 2 the two
    // layouts coincide: b0 b1 b2 a0 a1 a2.
    const bool a0 = bq ? slot % 6 == 3 : slot == static_cast<std::size_t>(n) + 1;
    const bool fb = bq ? slot % 6 > 3 : slot > static_cast<std::size_t>(n) + 1;
    // a0 is exactly 1 + 0i, whatever was drawn for it.
    if (a0) return second ? 0.0 : 1.0;
    const double x = v[2 * i + (second ? 1 : 0)];
    // Feedback taps become multiples of 1/256 and feed-forward taps multiples of 1/1024, so the
    // integer conversions below are exact. With x = 0.3 at order 1, feedback is 9.6, rounded to
    // 10, giving 10/256; feed-forward is 153.6, rounded to 154, giving 154/1024. Dividing by n + 1
    // (2 in a cascade) keeps the sum of the feedback taps small as the order grows: for |x| up to
    // 1, order 9 gives at most nine times 6/256.
    return fb ? std::ldexp(std::nearbyint(x * 64.0 / (bq ? 2 : n + 1)), -8) : std::ldexp(std::nearbyint(x * 512.0), -10);
  };
  std::vector<T> t(count);
  for (std::size_t i = 0; i < count; ++i) {
    // The casts drop no fraction, because every part is a multiple of 1/1024: 154/1024 becomes
    // 9856 as a 32-bit tap and 154 as a 16-bit one.
    const auto conv = [&](double x) {
      if constexpr (std::is_same_v<T, Olk32s> || std::is_same_v<T, Olk32sc>) return static_cast<Olk32s>(std::ldexp(x, 16));
      else if constexpr (std::is_same_v<T, Olk16s>) return static_cast<Olk16s>(std::ldexp(x, 10));
      else if constexpr (std::is_same_v<T, Olk32fc> || std::is_same_v<T, Olk32f>) return static_cast<Olk32f>(x);
      else return x;
    };
    if constexpr (kCplx<T>) t[i] = {conv(part(i, i, false)), conv(part(i, i, true))};
    else t[i] = conv(part(i, i, false));
  }
  // In the 16-bit layout the a0 slot carries the shift instead of a coefficient, so the 1024 that
  // the conversion put there is replaced by 10. A cascade has one such slot in every section.
  if constexpr (std::is_same_v<T, Olk16s>) {
    for (std::size_t i = 0; i < count; ++i)
      if (bq ? i % 6 == 3 : i == static_cast<std::size_t>(n) + 1) t[i] = 10;
  }
  return t;
}

// One family behind uniform signatures: Tap the taps, D the delay-line elements, X the data.
template <class Tap, class D, class X, class St>
struct IirCalls {
  // Heads the failure label; sweep adds the kind and the order or section count.
  std::string name;
  // Selects the tap layout, the delay-line length and the sizes swept. It must agree with the
  // constructors in size, make and make_in, or the vectors would have the wrong length.
  bool bq;
  // This and the next two members are filled in order by the three initialisers of IIR_MAKE, and
  // replaced together for a cascade.
  OlkStatus (*size)(int, int*);
  OlkStatus (*make)(St**, const Tap*, int, const D*);
  OlkStatus (*make_in)(St**, const Tap*, int, const D*, Olk8u*);
  OlkStatus (*set_taps)(const Tap*, St*);
  OlkStatus (*get_dly)(const St*, D*);
  OlkStatus (*set_dly)(St*, const D*);
  OlkStatus (*release)(St*);
  // The last int of the three filter calls is the scale factor. Families with floating-point data
  // accept it here and drop it in their wrappers, so one sequence serves them all.
  OlkStatus (*run)(const X*, X*, int, St*, int);
  OlkStatus (*run_i)(X*, int, St*, int);
  OlkStatus (*one)(X, X*, St*, int);
};

// Nine offsets are in play: 0 for the taps, 1 for the initial delay line, 5 and 6 for the samples
// and outputs, 8 for the line read back. The bases 2 and 5 handed to the helpers must stay in step
// with these and with the reference list in sweep.
template <class Tap, class D, class X, class St>
odd::Record iir_sequence(const odd::Offsets& o, const IirCalls<Tap, D, X, St>& c, int n) {
  const auto tv = iir_taps<Tap>(n, c.bq, 41);
  // Two delay elements per cascade section, one per order otherwise; order 0 has an empty line.
  const std::size_t dl = c.bq ? 2 * static_cast<std::size_t>(n) : static_cast<std::size_t>(n);
  odd::Record r;
  odd::At<Tap> taps(tv.size(), o(0), tv);
  std::vector<D> dv(dl);
  for (std::size_t i = 0; i < dl; ++i) {
    // The start values cycle through 0, 0.25, 0.5, 0.75 and 1, with -0.5 as the imaginary part.
    // They are exact in single precision, so float and double lines start from the same numbers.
    if constexpr (kCplx<D>) dv[i] = {static_cast<decltype(D{}.re)>(0.25 * static_cast<double>(i % 5)), static_cast<decltype(D{}.re)>(-0.5)};
    else dv[i] = static_cast<D>(0.25 * static_cast<double>(i % 5));
  }
  odd::At<D> dly(dl, o(1), dv);
  // States come from both constructors, the allocating one and the one working in a caller buffer,
  // and each goes through the whole sequence below.
  auto made = odd::make_states<St>(
      r, o, 2, [&](int* z) { return c.size(n, z); }, [&](St** p) { return c.make(p, taps, n, dly); },
      [&](St** p, Olk8u* b) { return c.make_in(p, taps, n, dly, b); });
  for (St* s : made.states) {
    // The block form and the single-sample form run with factor 1 and the in-place form with
    // factor 0, so the integer families see both a scaled and an unscaled result.
    odd::blocks_and_samples<X>(
        r, o, 5, {1, 3, 22, 1500}, 43, [&](const X* a, X* d, int len) { return c.run(a, d, len, s, 1); },
        [&](X* a, int len) { return c.run_i(a, len, s, 0); }, [&](X x, X* y) { return c.one(x, y, s, 1); });
    // The line is read back after the filtering and before it is reset, so its bytes show the
    // history the calls above left in the state.
    odd::At<D> out_dly(dl, o(8));
    r.status("get line", c.get_dly(s, out_dly));
    r.bytes("line", out_dly);
    // Putting back the initial line and the same taps exercises both setters, and the block that
    // follows shows whether they took effect. Without that block only their statuses would be
    // compared.
    r.status("set line", c.set_dly(s, dly));
    r.status("set taps", c.set_taps(taps, s));
    odd::At<X> src(40, o(5), odd::values<X>(40, 45)), dst(40, o(6));
    r.status("block after", c.run(src, dst, 40, s, 0));
    r.bytes("block after", dst);
    // The release comes last, since the state must not be used after it; its status is recorded
    // like the others.
    r.status("free", c.release(s));
  }
  return r;
}

// The element type of the data, not of the taps, picks the reference, so double-tap filters on
// Olk32fc samples get the shifted one too.
template <class Tap, class D, class X, class St>
void sweep(const IirCalls<Tap, D, X, St>& c) {
  // Complex single-precision data: the reference samples sit 8 bytes past a 16-byte boundary.
  const std::size_t g = std::is_same_v<X, Olk32fc> ? 8 : 0;
  // One entry per offset used in iir_sequence. Only 5 and 6, the sample source and destination,
  // move.
  const std::vector<std::size_t> ref{0, 0, 0, 0, 0, g, g, 0, 0};
  // Order 0, a pure gain, is swept for the arbitrary form; a cascade starts at one section.
  for (int n : c.bq ? std::vector<int>{1, 2, 5} : std::vector<int>{0, 1, 2, 3, 4, 9}) {
    // The 9 must match the number of offsets iir_sequence uses and the length of ref.
    odd::expect_any_address([&](const odd::Offsets& o) { return iir_sequence(o, c, n); }, 9,
                            c.name + (c.bq ? " sections " : " order ") + std::to_string(n), ref);
  }
}

// The arbitrary-order and cascade constructors of one family prefix, and its filters.
#define IIR_MAKE(pre, post, Tap, D, St)                                                                            \
  olksIIRGetStateSize##pre##_##post,                                                                               \
      [](St** p, const Tap* t, int n, const D* d) { return olksIIRInitAlloc##pre##_##post(p, t, n, d); },        \
      [](St** p, const Tap* t, int n, const D* d, Olk8u* b) { return olksIIRInit##pre##_##post(p, t, n, d, b); }
// The cascade constructors in place of the arbitrary-order ones.
#define IIR_CASCADE(pre, post, Tap, St)                                                                           \
  do {                                                                                                             \
    c.size = olksIIRGetStateSize##pre##_BiQuad_##post;                                                             \
    c.make = [](St** p, const Tap* t, int n, const Tap* d) { return olksIIRInitAlloc##pre##_BiQuad_##post(p, t, n, d); }; \
    c.make_in = [](St** p, const Tap* t, int n, const Tap* d, Olk8u* b) { return olksIIRInit##pre##_BiQuad_##post(p, t, n, d, b); }; \
  } while (false)
// Sweeps the family twice, first with arbitrary-order constructors, then with the cascade ones
// swapped in; the tap setter, line access, release and filters are the same exports for both. An
// empty pre pastes to nothing, so post 32f gives olksIIRGetStateSize_32f. The expansion is a
// complete for statement, so its uses need no semicolon.
#define IIR_FLOAT(pre, post, Tap, X, St)                                                                           \
  for (const bool bq : {false, true}) {                                                                            \
    IirCalls<Tap, Tap, X, St> c{#pre "_" #post, bq, IIR_MAKE(pre, post, Tap, Tap, St),                          \
                                [](const Tap* t, St* s) { return olksIIRSetTaps##pre##_##post(t, s); },             \
                                olksIIRGetDlyLine##pre##_##post, olksIIRSetDlyLine##pre##_##post, olksIIRFree##pre##_##post, \
                                [](const X* a, X* b, int n, St* s, int) { return olksIIR##pre##_##post(a, b, n, s); }, \
                                [](X* a, int n, St* s, int) { return olksIIR##pre##_##post##_I(a, n, s); },          \
                                [](X x, X* y, St* s, int) { return olksIIROne##pre##_##post(x, y, s); }};           \
    if (bq) IIR_CASCADE(pre, post, Tap, St);                                                                      \
    sweep(c);                                                                                                      \
  }
// Differs from IIR_FLOAT in the filter exports: these are the _Sfs and _ISfs names, and the scale
// factor is passed on to them.
#define IIR_SFS(pre, post, Tap, X, St)                                                                             \
  for (const bool bq : {false, true}) {                                                                            \
    IirCalls<Tap, Tap, X, St> c{#pre "_" #post, bq, IIR_MAKE(pre, post, Tap, Tap, St),                          \
                                [](const Tap* t, St* s) { return olksIIRSetTaps##pre##_##post(t, s); },             \
                                olksIIRGetDlyLine##pre##_##post, olksIIRSetDlyLine##pre##_##post, olksIIRFree##pre##_##post, \
                                [](const X* a, X* b, int n, St* s, int f) { return olksIIR##pre##_##post##_Sfs(a, b, n, s, f); }, \
                                [](X* a, int n, St* s, int f) { return olksIIR##pre##_##post##_ISfs(a, n, s, f); },   \
                                [](X x, X* y, St* s, int f) { return olksIIROne##pre##_##post##_Sfs(x, y, s, f); }}; \
    if (bq) IIR_CASCADE(pre, post, Tap, St);                                                                      \
    sweep(c);                                                                                                      \
  }

// Taps, delay line and data share one type here. The complex family is one that uses the shifted
// reference.
TEST(IirAnyAddress, SingleTapFloatData) {
  IIR_FLOAT(, 32f, Olk32f, Olk32f, OlksIIRState_32f)
  IIR_FLOAT(, 32fc, Olk32fc, Olk32fc, OlksIIRState_32fc)
}

// The state stays double while the data type varies, so one state type is paired with several
// filter exports. Integer data goes through IIR_SFS because those exports take a scale factor.
TEST(IirAnyAddress, DoubleTapStates) {
  IIR_FLOAT(, 64f, Olk64f, Olk64f, OlksIIRState_64f)
  IIR_FLOAT(, 64fc, Olk64fc, Olk64fc, OlksIIRState_64fc)
  IIR_FLOAT(64f, 32f, Olk64f, Olk32f, OlksIIRState_64f)
  IIR_FLOAT(64fc, 32fc, Olk64fc, Olk32fc, OlksIIRState_64fc)
  IIR_SFS(64f, 32s, Olk64f, Olk32s, OlksIIRState_64f)
  IIR_SFS(64fc, 32sc, Olk64fc, Olk32sc, OlksIIRState_64fc)
  IIR_SFS(64f, 16s, Olk64f, Olk16s, OlksIIRState_64f)
  IIR_SFS(64fc, 16sc, Olk64fc, Olk16sc, OlksIIRState_64fc)
}

// Single-precision taps and delay lines with 16-bit samples. The data are integers, so the
// reference offsets are all 0.
TEST(IirAnyAddress, SixteenBitData) {
  IIR_SFS(32f, 16s, Olk32f, Olk16s, OlksIIRState_32f)
  IIR_SFS(32fc, 16sc, Olk32fc, Olk16sc, OlksIIRState_32fc)
}

// Integer taps (factor -16) and single-precision taps of the integer-tap constructors: 16-bit filters.
#define IIR_INT(pre, post, Tap, D, X, St)                                                                          \
  for (const bool bq : {false, true}) {                                                                            \
    IirCalls<Tap, D, X, St> c{#pre "_" #post, bq, olksIIRGetStateSize##pre##_##post,                               \
                              [](St** p, const Tap* t, int n, const D* d) { return olksIIRInitAlloc##pre##_##post(p, t, n, -16, d); }, \
                              [](St** p, const Tap* t, int n, const D* d, Olk8u* b) { return olksIIRInit##pre##_##post(p, t, n, -16, d, b); }, \
                              [](const Tap* t, St* s) { return olksIIRSetTaps##pre##_##post(t, s, -16); },        \
                              olksIIRGetDlyLine##pre##_##post, olksIIRSetDlyLine##pre##_##post, olksIIRFree##pre##_##post, \
                              [](const X* a, X* b, int n, St* s, int f) { return olksIIR##pre##_##post##_Sfs(a, b, n, s, f); }, \
                              [](X* a, int n, St* s, int f) { return olksIIR##pre##_##post##_ISfs(a, n, s, f); },     \
                              [](X x, X* y, St* s, int f) { return olksIIROne##pre##_##post##_Sfs(x, y, s, f); }};   \
    if (bq) {                                                                                                      \
      c.size = olksIIRGetStateSize##pre##_BiQuad_##post;                                                           \
      c.make = [](St** p, const Tap* t, int n, const D* d) { return olksIIRInitAlloc##pre##_BiQuad_##post(p, t, n, -16, d); }; \
      c.make_in = [](St** p, const Tap* t, int n, const D* d, Olk8u* b) { return olksIIRInit##pre##_BiQuad_##post(p, t, n, -16, d, b); }; \
    }                                                                                                              \
    sweep(c);                                                                                                      \
  }
// Only the size, constructor and tap-setter names carry the extra 32f, as in
// olksIIRGetStateSize32s_16s32f; line access, release and filters use the plain names that IIR_INT
// uses. The taps are already floating point, so no taps factor is passed.
#define IIR_QUANT(pre, post, Tap, X, St)                                                                           \
  for (const bool bq : {false, true}) {                                                                            \
    IirCalls<Tap, Tap, X, St> c{#pre "_" #post "32f", bq, olksIIRGetStateSize##pre##_##post##32f,                   \
                                [](St** p, const Tap* t, int n, const Tap* d) { return olksIIRInitAlloc##pre##_##post##32f(p, t, n, d); }, \
                                [](St** p, const Tap* t, int n, const Tap* d, Olk8u* b) { return olksIIRInit##pre##_##post##32f(p, t, n, d, b); }, \
                                [](const Tap* t, St* s) { return olksIIRSetTaps##pre##_##post##32f(t, s); },         \
                                olksIIRGetDlyLine##pre##_##post, olksIIRSetDlyLine##pre##_##post, olksIIRFree##pre##_##post, \
                                [](const X* a, X* b, int n, St* s, int f) { return olksIIR##pre##_##post##_Sfs(a, b, n, s, f); }, \
                                [](X* a, int n, St* s, int f) { return olksIIR##pre##_##post##_ISfs(a, n, s, f); },   \
                                [](X x, X* y, St* s, int f) { return olksIIROne##pre##_##post##_Sfs(x, y, s, f); }}; \
    if (bq) {                                                                                                      \
      c.size = olksIIRGetStateSize##pre##_BiQuad_##post##32f;                                                      \
      c.make = [](St** p, const Tap* t, int n, const Tap* d) { return olksIIRInitAlloc##pre##_BiQuad_##post##32f(p, t, n, d); }; \
      c.make_in = [](St** p, const Tap* t, int n, const Tap* d, Olk8u* b) { return olksIIRInit##pre##_BiQuad_##post##32f(p, t, n, d, b); }; \
    }                                                                                                              \
    sweep(c);                                                                                                      \
  }

// IIR_INT names the delay-line type apart from the tap type: integer taps go with an Olk32f or
// Olk32fc line.
TEST(IirAnyAddress, IntegerTapStates) {
  IIR_INT(32s, 16s, Olk32s, Olk32f, Olk16s, OlksIIRState_32f)
  IIR_INT(32sc, 16sc, Olk32sc, Olk32fc, Olk16sc, OlksIIRState_32fc)
  IIR_QUANT(32s, 16s, Olk32f, Olk16s, OlksIIRState_32f)
}

// Without a state object the caller's taps and delay line are passed to every call, so this
// sequence uses five offsets: taps, line, source, destination and single output.
TEST(IirAnyAddress, StatelessSixteenBitForms) {
  for (const bool bq : {false, true}) {
    for (int n : {1, 2, 3, 6}) {
      const auto tv = iir_taps<Olk16s>(n, bq, 47);
      const std::size_t dl = bq ? 2 * static_cast<std::size_t>(n) : static_cast<std::size_t>(n);
      // Everything is rebuilt inside the lambda, so each placement starts from the same line and
      // samples even though the calls overwrite both.
      const auto run = [&](const odd::Offsets& o) {
        odd::Record r;
        odd::At<Olk16s> taps(tv.size(), o(0), tv);
        odd::At<Olk32s> dly(dl, o(1), odd::values<Olk32s>(dl, 48));
        // The delay line is not reset between lengths, so each block continues from the history of
        // the one before it.
        for (int len : {1, 7, 300}) {
          const auto L = static_cast<std::size_t>(len);
          odd::At<Olk16s> src(L, o(2), odd::values<Olk16s>(L, 49 + L)), dst(L, o(3));
          r.status("block", bq ? olksIIR_BiQuadDirect_16s(src, dst, len, taps, n, dly) : olksIIR_Direct_16s(src, dst, len, taps, n, dly));
          r.bytes("block", dst);
          // The in-place form must follow the out-of-place one, because it destroys the source
          // that both read.
          r.status("in place", bq ? olksIIR_BiQuadDirect_16s_I(src, len, taps, n, dly) : olksIIR_Direct_16s_I(src, len, taps, n, dly));
          r.bytes("in place", src);
          r.bytes("line", dly);
        }
        // Starts from a known value, so the recorded byte content is defined even if a call leaves
        // y unwritten.
        odd::At<Olk16s> y(1, o(4), {Olk16s{300}});
        for (const Olk16s x : odd::values<Olk16s>(5, 50)) {
          r.status("one", bq ? olksIIROne_BiQuadDirect_16s(x, y, taps, n, dly) : olksIIROne_Direct_16s(x, y, taps, n, dly));
          r.bytes("one", y);
          // Takes the output just written to y as its next input, so the two single-sample forms
          // run as a chain on one delay line.
          r.status("one in place", bq ? olksIIROne_BiQuadDirect_16s_I(y, taps, n, dly) : olksIIROne_Direct_16s_I(y, taps, n, dly));
          r.bytes("one in place", y);
        }
        r.bytes("line", dly);
        return r;
      };
      // No reference list is passed: the address-dependent groupings concern single-precision
      // data, and this is all integer. The 5 must match the offsets used in run.
      odd::expect_any_address(run, 5, std::string(bq ? "cascade direct " : "direct ") + std::to_string(n));
    }
  }
}

}  // namespace
}  // namespace olks::test
