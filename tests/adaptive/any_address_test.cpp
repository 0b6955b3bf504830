// The design, LMS and multi-rate LMS entry points with every caller vector (taps, delay lines, indices,
// samples, outputs, the object pointer's slot) 1 and 3 bytes off alignment: the statuses and bytes of the
// aligned placement.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <olks.h>

#include "fir/odd_address.hpp"

namespace olks::test {
namespace {

// Walks four tap counts and five window values, 0 being passed by cast next to the named
// constants. No window makes a separate test case, so the label given to the check carries both n
// and the window number to tell a mismatch apart.
TEST(DesignAnyAddress, TapsAtAnyAddress) {
  for (int n : {5, 11, 12, 31}) {
    for (const int win : {int{olkWindowBartlett}, int{olkWindowHann}, int{olkWindowHamming}, int{olkWindowBlackmanOpt}, 0}) {
      const auto run = [&](const odd::Offsets& o) {
        odd::Record r;
        odd::At<Olk64f> t(static_cast<std::size_t>(n), o(0));
        r.status("lowpass", olksFIRGenLowpass_64f(0.2, t, n, static_cast<OlkWindowType>(win), 1));
        // The generators all write into the same vector, so its bytes are recorded straight after
        // each call, before the next one overwrites them.
        r.bytes("lowpass taps", t);
        r.status("highpass", olksFIRGenHighpass_64f(0.3, t, n, static_cast<OlkWindowType>(win), 1));
        r.bytes("highpass taps", t);
        r.status("bandpass", olksFIRGenBandpass_64f(0.1, 0.3, t, n, static_cast<OlkWindowType>(win), 1));
        r.bytes("bandpass taps", t);
        r.status("bandstop", olksFIRGenBandstop_64f(0.1, 0.3, t, n, static_cast<OlkWindowType>(win), 0));
        r.bytes("bandstop taps", t);
        return r;
      };
      // The 1 matches the single placement run asks for, o(0). A further vector inside run needs
      // its own index and a higher count here.
      odd::expect_any_address(run, 1, "design n=" + std::to_string(n) + " window " + std::to_string(win));
    }
  }
}

// The LMS state of either kind from taps and a line at any address, then every call on it.
template <class X, class St>
odd::Record lms_sequence(const odd::Offsets& o, int len, OlkStatus (*make)(St**, const Olk32f*, int, const X*, int),
                         OlkStatus (*filter)(const X*, const X*, X*, int, Olk32f, St*),
                         OlkStatus (*get_taps)(const St*, Olk32f*), OlkStatus (*set_line)(St*, const X*, int),
                         OlkStatus (*get_line)(const St*, X*, int*), OlkStatus (*release)(St*)) {
  // Both filter passes below use this length, and src, ref and dst are sized by it, so the calls
  // stay within their vectors.
  constexpr int kN = 37;
  odd::Record r;
  odd::At<Olk32f> taps(static_cast<std::size_t>(len), o(0), odd::values<Olk32f>(static_cast<std::size_t>(len), 1));
  odd::At<X> line(static_cast<std::size_t>(len), o(1), odd::values<X>(static_cast<std::size_t>(len), 2));
  odd::At<St*> slot(1, o(2));
  // The starting index len / 2 stays inside the line for every length used: 1 gives 0, 9 gives 4,
  // 16 gives 8.
  r.status("init", make(slot, taps, len, line, len / 2));
  St* s;
  // The slot itself may sit at an odd address, where reading it as an St* would be undefined
  // behaviour. Copying the bytes into an aligned local gives a handle the remaining calls can use.
  std::memcpy(&s, slot.get(), sizeof s);
  odd::At<X> src(kN, o(3), odd::values<X>(kN, 3)), ref(kN, o(4), odd::values<X>(kN, 4)), dst(kN, o(5));
  r.status("filter", filter(src, ref, dst, kN, 0.01f, s));
  r.bytes("outputs", dst);
  odd::At<Olk32f> out_taps(static_cast<std::size_t>(len), o(6));
  // Read after the filter pass, so the comparison covers the taps as the state holds them after 37
  // samples and not just the values given at init.
  r.status("get taps", get_taps(s, out_taps));
  r.bytes("taps", out_taps);
  odd::At<X> out_line(static_cast<std::size_t>(len), o(7));
  odd::At<int> index(1, o(8));
  r.status("get line", get_line(s, out_line, index));
  r.bytes("line", out_line);
  r.bytes("index", index);
  // Puts the starting line back with index 0 instead of len / 2, while the taps are not reset. The
  // second pass therefore need not repeat the first pass's outputs; what must agree is the same
  // pass under different placements.
  r.status("set line", set_line(s, line, 0));
  r.status("filter again", filter(src, ref, dst, kN, 0.01f, s));
  r.bytes("outputs again", dst);
  r.status("free", release(s));
  return r;
}

TEST(LmsAnyAddress, States) {
  for (int len : {1, 3, 4, 9, 16}) {
    // The 9 covers o(0) to o(8) in lms_sequence: taps, line, slot, src, ref, dst, the taps read
    // back, the line read back and the index.
    odd::expect_any_address([&](const odd::Offsets& o) {
      return lms_sequence<Olk32f, OlksFIRLMSState_32f>(o, len, olksFIRLMSInitAlloc_32f, olksFIRLMS_32f, olksFIRLMSGetTaps_32f,
                                                       olksFIRLMSSetDlyLine_32f, olksFIRLMSGetDlyLine_32f, olksFIRLMSFree_32f);
    }, 9, "LMS 32f taps " + std::to_string(len));
    odd::expect_any_address([&](const odd::Offsets& o) {
      return lms_sequence<Olk16s, OlksFIRLMSState32f_16s>(o, len, olksFIRLMSInitAlloc32f_16s, olksFIRLMS32f_16s,
                                                          olksFIRLMSGetTaps32f_16s, olksFIRLMSSetDlyLine32f_16s,
                                                          olksFIRLMSGetDlyLine32f_16s, olksFIRLMSFree32f_16s);
    }, 9, "LMS 16s taps " + std::to_string(len));
  }
}

// The one-sample direct forms: taps, doubled line, index and output all in caller memory.
template <class X, class Tap, class Mu>
odd::Record lms_one_sequence(const odd::Offsets& o, int len, Mu mu,
                             OlkStatus (*one)(X, X, X*, Tap*, int, Mu, X*, int*)) {
  odd::Record r;
  odd::At<Tap> taps(static_cast<std::size_t>(len), o(0), odd::values<Tap>(static_cast<std::size_t>(len), 5));
  // The line holds two values per tap, so 13 taps take 26, while the index starts at len - 1, here
  // 12, within the first half.
  odd::At<X> line(2 * static_cast<std::size_t>(len), o(1), odd::values<X>(2 * static_cast<std::size_t>(len), 6));
  odd::At<int> index(1, o(2), {len - 1});
  odd::At<X> y(1, o(3));
  // With 20 samples there are more calls than taps even at the longest length, 13. Taps, line and
  // index live in caller memory and carry over from call to call, so an early difference can reach
  // later outputs.
  const auto xs = odd::values<X>(20, 7), rs = odd::values<X>(20, 8);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    r.status("one", one(xs[i], rs[i], y, taps, len, mu, line, index));
    // y is a single value reused by each call, so it is recorded inside the loop. The taps, line
    // and index are compared once, after the last call.
    r.bytes("output", y);
  }
  r.bytes("taps", taps);
  r.bytes("line", line);
  r.bytes("index", index);
  return r;
}

TEST(LmsAnyAddress, OneSampleDirectForms) {
  for (int len : {1, 2, 3, 5, 8, 13}) {
    const std::string n = " taps " + std::to_string(len);
    odd::expect_any_address([&](const odd::Offsets& o) { return lms_one_sequence<Olk32f, Olk32f>(o, len, 0.01f, olksFIRLMSOne_Direct_32f); }, 4, "32f" + n);
    odd::expect_any_address([&](const odd::Offsets& o) { return lms_one_sequence<Olk16s, Olk32f>(o, len, 0.0001f, olksFIRLMSOne_Direct32f_16s); }, 4, "32f_16s" + n);
    // Mu is deduced both from the step and from the function pointer, and the two must agree: this
    // form takes an Olk32s step, the two above an Olk32f one, hence their f suffix.
    odd::expect_any_address([&](const odd::Offsets& o) { return lms_one_sequence<Olk16s, Olk32s>(o, len, Olk32s{3000}, olksFIRLMSOne_DirectQ15_16s); }, 4, "Q15" + n);
  }
}

// Every multi-rate LMS call with the caller's taps, lines, values and outputs at any address.
template <class Tap, class X, class St>
struct MrCalls {
  // The tables in BothKinds fill these members by position, so the order here must match theirs.
  // No two members share a signature, because Tap and X differ in both kinds, so a swapped pair
  // fails to compile.
  OlkStatus (*make)(St**, const Tap*, int, const X*, int, int, int, Olk32s);
  OlkStatus (*set_taps)(St*, const Tap*);
  OlkStatus (*get_taps)(St*, Tap*);
  OlkStatus (*taps_pointer)(St*, Tap**);
  OlkStatus (*set_line)(St*, const X*, int);
  OlkStatus (*get_line)(St*, X*, int*);
  OlkStatus (*get_val)(St*, X*, int);
  OlkStatus (*put_val)(X, St*);
  OlkStatus (*one)(Tap*, St*);
  OlkStatus (*one_val)(X, Tap*, St*);
  OlkStatus (*update)(Tap, St*);
  OlkStatus (*release)(St*);
};

template <class Tap, class X, class St>
odd::Record lmsmr_sequence(const odd::Offsets& o, const MrCalls<Tap, X, St>& c, int len, int step, int upd) {
  // Length of the delay line for the source and the copy read back: 21 taps with step 3 and upd 2
  // give 21 * 3 + 2 = 65 values. Sizing either one by the tap count alone would let the calls run
  // past its end.
  const std::size_t dly = static_cast<std::size_t>(len * step + upd);
  odd::Record r;
  odd::At<Tap> taps(static_cast<std::size_t>(len), o(0), odd::values<Tap>(static_cast<std::size_t>(len), 11));
  odd::At<X> line(dly, o(1), odd::values<X>(dly, 12));
  odd::At<St*> slot(1, o(2));
  r.status("init", c.make(slot, taps, len, line, 1, step, upd, 1 << 14));
  St* s;
  std::memcpy(&s, slot.get(), sizeof s);
  odd::At<Tap> y(1, o(3));
  const auto xs = odd::values<X>(24, 13);
  const auto es = odd::values<Tap>(24, 14);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    // Each round feeds samples by both routes: one_val takes the sample and returns the output in
    // one call, while put_val followed by one does it in two. The update between them means the
    // second output is computed after the taps were adjusted with es[i].
    r.status("one value", c.one_val(xs[i], y, s));
    r.bytes("output", y);
    r.status("update", c.update(es[i], s));
    // The samples are taken in reverse, 23 first and 0 last, so the literal 23 is tied to the 24
    // values in xs.
    r.status("put", c.put_val(xs[23 - i], s));
    r.status("one", c.one(y, s));
    r.bytes("output", y);
  }
  odd::At<Tap> out_taps(static_cast<std::size_t>(len), o(4));
  r.status("get taps", c.get_taps(s, out_taps));
  r.bytes("taps", out_taps);
  odd::At<Tap*> where(1, o(5));
  // Only the status is recorded. The pointer returned belongs to this run's own state, and its
  // value may differ between runs even when the behaviour is identical.
  r.status("taps pointer", c.taps_pointer(s, where));
  odd::At<X> out_line(dly, o(6));
  odd::At<int> index(1, o(7));
  r.status("get line", c.get_line(s, out_line, index));
  r.bytes("line", out_line);
  r.bytes("index", index);
  odd::At<X> v(1, o(8));
  r.status("get value", c.get_val(s, v, 2));
  r.bytes("value", v);
  // Loads the original taps and line again, so the output after it shows whether both setters read
  // their vectors properly at this placement.
  r.status("set taps", c.set_taps(s, taps));
  r.status("set line", c.set_line(s, line, 0));
  r.status("one after", c.one(y, s));
  r.bytes("output after", y);
  r.status("free", c.release(s));
  return r;
}

