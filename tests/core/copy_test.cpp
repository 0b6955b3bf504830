// Copy, move, set and zero through the public header and the shared library: one table row per exported
// name, run at short lengths and at every offset; sizes on both sides of every byte threshold; overlap;
// exact bits of the set values; argument checks.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

enum class Kind { Copy, Move, Zero, Set };

// One exported name: call(src, dst, len) runs it (src unused by zero and set); want(src, n) gives the
// bytes that n elements of the destination must hold afterwards.
struct Row {
  std::string name;
  Kind kind;
  std::size_t size;
  std::function<OlkStatus(const void*, void*, int)> call;
  std::vector<Olk8u> value;  // set: the bytes of one stored element
};

template <class T>
Row copy_row(const char* name, OlkStatus (*f)(const T*, T*, int), Kind kind = Kind::Copy) {
  return {name, kind, sizeof(T),
          [f](const void* s, void* d, int n) { return f(static_cast<const T*>(s), static_cast<T*>(d), n); }, {}};
}
template <class T>
Row move_row(const char* name, OlkStatus (*f)(const T*, T*, int)) { return copy_row(name, f, Kind::Move); }
template <class T>
Row zero_row(const char* name, OlkStatus (*f)(T*, int)) {
  return {name, Kind::Zero, sizeof(T), [f](const void*, void* d, int n) { return f(static_cast<T*>(d), n); },
          std::vector<Olk8u>(sizeof(T), 0)};
}
template <class T>
Row set_row(const char* name, OlkStatus (*f)(T, T*, int), T v) {
  std::vector<Olk8u> bytes(sizeof(T));
  std::memcpy(bytes.data(), &v, sizeof(T));
  return {name, Kind::Set, sizeof(T), [f, v](const void*, void* d, int n) { return f(v, static_cast<T*>(d), n); },
          bytes};
}

// Values with distinct bytes in every position, so a pattern stored out of phase shows.
const std::vector<Row>& rows() {
  static const std::vector<Row> r = {
      copy_row("olksCopy_8u", olksCopy_8u),
      copy_row("olksCopy_16s", olksCopy_16s),
      copy_row("olksCopy_32f", olksCopy_32f),
      copy_row("olksCopy_16sc", olksCopy_16sc),
      copy_row("olksCopy_64f", olksCopy_64f),
      copy_row("olksCopy_32fc", olksCopy_32fc),
      copy_row("olksCopy_64fc", olksCopy_64fc),
      move_row("olksMove_8u", olksMove_8u),
      move_row("olksMove_16s", olksMove_16s),
      move_row("olksMove_32f", olksMove_32f),
      move_row("olksMove_16sc", olksMove_16sc),
      move_row("olksMove_64f", olksMove_64f),
      move_row("olksMove_32fc", olksMove_32fc),
      move_row("olksMove_64fc", olksMove_64fc),
      zero_row("olksZero_8u", olksZero_8u),
      zero_row("olksZero_16s", olksZero_16s),
      zero_row("olksZero_32f", olksZero_32f),
      zero_row("olksZero_16sc", olksZero_16sc),
      zero_row("olksZero_64f", olksZero_64f),
      zero_row("olksZero_32fc", olksZero_32fc),
      zero_row("olksZero_64fc", olksZero_64fc),
      set_row("olksSet_8u", olksSet_8u, Olk8u{0xC3}),
      set_row("olksSet_16s", olksSet_16s, Olk16s{-0x3EFE}),
      set_row("olksSet_16sc", olksSet_16sc, Olk16sc{0x0201, -0x7CFD}),
      set_row("olksSet_32s", olksSet_32s, Olk32s{0x04030201}),
      set_row("olksSet_32f", olksSet_32f, Olk32f{-1.2345678e-7f}),
      set_row("olksSet_32fc", olksSet_32fc, Olk32fc{3.25f, -1.0e30f}),
      set_row("olksSet_32sc", olksSet_32sc, Olk32sc{0x04030201, -0x08070605}),
      set_row("olksSet_64s", olksSet_64s, Olk64s{0x0807060504030201}),
      set_row("olksSet_64f", olksSet_64f, Olk64f{-3.0e-300}),
      set_row("olksSet_64sc", olksSet_64sc, Olk64sc{0x0807060504030201, -0x100F0E0D0C0B0A09}),
      set_row("olksSet_64fc", olksSet_64fc, Olk64fc{1.0 / 3.0, -2.5e200}),
  };
  return r;
}

