// Test support shared by every family: guarded buffers at chosen offsets from a 32-byte boundary,
// seeded inputs with edge values, NaN-aware bit comparison, ULP distance, length sweeps, the runner
// that checks a SIMD path against its scalar twin, and a guard on the caller's MXCSR.
#pragma once

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <olks.h>

#include "core/detail/entry.hpp"

namespace olks::test {

using olks::detail::Path;

// ---- element traits --------------------------------------------------------------------------------

using olks::detail::part_t;
template <class T> constexpr bool is_complex = olks::detail::is_complex_v<T>;
template <class T> constexpr std::size_t parts_per = is_complex<T> ? 2 : 1;

// ---- guarded buffers -------------------------------------------------------------------------------

// Vectors placed at a byte offset that is no multiple of their element alignment, counted over the whole
// test program; a program that placed any says how many when it ends, so a log shows that the misaligned
// cases ran (under the sanitizer build, with misaligned accesses fatal).
inline std::atomic<std::size_t>& misaligned_vectors() noexcept {
  static std::atomic<std::size_t> n{0};
  return n;
}
class MisalignedReport : public ::testing::Environment {
 public:
  void TearDown() override {
    if (const std::size_t n = misaligned_vectors(); n != 0)
      std::printf("[olks] %zu vectors at byte offsets off their element alignment\n", n);
  }
};
inline ::testing::Environment* const kMisalignedReport =
    ::testing::AddGlobalTestEnvironment(new MisalignedReport);

// n elements placed offset bytes past a 32-byte boundary, with 64 guard bytes on each side. The offset
// is any byte count: an odd one makes every element address misaligned, so data() is then only for the
// code under test, which must read and write it by byte copies; the test itself goes through assign(),
// vec(), get() and put(). The guard and the element bytes start as a fixed pattern; intact() tells
// whether the guards still hold it.
template <class T>
class Guarded {
 public:
  static constexpr std::size_t kGuard = 64;
  static constexpr unsigned char kPattern = 0xA5;

  explicit Guarded(std::size_t n, std::size_t offset = 0) : n_(n), offset_(offset) {
    raw_.assign(kGuard + offset + n * sizeof(T) + kGuard + 64, kPattern);
    const auto addr = reinterpret_cast<std::uintptr_t>(raw_.data());
    base_ = (64 - addr % 64) % 64;  // 64-byte aligned start, hence also 32-byte aligned
    if (offset % alignof(T) != 0) ++misaligned_vectors();
  }
  Guarded(const std::vector<T>& init, std::size_t offset) : Guarded(init.size(), offset) { assign(init); }

  T* data() noexcept { return reinterpret_cast<T*>(bytes() + kGuard + offset_); }
  const T* data() const noexcept { return reinterpret_cast<const T*>(bytes() + kGuard + offset_); }
  std::size_t size() const noexcept { return n_; }
  std::size_t offset() const noexcept { return offset_; }

  void assign(const std::vector<T>& v) {
    if (!v.empty()) std::memcpy(static_cast<void*>(data()), v.data(), v.size() * sizeof(T));
  }
  std::vector<T> vec() const {
    std::vector<T> v(n_);
    if (n_) std::memcpy(static_cast<void*>(v.data()), data(), n_ * sizeof(T));
    return v;
  }
  T get(std::size_t i) const noexcept {
    T v;
    std::memcpy(static_cast<void*>(&v), element(i), sizeof(T));
    return v;
  }
  void put(std::size_t i, const T& v) noexcept { std::memcpy(element(i), static_cast<const void*>(&v), sizeof(T)); }
  bool intact() const noexcept {
    const unsigned char* b = bytes();
    const std::size_t lead = kGuard + offset_, tail = lead + n_ * sizeof(T);
    for (std::size_t i = 0; i < lead; ++i) if (b[i] != kPattern) return false;
    for (std::size_t i = tail; i < tail + kGuard; ++i) if (b[i] != kPattern) return false;
    return true;
  }

