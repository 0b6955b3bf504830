// Scalar vs SIMD for every conversion kernel: all lengths and offsets, guard bytes, equal bits, under
// each rounding mode, a set of scale factors and several caller MXCSR words (FTZ/DAZ included).
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "core/convert_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using namespace olks::core;

// A run(Path, src, dst, n) for the harness from f(path constant, src, dst, n).
template <class F>
auto by_path(F f) {
  return [f](Path p, const auto* a, auto* d, std::ptrdiff_t n) {
    // on_path hands the path over as a constant object P, so that decltype(P)::value can be a
    // template argument of the kernel drivers.
    on_path(p, [&](auto P) { f(P, a, d, n); });
  };
}

const std::uint32_t kWords[] = {kMxcsrDefault, kMxcsrTowardZero, kMxcsrFtzDaz};

// The word is set around the whole check, so the paths being compared run under the same rounding
// mode and flush bits. That matters for 32-bit sources, whose conversion to single precision
// rounds by the MXCSR.
template <class S, class D>
void int_to_fp(D f) {
  for (std::uint32_t w : kWords)
    with_mxcsr(w, [&] {
      check_paths_unary<S, D>(by_path([&](auto P, const S* a, D* d, std::ptrdiff_t n) {
        drive<decltype(P)::value>(IntToFp<S, D>{f}, a, d, n);
      }));
    });
}

TEST(ConvertPaths, IntToSingle) {
  // The ends are the smallest normal factor and 2^96, with which -2^31 becomes -2^127 and is still
  // finite.
  for (float f : {1.0f, 0x1p-126f, 0x1p-7f, 0x1p96f}) {
    int_to_fp<Olk8s, Olk32f>(f);
    int_to_fp<Olk8u, Olk32f>(f);
    int_to_fp<Olk16s, Olk32f>(f);
    int_to_fp<Olk16u, Olk32f>(f);
    int_to_fp<Olk32s, Olk32f>(f);
  }
}

TEST(ConvertPaths, IntToDouble) {
  // 2^992 plays the same part in double precision: -2^31 times it is -2^1023.
  for (double f : {1.0, 0x1p-1022, 0x1p992, 0x1p-3}) {
    int_to_fp<Olk16s, Olk64f>(f);
    int_to_fp<Olk32s, Olk64f>(f);
  }
}

template <class D>
void f32_to_int() {
  // 1 asks for rounding to nearest, 0 for truncation. The factors include a subnormal one at 127,
  // zero at 150 and, at -128, one too large for a finite power of two.
  for (int rnd : {1, 0})
    for (int sf : {0, 1, 15, 24, -4, -31, 127, 150, -128})
      for (std::uint32_t w : kWords)
        with_mxcsr(w, [&] {
          check_paths_unary<Olk32f, D>(by_path([&](auto P, const Olk32f* a, D* d, std::ptrdiff_t n) {
            ownsConvert_32f_Sfs<D, decltype(P)::value>(a, d, n, rnd, sf);
          }));
        });
}

TEST(ConvertPaths, SingleTo8s) { f32_to_int<Olk8s>(); }
TEST(ConvertPaths, SingleTo8u) { f32_to_int<Olk8u>(); }
TEST(ConvertPaths, SingleTo16s) { f32_to_int<Olk16s>(); }
TEST(ConvertPaths, SingleTo16u) { f32_to_int<Olk16u>(); }
TEST(ConvertPaths, SingleTo32s) { f32_to_int<Olk32s>(); }

TEST(ConvertPaths, DoubleTo32s) {
  // 1023 and -1100 need scaling beyond what a single normal double factor can express, and the
  // factors of 20000 either way lie past the range in which scaling is exact.
  for (int rnd : {1, 0})
    for (int sf : {0, 1, 10, -12, 1023, -1100, 20000, -20000})
      for (std::uint32_t w : kWords)
        with_mxcsr(w, [&] {
          check_paths_unary<Olk64f, Olk32s>(by_path([&](auto P, const Olk64f* a, Olk32s* d, std::ptrdiff_t n) {
            ownsConvert_64f32s_Sfs<decltype(P)::value>(a, d, n, rnd, sf);
          }));
        });
}

