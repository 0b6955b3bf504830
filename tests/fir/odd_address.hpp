// Call sequences with their caller vectors 1 and 3 bytes off alignment: a sequence records its statuses
// and the bytes it hands back, and every odd placement must record what the aligned placement records
// (in the sanitizer build, without a misaligned typed access). Shared by the filter and window tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <olks.h>

#include "harness/harness.hpp"

namespace olks::test::odd {

using olks::test::Guarded;

// Where the vectors of one sequence sit: role r at base(r) bytes past a 64-byte boundary, except that
// role `only` (or every role, when only is -1 and off is set) sits at off.
struct Offsets {
  std::size_t off = 0;
  int only = -1;
  std::vector<std::size_t> base = {};
  std::size_t operator()(int role) const noexcept {
    const std::size_t b = static_cast<std::size_t>(role) < base.size() ? base[static_cast<std::size_t>(role)] : 0;
    if (off == 0) return b;
    return only < 0 || only == role ? off : b;
  }
};

// n elements of T in a guarded buffer off bytes past a 64-byte boundary, starting as the bytes of init
// (a prefix of them when init is shorter, the guard pattern past it); counted by the harness when off is
// no multiple of the element alignment.
template <class T>
class At : public Guarded<T> {
 public:
  At(std::size_t n, std::size_t off, const std::vector<T>& init = {}) : Guarded<T>(n, off) {
    if (!init.empty()) std::memcpy(static_cast<void*>(get()), init.data(), std::min(n, init.size()) * sizeof(T));
  }
  T* get() noexcept { return this->data(); }
  operator T*() noexcept { return get(); }
  std::vector<unsigned char> bytes() const {
    const auto* p = reinterpret_cast<const unsigned char*>(this->data());
    return {p, p + this->size() * sizeof(T)};
  }
};

// The statuses and bytes of a sequence, each under a label.
struct Record {
  std::vector<std::string> labels;
  std::vector<std::vector<unsigned char>> items;
  void status(const std::string& label, OlkStatus s) {
    labels.push_back(label);
    items.emplace_back(reinterpret_cast<const unsigned char*>(&s), reinterpret_cast<const unsigned char*>(&s) + sizeof s);
  }
  template <class T>
  void bytes(const std::string& label, const At<T>& v) {
    labels.push_back(label);
    items.push_back(v.bytes());
    EXPECT_TRUE(v.intact()) << label << ": a write outside the vector";
  }
  template <class T>
  void value(const std::string& label, const T& v) {
    labels.push_back(label);
    items.emplace_back(reinterpret_cast<const unsigned char*>(&v), reinterpret_cast<const unsigned char*>(&v) + sizeof v);
  }
};

inline ::testing::AssertionResult same(const Record& want, const Record& got) {
  if (want.labels != got.labels) return ::testing::AssertionFailure() << "different call sequences";
  for (std::size_t i = 0; i < want.items.size(); ++i)
    if (want.items[i] != got.items[i]) return ::testing::AssertionFailure() << want.labels[i] << " differs";
  return ::testing::AssertionSuccess();
}

// run(const Offsets&) -> Record over `roles` vectors: every vector 1 or 3 bytes off, then each alone,
// against the placement `ref` (element-aligned; by default every vector 64-byte aligned).
template <class Run>
void expect_any_address(Run run, int roles, const std::string& what, const std::vector<std::size_t>& ref = {}) {
  const Record want = run(Offsets{0, -1, ref});
  for (const std::size_t off : {std::size_t{1}, std::size_t{3}}) {
    EXPECT_TRUE(same(want, run(Offsets{off, -1, ref}))) << what << ": every vector " << off << " bytes off";
    for (int r = 0; r < roles; ++r)
      EXPECT_TRUE(same(want, run(Offsets{off, r, ref}))) << what << ": vector " << r << " " << off << " bytes off";
  }
}

// Both constructors of a state family: the size into an int at role `first`, InitAlloc and Init (its
// buffer of that size at role first + 2) through a two-slot table at role first + 1. The buffer holds
// the Init state, so it lives as long as the result.
template <class St>
struct States {
  std::array<St*, 2> states{};
  At<Olk8u> buffer{0, 0};
};
template <class St, class Size, class Make, class MakeIn>
States<St> make_states(Record& r, const Offsets& o, int first, Size size, Make make, MakeIn make_in) {
  At<int> bytes(1, o(first));
  r.status("size", size(bytes.get()));
  r.bytes("size", bytes);
  int n;
  std::memcpy(&n, bytes.get(), sizeof n);
  States<St> s{{}, At<Olk8u>(static_cast<std::size_t>(n), o(first + 2))};
  At<St*> slot(2, o(first + 1));
  r.status("init alloc", make(slot.get()));
  r.status("init", make_in(slot.get() + 1, s.buffer.get()));
  std::memcpy(s.states.data(), slot.get(), sizeof s.states);
  return s;
}

// Seeded values of moderate size: floats in (-1, 1), 16-bit values within +-2000, 32-bit within +-2^20.
template <class T>
std::vector<T> values(std::size_t n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::vector<T> v(n);
  const auto part = [&g](auto* p) {
    using P = std::remove_pointer_t<decltype(p)>;
    if constexpr (std::is_floating_point_v<P>) *p = static_cast<P>(std::uniform_real_distribution<double>(-1.0, 1.0)(g));
    else if constexpr (sizeof(P) == 2) *p = static_cast<P>(std::uniform_int_distribution<int>(-2000, 2000)(g));
    else *p = static_cast<P>(std::uniform_int_distribution<std::int32_t>(-(1 << 20), 1 << 20)(g));
  };
  for (T& x : v) {
    if constexpr (std::is_arithmetic_v<T>) part(&x);
    else { part(&x.re); part(&x.im); }
  }
  return v;
}

// Blocks of each length from samples at role `first` into role first + 1, each block also in place,
// then six single samples into an output at role first + 2: run(src, dst, len), run_i(sd, len), one(x, y).
template <class X, class Run, class RunI, class One>
void blocks_and_samples(Record& r, const Offsets& o, int first, std::initializer_list<int> lens, std::uint64_t seed,
                        Run run, RunI run_i, One one) {
  for (const int len : lens) {
    const auto L = static_cast<std::size_t>(len);
    At<X> src(L, o(first), values<X>(L, seed + L)), dst(L, o(first + 1));
    r.status("block", run(src.get(), dst.get(), len));
    r.bytes("block", dst);
    r.status("in place", run_i(src.get(), len));
    r.bytes("in place", src);
  }
  At<X> y(1, o(first + 2));
  for (const X& x : values<X>(6, seed)) {
    r.status("one", one(x, y.get()));
    r.bytes("one", y);
  }
}

}  // namespace olks::test::odd