 private:
  unsigned char* element(std::size_t i) noexcept { return bytes() + kGuard + offset_ + i * sizeof(T); }
  const unsigned char* element(std::size_t i) const noexcept { return bytes() + kGuard + offset_ + i * sizeof(T); }
  unsigned char* bytes() noexcept { return raw_.data() + base_; }
  const unsigned char* bytes() const noexcept { return raw_.data() + base_; }
  std::size_t n_, offset_, base_ = 0;
  std::vector<unsigned char> raw_;
};

// ---- comparisons -----------------------------------------------------------------------------------

template <class T>
bool same_bits(const T& a, const T& b) noexcept { return std::memcmp(&a, &b, sizeof(T)) == 0; }

template <class F>
bool is_nan_bits(F x) noexcept { return x != x; }

// Equal bits, except that any NaN matches any NaN (for kernels documented to leave NaN payloads open).
template <class T>
bool same_value(const T& a, const T& b) noexcept {
  if constexpr (std::is_floating_point_v<part_t<T>> && is_complex<T>) {
    return same_value(a.re, b.re) && same_value(a.im, b.im);
  } else if constexpr (std::is_floating_point_v<T>) {
    return (a != a && b != b) || same_bits(a, b);
  } else {
    return same_bits(a, b);
  }
}

inline std::int64_t ordered(float x) noexcept {
  std::int32_t i; std::memcpy(&i, &x, 4);
  return i < 0 ? -static_cast<std::int64_t>(i & 0x7FFFFFFF) : i;
}
inline std::int64_t ordered(double x) noexcept {
  std::int64_t i; std::memcpy(&i, &x, 8);
  return i < 0 ? -(i & 0x7FFFFFFFFFFFFFFFll) : i;
}
// Distance in units in the last place (NaN: max).
template <class F>
std::uint64_t ulp_distance(F a, F b) noexcept {
  if (a != a || b != b) return (a != a && b != b) ? 0 : std::numeric_limits<std::uint64_t>::max();
  const auto d = ordered(a) - ordered(b);
  return static_cast<std::uint64_t>(d < 0 ? -d : d);
}

template <class T>
std::string show(const T& v) {
  std::string s;
  const auto* p = reinterpret_cast<const unsigned char*>(&v);
  char buf[4];
  for (std::size_t i = sizeof(T); i-- > 0;) { std::snprintf(buf, sizeof buf, "%02x", p[i]); s += buf; }
  if constexpr (std::is_floating_point_v<T>) s += " (" + std::to_string(v) + ")";
  else if constexpr (std::is_integral_v<T>) s += " (" + std::to_string(+v) + ")";
  return "0x" + s;
}

// Expects equal vectors element by element (same_value or same_bits), naming the first mismatch.
template <class T>
::testing::AssertionResult vectors_match(const std::vector<T>& want, const std::vector<T>& got,
                                         bool nan_any = false) {
  if (want.size() != got.size()) return ::testing::AssertionFailure() << "sizes differ";
  for (std::size_t i = 0; i < want.size(); ++i) {
    const bool eq = nan_any ? same_value(want[i], got[i]) : same_bits(want[i], got[i]);
    if (!eq) return ::testing::AssertionFailure() << "element " << i << ": want " << show(want[i])
                                                  << " got " << show(got[i]);
  }
  return ::testing::AssertionSuccess();
}

// ---- inputs ----------------------------------------------------------------------------------------

template <class P>
std::vector<P> edge_parts() {
  using L = std::numeric_limits<P>;
  if constexpr (std::is_floating_point_v<P>) {
    return {P(0), -P(0), P(1), P(-1), P(0.5), P(-0.5), P(1.5), P(2.5), P(-2.5), L::max(), L::lowest(),
            L::min(), -L::min(), L::denorm_min(), -L::denorm_min(), L::infinity(), -L::infinity(),
            L::quiet_NaN(), -L::quiet_NaN(), L::signaling_NaN()};
  } else {
    std::vector<P> v{P(0), P(1), L::max(), L::min(), P(L::max() - 1), P(L::min() + 1), P(L::max() / 2),
                     P(L::max() / 2 + 1)};
    if constexpr (L::is_signed) { v.push_back(P(-1)); v.push_back(P(-2)); v.push_back(P(L::min() / 2)); }
    return v;
  }
}

template <class P>
P random_part(std::mt19937_64& g) {
  if constexpr (std::is_floating_point_v<P>) {
    std::uniform_real_distribution<double> mant(-1.0, 1.0);
    std::uniform_int_distribution<int> ex(-20, 20);
    return static_cast<P>(std::ldexp(mant(g), ex(g)));
  } else {
    return static_cast<P>(g());
  }
}

template <class T>
std::vector<T> random_parts_vec(std::size_t n, std::uint64_t seed, bool edges);

// Seeded random elements; with edges, about one element in eight is an edge value of its type.
template <class T>
std::vector<T> random_vec(std::size_t n, std::uint64_t seed, bool edges = true) {
  if constexpr (std::is_same_v<T, Olk24u> || std::is_same_v<T, Olk24s>) {
    // Packed 3-byte integers: random bytes, with the extremes of both signednesses among them.
    std::mt19937_64 g(seed);
    const Olk8u ends[][3] = {{0, 0, 0}, {0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0x7F}, {0, 0, 0x80}, {1, 0, 0}};
    std::vector<T> v(n);
    for (auto& x : v) {
      if (edges && g() % 8 == 0) std::memcpy(x.b, ends[g() % 5], 3);
      else for (auto& b : x.b) b = static_cast<Olk8u>(g());
    }
    return v;
  } else {
    return random_parts_vec<T>(n, seed, edges);
  }
}

template <class T>
std::vector<T> random_parts_vec(std::size_t n, std::uint64_t seed, bool edges) {
  using P = part_t<T>;
  std::mt19937_64 g(seed);
  const auto e = edge_parts<P>();
  std::vector<P> parts(n * parts_per<T>);
  for (auto& p : parts) p = (edges && g() % 8 == 0) ? e[g() % e.size()] : random_part<P>(g);
  std::vector<T> v(n);
  if (n) std::memcpy(static_cast<void*>(v.data()), parts.data(), n * sizeof(T));
  return v;
}

// Lengths that cross every short-vector threshold and block size.
inline std::vector<std::size_t> standard_lengths() {
  std::vector<std::size_t> v;
  for (std::size_t n = 0; n <= 70; ++n) v.push_back(n);
  for (std::size_t n : {255, 256, 257, 4099}) v.push_back(n);
  return v;
}

// No caller pointer needs any alignment: besides the element-aligned offsets, every vector is also put
// 1 and 3 bytes off, where each element straddles its natural boundary.
inline constexpr std::size_t kOddOffsets[] = {1, 3};

// Byte offsets from a 64-byte boundary: every multiple of the element alignment below span, then the
// odd offsets 1 and 3 (already among the first for byte elements).
template <class T>
std::vector<std::size_t> element_offsets(std::size_t span = 16) {
  std::vector<std::size_t> v;
  for (std::size_t o = 0; o < span; o += alignof(T)) v.push_back(o);
  if constexpr (alignof(T) > 1)
    for (std::size_t o : kOddOffsets) v.push_back(o);
  return v;
}

// Source offsets to pair with destination offset od: the aligned one, od and the next element-aligned
// one (each kept to the source's own alignment, whatever the destination's element size), and, with an
// aligned or odd destination, both odd offsets, so an aligned destination (whose blocks run from the
// first element) meets misaligned sources too.
template <class S>
std::vector<std::size_t> source_offsets(std::size_t od, std::size_t span = 16) {
  const auto fit = [span](std::size_t off) { return off % span / alignof(S) * alignof(S); };
  std::vector<std::size_t> v{0, fit(od), fit(od + alignof(S))};
  if (od == 0 || od % 2 != 0)
    for (std::size_t o : kOddOffsets) v.push_back(o);
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// ---- path dispatch ---------------------------------------------------------------------------------

// Runs f with the path chosen at run time as a compile-time constant, for kernels whose path is a
// template argument:  on_path(p, [&](auto P) { kernel<decltype(P)::value>(a, d, n); });
template <class F>
void on_path(Path p, F&& f) {
  if (p == Path::Simd) f(std::integral_constant<Path, Path::Simd>{});
  else f(std::integral_constant<Path, Path::Scalar>{});
}

// Runners for the checkers below: the element-wise drivers on one rule, on the path asked for.
template <class Op>
auto unary_rule(Op op) {
  return [op](Path p, const auto* a, auto* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { olks::detail::drive_unary<decltype(P)::value>(op, a, d, n); });
  };
}
template <class Op>
auto binary_rule(Op op) {
  return [op](Path p, const auto* a, const auto* b, auto* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { olks::detail::drive_binary<decltype(P)::value>(op, a, b, d, n); });
  };
}