// By C string: a std::string built at each call would look to GCC 14 like the referent.
const Row& row(const char* name) {
  for (const Row& r : rows())
    if (r.name == name) return r;
  throw std::runtime_error(std::string("no row ") + name);
}

std::vector<Olk8u> want_bytes(const Row& r, const std::vector<Olk8u>& src, std::size_t bytes) {
  if (r.kind == Kind::Copy || r.kind == Kind::Move) return src;
  std::vector<Olk8u> w;
  w.reserve(bytes);
  while (w.size() < bytes) w.insert(w.end(), r.value.begin(), r.value.end());
  return w;
}

// Seeded bytes; long ones from a cheap hash of the position so that the large cases stay quick.
std::vector<Olk8u> source_bytes(std::size_t n, std::uint64_t seed) {
  if (n <= 65536) return random_vec<Olk8u>(n, seed);
  std::vector<Olk8u> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<Olk8u>(((i + seed) * 0x9E3779B97F4A7C15ull) >> 56);
  return v;
}

// Runs r on len elements with the destination od bytes and the source os bytes past a 32-byte boundary;
// checks the status, the destination, the guard bytes and the source.
::testing::AssertionResult run_row(const Row& r, int len, std::size_t od, std::size_t os) {
  const std::size_t bytes = static_cast<std::size_t>(len) * r.size;
  const auto src = source_bytes(bytes, bytes + od);
  Guarded<Olk8u> s(src, os), d(bytes, od);
  const OlkStatus st = r.call(s.data(), d.data(), len);
  if (st != olkStatusNoError) return ::testing::AssertionFailure() << r.name << " returned " << st;
  const auto want = want_bytes(r, src, bytes), got = d.vec();
  if (want != got)  // compared whole first; the element-wise match only names the first difference
    return vectors_match(want, got) << " (" << r.name << " len=" << len << " dst+" << od << " src+" << os << ")";
  if (!d.intact()) return ::testing::AssertionFailure() << r.name << " wrote outside, len=" << len << " +" << od;
  if (src != s.vec()) return ::testing::AssertionFailure() << r.name << " changed its source";
  return ::testing::AssertionSuccess();
}

TEST(CopyFamily, EveryNameAtShortLengthsAndEveryOffset) {
  for (const Row& r : rows())
    for (int len : {1, 2, 3, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 257})
      for (std::size_t od = 0; od < 16; ++od)
        ASSERT_TRUE(run_row(r, len, od, (od * 5 + 3) % 16));
}

// Byte sizes on both sides of the sizes where older kernels changed their way of storing, at every
// destination offset mod 16 and every source offset mod 8.
TEST(CopyFamily, ExactAroundByteThresholds) {
  const char* names[] = {"olksCopy_8u", "olksCopy_64fc", "olksZero_8u", "olksZero_32f", "olksSet_8u",
                         "olksSet_16s", "olksSet_32f", "olksSet_64s", "olksSet_64fc"};
  for (const char* name : names) {
    const Row& r = row(name);
    const bool has_src = r.kind == Kind::Copy;
    for (std::size_t bytes : {8191u, 8192u, 16383u, 16384u, 20479u, 20480u}) {
      const int len = static_cast<int>(bytes / r.size);
      for (std::size_t od = 0; od < 16; ++od)
        for (std::size_t os = 0; os < (has_src ? 8u : 1u); ++os) ASSERT_TRUE(run_row(r, len, od, os));
    }
  }
}

