// The DFT exports with vectors, work buffers and size pointers 1 and 3 bytes off their alignment: the
// status and bits of the aligned call, nothing written outside the vectors. Lengths from the small
// kernels through direct sums, powers of two, mixed radix (the out-of-order forms' own order too) and
// chirp-z, in place and out of place, with the call's own buffer and the caller's.
#include <gtest/gtest.h>

#include <olks.h>

#include "fft/any_address.hpp"

namespace {

using namespace olks::test::any_address;

// 1..4 small kernels; 5, 7, 30, 97 direct; 64 power of two; 151 and 181 chirp-z (complex above 150,
// real odd above 180); 2100 and 5040 mixed radix above the out-of-order thresholds.
const Sizes kLengths{{1, 2, 3, 4, 5, 7, 30, 64, 97, 151, 181, 2100}, false};
const Sizes kOutOrd{{30, 2100, 5040}, false};

TEST(DftAnyAddress, ComplexInterleaved) {
  run_complex<OlksDFTSpec_C_32fc, Olk32fc>({"C_32fc", olksDFTInitAlloc_C_32fc, olksDFTFree_C_32fc, olksDFTGetBufSize_C_32fc,
                                            {olksDFTFwd_CToC_32fc}, {olksDFTInv_CToC_32fc}}, olkFFTNormInverse, kLengths);
  run_complex<OlksDFTSpec_C_64fc, Olk64fc>({"C_64fc", olksDFTInitAlloc_C_64fc, olksDFTFree_C_64fc, olksDFTGetBufSize_C_64fc,
                                            {olksDFTFwd_CToC_64fc}, {olksDFTInv_CToC_64fc}}, olkFFTNormForward, kLengths);
}

TEST(DftAnyAddress, OutOfOrder) {
  run_complex<OlksDFTOutOrdSpec_C_32fc, Olk32fc>({"OutOrd_C_32fc", olksDFTOutOrdInitAlloc_C_32fc, olksDFTOutOrdFree_C_32fc,
                                                  olksDFTOutOrdGetBufSize_C_32fc, {olksDFTOutOrdFwd_CToC_32fc},
                                                  {olksDFTOutOrdInv_CToC_32fc}}, olkFFTNormInverse, kOutOrd);
  run_complex<OlksDFTOutOrdSpec_C_64fc, Olk64fc>({"OutOrd_C_64fc", olksDFTOutOrdInitAlloc_C_64fc, olksDFTOutOrdFree_C_64fc,
                                                  olksDFTOutOrdGetBufSize_C_64fc, {olksDFTOutOrdFwd_CToC_64fc},
                                                  {olksDFTOutOrdInv_CToC_64fc}}, olkFFTNormNone, kOutOrd);
}

TEST(DftAnyAddress, ComplexSeparate) {
  run_split<OlksDFTSpec_C_32f, Olk32f>({"C_32f", olksDFTInitAlloc_C_32f, olksDFTFree_C_32f, olksDFTGetBufSize_C_32f,
                                        {olksDFTFwd_CToC_32f}, {olksDFTInv_CToC_32f}}, olkFFTNormSqrt, kLengths);
  run_split<OlksDFTSpec_C_64f, Olk64f>({"C_64f", olksDFTInitAlloc_C_64f, olksDFTFree_C_64f, olksDFTGetBufSize_C_64f,
                                        {olksDFTFwd_CToC_64f}, {olksDFTInv_CToC_64f}}, olkFFTNormInverse, kLengths);
}

TEST(DftAnyAddress, Real) {
  run_real<OlksDFTSpec_R_32f, Olk32f>({"R_32f", olksDFTInitAlloc_R_32f, olksDFTFree_R_32f, olksDFTGetBufSize_R_32f,
                                       {olksDFTFwd_RToPerm_32f, olksDFTFwd_RToPack_32f, olksDFTFwd_RToCCS_32f},
                                       {olksDFTInv_PermToR_32f, olksDFTInv_PackToR_32f, olksDFTInv_CCSToR_32f}}, olkFFTNormInverse, kLengths);
  run_real<OlksDFTSpec_R_64f, Olk64f>({"R_64f", olksDFTInitAlloc_R_64f, olksDFTFree_R_64f, olksDFTGetBufSize_R_64f,
                                       {olksDFTFwd_RToPerm_64f, olksDFTFwd_RToPack_64f, olksDFTFwd_RToCCS_64f},
                                       {olksDFTInv_PermToR_64f, olksDFTInv_PackToR_64f, olksDFTInv_CCSToR_64f}}, olkFFTNormSqrt, kLengths);
}

TEST(DftAnyAddress, Narrow) {
  const NarrowForms<OlksDFTSpec_C_16sc, OlksDFTSpec_C_16s, OlksDFTSpec_R_16s> forms{
      {"C_16sc", olksDFTInitAlloc_C_16sc, olksDFTFree_C_16sc, olksDFTGetBufSize_C_16sc, {olksDFTFwd_CToC_16sc_Sfs}, {olksDFTInv_CToC_16sc_Sfs}},
      {"C_16s", olksDFTInitAlloc_C_16s, olksDFTFree_C_16s, olksDFTGetBufSize_C_16s, {olksDFTFwd_CToC_16s_Sfs}, {olksDFTInv_CToC_16s_Sfs}},
      {"R_16s", olksDFTInitAlloc_R_16s, olksDFTFree_R_16s, olksDFTGetBufSize_R_16s,
       {olksDFTFwd_RToPerm_16s_Sfs, olksDFTFwd_RToPack_16s_Sfs, olksDFTFwd_RToCCS_16s_Sfs},
       {olksDFTInv_PermToR_16s_Sfs, olksDFTInv_PackToR_16s_Sfs, olksDFTInv_CCSToR_16s_Sfs}}};
  run_narrow(forms, olkFFTNormInverse, Sizes{{1, 2, 5, 64, 151}, false}, olkHintDefault, 2, -1);
}

}  // namespace