// ---- scalar-vs-SIMD runner -----------------------------------------------------------------------------

struct PathsOptions {
  std::vector<std::size_t> lengths = standard_lengths();
  bool in_place = true;   // also run with the destination as the (last) source
  bool nan_any = false;   // NaN payloads may differ between the paths
  std::uint64_t seed = 12345;
  std::size_t offset_span = 16;  // destination offsets: every element-aligned one below this, and 1 and 3
};

// run(Path, const S* a, D* d, ptrdiff_t n) runs one path. Checks, on one input and at every pair of
// offsets (element-aligned and odd), that the SIMD path stores what the scalar path stores and nothing
// outside; with S == D also in place.
template <class S, class D, class Run>
void check_paths_input(Run run, const std::vector<S>& src, const PathsOptions& o = {}) {
  const std::size_t n = src.size();
  const std::size_t span = o.offset_span;
  for (std::size_t od : element_offsets<D>(span)) {
    for (std::size_t os : source_offsets<S>(od, span)) {
      Guarded<S> a(src, os);
      Guarded<D> ds(n, od), dv(n, od);
      run(Path::Scalar, a.data(), ds.data(), static_cast<std::ptrdiff_t>(n));
      run(Path::Simd, a.data(), dv.data(), static_cast<std::ptrdiff_t>(n));
      ASSERT_TRUE(vectors_match(ds.vec(), dv.vec(), o.nan_any)) << "n=" << n << " src+" << os << " dst+" << od;
      ASSERT_TRUE(dv.intact() && ds.intact()) << "write outside the destination, n=" << n;
      ASSERT_TRUE(vectors_match(src, a.vec())) << "source changed";
    }
    if constexpr (std::is_same_v<S, D>) {
      if (o.in_place) {
        Guarded<D> is(src, od), iv(src, od);
        run(Path::Scalar, is.data(), is.data(), static_cast<std::ptrdiff_t>(n));
        run(Path::Simd, iv.data(), iv.data(), static_cast<std::ptrdiff_t>(n));
        ASSERT_TRUE(vectors_match(is.vec(), iv.vec(), o.nan_any)) << "in place n=" << n << " +" << od;
        ASSERT_TRUE(iv.intact()) << "in place write outside, n=" << n;
      }
    }
  }
}