// Sizes past the thresholds where this library changes its way of storing (string instructions from
// tens of KiB, streaming from several MiB).
TEST(CopyFamily, ExactAtLargeSizes) {
  for (const char* name : {"olksCopy_8u", "olksZero_16s", "olksSet_32f", "olksSet_64sc", "olksSet_16sc"}) {
    const Row& r = row(name);
    for (std::size_t bytes : {std::size_t{40000}, (std::size_t{1} << 20) + 48})
      for (std::size_t od : {0u, 3u, 8u}) ASSERT_TRUE(run_row(r, static_cast<int>(bytes / r.size), od, 13 - od));
    ASSERT_TRUE(run_row(r, static_cast<int>(((std::size_t{17} << 20) + 16) / r.size), 5, 2));
  }
}

TEST(CopyFamily, CopyOntoItselfLeavesTheVector) {
  for (int len : {1, 1000, 6000, 600000}) {
    const auto v = random_vec<Olk32f>(static_cast<std::size_t>(len), 7);
    auto w = v;
    ASSERT_EQ(olksCopy_32f(w.data(), w.data(), len), olkStatusNoError);
    ASSERT_TRUE(vectors_match(v, w)) << len;
  }
}

// Other families copy delay lines down their own buffers with copy, so overlap must act like move; move
// itself with the destination two elements above and below the source.
TEST(CopyFamily, OverlapGivesTheSourceValues) {
  for (const char* name : {"olksCopy_32f", "olksCopy_8u", "olksMove_16s", "olksMove_64fc"}) {
    const Row& r = row(name);
    for (int len : {3, 98, 5000, 300000})
      for (int shift : {-2, 2, -len / 2, len / 2}) {
        const std::size_t bytes = static_cast<std::size_t>(len) * r.size;
        const std::size_t margin = 2 * r.size * static_cast<std::size_t>(std::abs(shift)) + 16;
        const auto init = source_bytes(bytes + 2 * margin, bytes + margin);
        Guarded<Olk8u> g(init, 4);
        Olk8u* const src = g.data() + margin;
        Olk8u* const dst = src + shift * static_cast<std::ptrdiff_t>(r.size);
        std::vector<Olk8u> want = init;
        const std::vector<Olk8u> tmp(src, src + bytes);
        std::memcpy(want.data() + margin + shift * static_cast<std::ptrdiff_t>(r.size), tmp.data(), bytes);
        ASSERT_EQ(r.call(src, dst, len), olkStatusNoError);
        ASSERT_TRUE(vectors_match(want, g.vec())) << name << " len=" << len << " shift=" << shift;
        ASSERT_TRUE(g.intact());
      }
  }
}

TEST(CopyFamily, Set16sAtAnOddAddress) {
  for (int len : {1, 2, 3, 40, 4097}) {
    Guarded<Olk8u> d(static_cast<std::size_t>(len) * 2, 1);
    ASSERT_EQ(olksSet_16s(Olk16s{-0x1234}, reinterpret_cast<Olk16s*>(d.data()), len), olkStatusNoError);
    for (int i = 0; i < len; ++i) {
      Olk16s x;
      std::memcpy(&x, d.data() + 2 * i, 2);
      ASSERT_EQ(x, -0x1234) << "len=" << len << " element " << i;
    }
    ASSERT_TRUE(d.intact()) << len;
  }
}

template <class F>
F from_bits(std::uint64_t b) {
  F f;
  if constexpr (sizeof(F) == 4) {
    const auto u = static_cast<std::uint32_t>(b);
    std::memcpy(&f, &u, 4);
  } else {
    std::memcpy(&f, &b, 8);
  }
  return f;
}