TEST(ConvertPaths, Precision) {
  // Round-up and round-down are added here because narrowing a double rounds by the caller's mode.
  for (std::uint32_t w : {kMxcsrDefault, kMxcsrTowardZero, kMxcsrFtzDaz, kMxcsrUp, kMxcsrDown})
    with_mxcsr(w, [&] {
      check_paths_unary<Olk32f, Olk64f>(by_path([](auto P, const Olk32f* a, Olk64f* d, std::ptrdiff_t n) {
        drive<decltype(P)::value>(F32ToF64{}, a, d, n);
      }));
      check_paths_unary<Olk64f, Olk32f>(by_path([](auto P, const Olk64f* a, Olk32f* d, std::ptrdiff_t n) {
        drive<decltype(P)::value>(F64ToF32{}, a, d, n);
      }));
    });
}

// These kernels go through drive_ascending, the driver whose order of reads and writes also
// matters when buffers overlap.
TEST(ConvertPaths, Widths) {
  check_paths_unary<Olk8s, Olk16s>(by_path([](auto P, const Olk8s* a, Olk16s* d, std::ptrdiff_t n) {
    drive_ascending<decltype(P)::value>(Widen<Olk8s, Olk16s>{}, a, d, n);
  }));
  check_paths_unary<Olk16s, Olk32s>(by_path([](auto P, const Olk16s* a, Olk32s* d, std::ptrdiff_t n) {
    drive_ascending<decltype(P)::value>(Widen<Olk16s, Olk32s>{}, a, d, n);
  }));
  // The negative factors shift left and run into saturation; -40 and 31 probe the far ends.
  for (int s : {0, 1, 2, 7, 16, 20, 31, -1, -3, -15, -40}) {
    check_paths_unary<Olk32s, Olk16s>(by_path([s](auto P, const Olk32s* a, Olk16s* d, std::ptrdiff_t n) {
      drive_ascending<decltype(P)::value>(Narrow32s16s{s}, a, d, n);
    }));
  }
}

// In place and overlapping: the destination placed at byte shifts around the source inside one block.
TEST(ConvertPaths, NarrowingInPlaceAndOverlapping) {
  for (std::size_t n : standard_lengths()) {
    const auto src = random_vec<Olk32s>(n, 500 + n);
    for (int s : {0, 3, 17, -2}) {
      // Shifts are in bytes and even, so the 16-bit destination stays aligned. A negative shift
      // puts it ahead of the source; a positive one lets early results land on source elements not
      // yet read.
      for (std::ptrdiff_t shift : {-16, -6, -2, 0, 2, 6, 16}) {
        const std::size_t so = 32;
        // The 32 bytes in front and 64 behind leave room for a shift of 16 either way and for
        // stray writes to show up.
        const std::size_t bytes = so + 4 * n + 64;
        std::vector<unsigned char> ms(bytes, 0xA5), mv(bytes, 0xA5);
        // An empty vector may return a null data(), which memcpy must not be given even for zero
        // bytes.
        if (n != 0) {
          std::memcpy(ms.data() + so, src.data(), 4 * n);
          std::memcpy(mv.data() + so, src.data(), 4 * n);
        }
        auto run = [&](auto P, std::vector<unsigned char>& m) {
          drive_ascending<decltype(P)::value>(Narrow32s16s{s}, reinterpret_cast<const Olk32s*>(m.data() + so),
                                              reinterpret_cast<Olk16s*>(m.data() + so + shift),
                                              static_cast<std::ptrdiff_t>(n));
        };
        run(std::integral_constant<Path, Path::Scalar>{}, ms);
        run(std::integral_constant<Path, Path::Simd>{}, mv);
        // Whole blocks are compared, so the leftover source bytes and the 0xA5 margins have to
        // agree as well as the results.
        ASSERT_TRUE(vectors_match(ms, mv)) << "n=" << n << " s=" << s << " shift=" << shift;
      }
    }
  }
}

}  // namespace
}  // namespace olks::test
