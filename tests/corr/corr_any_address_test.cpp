// The convolution, correlation, median, pre-emphasis, sampling and update exports with every pointer 1
// and 3 bytes off its alignment: the status and bits of the aligned call, nothing written outside the
// vectors. Direct and transform paths of each family. The direct cross-correlation sums of 32f take an
// alignment step that depends on the destination address (documented), so the sources are small
// integers, whose sums every order forms exactly.
#include <gtest/gtest.h>

#include <string>

#include <olks.h>

#include "fft/any_address.hpp"

namespace {

using namespace olks::test::any_address;

// T is named at each call because it can't be deduced through std::function from a plain function
// or a lambda. The std::function parameter lets the 16-bit export, which takes one argument more,
// share these cases. The length pairs put the longer source first in some rows and second in
// others, so both roles of the two sources are covered.
template <class T>
void conv_cases(const char* form, const std::function<OlkStatus(const T*, int, const T*, int, T*)>& f) {
  // direct (short), one transform (similar lengths), overlap-save (long against short)
  for (const auto& lens : {std::pair{5, 3}, std::pair{40, 300}, std::pair{600, 500}, std::pair{5000, 40}}) {
    const int l1 = lens.first, l2 = lens.second;  // plain names: lambdas capture them
    const auto n1 = static_cast<std::size_t>(l1), n2 = static_cast<std::size_t>(l2);
    // The order in this list fixes the indices in the lambda: p[0] and p[1] are the sources, p[2]
    // the destination. The sources use seeds 1 and 2 so that they differ. A full linear
    // convolution has l1 + l2 - 1 outputs, so 5x3 needs an area of 7.
    expect_any_address(std::string(form) + " " + std::to_string(l1) + "x" + std::to_string(l2),
                       {bytes_of(values<T>(n1, 1, 8)), bytes_of(values<T>(n2, 2, 8)), area<T>(n1 + n2 - 1)},
                       [&](const Ptrs& p) { return f(as<T>(p[0]), l1, as<T>(p[1]), l2, as<T>(p[2])); });
  }
}

TEST(CorrAnyAddress, Convolution) {
  conv_cases<Olk32f>("Conv_32f", olksConv_32f);
  conv_cases<Olk64f>("Conv_64f", olksConv_64f);
  // The lambda binds the scale factor to 2, since conv_cases passes only sources, lengths and
  // destination.
  conv_cases<Olk16s>("Conv_16s", [](const Olk16s* a, int la, const Olk16s* b, int lb, Olk16s* d) { return olksConv_16s_Sfs(a, la, b, lb, d, 2); });
}

TEST(CorrAnyAddress, CyclicConvolution) {
  // Cyclic results wrap around, so the destination holds as many samples as each source: 8 here,
  // not the 15 of a linear convolution.
  expect_any_address("ConvCyclic8x8_32f", {bytes_of(values<Olk32f>(8, 3)), bytes_of(values<Olk32f>(8, 4)), area<Olk32f>(8)},
                     [](const Ptrs& p) { return olksConvCyclic8x8_32f(as<Olk32f>(p[0]), as<Olk32f>(p[1]), as<Olk32f>(p[2])); });
  // The element types differ between the pointers: 4 real floats take 16 bytes, while the complex
  // source and the destination take 32 bytes each.
  expect_any_address("ConvCyclic4x4_32f32fc", {bytes_of(values<Olk32f>(4, 5)), bytes_of(values<Olk32fc>(4, 6)), area<Olk32fc>(4)},
                     [](const Ptrs& p) { return olksConvCyclic4x4_32f32fc(as<Olk32f>(p[0]), as<Olk32fc>(p[1]), as<Olk32fc>(p[2])); });
  expect_any_address("ConvCyclic8x8_16s", {bytes_of(values<Olk16s>(8, 7)), bytes_of(values<Olk16s>(8, 8)), area<Olk16s>(8)},
                     [](const Ptrs& p) { return olksConvCyclic8x8_16s_Sfs(as<Olk16s>(p[0]), as<Olk16s>(p[1]), as<Olk16s>(p[2]), 5); });
}

using AutoFn = std::function<OlkStatus(const Ptrs&, int, int)>;

// Which rows reach the transform depends on T. 750 lags pass the limit of every type, 190 are
// enough for 32fc and 64fc, and 97 only for 64fc. In the 7/12 row, lags 7 to 11 lie past the
// source and come out as zeros.
template <class T>
void auto_cases(const char* form, const AutoFn& f) {
  // direct lags, the transform path (from 700 lags; 176 for 32fc, 96 for 64fc), zero lags past srcLen
  for (const auto& lens : {std::pair{9, 5}, std::pair{7, 12}, std::pair{800, 750}, std::pair{200, 190}, std::pair{100, 97}}) {
    const int ls = lens.first, ld = lens.second;  // plain names: lambdas capture them
    expect_any_address(std::string(form) + " " + std::to_string(ls) + "/" + std::to_string(ld),
                       {bytes_of(values<T>(static_cast<std::size_t>(ls), 9, 8)), area<T>(static_cast<std::size_t>(ld))},
                       [&](const Ptrs& p) { return f(p, ls, ld); });
  }
}

// Adapts an export to AutoFn, deducing T from its signature. The indices must match the vector
// order in auto_cases: source first, destination second. The function pointer is captured by value
// because the returned object outlives the parameter g.
template <class T>
AutoFn autofn(OlkStatus (*g)(const T*, int, T*, int)) {
  return [g](const Ptrs& p, int ls, int ld) { return g(as<T>(p[0]), ls, as<T>(p[1]), ld); };
}
// The 16-bit exports take a scale factor as a fifth argument, so they don't fit the template
// above; it is fixed at 3 here.
AutoFn autofn16(OlkStatus (*g)(const Olk16s*, int, Olk16s*, int, int)) {
  return [g](const Ptrs& p, int ls, int ld) { return g(as<Olk16s>(p[0]), ls, as<Olk16s>(p[1]), ld, 3); };
}

// AutoFn carries no element type, so the compiler can't check that the T given to auto_cases
// agrees with the export. Keep them equal: Olk32f beside a 64f function would build vectors of
// half the bytes it uses.
TEST(CorrAnyAddress, AutoCorrelation) {
  auto_cases<Olk32f>("AutoCorr_32f", autofn(olksAutoCorr_32f));
  auto_cases<Olk32f>("AutoCorr_NormA_32f", autofn(olksAutoCorr_NormA_32f));
  auto_cases<Olk32f>("AutoCorr_NormB_32f", autofn(olksAutoCorr_NormB_32f));
  auto_cases<Olk64f>("AutoCorr_64f", autofn(olksAutoCorr_64f));
  auto_cases<Olk64f>("AutoCorr_NormA_64f", autofn(olksAutoCorr_NormA_64f));
  auto_cases<Olk64f>("AutoCorr_NormB_64f", autofn(olksAutoCorr_NormB_64f));
  auto_cases<Olk32fc>("AutoCorr_32fc", autofn(olksAutoCorr_32fc));
  auto_cases<Olk32fc>("AutoCorr_NormA_32fc", autofn(olksAutoCorr_NormA_32fc));
  auto_cases<Olk32fc>("AutoCorr_NormB_32fc", autofn(olksAutoCorr_NormB_32fc));
  auto_cases<Olk64fc>("AutoCorr_64fc", autofn(olksAutoCorr_64fc));
  auto_cases<Olk64fc>("AutoCorr_NormA_64fc", autofn(olksAutoCorr_NormA_64fc));
  auto_cases<Olk64fc>("AutoCorr_NormB_64fc", autofn(olksAutoCorr_NormB_64fc));
  auto_cases<Olk16s>("AutoCorr_16s", autofn16(olksAutoCorr_16s_Sfs));
  auto_cases<Olk16s>("AutoCorr_NormA_16s", autofn16(olksAutoCorr_NormA_16s_Sfs));
  auto_cases<Olk16s>("AutoCorr_NormB_16s", autofn16(olksAutoCorr_NormB_16s_Sfs));
}

template <class T>
void cross_cases(const char* form, const std::function<OlkStatus(const Ptrs&, int, int, int, int)>& f) {
  // The outputs are lags lowLag to lowLag + dstLen - 1, and the sources overlap only for lags -(l1
  // - 1) to l2 - 1. For {20, 9, 40, -25} the lags run from -25 to 14 and overlap from -19 to 8,
  // leaving 6 zeros at each end. {7, 7, 3, 10} asks for lags 10 to 12, all past the overlap.
  struct Case { int l1, l2, dstLen, lowLag; };
  // every kind of overlap (rising, full, reversed full, falling), zero-filled lags, the transform path
  for (const Case& c : {Case{20, 9, 40, -25}, Case{9, 20, 30, -3}, Case{30, 12, 25, -20}, Case{12, 30, 12, 3},
                        Case{7, 7, 3, 10}, Case{2000, 1500, 900, -400}}) {
    // The case name gives the first lag and then the count, so "lags -25+40" means 40 lags
    // starting at -25.
    expect_any_address(std::string(form) + " " + std::to_string(c.l1) + "/" + std::to_string(c.l2) + " lags " +
                           std::to_string(c.lowLag) + "+" + std::to_string(c.dstLen),
                       {bytes_of(values<T>(static_cast<std::size_t>(c.l1), 10, 8)),
                        bytes_of(values<T>(static_cast<std::size_t>(c.l2), 11, 8)), area<T>(static_cast<std::size_t>(c.dstLen))},
                       [&](const Ptrs& p) { return f(p, c.l1, c.l2, c.dstLen, c.lowLag); });
  }
}

// Both source lengths, the output count and the lowest lag are plain ints, so a swapped pair would
// still compile. The order here must follow both the export and the call in cross_cases.
template <class T>
std::function<OlkStatus(const Ptrs&, int, int, int, int)> crossfn(OlkStatus (*g)(const T*, int, const T*, int, T*, int, int)) {
  return [g](const Ptrs& p, int l1, int l2, int n, int lag) { return g(as<T>(p[0]), l1, as<T>(p[1]), l2, as<T>(p[2]), n, lag); };
}

TEST(CorrAnyAddress, CrossCorrelation) {
  cross_cases<Olk32f>("CrossCorr_32f", crossfn(olksCrossCorr_32f));
  cross_cases<Olk64f>("CrossCorr_64f", crossfn(olksCrossCorr_64f));
  cross_cases<Olk32fc>("CrossCorr_32fc", crossfn(olksCrossCorr_32fc));
  cross_cases<Olk64fc>("CrossCorr_64fc", crossfn(olksCrossCorr_64fc));
  cross_cases<Olk16s>("CrossCorr_16s", [](const Ptrs& p, int l1, int l2, int n, int lag) {
    return olksCrossCorr_16s_Sfs(as<Olk16s>(p[0]), l1, as<Olk16s>(p[1]), l2, as<Olk16s>(p[2]), n, lag, 1);
  });
}

// Each mask and length runs twice, through the two-vector export f and the in-place export fi.
// With mask 31, only length 70 is longer than the mask. For mask 4 the comparison covers the error
// status as well.
template <class T>
void median_cases(const char* form, OlkStatus (*f)(const T*, T*, int, int), OlkStatus (*fi)(T*, int, int)) {
  // networks (3..9), the sorted window (wider, and 32s from 7), an even mask (status 5), short vectors
  for (int mask : {1, 3, 4, 5, 7, 9, 11, 31}) {
    for (int len : {1, 2, 3, 17, 70}) {
      const std::string w = std::string(form) + " mask " + std::to_string(mask) + " len " + std::to_string(len);
      // The seed depends on the length but not on the mask, so all masks filter the same data at a
      // given length.
      const Bytes src = bytes_of(values<T>(static_cast<std::size_t>(len), 12 + len, 100));
      expect_any_address(w, {src, area<T>(static_cast<std::size_t>(len))},
                         [&](const Ptrs& p) { return f(as<T>(p[0]), as<T>(p[1]), len, mask); });
      // A single vector is both source and result here, so there is no separate destination area.
      expect_any_address(w + " in place", {src}, [&](const Ptrs& p) { return fi(as<T>(p[0]), len, mask); });
    }
  }
}

TEST(CorrAnyAddress, Median) {
  median_cases<Olk8u>("FilterMedian_8u", olksFilterMedian_8u, olksFilterMedian_8u_I);
  median_cases<Olk16s>("FilterMedian_16s", olksFilterMedian_16s, olksFilterMedian_16s_I);
  median_cases<Olk32s>("FilterMedian_32s", olksFilterMedian_32s, olksFilterMedian_32s_I);
  median_cases<Olk32f>("FilterMedian_32f", olksFilterMedian_32f, olksFilterMedian_32f_I);
  median_cases<Olk64f>("FilterMedian_64f", olksFilterMedian_64f, olksFilterMedian_64f_I);
}

// Both exports work in place, so the one vector passed in also holds the result.
TEST(CorrAnyAddress, Preemphasis) {
  for (int len : {1, 2, 8, 9, 33}) {
    const auto n = static_cast<std::size_t>(len);
    expect_any_address("Preemphasize_32f len " + std::to_string(len), {bytes_of(values<Olk32f>(n, 13))},
                       [&](const Ptrs& p) { return olksPreemphasize_32f(as<Olk32f>(p[0]), len, 0.95f); });
    expect_any_address("Preemphasize_16s len " + std::to_string(len), {bytes_of(values<Olk16s>(n, 14))},
                       [&](const Ptrs& p) { return olksPreemphasize_16s(as<Olk16s>(p[0]), len, 0.95f); });
  }
}

template <class T>
void sample_cases(const char* form, OlkStatus (*down)(const T*, int, T*, int*, int, int*),
                  OlkStatus (*up)(const T*, int, T*, int*, int, int*)) {
  for (int factor : {1, 3}) {
    for (int phase : {0, 2, 5}) {  // 5: out of range for both factors
      const int len = 10;
      const std::string w = std::string(form) + " factor " + std::to_string(factor) + " phase " + std::to_string(phase);
      // The phase is passed by pointer, so it gets a vector of its own and is moved off its
      // alignment like the samples.
      const Bytes src = bytes_of(values<T>(len, 15)), ph = bytes_of(std::vector<int>{phase});
      // Ten samples are ample for the output: factor 3 from phase 0 keeps only samples 0, 3, 6 and
      // 9. The third vector receives the output length.
      expect_any_address("SampleDown" + w, {src, area<T>(len), area<int>(1), ph}, [&](const Ptrs& p) {
        return down(as<T>(p[0]), len, as<T>(p[1]), as<int>(p[2]), factor, as<int>(p[3]));
      });
      // Upsampling writes factor outputs for each input, so factor 3 needs room for 30 samples.
      expect_any_address("SampleUp" + w, {src, area<T>(len * factor), area<int>(1), ph}, [&](const Ptrs& p) {
        return up(as<T>(p[0]), len, as<T>(p[1]), as<int>(p[2]), factor, as<int>(p[3]));
      });
    }
  }
}

TEST(CorrAnyAddress, Sampling) {
  sample_cases<Olk16s>("_16s", olksSampleDown_16s, olksSampleUp_16s);
  sample_cases<Olk16sc>("_16sc", olksSampleDown_16sc, olksSampleUp_16sc);
  sample_cases<Olk32f>("_32f", olksSampleDown_32f, olksSampleUp_32f);
  sample_cases<Olk32fc>("_32fc", olksSampleDown_32fc, olksSampleUp_32fc);
  sample_cases<Olk64f>("_64f", olksSampleDown_64f, olksSampleUp_64f);
  sample_cases<Olk64fc>("_64fc", olksSampleDown_64fc, olksSampleUp_64fc);
}

// The fast path groups the samples from the source's next 8-byte boundary (8k + 1 for an odd address):
// an odd address runs as the even one below it.
std::size_t even_below(std::size_t o) { return o & ~std::size_t{1}; }

// Four 16-bit samples fill 8 bytes, so lengths 1 and 3 can't fill a group, 4 fills one only from a
// boundary, and 21 spans several with samples left over. even_below maps offset 1 to 0 and 3 to 2,
// because the grouping depends on the source address.
TEST(CorrAnyAddress, Update) {
  for (int hint : {olkHintDefault, olkHintFast}) {
    for (int len : {1, 3, 4, 21}) {
      const std::string w = " len " + std::to_string(len) + " hint " + std::to_string(hint);
      // y is both input and output, so it starts from a set value rather than as an output area.
      const Bytes src = bytes_of(values<Olk16s>(static_cast<std::size_t>(len), 16)), y = bytes_of(std::vector<Olk32s>{123456});
      expect_any_address("UpdateLinear" + w, {src, y}, [&](const Ptrs& p) {
        return olksUpdateLinear_16s32s_I(as<Olk16s>(p[0]), len, as<Olk32s>(p[1]), 2, 100, hint);
      }, even_below);
      expect_any_address("UpdatePower" + w, {src, y}, [&](const Ptrs& p) {
        return olksUpdatePower_16s32s_I(as<Olk16s>(p[0]), len, as<Olk32s>(p[1]), 9, 3, hint);
      }, even_below);
    }
  }
}

}  // namespace
