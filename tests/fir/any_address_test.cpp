// Every FIR state family and every stateless direct form with its caller vectors (taps, delay lines and
// their index, samples, outputs, sizes, the object pointer's slot, the Init buffer) 1 and 3 bytes off
// alignment: the statuses and bytes of the aligned placement.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <olks.h>

#include "fir/odd_address.hpp"

namespace olks::test {
namespace {

// One state family behind uniform signatures (taps factor and scale factor where the family has them).
template <class T, class X, class St>
struct FirCalls {
  // The macros fill this with their stringised suffix; sweep puts it in front of the tap count to
  // label a failing case.
  const char* name;
  OlkStatus (*size)(int, int*);
  // Arguments are the slot for the object pointer, the taps, their count and the initial delay
  // line. Where a family takes a taps factor, the macro's lambda supplies it, so this signature
  // stays the same.
  OlkStatus (*make)(St**, const T*, int, const X*);
  OlkStatus (*make_in)(St**, const T*, int, const X*, Olk8u*);
  OlkStatus (*set_taps)(const T*, St*);
  // The int receives the taps factor. Only the FIR_INT lambda passes it on; the others leave it
  // unwritten.
  OlkStatus (*get_taps)(const St*, T*, int*);
  // The last argument is the scale factor, which the FIR_FLOAT lambdas drop because those
  // functions have none.
  OlkStatus (*run)(const X*, X*, int, St*, int);
  OlkStatus (*run_i)(X*, int, St*, int);
  OlkStatus (*one)(X, X*, St*, int);
  OlkStatus (*get_dly)(const St*, X*);
  OlkStatus (*set_dly)(St*, const X*);
  OlkStatus (*release)(St*);
};

// Supplies the first six members of FirCalls, from the name to get_taps. The initialisation is
// positional, so the order here must follow the order of the fields. The lambdas capture nothing,
// which lets them convert to plain function pointers.
#define FIR_COMMON(sfx, T, X, St)                                                                                  \
  #sfx, olksFIRGetStateSize##sfx,                                                                                  \
      [](St** p, const T* t, int n, const X* d) { return olksFIRInitAlloc##sfx(p, t, n, d); },                  \
      [](St** p, const T* t, int n, const X* d, Olk8u* b) { return olksFIRInit##sfx(p, t, n, d, b); },          \
      [](const T* t, St* s) { return olksFIRSetTaps##sfx(t, s); },                                               \
      [](const St* s, T* t, int*) { return olksFIRGetTaps##sfx(s, t); }
// Completes FIR_COMMON with the run, single-sample, delay line and release entries. Pasting gives
// olksFIR_32f from the suffix _32f and olksFIR64f_32f from 64f_32f, so same-type families need the
// leading underscore and mixed ones must not have it.
#define FIR_FLOAT(sfx, T, X, St)                                                                                   \
  FirCalls<T, X, St> {                                                                                             \
    FIR_COMMON(sfx, T, X, St), [](const X* a, X* b, int n, St* s, int) { return olksFIR##sfx(a, b, n, s); },     \
        [](X* a, int n, St* s, int) { return olksFIR##sfx##_I(a, n, s); },                                        \
        [](X x, X* y, St* s, int) { return olksFIROne##sfx(x, y, s); }, olksFIRGetDlyLine##sfx,                  \
        olksFIRSetDlyLine##sfx, olksFIRFree##sfx                                                                   \
  }
// Differs from FIR_FLOAT in the run and single-sample entries, which call the _Sfs and _ISfs names
// and hand the scale factor through.
#define FIR_SFS(sfx, T, X, St)                                                                                     \
  FirCalls<T, X, St> {                                                                                             \
    FIR_COMMON(sfx, T, X, St), [](const X* a, X* b, int n, St* s, int f) { return olksFIR##sfx##_Sfs(a, b, n, s, f); }, \
        [](X* a, int n, St* s, int f) { return olksFIR##sfx##_ISfs(a, n, s, f); },                               \
        [](X x, X* y, St* s, int f) { return olksFIROne##sfx##_Sfs(x, y, s, f); }, olksFIRGetDlyLine##sfx,       \
        olksFIRSetDlyLine##sfx, olksFIRFree##sfx                                                                   \
  }
// Integer taps with a taps factor of 3, or single-precision taps quantised by the state: the same filters.
#define FIR_INT(sfx, T, X, St)                                                                                     \
  FirCalls<T, X, St> {                                                                                             \
    #sfx, olksFIRGetStateSize##sfx,                                                                                \
        [](St** p, const T* t, int n, const X* d) { return olksFIRInitAlloc##sfx(p, t, n, 3, d); },             \
        [](St** p, const T* t, int n, const X* d, Olk8u* b) { return olksFIRInit##sfx(p, t, n, 3, d, b); },     \
        [](const T* t, St* s) { return olksFIRSetTaps##sfx(t, s, 3); },                                          \
        [](const St* s, T* t, int* f) { return olksFIRGetTaps##sfx(s, t, f); },                                  \
        [](const X* a, X* b, int n, St* s, int f) { return olksFIR##sfx##_Sfs(a, b, n, s, f); },                \
        [](X* a, int n, St* s, int f) { return olksFIR##sfx##_ISfs(a, n, s, f); },                               \
        [](X x, X* y, St* s, int f) { return olksFIROne##sfx##_Sfs(x, y, s, f); }, olksFIRGetDlyLine##sfx,       \
        olksFIRSetDlyLine##sfx, olksFIRFree##sfx                                                                   \
  }
// Two suffixes are needed because only the size, construction and taps functions have names of
// their own for these taps. Running, delay line and release go through the functions of base, on
// the same state type: 32s_16s32f builds the state and olksFIR32s_16s_Sfs runs it.
#define FIR_QUANT(sfx, base, T, X, St)                                                                             \
  FirCalls<T, X, St> {                                                                                             \
    #sfx, olksFIRGetStateSize##sfx,                                                                                \
        [](St** p, const T* t, int n, const X* d) { return olksFIRInitAlloc##sfx(p, t, n, d); },                \
        [](St** p, const T* t, int n, const X* d, Olk8u* b) { return olksFIRInit##sfx(p, t, n, d, b); },        \
        [](const T* t, St* s) { return olksFIRSetTaps##sfx(t, s); },                                             \
        [](const St* s, T* t, int*) { return olksFIRGetTaps##sfx(s, t); },                                       \
        [](const X* a, X* b, int n, St* s, int f) { return olksFIR##base##_Sfs(a, b, n, s, f); },               \
        [](X* a, int n, St* s, int f) { return olksFIR##base##_ISfs(a, n, s, f); },                              \
        [](X x, X* y, St* s, int f) { return olksFIROne##base##_Sfs(x, y, s, f); }, olksFIRGetDlyLine##base,     \
        olksFIRSetDlyLine##base, olksFIRFree##base                                                                 \
  }

// Size, both constructors (the Init buffer at the odd address too), then on each state: blocks of several
// lengths, in place, single samples, taps and delay line out and in, release.
template <class T, class X, class St>
odd::Record fir_sequence(const odd::Offsets& o, const FirCalls<T, X, St>& c, int n) {
  const auto N = static_cast<std::size_t>(n);
  odd::Record r;
  // Each caller vector takes its shift from its own slot of o: 0 for the taps, 1 for the delay
  // line, bases 2 and 5 for the two helpers, and 8 to 10 for what is read back.
  odd::At<T> taps(N, o(0), odd::values<T>(N, 21));
  odd::At<X> dly(N, o(1), odd::values<X>(N, 22));
  // Both constructors get the same taps and delay line. The size query is passed along because the
  // Init form needs a buffer of that many bytes.
  auto made = odd::make_states<St>(
      r, o, 2, [&](int* z) { return c.size(n, z); }, [&](St** p) { return c.make(p, taps, n, dly); },
      [&](St** p, Olk8u* b) { return c.make_in(p, taps, n, dly, b); });
  // Every state goes through the same steps in the same order, so the records of two placements
  // line up entry by entry. The state ends with the release at the bottom of the body and must not
  // be touched after it.
  for (St* s : made.states) {
    // Scale factors differ between the calls (1 for blocks and single samples, 2 in place). The
    // state carries its history through the whole series, so a wrong sample in one call can also
    // show in later ones.
    odd::blocks_and_samples<X>(
        r, o, 5, {1, 6, 41, 700}, 23, [&](const X* a, X* d, int len) { return c.run(a, d, len, s, 1); },
        [&](X* a, int len) { return c.run_i(a, len, s, 2); }, [&](X x, X* y) { return c.one(x, y, s, 1); });
    odd::At<T> out_taps(N, o(8));
    // Families without a taps factor never write this, so their record holds the value the vector
    // started with.
    odd::At<int> factor(1, o(9));
    r.status("get taps", c.get_taps(s, out_taps, factor));
    r.bytes("taps", out_taps);
    r.bytes("factor", factor);
    odd::At<X> out_dly(N, o(10));
    r.status("get line", c.get_dly(s, out_dly));
    r.bytes("line", out_dly);
    // Line and taps go back to the starting values after being read out, and the nine-sample block
    // that follows shows that the state still filters with them. It uses scale factor 0, unlike
    // the calls before.
    r.status("set line", c.set_dly(s, dly));
    r.status("set taps", c.set_taps(taps, s));
    odd::At<X> src(9, o(5), odd::values<X>(9, 25)), dst(9, o(6));
    r.status("block after", c.run(src, dst, 9, s, 0));
    r.bytes("block after", dst);
    r.status("free", c.release(s));
  }
  return r;
}

template <class T, class X, class St>
void sweep(const FirCalls<T, X, St>& c) {
  // Tap counts cover one tap, both sides of 4, and two longer filters that are not multiples of 4.
  for (int n : {1, 3, 4, 5, 13, 70}) {
    // The sequence runs anew for each placement, with new vectors and new states, and only its
    // record is compared. The 11 matches slots 0 to 10 used in fir_sequence; a further slot there
    // needs a larger number here.
    odd::expect_any_address([&](const odd::Offsets& o) { return fir_sequence(o, c, n); }, 11,
                            std::string(c.name) + " taps " + std::to_string(n));
  }
}

TEST(FirAnyAddress, FloatDataStates) {
  sweep(FIR_FLOAT(_32f, Olk32f, Olk32f, OlksFIRState_32f));
  sweep(FIR_FLOAT(_32fc, Olk32fc, Olk32fc, OlksFIRState_32fc));
  sweep(FIR_FLOAT(_64f, Olk64f, Olk64f, OlksFIRState_64f));
  sweep(FIR_FLOAT(_64fc, Olk64fc, Olk64fc, OlksFIRState_64fc));
  // Double-precision taps on single-precision samples: the state type is the one of _64f, but the
  // functions differ, so it is a family of its own.
  sweep(FIR_FLOAT(64f_32f, Olk64f, Olk32f, OlksFIRState_64f));
  sweep(FIR_FLOAT(64fc_32fc, Olk64fc, Olk32fc, OlksFIRState_64fc));
}

TEST(FirAnyAddress, IntegerDataStates) {
  sweep(FIR_SFS(32f_16s, Olk32f, Olk16s, OlksFIRState_32f));
  sweep(FIR_SFS(32fc_16sc, Olk32fc, Olk16sc, OlksFIRState_32fc));
  sweep(FIR_SFS(64f_16s, Olk64f, Olk16s, OlksFIRState_64f));
  sweep(FIR_SFS(64fc_16sc, Olk64fc, Olk16sc, OlksFIRState_64fc));
  sweep(FIR_SFS(64f_32s, Olk64f, Olk32s, OlksFIRState_64f));
  sweep(FIR_SFS(64fc_32sc, Olk64fc, Olk32sc, OlksFIRState_64fc));
  sweep(FIR_INT(32s_16s, Olk32s, Olk16s, OlksFIRState32s_16s));
  sweep(FIR_INT(32sc_16sc, Olk32sc, Olk16sc, OlksFIRState32sc_16sc));
  // Same state types as the two rows above, reached from floating-point taps, so T changes while
  // St stays.
  sweep(FIR_QUANT(32s_16s32f, 32s_16s, Olk32f, Olk16s, OlksFIRState32s_16s));
  sweep(FIR_QUANT(32sc_16sc32fc, 32sc_16sc, Olk32fc, Olk16sc, OlksFIRState32sc_16sc));
}

// ---- stateless direct forms ------------------------------------------------------------------------------

template <class T, class X>
struct DirectCalls {
  const char* name;
  // Arguments in order are source, destination, length, taps, tap count, delay line, its index and
  // the scale factor. There is no state object: line and index belong to the caller and carry the
  // history between calls.
  OlkStatus (*block)(const X*, X*, int, const T*, int, X*, int*, int);
  OlkStatus (*block_i)(X*, int, const T*, int, X*, int*, int);
  OlkStatus (*one)(X, X*, const T*, int, X*, int*, int);
  OlkStatus (*one_i)(X*, const T*, int, X*, int*, int);
};

// The scale factor is accepted and ignored, so that direct_sequence can pass 3 to all families
// alike.
#define DIRECT(sfx, T, X)                                                                                          \
  DirectCalls<T, X> {                                                                                              \
    #sfx, [](const X* a, X* b, int n, const T* t, int m, X* d, int* k, int) { return olksFIR##sfx(a, b, n, t, m, d, k); }, \
        [](X* a, int n, const T* t, int m, X* d, int* k, int) { return olksFIR##sfx##_I(a, n, t, m, d, k); },      \
        [](X x, X* y, const T* t, int m, X* d, int* k, int) { return olksFIROne##sfx(x, y, t, m, d, k); },          \
        [](X* y, const T* t, int m, X* d, int* k, int) { return olksFIROne##sfx##_I(y, t, m, d, k); }               \
  }
#define DIRECT_SFS(sfx, T, X)                                                                                      \
  DirectCalls<T, X> {                                                                                              \
    #sfx, [](const X* a, X* b, int n, const T* t, int m, X* d, int* k, int f) { return olksFIR##sfx##_Sfs(a, b, n, t, m, d, k, f); }, \
        [](X* a, int n, const T* t, int m, X* d, int* k, int f) { return olksFIR##sfx##_ISfs(a, n, t, m, d, k, f); }, \
        [](X x, X* y, const T* t, int m, X* d, int* k, int f) { return olksFIROne##sfx##_Sfs(x, y, t, m, d, k, f); }, \
        [](X* y, const T* t, int m, X* d, int* k, int f) { return olksFIROne##sfx##_ISfs(y, t, m, d, k, f); }       \
  }
// The constant 2 after the tap count is the taps factor, an argument that the DIRECT_SFS functions
// do not take.
#define DIRECT_INT(sfx, T, X)                                                                                      \
  DirectCalls<T, X> {                                                                                              \
    #sfx, [](const X* a, X* b, int n, const T* t, int m, X* d, int* k, int f) { return olksFIR##sfx##_Sfs(a, b, n, t, m, 2, d, k, f); }, \
        [](X* a, int n, const T* t, int m, X* d, int* k, int f) { return olksFIR##sfx##_ISfs(a, n, t, m, 2, d, k, f); }, \
        [](X x, X* y, const T* t, int m, X* d, int* k, int f) { return olksFIROne##sfx##_Sfs(x, y, t, m, 2, d, k, f); }, \
        [](X* y, const T* t, int m, X* d, int* k, int f) { return olksFIROne##sfx##_ISfs(y, t, m, 2, d, k, f); }    \
  }

template <class T, class X>
odd::Record direct_sequence(const odd::Offsets& o, const DirectCalls<T, X>& c, int n) {
  const auto N = static_cast<std::size_t>(n);
  odd::Record r;
  odd::At<T> taps(N, o(0), odd::values<T>(N, 31));
  // The line holds twice as many samples as there are taps, filled with data rather than zeros.
  // The index starts inside it, for example at 2 for five taps and at 0 for one, so that old
  // samples and a non-zero position both enter the results.
  odd::At<X> dly(2 * N, o(1), odd::values<X>(2 * N, 32));
  odd::At<int> index(1, o(2), {n / 2});
  // Line and index are deliberately not reset between lengths: the calls form one stream of 1, 1,
  // 5, 5, 50 and 50 samples.
  for (int len : {1, 5, 50}) {
    const auto L = static_cast<std::size_t>(len);
    // The seed depends on the length, which gives each round its own samples. The out-of-place
    // call must come first, because the in-place call overwrites src.
    odd::At<X> src(L, o(3), odd::values<X>(L, 33 + L)), dst(L, o(4));
    r.status("block", c.block(src, dst, len, taps, n, dly, index, 3));
    r.bytes("block", dst);
    r.status("in place", c.block_i(src, len, taps, n, dly, index, 3));
    r.bytes("in place", src);
    // Recording the caller's line and index as well catches a difference in the stored history
    // even where the outputs agree.
    r.bytes("line", dly);
    r.bytes("index", index);
  }
  odd::At<X> y(1, o(5), odd::values<X>(1, 34));
  // y links the two calls: the first writes its output there, and the in-place form then takes
  // that output as its next input sample. Each pass therefore advances the history by two samples.
  for (const X& x : odd::values<X>(4, 35)) {
    r.status("one", c.one(x, y, taps, n, dly, index, 3));
    r.bytes("one", y);
    r.status("one in place", c.one_i(y, taps, n, dly, index, 3));
    r.bytes("one in place", y);
  }
  r.bytes("line", dly);
  r.bytes("index", index);
  return r;
}

template <class T, class X>
void sweep(const DirectCalls<T, X>& c) {
  for (int n : {1, 2, 5, 16, 33}) {
    // Slots 0 to 5 are used in direct_sequence, hence 6.
    odd::expect_any_address([&](const odd::Offsets& o) { return direct_sequence(o, c, n); }, 6,
                            std::string(c.name) + " taps " + std::to_string(n));
  }
}

TEST(FirAnyAddress, DirectForms) {
  sweep(DIRECT(_Direct_32f, Olk32f, Olk32f));
  sweep(DIRECT(_Direct_32fc, Olk32fc, Olk32fc));
  sweep(DIRECT(_Direct_64f, Olk64f, Olk64f));
  sweep(DIRECT(_Direct_64fc, Olk64fc, Olk64fc));
  sweep(DIRECT(64f_Direct_32f, Olk64f, Olk32f));
  sweep(DIRECT(64fc_Direct_32fc, Olk64fc, Olk32fc));
  // Integer taps without a taps factor, which is why this family sits with the floating-point taps
  // here and not with DIRECT_INT.
  sweep(DIRECT_SFS(_Direct_16s, Olk16s, Olk16s));
  sweep(DIRECT_SFS(32f_Direct_16s, Olk32f, Olk16s));
  sweep(DIRECT_SFS(32fc_Direct_16sc, Olk32fc, Olk16sc));
  sweep(DIRECT_SFS(64f_Direct_16s, Olk64f, Olk16s));
  sweep(DIRECT_SFS(64fc_Direct_16sc, Olk64fc, Olk16sc));
  sweep(DIRECT_SFS(64f_Direct_32s, Olk64f, Olk32s));
  sweep(DIRECT_SFS(64fc_Direct_32sc, Olk64fc, Olk32sc));
  sweep(DIRECT_INT(32s_Direct_16s, Olk32s, Olk16s));
  sweep(DIRECT_INT(32sc_Direct_16sc, Olk32sc, Olk16sc));
}

}  // namespace
}  // namespace olks::test
