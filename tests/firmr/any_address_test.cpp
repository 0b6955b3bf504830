// Every multi-rate FIR state family (through the FIR calls that serve it) and every stateless multi-rate
// direct form with its caller vectors (taps, delay lines, samples, outputs, sizes, the object pointer's
// slot, the Init buffer) 1 and 3 bytes off alignment: the statuses and bytes of the aligned placement.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <olks.h>

#include "fir/odd_address.hpp"

namespace olks::test {
namespace {

// Replays one fixed call sequence with its vectors at different byte offsets and requires every
// run to record the same statuses and bytes. Macros turn each data-type family into a table of
// plain function pointers, so that a single templated sequence can drive all the families of its
// kind. A sweep hands the sequence to odd::expect_any_address for each rate; that records an
// aligned run first, then moves all vectors together, then each one alone. Vectors are known by
// role number, so the role count passed there has to match the numbers used in the sequence. Seeds
// depend on lengths, not on offsets, which keeps the runs comparable.
struct Rate { int L, U, up, D, down; };
// Up-sampling, down-sampling, both, and a single-rate pair, with lengths around the strategies' limits.
const Rate kRates[] = {{7, 3, 1, 1, 0}, {24, 1, 0, 4, 3}, {31, 3, 2, 2, 1}, {9, 2, 0, 3, 2}, {5, 1, 0, 1, 0}};

// One family's entry points behind uniform signatures, for taps of type T, samples of type X and
// state St. The macros below fill it by position, so the member order here and the initializer
// order there must change together.
template <class T, class X, class St>
struct MrCalls {
  const char* name;
  OlkStatus (*size)(int, int, int, int*);
  OlkStatus (*make)(St**, const T*, int, int, int, int, int, const X*);
  OlkStatus (*make_in)(St**, const T*, int, int, int, int, int, const X*, Olk8u*);
  OlkStatus (*set_taps)(const T*, St*);
  OlkStatus (*get_taps)(const St*, T*);
  // The last int is the scale factor. Families without scaling accept it and drop it, which lets
  // the sequence pass one to every family.
  OlkStatus (*run)(const X*, X*, int, St*, int);
  OlkStatus (*run_i)(X*, int, St*, int);
  OlkStatus (*get_dly)(const St*, X*);
  OlkStatus (*set_dly)(St*, const X*);
  OlkStatus (*release)(St*);
};

// Expands to the first four initializers of MrCalls: name, size, make and make_in. The lambdas
// capture nothing, so they convert to function pointers. A suffix such as 64f_32f is one
// preprocessing token, which is why it pastes directly onto the function name.
#define MR_MAKE(sfx, T, X, St)                                                                                     \
  #sfx, olksFIRMRGetStateSize##sfx,                                                                                \
      [](St** p, const T* t, int L, int U, int u, int D, int d, const X* x) { return olksFIRMRInitAlloc##sfx(p, t, L, U, u, D, d, x); }, \
      [](St** p, const T* t, int L, int U, int u, int D, int d, const X* x, Olk8u* b) { return olksFIRMRInit##sfx(p, t, L, U, u, D, d, x, b); }
// For families whose filter calls take no scale factor: run and run_i ignore their last argument.
// Suffixes of one-type families bring their own leading underscore, so _32f gives olksFIR_32f and
// 64f_32f gives olksFIR64f_32f.
#define MR_FLOAT(sfx, T, X, St)                                                                                    \
  MrCalls<T, X, St> {                                                                                              \
    MR_MAKE(sfx, T, X, St), [](const T* t, St* s) { return olksFIRSetTaps##sfx(t, s); },                           \
        [](const St* s, T* t) { return olksFIRGetTaps##sfx(s, t); },                                              \
        [](const X* a, X* b, int n, St* s, int) { return olksFIR##sfx(a, b, n, s); },                             \
        [](X* a, int n, St* s, int) { return olksFIR##sfx##_I(a, n, s); }, olksFIRGetDlyLine##sfx,               \
        olksFIRSetDlyLine##sfx, olksFIRFree##sfx                                                                   \
  }
// Same layout as MR_FLOAT, but the filter calls are the _Sfs and _ISfs ones and receive the scale
// factor f.
#define MR_SFS(sfx, T, X, St)                                                                                      \
  MrCalls<T, X, St> {                                                                                              \
    MR_MAKE(sfx, T, X, St), [](const T* t, St* s) { return olksFIRSetTaps##sfx(t, s); },                           \
        [](const St* s, T* t) { return olksFIRGetTaps##sfx(s, t); },                                              \
        [](const X* a, X* b, int n, St* s, int f) { return olksFIR##sfx##_Sfs(a, b, n, s, f); },                 \
        [](X* a, int n, St* s, int f) { return olksFIR##sfx##_ISfs(a, n, s, f); }, olksFIRGetDlyLine##sfx,       \
        olksFIRSetDlyLine##sfx, olksFIRFree##sfx                                                                   \
  }
// The integer-tap calls take one more argument, fixed at 2 here. Construction and set_taps must
// pass the same 2, since the sequence sets the original taps again and goes on filtering. The
// value get_taps hands back through f is dropped, so the record does not cover it.
#define MR_INT(sfx, T, X, St)                                                                                      \
  MrCalls<T, X, St> {                                                                                              \
    #sfx, olksFIRMRGetStateSize##sfx,                                                                              \
        [](St** p, const T* t, int L, int U, int u, int D, int d, const X* x) { return olksFIRMRInitAlloc##sfx(p, t, L, 2, U, u, D, d, x); }, \
        [](St** p, const T* t, int L, int U, int u, int D, int d, const X* x, Olk8u* b) { return olksFIRMRInit##sfx(p, t, L, 2, U, u, D, d, x, b); }, \
        [](const T* t, St* s) { return olksFIRSetTaps##sfx(t, s, 2); },                                           \
        [](const St* s, T* t) { int f; return olksFIRGetTaps##sfx(s, t, &f); },                                   \
        [](const X* a, X* b, int n, St* s, int f) { return olksFIR##sfx##_Sfs(a, b, n, s, f); },                 \
        [](X* a, int n, St* s, int f) { return olksFIR##sfx##_ISfs(a, n, s, f); }, olksFIRGetDlyLine##sfx,       \
        olksFIRSetDlyLine##sfx, olksFIRFree##sfx                                                                   \
  }
// Two suffixes are needed because these states are built, and their taps set and read, under sfx,
// while filtering, delay line and release go through the calls of base. With 32s_16s32f and
// 32s_16s the taps are Olk32f but the state is an OlksFIRState32s_16s.
#define MR_QUANT(sfx, base, T, X, St)                                                                              \
  MrCalls<T, X, St> {                                                                                              \
    MR_MAKE(sfx, T, X, St), [](const T* t, St* s) { return olksFIRSetTaps##sfx(t, s); },                           \
        [](const St* s, T* t) { return olksFIRGetTaps##sfx(s, t); },                                              \
        [](const X* a, X* b, int n, St* s, int f) { return olksFIR##base##_Sfs(a, b, n, s, f); },                \
        [](X* a, int n, St* s, int f) { return olksFIR##base##_ISfs(a, n, s, f); }, olksFIRGetDlyLine##base,     \
        olksFIRSetDlyLine##base, olksFIRFree##base                                                                 \
  }

// Records the whole life of two states, one from InitAlloc and one from Init. Roles: 0 taps, 1
// delay line, 2 size, 3 pointer slots, 4 Init buffer, 5 source, 6 destination, 7 taps read back, 8
// line read back. That makes the 9 which sweep passes on.
template <class T, class X, class St>
odd::Record mr_sequence(const odd::Offsets& o, const MrCalls<T, X, St>& c, const Rate& q) {
  // The delay vectors get L + 8 elements, more than the line of L / U samples, rounded up,
  // occupies. The elements past the line are recorded too, so they have to start out the same in
  // every run.
  const auto L = static_cast<std::size_t>(q.L), room = L + 8;
  odd::Record r;
  odd::At<T> taps(L, o(0), odd::values<T>(L, 61));
  odd::At<X> dly(room, o(1), odd::values<X>(room, 62));
  // make_states takes roles 2, 3 and 4 from the given first role 2. The result also owns the
  // buffer of the second state, so it has to stay in scope until both states have been released.
  auto made = odd::make_states<St>(
      r, o, 2, [&](int* z) { return c.size(q.L, q.U, q.D, z); },
      [&](St** p) { return c.make(p, taps, q.L, q.U, q.up, q.D, q.down, dly); },
      [&](St** p, Olk8u* b) { return c.make_in(p, taps, q.L, q.U, q.up, q.D, q.down, dly, b); });
  for (St* s : made.states) {
    // The blocks share one state, so each starts from the delay line the previous call left. A
    // difference caused by placement can therefore show up in a later block as well.
    for (int n : {1, 4, 37, 500}) {
      // One iteration reads D samples and writes U. At L 31, U 3, D 2 a block of 37 takes 74
      // samples and gives 111.
      const auto in = static_cast<std::size_t>(n * q.D), out = static_cast<std::size_t>(n * q.U);
      odd::At<X> src(in, o(5), odd::values<X>(in, 63 + in)), dst(out, o(6));
      r.status("block", c.run(src, dst, n, s, 1));
      r.bytes("block", dst);
      // In place, the n * U outputs land in the buffer that was sized for n * D inputs, so this
      // runs only where they fit. For U 3, D 1 and n 4 there would be 12 outputs in room for 4.
      if (q.U <= q.D) {
        r.status("in place", c.run_i(src, n, s, 2));
        r.bytes("in place", src);
      }
    }
    odd::At<T> out_taps(L, o(7));
    r.status("get taps", c.get_taps(s, out_taps));
    r.bytes("taps", out_taps);
    odd::At<X> out_dly(room, o(8));
    r.status("get line", c.get_dly(s, out_dly));
    r.bytes("line", out_dly);
    // Puts the starting line and taps back after the reads above, so the next block shows whether
    // both setters work from odd addresses.
    r.status("set line", c.set_dly(s, dly));
    r.status("set taps", c.set_taps(taps, s));
    odd::At<X> src(static_cast<std::size_t>(9 * q.D), o(5), odd::values<X>(static_cast<std::size_t>(9 * q.D), 64));
    odd::At<X> dst(static_cast<std::size_t>(9 * q.U), o(6));
    r.status("block after", c.run(src, dst, 9, s, 0));
    r.bytes("block after", dst);
    // Last use of s. Both kinds of state go through the same release call, and its status is part
    // of the record.
    r.status("free", c.release(s));
  }
  return r;
}

// Runs the sequence for each rate. The 9 roles give 21 runs per rate: the aligned one, and for
// each of the offsets 1 and 3 one with all vectors moved and nine with a single vector moved.
template <class T, class X, class St>
void sweep(const MrCalls<T, X, St>& c) {
  for (const Rate& q : kRates) {
    odd::expect_any_address([&](const odd::Offsets& o) { return mr_sequence(o, c, q); }, 9,
                            std::string(c.name) + " L=" + std::to_string(q.L) + " U=" + std::to_string(q.U) + " D=" + std::to_string(q.D));
  }
}

TEST(FirMrAnyAddress, States) {
  sweep(MR_FLOAT(_32f, Olk32f, Olk32f, OlksFIRState_32f));
  sweep(MR_FLOAT(_32fc, Olk32fc, Olk32fc, OlksFIRState_32fc));
  sweep(MR_FLOAT(_64f, Olk64f, Olk64f, OlksFIRState_64f));
  sweep(MR_FLOAT(_64fc, Olk64fc, Olk64fc, OlksFIRState_64fc));
  sweep(MR_FLOAT(64f_32f, Olk64f, Olk32f, OlksFIRState_64f));
  sweep(MR_FLOAT(64fc_32fc, Olk64fc, Olk32fc, OlksFIRState_64fc));
  sweep(MR_SFS(32f_16s, Olk32f, Olk16s, OlksFIRState_32f));
  sweep(MR_SFS(32fc_16sc, Olk32fc, Olk16sc, OlksFIRState_32fc));
  sweep(MR_SFS(64f_16s, Olk64f, Olk16s, OlksFIRState_64f));
  sweep(MR_SFS(64fc_16sc, Olk64fc, Olk16sc, OlksFIRState_64fc));
  sweep(MR_SFS(64f_32s, Olk64f, Olk32s, OlksFIRState_64f));
  sweep(MR_SFS(64fc_32sc, Olk64fc, Olk32sc, OlksFIRState_64fc));
  sweep(MR_INT(32s_16s, Olk32s, Olk16s, OlksFIRState32s_16s));
  sweep(MR_INT(32sc_16sc, Olk32sc, Olk16sc, OlksFIRState32sc_16sc));
  sweep(MR_QUANT(32s_16s32f, 32s_16s, Olk32f, Olk16s, OlksFIRState32s_16s));
  sweep(MR_QUANT(32sc_16sc32fc, 32sc_16sc, Olk32fc, Olk16sc, OlksFIRState32sc_16sc));
}

// ---- stateless direct forms ------------------------------------------------------------------------------

template <class T, class X>
struct MrDirectCalls {
  const char* name;
  // Direct forms keep no state object: taps, rate and delay line come with each call. The line is
  // a non-const pointer, since the call may update it.
  OlkStatus (*block)(const X*, X*, int, const T*, const Rate&, X*, int);
  OlkStatus (*block_i)(X*, int, const T*, const Rate&, X*, int);
};

#define MR_DIRECT(sfx, T, X)                                                                                       \
  MrDirectCalls<T, X> {                                                                                            \
    #sfx, [](const X* a, X* b, int n, const T* t, const Rate& q, X* d, int) { return olksFIRMR##sfx(a, b, n, t, q.L, q.U, q.up, q.D, q.down, d); }, \
        [](X* a, int n, const T* t, const Rate& q, X* d, int) { return olksFIRMR##sfx##_I(a, n, t, q.L, q.U, q.up, q.D, q.down, d); } \
  }
#define MR_DIRECT_SFS(sfx, T, X)                                                                                   \
  MrDirectCalls<T, X> {                                                                                            \
    #sfx, [](const X* a, X* b, int n, const T* t, const Rate& q, X* d, int f) { return olksFIRMR##sfx##_Sfs(a, b, n, t, q.L, q.U, q.up, q.D, q.down, d, f); }, \
        [](X* a, int n, const T* t, const Rate& q, X* d, int f) { return olksFIRMR##sfx##_ISfs(a, n, t, q.L, q.U, q.up, q.D, q.down, d, f); } \
  }
// Adds the fixed 2 after the taps length, where the integer direct forms expect it, and passes the
// scale factor last.
#define MR_DIRECT_INT(sfx, T, X)                                                                                   \
  MrDirectCalls<T, X> {                                                                                            \
    #sfx, [](const X* a, X* b, int n, const T* t, const Rate& q, X* d, int f) { return olksFIRMR##sfx##_Sfs(a, b, n, t, q.L, 2, q.U, q.up, q.D, q.down, d, f); }, \
        [](X* a, int n, const T* t, const Rate& q, X* d, int f) { return olksFIRMR##sfx##_ISfs(a, n, t, q.L, 2, q.U, q.up, q.D, q.down, d, f); } \
  }

// Overload for the stateless tables, chosen by the table type. Its sequence has 5 roles: taps,
// delay line, source, destination and the in-place buffer.
template <class T, class X>
void sweep(const MrDirectCalls<T, X>& c) {
  for (const Rate& q : kRates) {
    // dl is L / U rounded up, the number of input samples the taps can reach: 7 taps at U 3 need
    // 3, and 31 taps at U 3 need 11.
    const auto L = static_cast<std::size_t>(q.L), dl = (L + static_cast<std::size_t>(q.U) - 1) / static_cast<std::size_t>(q.U);
    const auto run = [&](const odd::Offsets& o) {
      odd::Record r;
      odd::At<T> taps(L, o(0), odd::values<T>(L, 71));
      odd::At<X> dly(dl, o(1), odd::values<X>(dl, 72));
      for (int n : {1, 3, 40, 300}) {
        const auto in = static_cast<std::size_t>(n * q.D), out = static_cast<std::size_t>(n * q.U);
        odd::At<X> src(in, o(2), odd::values<X>(in, 73 + in)), dst(out, o(3));
        r.status("block", c.block(src, dst, n, taps, q, dly, 1));
        r.bytes("block", dst);
        // The line is recorded after each call and goes on into the next one, so the in-place call
        // starts from what the block call left.
        r.bytes("line", dly);
        // Sized for the larger of inputs and outputs, so in-place runs cover U > D too. At U 3, D
        // 1 and n 40 the buffer has 120 elements, of which the first 40 are samples.
        odd::At<X> sd(std::max(in, out), o(4), odd::values<X>(in, 74 + in));
        r.status("in place", c.block_i(sd, n, taps, q, dly, 2));
        r.bytes("in place", sd);
        r.bytes("line", dly);
      }
      return r;
    };
    odd::expect_any_address(run, 5, std::string(c.name) + " L=" + std::to_string(q.L) + " U=" + std::to_string(q.U) + " D=" + std::to_string(q.D));
  }
}

TEST(FirMrAnyAddress, DirectForms) {
  sweep(MR_DIRECT(_Direct_32f, Olk32f, Olk32f));
  sweep(MR_DIRECT(_Direct_32fc, Olk32fc, Olk32fc));
  sweep(MR_DIRECT(_Direct_64f, Olk64f, Olk64f));
  sweep(MR_DIRECT(_Direct_64fc, Olk64fc, Olk64fc));
  sweep(MR_DIRECT(64f_Direct_32f, Olk64f, Olk32f));
  sweep(MR_DIRECT(64fc_Direct_32fc, Olk64fc, Olk32fc));
  sweep(MR_DIRECT_SFS(32f_Direct_16s, Olk32f, Olk16s));
  sweep(MR_DIRECT_SFS(32fc_Direct_16sc, Olk32fc, Olk16sc));
  sweep(MR_DIRECT_SFS(64f_Direct_16s, Olk64f, Olk16s));
  sweep(MR_DIRECT_SFS(64fc_Direct_16sc, Olk64fc, Olk16sc));
  sweep(MR_DIRECT_SFS(64f_Direct_32s, Olk64f, Olk32s));
  sweep(MR_DIRECT_SFS(64fc_Direct_32sc, Olk64fc, Olk32sc));
  sweep(MR_DIRECT_INT(32s_Direct_16s, Olk32s, Olk16s));
  sweep(MR_DIRECT_INT(32sc_Direct_16sc, Olk32sc, Olk16sc));
}

}  // namespace
}  // namespace olks::test