// The same over seeded random inputs of every length of o, then (when given) one fixed input.
template <class S, class D, class Run>
void check_paths_unary(Run run, PathsOptions o = {}, const std::vector<S>& fixed = {}) {
  for (std::size_t n : o.lengths) {
    check_paths_input<S, D>(run, random_vec<S>(n, o.seed + n), o);
    if (::testing::Test::HasFatalFailure()) return;
  }
  if (!fixed.empty()) check_paths_input<S, D>(run, fixed, o);
}

// run(Path, const A* a, const B* b, D* d, ptrdiff_t n); in place means d == b.
template <class A, class B, class D, class Run>
void check_paths_binary(Run run, PathsOptions o = {}) {
  for (std::size_t n : o.lengths) {
    const auto va = random_vec<A>(n, o.seed + 2 * n);
    const auto vb = random_vec<B>(n, o.seed + 2 * n + 1);
    const std::size_t span = o.offset_span;
    const auto fit = [span](std::size_t off, std::size_t al) { return off % span / al * al; };
    for (std::size_t od : element_offsets<D>(span)) {
      // (a, b) offsets: element-aligned pairs as od moves, and with an aligned or odd destination the
      // odd ones, each source alone and both together.
      std::vector<std::pair<std::size_t, std::size_t>> pairs;
      for (std::size_t os : {std::size_t{0}, od})
        pairs.emplace_back(fit(os, alignof(A)), fit(os + alignof(B), alignof(B)));
      if (od == 0 || od % 2 != 0)
        for (std::size_t odd : kOddOffsets) pairs.insert(pairs.end(), {{odd, 0}, {0, odd}, {odd, 4 - odd}});
      for (const auto& [oa, ob] : pairs) {
        Guarded<A> a(va, oa);
        Guarded<B> b(vb, ob);
        Guarded<D> ds(n, od), dv(n, od);
        run(Path::Scalar, a.data(), b.data(), ds.data(), static_cast<std::ptrdiff_t>(n));
        run(Path::Simd, a.data(), b.data(), dv.data(), static_cast<std::ptrdiff_t>(n));
        ASSERT_TRUE(vectors_match(ds.vec(), dv.vec(), o.nan_any))
            << "n=" << n << " src+" << oa << "/" << ob << " dst+" << od;
        ASSERT_TRUE(dv.intact() && ds.intact()) << "write outside the destination, n=" << n;
      }
      if constexpr (std::is_same_v<B, D>) {
        if (o.in_place) {
          Guarded<A> a(va, 0);
          Guarded<D> is(vb, od), iv(vb, od);
          run(Path::Scalar, a.data(), is.data(), is.data(), static_cast<std::ptrdiff_t>(n));
          run(Path::Simd, a.data(), iv.data(), iv.data(), static_cast<std::ptrdiff_t>(n));
          ASSERT_TRUE(vectors_match(is.vec(), iv.vec(), o.nan_any)) << "in place n=" << n << " +" << od;
          ASSERT_TRUE(iv.intact()) << "in place write outside, n=" << n;
        }
      }
    }
  }
}