TEST(LmsMrAnyAddress, BothKinds) {
  const MrCalls<Olk32s, Olk16s, OlksFIRLMSMRState32s_16s> real{
      olksFIRLMSMRInitAlloc32s_16s, olksFIRLMSMRSetTaps32s_16s, olksFIRLMSMRGetTaps32s_16s,
      olksFIRLMSMRGetTapsPointer32s_16s, olksFIRLMSMRSetDlyLine32s_16s, olksFIRLMSMRGetDlyLine32s_16s,
      olksFIRLMSMRGetDlyVal32s_16s, olksFIRLMSMRPutVal32s_16s, olksFIRLMSMROne32s_16s, olksFIRLMSMROneVal32s_16s,
      olksFIRLMSMRUpdateTaps32s_16s, olksFIRLMSMRFree32s_16s};
  const MrCalls<Olk32sc, Olk16sc, OlksFIRLMSMRState32sc_16sc> cplx{
      olksFIRLMSMRInitAlloc32sc_16sc, olksFIRLMSMRSetTaps32sc_16sc, olksFIRLMSMRGetTaps32sc_16sc,
      olksFIRLMSMRGetTapsPointer32sc_16sc, olksFIRLMSMRSetDlyLine32sc_16sc, olksFIRLMSMRGetDlyLine32sc_16sc,
      olksFIRLMSMRGetDlyVal32sc_16sc, olksFIRLMSMRPutVal32sc_16sc, olksFIRLMSMROne32sc_16sc, olksFIRLMSMROneVal32sc_16sc,
      olksFIRLMSMRUpdateTaps32sc_16sc, olksFIRLMSMRFree32sc_16sc};
  for (int len : {1, 7, 16, 21}) {
    for (int step : {1, 2, 3}) {
      const std::string what = " taps " + std::to_string(len) + " step " + std::to_string(step);
      // The last argument is upd, 2 here and 1 for the complex kind, so line lengths differ: 16
      // taps with step 2 give 34 values here and 33 there. The 9 again counts the placements, o(0)
      // to o(8).
      odd::expect_any_address([&](const odd::Offsets& o) { return lmsmr_sequence(o, real, len, step, 2); }, 9, "real" + what);
      odd::expect_any_address([&](const odd::Offsets& o) { return lmsmr_sequence(o, cplx, len, step, 1); }, 9, "complex" + what);
    }
  }
}

}  // namespace
}  // namespace olks::test