// The single-precision and integer sets store the value's bits untouched: NaN payloads (signalling or
// quiet), negative zero. The double-precision sets quiet a signalling NaN and keep its payload.
TEST(CopyFamily, SetKeepsBitsAndQuietsDoubleSignallingNaN) {
  for (std::uint32_t bits : {0x7FA00001u, 0xFF800123u, 0x7FC12345u, 0x80000000u, 0x00000001u}) {
    const float v = from_bits<float>(bits);
    for (int len : {1, 37, 5000}) {
      std::vector<Olk32f> d(static_cast<std::size_t>(len));
      ASSERT_EQ(olksSet_32f(v, d.data(), len), olkStatusNoError);
      for (float x : d) ASSERT_TRUE(same_bits(x, v)) << std::hex << bits;
      std::vector<Olk32fc> c(static_cast<std::size_t>(len));
      ASSERT_EQ(olksSet_32fc(Olk32fc{v, -v}, c.data(), len), olkStatusNoError);
      for (auto x : c) ASSERT_TRUE(same_bits(x.re, v) && same_bits(x.im, -v)) << std::hex << bits;
    }
  }
  struct Case { std::uint64_t in, out; };
  for (const Case c : {Case{0x7FF0000000000123ull, 0x7FF8000000000123ull},    // signalling: quieted
                       Case{0xFFF4000000000001ull, 0xFFFC000000000001ull},
                       Case{0x7FF8000000000456ull, 0x7FF8000000000456ull},    // quiet: as given
                       Case{0x7FF0000000000000ull, 0x7FF0000000000000ull},    // infinity
                       Case{0x8000000000000000ull, 0x8000000000000000ull},    // -0
                       Case{0x0000000000000001ull, 0x0000000000000001ull}}) { // denormal
    const double v = from_bits<double>(c.in), want = from_bits<double>(c.out);
    std::vector<Olk64f> d(9);
    ASSERT_EQ(olksSet_64f(v, d.data(), 9), olkStatusNoError);
    for (double x : d) ASSERT_TRUE(same_bits(x, want)) << std::hex << c.in;
    std::vector<Olk64fc> z(9);
    ASSERT_EQ(olksSet_64fc(Olk64fc{v, 2.0}, z.data(), 9), olkStatusNoError);
    for (auto x : z) ASSERT_TRUE(same_bits(x.re, want) && x.im == 2.0) << std::hex << c.in;
    ASSERT_EQ(olksSet_64fc(Olk64fc{-1.0, v}, z.data(), 9), olkStatusNoError);
    for (auto x : z) ASSERT_TRUE(x.re == -1.0 && same_bits(x.im, want)) << std::hex << c.in;
  }
  // The 64-bit integer forms carry any bit pattern, including one that reads as a signalling NaN.
  std::vector<Olk64s> i(5);
  ASSERT_EQ(olksSet_64s(static_cast<Olk64s>(0x7FF0000000000123ll), i.data(), 5), olkStatusNoError);
  for (auto x : i) ASSERT_EQ(x, static_cast<Olk64s>(0x7FF0000000000123ll));
  std::vector<Olk16sc> c(5);
  ASSERT_EQ(olksSet_16sc(Olk16sc{1, -2}, c.data(), 5), olkStatusNoError);
  Olk16s parts[10];
  std::memcpy(parts, c.data(), sizeof parts);
  for (int k = 0; k < 5; ++k) ASSERT_TRUE(parts[2 * k] == 1 && parts[2 * k + 1] == -2);
}

// A null pointer gives -8 whatever the length; then a length below 1 gives -6; neither writes anything.
TEST(CopyFamily, NullBeforeLengthAndNothingWritten) {
  for (const Row& r : rows()) {
    const bool has_src = r.kind == Kind::Copy || r.kind == Kind::Move;
    Guarded<Olk8u> s(random_vec<Olk8u>(64, 1), 0), d(64, 0);
    const auto before = d.vec();
    for (int len : {0, -1, 4, INT32_MIN}) {
      EXPECT_EQ(r.call(s.data(), nullptr, len), olkStatusNullPointer) << r.name << " len=" << len;
      if (has_src) {
        EXPECT_EQ(r.call(nullptr, d.data(), len), olkStatusNullPointer) << r.name << " len=" << len;
        EXPECT_EQ(r.call(nullptr, nullptr, len), olkStatusNullPointer) << r.name << " len=" << len;
      }
    }
    for (int len : {0, -1, INT32_MIN}) EXPECT_EQ(r.call(s.data(), d.data(), len), olkStatusBadDataSize) << r.name;
    EXPECT_TRUE(vectors_match(before, d.vec())) << r.name;
    EXPECT_TRUE(d.intact()) << r.name;
  }
}

}  // namespace
}  // namespace olks::test
