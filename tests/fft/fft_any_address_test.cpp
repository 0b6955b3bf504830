// The FFT exports with vectors, work buffers and size pointers 1 and 3 bytes off their alignment: the
// status and bits of the aligned call, nothing written outside the vectors. Every order range of each
// form (straight-line kernels, the gathering kernels, the large-order path), in place and out of place,
// with the call's own buffer and the caller's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include <olks.h>

#include "fft/any_address.hpp"

namespace {

using namespace olks::test::any_address;

// Passes the exports as function pointers or lambdas to shared helpers, which repeat each call at
// shifted addresses. The transform tests give run_complex, run_split, run_real and run_narrow the
// init, free and buffer-size calls along with the transforms, so a helper can manage the
// specification itself. The packed-spectrum tests give expect_any_address a list of byte vectors
// and a lambda that turns the pointers it receives back into typed arguments. The floating-point
// transforms share this list of orders, while the 16-bit forms use a shorter one.
const Sizes kOrders{{0, 1, 2, 3, 4, 5, 9, 10, 11, 12}, true};

TEST(FftAnyAddress, ComplexInterleaved) {
  // Each form runs with two of the flags; all four are covered only by the three floating-point
  // tests taken together.
  for (int flag : {olkFFTNormInverse, olkFFTNormNone}) {
    // The fields are positional: name, init, free, buffer size, forward calls, inverse calls. The
    // braces around a single transform make it a list of one, as the real forms below supply
    // three.
    run_complex<OlksFFTSpec_C_32fc, Olk32fc>({"C_32fc", olksFFTInitAlloc_C_32fc, olksFFTFree_C_32fc, olksFFTGetBufSize_C_32fc,
                                              {olksFFTFwd_CToC_32fc}, {olksFFTInv_CToC_32fc}}, flag, kOrders);
    run_complex<OlksFFTSpec_C_64fc, Olk64fc>({"C_64fc", olksFFTInitAlloc_C_64fc, olksFFTFree_C_64fc, olksFFTGetBufSize_C_64fc,
                                              {olksFFTFwd_CToC_64fc}, {olksFFTInv_CToC_64fc}}, flag, kOrders);
  }
}

TEST(FftAnyAddress, ComplexSeparate) {
  for (int flag : {olkFFTNormForward, olkFFTNormNone}) {
    run_split<OlksFFTSpec_C_32f, Olk32f>({"C_32f", olksFFTInitAlloc_C_32f, olksFFTFree_C_32f, olksFFTGetBufSize_C_32f,
                                          {olksFFTFwd_CToC_32f}, {olksFFTInv_CToC_32f}}, flag, kOrders);
    run_split<OlksFFTSpec_C_64f, Olk64f>({"C_64f", olksFFTInitAlloc_C_64f, olksFFTFree_C_64f, olksFFTGetBufSize_C_64f,
                                          {olksFFTFwd_CToC_64f}, {olksFFTInv_CToC_64f}}, flag, kOrders);
  }
}

TEST(FftAnyAddress, Real) {
  for (int flag : {olkFFTNormInverse, olkFFTNormSqrt}) {
    // The forward and inverse lists name the layouts in the same order, Perm, Pack, CCS; keep them
    // in step when adding one.
    run_real<OlksFFTSpec_R_32f, Olk32f>({"R_32f", olksFFTInitAlloc_R_32f, olksFFTFree_R_32f, olksFFTGetBufSize_R_32f,
                                         {olksFFTFwd_RToPerm_32f, olksFFTFwd_RToPack_32f, olksFFTFwd_RToCCS_32f},
                                         {olksFFTInv_PermToR_32f, olksFFTInv_PackToR_32f, olksFFTInv_CCSToR_32f}}, flag, kOrders);
    run_real<OlksFFTSpec_R_64f, Olk64f>({"R_64f", olksFFTInitAlloc_R_64f, olksFFTFree_R_64f, olksFFTGetBufSize_R_64f,
                                         {olksFFTFwd_RToPerm_64f, olksFFTFwd_RToPack_64f, olksFFTFwd_RToCCS_64f},
                                         {olksFFTInv_PermToR_64f, olksFFTInv_PackToR_64f, olksFFTInv_CCSToR_64f}}, flag, kOrders);
  }
}

// ---- 16-bit forms: the fixed-point orders (hint 1) and the single-precision path (hint 2) ---------------

TEST(FftAnyAddress, Narrow) {
  // The three entries follow the template arguments: interleaved complex, separate complex, real.
  // The set is built once and reused for both hints and both flags.
  const NarrowForms<OlksFFTSpec_C_16sc, OlksFFTSpec_C_16s, OlksFFTSpec_R_16s> forms{
      {"C_16sc", olksFFTInitAlloc_C_16sc, olksFFTFree_C_16sc, olksFFTGetBufSize_C_16sc, {olksFFTFwd_CToC_16sc_Sfs}, {olksFFTInv_CToC_16sc_Sfs}},
      {"C_16s", olksFFTInitAlloc_C_16s, olksFFTFree_C_16s, olksFFTGetBufSize_C_16s, {olksFFTFwd_CToC_16s_Sfs}, {olksFFTInv_CToC_16s_Sfs}},
      {"R_16s", olksFFTInitAlloc_R_16s, olksFFTFree_R_16s, olksFFTGetBufSize_R_16s,
       {olksFFTFwd_RToPerm_16s_Sfs, olksFFTFwd_RToPack_16s_Sfs, olksFFTFwd_RToCCS_16s_Sfs},
       {olksFFTInv_PermToR_16s_Sfs, olksFFTInv_PackToR_16s_Sfs, olksFFTInv_CCSToR_16s_Sfs}}};
  const Sizes orders{{0, 1, 3, 5, 6, 11}, true};
  for (int hint : {olkHintFast, olkHintAccurate}) {
    run_narrow(forms, olkFFTNormSqrt, orders, hint, 3, -1);
    run_narrow(forms, olkFFTNormInverse, orders, hint, 0, 2);
  }
}

// ---- packed spectra: conjugate expansion and products -----------------------------------------------

template <class T>
void expand_cases(const char* what, OlkStatus (*f)(const T*, T*, int), OlkStatus (*fi)(T*, int)) {
  // Lengths 1 and 2 have no elements between the first and the middle one, 5 and 33 are odd, and 8
  // and 64 are powers of two, so the layouts' different endings for odd and even lengths are all
  // met.
  for (int n : {1, 2, 5, 8, 33, 64}) {
    const std::string w = std::string(what) + " len " + std::to_string(n);
    const Bytes src = bytes_of(values<T>(static_cast<std::size_t>(n), 400 + n));
    // The pointers arrive in the order of the vector list: p[0] is the source, p[1] the
    // destination. List and lambda must be changed together.
    expect_any_address(w, {src, area<T>(n)}, [&](const Ptrs& p) { return f(as<T>(p[0]), as<T>(p[1]), n); });
    Bytes v = area<T>(n);
    // The in-place call needs one vector that holds the packed input and has room for the expanded
    // output. The copy is limited to the shorter of the two byte counts, so it can't run past
    // either.
    std::copy(src.begin(), src.begin() + static_cast<std::ptrdiff_t>(std::min(src.size(), v.size())), v.begin());
    expect_any_address(w + " in place", {v}, [&](const Ptrs& p) { return fi(as<T>(p[0]), n); });
  }
}

TEST(FftAnyAddress, ConjugateExpansion) {
  // The packed source holds about half the elements' values; a full-length source covers every layout.
  expand_cases<Olk32fc>("ConjCcs_32fc", olksConjCcs_32fc, olksConjCcs_32fc_I);
  expand_cases<Olk32fc>("ConjPack_32fc", olksConjPack_32fc, olksConjPack_32fc_I);
  expand_cases<Olk32fc>("ConjPerm_32fc", olksConjPerm_32fc, olksConjPerm_32fc_I);
  expand_cases<Olk64fc>("ConjCcs_64fc", olksConjCcs_64fc, olksConjCcs_64fc_I);
  expand_cases<Olk64fc>("ConjPack_64fc", olksConjPack_64fc, olksConjPack_64fc_I);
  expand_cases<Olk64fc>("ConjPerm_64fc", olksConjPerm_64fc, olksConjPerm_64fc_I);
  expand_cases<Olk16sc>("ConjCcs_16sc", olksConjCcs_16sc, olksConjCcs_16sc_I);
  expand_cases<Olk16sc>("ConjPack_16sc", olksConjPack_16sc, olksConjPack_16sc_I);
  expand_cases<Olk16sc>("ConjPerm_16sc", olksConjPerm_16sc, olksConjPerm_16sc_I);
}

template <class P>
void product_cases(const char* what, OlkStatus (*f)(const P*, const P*, P*, int), OlkStatus (*fi)(const P*, P*, int)) {
  for (int n : {1, 2, 7, 8, 33, 64}) {
    const std::string w = std::string(what) + " len " + std::to_string(n);
    // Different seeds keep the two operands distinct, so reading one of them twice would change
    // the product.
    const Bytes a = bytes_of(values<P>(static_cast<std::size_t>(n), 500 + n)), b = bytes_of(values<P>(static_cast<std::size_t>(n), 600 + n));
    // f is null for products that exist only in place; the out-of-place case is then skipped.
    if (f != nullptr)
      expect_any_address(w, {a, b, area<P>(n)}, [&](const Ptrs& p) { return f(as<P>(p[0]), as<P>(p[1]), as<P>(p[2]), n); });
    // The second operand is also the destination, so only two vectors are passed and b is
    // overwritten by the product.
    expect_any_address(w + " in place", {a, b}, [&](const Ptrs& p) { return fi(as<P>(p[0]), as<P>(p[1]), n); });
  }
}

TEST(FftAnyAddress, PackedProducts) {
  product_cases<Olk32f>("MulPack_32f", olksMulPack_32f, olksMulPack_32f_I);
  product_cases<Olk32f>("MulPerm_32f", olksMulPerm_32f, olksMulPerm_32f_I);
  product_cases<Olk64f>("MulPack_64f", olksMulPack_64f, olksMulPack_64f_I);
  product_cases<Olk64f>("MulPerm_64f", olksMulPerm_64f, olksMulPerm_64f_I);
  // P is named explicitly, which lets nullptr stand in for the missing three-pointer form.
  product_cases<Olk32f>("MulPackConj_32f", nullptr, olksMulPackConj_32f_I);
  product_cases<Olk64f>("MulPackConj_64f", nullptr, olksMulPackConj_64f_I);
  // The 16-bit products take one more argument after the length, 9 in each call here, so they do
  // not fit the signatures of product_cases and are written out.
  for (int n : {1, 2, 7, 8, 33}) {
    const Bytes a = bytes_of(values<Olk16s>(static_cast<std::size_t>(n), 700 + n)), b = bytes_of(values<Olk16s>(static_cast<std::size_t>(n), 800 + n));
    const std::string w = " len " + std::to_string(n);
    expect_any_address("MulPack_16s_Sfs" + w, {a, b, area<Olk16s>(n)}, [&](const Ptrs& p) { return olksMulPack_16s_Sfs(as<Olk16s>(p[0]), as<Olk16s>(p[1]), as<Olk16s>(p[2]), n, 9); });
    expect_any_address("MulPerm_16s_Sfs" + w, {a, b, area<Olk16s>(n)}, [&](const Ptrs& p) { return olksMulPerm_16s_Sfs(as<Olk16s>(p[0]), as<Olk16s>(p[1]), as<Olk16s>(p[2]), n, 9); });
    // The in-place calls drop the separate destination: the result replaces the second operand.
    expect_any_address("MulPack_16s_ISfs" + w, {a, b}, [&](const Ptrs& p) { return olksMulPack_16s_ISfs(as<Olk16s>(p[0]), as<Olk16s>(p[1]), n, 9); });
    expect_any_address("MulPerm_16s_ISfs" + w, {a, b}, [&](const Ptrs& p) { return olksMulPerm_16s_ISfs(as<Olk16s>(p[0]), as<Olk16s>(p[1]), n, 9); });
  }
}

}  // namespace
