// DCT and Hilbert records row by row: the identifier of every record kind, the plan flags and scales of
// forward and inverse records (flags of the plans that are not chosen stay 0, the real-FFT plan keeps
// isPow2), the 16-bit records' buffer sizes 4N + 16 + the inner record's and the inner record's kind,
// the length-1 copy through every form bit for bit, the check order of every DCT form and GetBufSize,
// the Hilbert records' fields for every kind, the Hilbert check order of every form (pointers before
// the kind, nothing written), and Hilbert work sizes above INT32_MAX refused without reaching the heap.
#include <cmath>
#include <limits>

#include "fft/failing_mem.hpp"
#include "xform/dct_api.hpp"
#include "xform/hilbert.hpp"

namespace olks::test {
namespace {

using xform::DCTSpec;
using xform::DCTSpec16s;
using xform::HilbertSpec;

// ---- DCT records ---------------------------------------------------------------------------------

struct FlagRow {
  int N, hint;
  int useCodelet, isPow2, useRealFFT, useChirp;
};

const std::vector<FlagRow> kFlagRows = {
    {1, 0, 1, 0, 0, 0},    {2, 2, 1, 0, 0, 0},    {4, 1, 1, 0, 0, 0},    {8, 2, 1, 0, 0, 0},
    {3, 0, 0, 0, 0, 0},    {100, 2, 0, 0, 0, 0},  {16, 2, 0, 1, 0, 0},   {512, 2, 0, 1, 0, 0},
    {1024, 0, 0, 1, 0, 0}, {1024, 1, 0, 1, 0, 0}, {1024, 7, 0, 1, 0, 0}, {1024, 2, 0, 1, 1, 0},
    {101, 2, 0, 0, 0, 1},  {129, 0, 0, 0, 0, 1},
};

template <class P, bool Fwd> void check_record_rows(std::int32_t id) {
  using A = DctApi<P, Fwd>;
  for (const auto& r : kFlagRows) {
    typename A::Spec* s = nullptr;
    ASSERT_EQ(A::init(&s, r.N, r.hint), 0) << r.N;
    const auto* d = reinterpret_cast<const DCTSpec<P>*>(s);
    EXPECT_EQ(d->id, id);
    EXPECT_EQ(d->useCodelet, r.useCodelet) << r.N << " hint " << r.hint;
    EXPECT_EQ(d->isPow2, r.isPow2) << r.N << " hint " << r.hint;
    EXPECT_EQ(d->useRealFFT, r.useRealFFT) << r.N << " hint " << r.hint;
    EXPECT_EQ(d->useChirp, r.useChirp) << r.N << " hint " << r.hint;
    // Scales: none for the fixed kernels; otherwise the same in both directions.
    const double sc = 1.0 / std::sqrt(static_cast<double>(r.N));
    P dc = 0, ac = 0;
    if (!r.useCodelet) {
      dc = static_cast<P>(sc);
      ac = sizeof(P) == 8 ? static_cast<P>(sc * 1.414213562373095) : static_cast<P>(sc * 1.4142135381698608);
    }
    EXPECT_TRUE(same_bits(d->scaleDC, dc)) << r.N;
    EXPECT_TRUE(same_bits(d->scaleAC, ac)) << r.N;
    EXPECT_EQ(A::free(s), 0);
  }
}

TEST(DctAccept, RecordIdsFlagsAndScales) {
  check_record_rows<double, true>(23);
  check_record_rows<double, false>(24);
  check_record_rows<float, true>(21);
  check_record_rows<float, false>(22);
}

// 16-bit records: bufSize = 4N + 16 + the inner single-precision record's (hint 1 whatever the
// caller's), no inner record and 0 at N = 1.
TEST(DctAccept, SixteenBitRecordRows) {
  struct Row {
    int N, hint, bufSize;  // -1: 4N + 16 + the inner chirp-z record's, read from it
  };
  const Row rows[] = {{1, 0, 0}, {1, 2, 0}, {2, 0, 24}, {8, 2, 48}, {3, 0, 3 * 4 + 16 + 3 * 4 + 16},
                      {16, 0, 160}, {100, 2, 832}, {1024, 2, 8224}, {101, 2, -1}};
  for (const auto& r : rows) {
    for (const bool fwd : {true, false}) {
      DCTSpec16s* s = nullptr;
      int b = -7;
      if (fwd) {
        ASSERT_EQ(olksDCTFwdInitAlloc_16s(reinterpret_cast<OlksDCTFwdSpec_16s**>(&s), r.N, r.hint), 0);
        EXPECT_EQ(olksDCTFwdGetBufSize_16s(reinterpret_cast<OlksDCTFwdSpec_16s*>(s), &b), 0);
      } else {
        ASSERT_EQ(olksDCTInvInitAlloc_16s(reinterpret_cast<OlksDCTInvSpec_16s**>(&s), r.N, r.hint), 0);
        EXPECT_EQ(olksDCTInvGetBufSize_16s(reinterpret_cast<OlksDCTInvSpec_16s*>(s), &b), 0);
      }
      EXPECT_EQ(s->id, fwd ? 19 : 20);
      EXPECT_EQ(s->len, r.N);
      EXPECT_EQ(s->hint, r.hint);
      EXPECT_EQ(s->spec32f == nullptr, r.N == 1) << r.N;
      if (s->spec32f != nullptr) {
        EXPECT_EQ(s->spec32f->id, fwd ? 21 : 22);
        EXPECT_EQ(s->spec32f->hint, 1);
        EXPECT_EQ(s->spec32f->useRealFFT, 0);
        EXPECT_EQ(b, 4 * r.N + 16 + s->spec32f->bufSize) << r.N;
      }
      if (r.bufSize >= 0) {
        EXPECT_EQ(b, r.bufSize) << r.N << (fwd ? " fwd" : " inv");
      }
      if (fwd) {
        EXPECT_EQ(olksDCTFwdFree_16s(reinterpret_cast<OlksDCTFwdSpec_16s*>(s)), 0);
      } else {
        EXPECT_EQ(olksDCTInvFree_16s(reinterpret_cast<OlksDCTInvSpec_16s*>(s)), 0);
      }
    }
  }
}

// Length 1: every form copies the sample bit for bit (c(0) = 1), a caller's buffer untouched.
template <class P, bool Fwd> void check_copy_of_one() {
  using A = DctApi<P, Fwd>;
  typename A::Spec* s = nullptr;
  ASSERT_EQ(A::init(&s, 1, 2), 0);
  const P vals[] = {P(3.5), P(-0.0), std::numeric_limits<P>::denorm_min(), std::numeric_limits<P>::max(),
                    -std::numeric_limits<P>::infinity(), P(1) / P(3)};
  for (const P v : vals) {
    P y = P(7);
    Olk8u guard[16] = {};
    EXPECT_EQ(A::run(&v, &y, s, guard), 0);
    EXPECT_TRUE(same_bits(y, v)) << v;
    for (const Olk8u g : guard) EXPECT_EQ(g, 0);
  }
  A::free(s);
}

TEST(DctAccept, LengthOneCopiesEveryForm) {
  check_copy_of_one<double, true>();
  check_copy_of_one<double, false>();
  check_copy_of_one<float, true>();
  check_copy_of_one<float, false>();
}

// Check order of every form: -8 null specification, -17 another kind (even with null vectors), -8
// null source, -8 null destination; nothing written. GetBufSize: -8 for either pointer, then -17.
template <class P, bool Fwd> void check_order(const void* other_kind) {
  using A = DctApi<P, Fwd>;
  typename A::Spec* s = nullptr;
  ASSERT_EQ(A::init(&s, 6, 0), 0);
  const auto* wrong = static_cast<const typename A::Spec*>(other_kind);
  std::vector<P> x(6, P(1)), y(6, P(5));
  struct Row {
    const P* src;
    P* dst;
    const typename A::Spec* spec;
    OlkStatus want;
  };
  const Row rows[] = {
      {x.data(), y.data(), nullptr, olkStatusNullPointer},  {nullptr, nullptr, nullptr, olkStatusNullPointer},
      {nullptr, nullptr, wrong, olkStatusContextMismatch},  {x.data(), y.data(), wrong, olkStatusContextMismatch},
      {nullptr, y.data(), s, olkStatusNullPointer},         {x.data(), nullptr, s, olkStatusNullPointer},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(A::run(r.src, r.dst, r.spec, nullptr), r.want);
    EXPECT_EQ(y, std::vector<P>(6, P(5)));
  }
  int b = -3;
  EXPECT_EQ(A::buf(nullptr, &b), olkStatusNullPointer);
  EXPECT_EQ(A::buf(wrong, nullptr), olkStatusNullPointer);
  EXPECT_EQ(A::buf(wrong, &b), olkStatusContextMismatch);
  EXPECT_EQ(b, -3);
  EXPECT_EQ(A::free(const_cast<typename A::Spec*>(wrong)), olkStatusContextMismatch);
  EXPECT_EQ(A::buf(s, &b), 0);
  EXPECT_EQ(b, static_cast<int>(6 * sizeof(P) + 16));
  A::free(s);
}

TEST(DctAccept, CheckOrderOfEveryForm) {
  // One record of each kind serves as the "other kind" of the next.
  OlksDCTFwdSpec_64f* f64 = nullptr;
  OlksDCTInvSpec_64f* i64 = nullptr;
  OlksDCTFwdSpec_32f* f32 = nullptr;
  OlksDCTInvSpec_32f* i32 = nullptr;
  ASSERT_EQ(olksDCTFwdInitAlloc_64f(&f64, 6, 0), 0);
  ASSERT_EQ(olksDCTInvInitAlloc_64f(&i64, 6, 0), 0);
  ASSERT_EQ(olksDCTFwdInitAlloc_32f(&f32, 6, 0), 0);
  ASSERT_EQ(olksDCTInvInitAlloc_32f(&i32, 6, 0), 0);
  check_order<double, true>(i64);
  check_order<double, false>(f64);
  check_order<float, true>(i32);
  check_order<float, false>(f64);
  // The refused Free left each record whole.
  const double x[6] = {1, 2, 3, 4, 5, 6};
  double y[6];
  EXPECT_EQ(olksDCTFwd_64f(x, y, f64, nullptr), 0);
  EXPECT_EQ(olksDCTFwdFree_64f(f64), 0);
  EXPECT_EQ(olksDCTInvFree_64f(i64), 0);
  EXPECT_EQ(olksDCTFwdFree_32f(f32), 0);
  EXPECT_EQ(olksDCTInvFree_32f(i32), 0);
  // 16-bit GetBufSize and Free across kinds.
  OlksDCTFwdSpec_16s* f16 = nullptr;
  ASSERT_EQ(olksDCTFwdInitAlloc_16s(&f16, 6, 0), 0);
  int b = -3;
  EXPECT_EQ(olksDCTInvGetBufSize_16s(reinterpret_cast<OlksDCTInvSpec_16s*>(f16), &b), olkStatusContextMismatch);
  EXPECT_EQ(olksDCTFwdGetBufSize_16s(f16, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksDCTFwdGetBufSize_16s(nullptr, &b), olkStatusNullPointer);
  EXPECT_EQ(b, -3);
  EXPECT_EQ(olksDCTInvFree_16s(nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksDCTInvFree_16s(reinterpret_cast<OlksDCTInvSpec_16s*>(f16)), olkStatusContextMismatch);
  EXPECT_EQ(olksDCTFwdFree_16s(f16), 0);
}

// ---- Hilbert records -------------------------------------------------------------------------------

struct HilbertKind {
  std::int32_t id;
  OlkStatus (*init)(HilbertSpec**, int, int);
  OlkStatus (*free)(HilbertSpec*);
};

const HilbertKind kKinds[] = {
    {0x4C4D5357,
     [](HilbertSpec** p, int n, int h) { return olksHilbertInitAlloc_32f32fc(reinterpret_cast<OlksHilbertSpec_32f32fc**>(p), n, h); },
     [](HilbertSpec* s) { return olksHilbertFree_32f32fc(reinterpret_cast<OlksHilbertSpec_32f32fc*>(s)); }},
    {0x4C4D5358,
     [](HilbertSpec** p, int n, int h) { return olksHilbertInitAlloc_16s32fc(reinterpret_cast<OlksHilbertSpec_16s32fc**>(p), n, h); },
     [](HilbertSpec* s) { return olksHilbertFree_16s32fc(reinterpret_cast<OlksHilbertSpec_16s32fc*>(s)); }},
    {0x4C4D5359,
     [](HilbertSpec** p, int n, int h) { return olksHilbertInitAlloc_16s16sc(reinterpret_cast<OlksHilbertSpec_16s16sc**>(p), n, h); },
     [](HilbertSpec* s) { return olksHilbertFree_16s16sc(reinterpret_cast<OlksHilbertSpec_16s16sc*>(s)); }},
};

// Fields: id, len, bufSize = the larger DFT buffer, hint, and two DFT records of length N (made for
// every length, N = 1 and 2 included).
TEST(HilbertAccept, RecordFieldsOfEveryKind) {
  for (const auto& k : kKinds) {
    for (const int N : {1, 2, 3, 1000, 1024}) {
      for (const int hint : {0, 1, 2}) {
        HilbertSpec* s = nullptr;
        ASSERT_EQ(k.init(&s, N, hint), 0);
        EXPECT_EQ(s->id, k.id);
        EXPECT_EQ(s->len, N);
        EXPECT_EQ(s->hint, hint);
        ASSERT_NE(s->dftSpecC, nullptr);
        ASSERT_NE(s->dftSpecR, nullptr);
        int bc = -1, br = -1;
        EXPECT_EQ(olksDFTGetBufSize_C_32fc(s->dftSpecC, &bc), 0);
        EXPECT_EQ(olksDFTGetBufSize_R_32f(s->dftSpecR, &br), 0);
        EXPECT_EQ(s->bufSize, std::max(bc, br)) << N;
        EXPECT_EQ(k.free(s), 0);
      }
    }
    HilbertSpec dummy{};
    HilbertSpec* keep = &dummy;
    EXPECT_EQ(k.init(nullptr, 4, 0), olkStatusNullPointer);
    EXPECT_EQ(k.init(&keep, 0, 0), olkStatusBadDataSize);
    EXPECT_EQ(k.init(&keep, -1, 0), olkStatusBadDataSize);
    EXPECT_EQ(keep, &dummy);
    EXPECT_EQ(k.free(nullptr), olkStatusNullPointer);
  }
}

// Every form tests its three pointers before the kind; nothing is written on failure.
TEST(HilbertAccept, CheckOrderOfEveryForm) {
  HilbertSpec* s[3] = {};
  for (int i = 0; i < 3; ++i) ASSERT_EQ(kKinds[i].init(&s[i], 8, 0), 0);
  const float xf[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const Olk16s xs[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  Olk32fc zf[8];
  Olk16sc zs[8];
  auto call = [&](int form, bool src, bool dst, const HilbertSpec* spec) -> OlkStatus {
    switch (form) {
      case 0: return olksHilbert_32f32fc(src ? xf : nullptr, dst ? zf : nullptr, reinterpret_cast<const OlksHilbertSpec_32f32fc*>(spec));
      case 1: return olksHilbert_16s32fc(src ? xs : nullptr, dst ? zf : nullptr, reinterpret_cast<const OlksHilbertSpec_16s32fc*>(spec));
      default: return olksHilbert_16s16sc_Sfs(src ? xs : nullptr, dst ? zs : nullptr, reinterpret_cast<const OlksHilbertSpec_16s16sc*>(spec), 0);
    }
  };
  struct Row {
    bool src, dst, null_spec, wrong_kind;
    OlkStatus want;
  };
  const Row rows[] = {
      {false, true, false, true, olkStatusNullPointer},  {true, false, false, true, olkStatusNullPointer},
      {true, true, true, false, olkStatusNullPointer},   {false, false, false, false, olkStatusNullPointer},
      {true, true, false, true, olkStatusContextMismatch},
  };
  for (int form = 0; form < 3; ++form) {
    for (const auto& r : rows) {
      for (auto& z : zf) z = {9, 9};
      for (auto& z : zs) z = {9, 9};
      const HilbertSpec* spec = r.null_spec ? nullptr : s[r.wrong_kind ? (form + 1) % 3 : form];
      EXPECT_EQ(call(form, r.src, r.dst, spec), r.want) << "form " << form;
      for (const auto& z : zf) EXPECT_TRUE(z.re == 9 && z.im == 9);
      for (const auto& z : zs) EXPECT_TRUE(z.re == 9 && z.im == 9);
    }
    EXPECT_EQ(call(form, true, true, s[form]), 0);
  }
  // Free of another kind changes nothing.
  EXPECT_EQ(kKinds[1].free(s[0]), olkStatusContextMismatch);
  EXPECT_EQ(kKinds[2].free(s[1]), olkStatusContextMismatch);
  EXPECT_EQ(kKinds[0].free(s[2]), olkStatusContextMismatch);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(call(i, true, true, s[i]), 0);
    EXPECT_EQ(kKinds[i].free(s[i]), 0);
  }
}

// The 16-bit forms' work size S (bufSize + 4N + 15, or + 12N + 30) is formed in 64 bits: above
// INT32_MAX it is memory short, asked of no heap, and nothing is written.
TEST(HilbertAccept, WorkSizesAboveInt32MaxAreMemoryShort) {
  const int N = 16;
  HilbertSpec* s = nullptr;
  ASSERT_EQ(kKinds[1].init(&s, N, 0), 0);
  const std::int32_t keep_b = s->bufSize;
  struct Row {
    std::int32_t id;
    std::int64_t extra;  // S - bufSize
  };
  const Row rows[] = {{xform::kIdHilbert16s32fc, 4 * N + 15}, {xform::kIdHilbert16s16sc, 12 * N + 30}};
  const std::vector<Olk16s> xs(N, 2);
  for (const auto& r : rows) {
    for (const std::int64_t over : {1, 2, 1000}) {
      s->id = r.id;
      s->bufSize = static_cast<std::int32_t>(std::int64_t{INT32_MAX} - r.extra + over);
      FailingMem m;
      std::vector<Olk32fc> zf(N, Olk32fc{9, 9});
      std::vector<Olk16sc> zs(N, Olk16sc{9, 9});
      const OlkStatus st = r.id == xform::kIdHilbert16s32fc ? xform::hilbert_16s(xs.data(), zf.data(), s, 0, m)
                                                            : xform::hilbert_16s(xs.data(), zs.data(), s, 0, m);
      EXPECT_EQ(st, olkStatusNotEnoughMemory) << over;
      EXPECT_EQ(m.calls, 0);
      EXPECT_TRUE(zf[0].re == 9 && zs[0].re == 9);
    }
  }
  s->id = xform::kIdHilbert16s32fc;
  s->bufSize = keep_b;
  EXPECT_EQ(kKinds[1].free(s), 0);
}

}  // namespace
}  // namespace olks::test
