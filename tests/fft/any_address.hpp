// Calls at any byte address: a call's buffers (sources, destinations, result and work pointers) given
// as bytes, run once with every buffer element-aligned (offset 0 from a 64-byte boundary) and then
// with buffers 1 and 3 bytes off: all of them together and each one alone. Every run must return the
// reference's status and leave the reference's bytes in every buffer (work areas excepted: their
// contents are scratch), and nothing outside them.
// Shared by the transform, wavelet and correlation tables; the transform tables (one source and one
// destination, separate parts, packed real spectra) run every form of a specification kind.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <olks.h>

#include "harness/harness.hpp"

namespace olks::test::any_address {

using Bytes = std::vector<unsigned char>;
using Ptrs = std::vector<unsigned char*>;
using Call = std::function<OlkStatus(const Ptrs&)>;
// The offset of the reference run for a run at byte offset o (element-aligned calls whose result
// depends on the address pick the element-aligned neighbour with the same grouping).
using RefOffset = std::function<std::size_t(std::size_t)>;

template <class T>
Bytes bytes_of(const std::vector<T>& v) {
  Bytes b(v.size() * sizeof(T));
  if (!b.empty()) std::memcpy(b.data(), static_cast<const void*>(v.data()), b.size());
  return b;
}

// n values of T, each a random small integer in [-m, m] (exact in every sum the kernels form), or, for
// m = 0, uniform in [-1, 1).
template <class T>
std::vector<T> values(std::size_t n, unsigned seed, int m = 0) {
  using P = part_t<T>;
  std::mt19937 g(seed);
  std::vector<P> p(n * parts_per<T>);
  for (auto& x : p) {
    if (m > 0) x = static_cast<P>(std::uniform_int_distribution<int>(-m, m)(g));
    else if constexpr (std::is_floating_point_v<P>) x = static_cast<P>(std::uniform_real_distribution<double>(-1, 1)(g));
    else x = static_cast<P>(std::uniform_int_distribution<int>(-20000, 20000)(g));
  }
  std::vector<T> v(n);
  if (n) std::memcpy(static_cast<void*>(v.data()), p.data(), p.size() * sizeof(P));
  return v;
}

// An output area of n values of T (its bytes start as the guard pattern).
template <class T>
Bytes area(std::size_t n) { return Bytes(n * sizeof(T), Guarded<unsigned char>::kPattern); }

struct Run {
  OlkStatus st;
  std::vector<Bytes> out;
  bool intact = true;
};

inline Run run_at(const std::vector<Bytes>& init, const std::vector<std::size_t>& offs, const Call& call) {
  std::vector<Guarded<unsigned char>> g;
  g.reserve(init.size());
  Ptrs p;
  for (std::size_t i = 0; i < init.size(); ++i) {
    g.emplace_back(init[i].size(), offs[i]);
    if (!init[i].empty()) std::memcpy(g.back().data(), init[i].data(), init[i].size());
    p.push_back(g.back().data());
  }
  Run r{call(p), {}, true};
  for (const auto& b : g) {
    r.out.push_back(b.vec());
    r.intact = r.intact && b.intact();
  }
  return r;
}

inline std::size_t same_offset(std::size_t) { return 0; }

// scratch[i]: buffer i is a work area, whose bytes are not compared.
inline void expect_any_address(const std::string& what, const std::vector<Bytes>& init, const Call& call,
                               const RefOffset& ref = same_offset, const std::vector<bool>& scratch = {}) {
  const std::size_t n = init.size();
  for (std::size_t o : {std::size_t{1}, std::size_t{3}}) {
    for (std::size_t which = 0; which <= n; ++which) {  // which == n: every buffer off
      std::vector<std::size_t> offs(n, 0), roffs(n, 0);
      for (std::size_t i = 0; i < n; ++i) {
        if (which == n || which == i) {
          offs[i] = o;
          roffs[i] = ref(o);
        }
      }
      const Run a = run_at(init, roffs, call), b = run_at(init, offs, call);
      const std::string at = what + ", offset " + std::to_string(o) +
                             (which == n ? std::string(", every buffer") : ", buffer " + std::to_string(which));
      ASSERT_EQ(a.st, b.st) << at;
      ASSERT_TRUE(a.intact && b.intact) << at << ": a guard was written";
      for (std::size_t i = 0; i < n; ++i) {
        if (i < scratch.size() && scratch[i]) continue;
        ASSERT_TRUE(a.out[i] == b.out[i]) << at << ": bytes of buffer " << i;
      }
    }
  }
}

template <class T> T* as(unsigned char* p) noexcept { return reinterpret_cast<T*>(p); }

template <class S, class D>
using Transform = std::function<OlkStatus(const S*, D*, Olk8u*)>;

// One source, one destination (ns and nd elements): out of place with the call's buffer and with the
// caller's (bufBytes), and in place when the types allow it (one vector of the larger count).
template <class S, class D>
void transform_cases(const std::string& what, std::size_t ns, std::size_t nd, int bufBytes, const Transform<S, D>& f,
                     unsigned seed) {
  const Bytes src = bytes_of(values<S>(ns, seed));
  expect_any_address(what + " out of place", {src, area<D>(nd)},
                     [&](const Ptrs& p) { return f(as<S>(p[0]), as<D>(p[1]), nullptr); });
  if (bufBytes > 0) {
    expect_any_address(what + " caller's buffer", {src, area<D>(nd), area<Olk8u>(bufBytes)},
                       [&](const Ptrs& p) { return f(as<S>(p[0]), as<D>(p[1]), p[2]); }, same_offset,
                       {false, false, true});
  }
  if constexpr (std::is_same_v<S, D>) {
    Bytes v = area<S>(std::max(ns, nd));
    std::copy(src.begin(), src.end(), v.begin());
    expect_any_address(what + " in place", {v}, [&](const Ptrs& p) { return f(as<S>(p[0]), as<D>(p[0]), nullptr); });
  }
}

template <class P>
using Split = std::function<OlkStatus(const P*, const P*, P*, P*, Olk8u*)>;

template <class P>
void split_cases(const std::string& what, std::size_t n, int bufBytes, const Split<P>& f, unsigned seed) {
  const Bytes re = bytes_of(values<P>(n, seed)), im = bytes_of(values<P>(n, seed + 1));
  expect_any_address(what + " out of place", {re, im, area<P>(n), area<P>(n)}, [&](const Ptrs& p) {
    return f(as<P>(p[0]), as<P>(p[1]), as<P>(p[2]), as<P>(p[3]), nullptr);
  });
  if (bufBytes > 0) {
    expect_any_address(what + " caller's buffer", {re, im, area<P>(n), area<P>(n), area<Olk8u>(bufBytes)},
                       [&](const Ptrs& p) { return f(as<P>(p[0]), as<P>(p[1]), as<P>(p[2]), as<P>(p[3]), p[4]); },
                       same_offset, {false, false, false, false, true});
  }
  expect_any_address(what + " in place", {re, im},
                     [&](const Ptrs& p) { return f(as<P>(p[0]), as<P>(p[1]), as<P>(p[0]), as<P>(p[1]), nullptr); });
}

// GetBufSize through a size pointer off its alignment.
template <class Spec>
void size_case(const std::string& what, const Spec* s, OlkStatus (*get)(const Spec*, int*)) {
  expect_any_address(what + " GetBufSize", {area<int>(1)}, [&](const Ptrs& p) { return get(s, as<int>(p[0])); });
}

// InitAlloc through a result pointer 1 and 3 bytes off: the object pointer is stored whole (the object
// releases with status 0, which checks its kind) and nothing beside it.
template <class Obj>
void init_any_address(const std::string& what, const std::function<OlkStatus(Obj**)>& init,
                      OlkStatus (*release)(Obj*)) {
  for (std::size_t o : {std::size_t{1}, std::size_t{3}}) {
    Guarded<unsigned char> g(sizeof(Obj*), o);
    ASSERT_EQ(init(as<Obj*>(g.data())), olkStatusNoError) << what << " InitAlloc, offset " << o;
    Obj* q = nullptr;
    std::memcpy(static_cast<void*>(&q), g.data(), sizeof q);
    ASSERT_TRUE(g.intact()) << what << " InitAlloc, offset " << o;
    ASSERT_EQ(release(q), olkStatusNoError) << what << " InitAlloc, offset " << o;
  }
}

// The sizes of a table: orders (N = 2^order) of the FFT forms or lengths of the DFT forms.
struct Sizes {
  std::vector<int> params;
  bool orders;
  std::size_t n(int p) const { return orders ? std::size_t{1} << p : static_cast<std::size_t>(p); }
  std::string name(const char* form, int p) const {
    return std::string(form) + (orders ? " order " : " len ") + std::to_string(p);
  }
};

// ---- the transform tables -----------------------------------------------------------------------------

// The exports of one specification kind; fwd and inv take the data, the specification and the buffer
// (the 16-bit forms with their scale factor bound). The real kinds give Perm, Pack and CCS in turn.
template <class Spec, class Fn, int Forms = 1>
struct Form {
  const char* name;
  OlkStatus (*init)(Spec**, int, int, OlkAlgorithmHint);
  OlkStatus (*release)(Spec*);
  OlkStatus (*size)(const Spec*, int*);
  Fn fwd[Forms];
  Fn inv[Forms];
};

template <class Spec, class C> using ComplexForm = Form<Spec, std::function<OlkStatus(const C*, C*, const Spec*, Olk8u*)>>;
template <class Spec, class P>
using SplitForm = Form<Spec, std::function<OlkStatus(const P*, const P*, P*, P*, const Spec*, Olk8u*)>>;
template <class Spec, class P> using RealForm = Form<Spec, std::function<OlkStatus(const P*, P*, const Spec*, Olk8u*)>, 3>;

// For each size of z: the specification (flag, hint), its GetBufSize case, then body(s, N, bytes, name).
template <class Spec, class Fn, int Forms, class Body>
void each_spec(const Form<Spec, Fn, Forms>& F, int flag, const Sizes& z, int hint, const Body& body) {
  for (int p : z.params) {
    const std::string w = z.name(F.name, p) + " hint " + std::to_string(hint);
    Spec* s = nullptr;
    ASSERT_EQ(F.init(&s, p, flag, hint), olkStatusNoError) << w;
    int bytes = 0;
    ASSERT_EQ(F.size(s, &bytes), olkStatusNoError) << w;
    size_case(w, s, F.size);
    init_any_address<Spec>(w, [&](Spec** pp) { return F.init(pp, p, flag, hint); }, F.release);
    body(s, z.n(p), bytes, w);
    F.release(s);
  }
}

template <class Spec, class C>
void run_complex(const ComplexForm<Spec, C>& F, int flag, const Sizes& z, int hint = olkHintDefault) {
  each_spec(F, flag, z, hint, [&](const Spec* s, std::size_t n, int bytes, const std::string& w) {
    transform_cases<C, C>(w + " fwd", n, n, bytes, [&](const C* a, C* b, Olk8u* u) { return F.fwd[0](a, b, s, u); }, 10 + n);
    transform_cases<C, C>(w + " inv", n, n, bytes, [&](const C* a, C* b, Olk8u* u) { return F.inv[0](a, b, s, u); }, 40 + n);
  });
}

template <class Spec, class P>
void run_split(const SplitForm<Spec, P>& F, int flag, const Sizes& z, int hint = olkHintDefault) {
  each_spec(F, flag, z, hint, [&](const Spec* s, std::size_t n, int bytes, const std::string& w) {
    split_cases<P>(w + " fwd", n, bytes, [&](const P* a, const P* b, P* c, P* d, Olk8u* u) { return F.fwd[0](a, b, c, d, s, u); }, 70 + n);
    split_cases<P>(w + " inv", n, bytes, [&](const P* a, const P* b, P* c, P* d, Olk8u* u) { return F.inv[0](a, b, c, d, s, u); }, 90 + n);
  });
}

// Values of each packed layout: N, N, and the CCS count (N + 2; N + 1 for odd N, 2 for one sample).
inline std::size_t packed(int layout, std::size_t N) { return layout == 2 ? 2 * (N / 2 + 1) : N; }

template <class Spec, class P>
void run_real(const RealForm<Spec, P>& F, int flag, const Sizes& z, int hint = olkHintDefault) {
  const char* layouts[] = {" Perm", " Pack", " CCS"};
  each_spec(F, flag, z, hint, [&](const Spec* s, std::size_t N, int bytes, const std::string& w) {
    for (int l = 0; l < 3; ++l) {
      transform_cases<P, P>(w + layouts[l] + " fwd", N, packed(l, N), bytes,
                            [&](const P* a, P* b, Olk8u* u) { return F.fwd[l](a, b, s, u); }, 120 + N);
      transform_cases<P, P>(w + layouts[l] + " inv", packed(l, N), N, bytes,
                            [&](const P* a, P* b, Olk8u* u) { return F.inv[l](a, b, s, u); }, 150 + N);
    }
  });
}

// The three 16-bit kinds with scale factors sf (forward) and isf (inverse).
template <class SC, class SS, class SR>
struct NarrowForms {
  Form<SC, std::function<OlkStatus(const Olk16sc*, Olk16sc*, const SC*, int, Olk8u*)>> c;
  Form<SS, std::function<OlkStatus(const Olk16s*, const Olk16s*, Olk16s*, Olk16s*, const SS*, int, Olk8u*)>> split;
  Form<SR, std::function<OlkStatus(const Olk16s*, Olk16s*, const SR*, int, Olk8u*)>, 3> real;
};

template <class SC, class SS, class SR>
void run_narrow(const NarrowForms<SC, SS, SR>& F, int flag, const Sizes& z, int hint, int sf, int isf) {
  // The scale factor goes before the buffer: bound here, the tables above run the rest.
  ComplexForm<SC, Olk16sc> c{F.c.name, F.c.init, F.c.release, F.c.size,
      {[f = F.c.fwd[0], sf](const Olk16sc* a, Olk16sc* b, const SC* s, Olk8u* u) { return f(a, b, s, sf, u); }},
      {[f = F.c.inv[0], isf](const Olk16sc* a, Olk16sc* b, const SC* s, Olk8u* u) { return f(a, b, s, isf, u); }}};
  SplitForm<SS, Olk16s> sp{F.split.name, F.split.init, F.split.release, F.split.size,
      {[f = F.split.fwd[0], sf](const Olk16s* a, const Olk16s* b, Olk16s* d, Olk16s* e, const SS* s, Olk8u* u) { return f(a, b, d, e, s, sf, u); }},
      {[f = F.split.inv[0], isf](const Olk16s* a, const Olk16s* b, Olk16s* d, Olk16s* e, const SS* s, Olk8u* u) { return f(a, b, d, e, s, isf, u); }}};
  RealForm<SR, Olk16s> r{F.real.name, F.real.init, F.real.release, F.real.size, {}, {}};
  for (int l = 0; l < 3; ++l) {
    r.fwd[l] = [f = F.real.fwd[l], sf](const Olk16s* a, Olk16s* b, const SR* s, Olk8u* u) { return f(a, b, s, sf, u); };
    r.inv[l] = [f = F.real.inv[l], isf](const Olk16s* a, Olk16s* b, const SR* s, Olk8u* u) { return f(a, b, s, isf, u); };
  }
  run_complex(c, flag, z, hint);
  run_split(sp, flag, z, hint);
  run_real(r, flag, z, hint);
}

}  // namespace olks::test::any_address