// ---- floating-point environment ------------------------------------------------------------------------

inline constexpr std::uint32_t kMxcsrFlags = 0x3F;

inline std::uint16_t x87_control_word() noexcept {
  std::uint16_t cw;
  __asm__ __volatile__("fnstcw %0" : "=m"(cw));
  return cw;
}

// Expects the MXCSR control bits (rounding, FTZ, DAZ, masks) and the x87 control word to be the same at
// the end of the scope as at its start. Exception flags are not part of any interface.
class MxcsrGuard {
 public:
  MxcsrGuard() noexcept : mxcsr_(_mm_getcsr()), x87_(x87_control_word()) {}
  ~MxcsrGuard() {
    EXPECT_EQ(_mm_getcsr() & ~kMxcsrFlags, mxcsr_ & ~kMxcsrFlags) << "MXCSR control bits changed";
    EXPECT_EQ(x87_control_word(), x87_) << "x87 control word changed";
  }
  MxcsrGuard(const MxcsrGuard&) = delete;
  MxcsrGuard& operator=(const MxcsrGuard&) = delete;

 private:
  std::uint32_t mxcsr_;
  std::uint16_t x87_;
};

// Runs f with the MXCSR control bits set to mode (e.g. 0x1F80 | 0x6000 for toward zero), checks that
// the call left them so, and restores the original word.
template <class F>
void with_mxcsr(std::uint32_t mode, F&& f) {
  const std::uint32_t saved = _mm_getcsr();
  _mm_setcsr(mode);
  {
    MxcsrGuard g;
    f();
  }
  _mm_setcsr(saved);
}

inline constexpr std::uint32_t kMxcsrDefault = 0x1F80;
inline constexpr std::uint32_t kMxcsrTowardZero = 0x1F80 | 0x6000;
inline constexpr std::uint32_t kMxcsrDown = 0x1F80 | 0x2000;
inline constexpr std::uint32_t kMxcsrUp = 0x1F80 | 0x4000;
inline constexpr std::uint32_t kMxcsrFtzDaz = 0x1F80 | 0x8000 | 0x0040;

}  // namespace olks::test
