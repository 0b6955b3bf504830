// Stateless direct FIR forms through the public header: check orders (index range included), the
// worked example, rounding and saturation by arithmetic class, blocks against single samples, in place,
// and the Q15 block forms' reversed line and working state.
#include <functional>

#include "harness/harness.hpp"

namespace {

using namespace olks::test;

// The four forms of one tap/data pair, with tapsFactor and scaleFactor bound.
template <class T, class X>
struct Forms {
  // Argument order is input, destination, taps, tap count, delay line, index. The in-place forms
  // drop the separate destination, and the block forms put the length before the taps. The status
  // is the return value, so tests can compare it directly.
  std::function<OlkStatus(X, X*, const T*, int, X*, int*)> one;
  std::function<OlkStatus(X*, const T*, int, X*, int*)> one_i;
  std::function<OlkStatus(const X*, X*, int, const T*, int, X*, int*)> blk;
  std::function<OlkStatus(X*, int, const T*, int, X*, int*)> blk_i;
};

// Wraps four library calls as lambdas with the signatures of Forms, so one test body can drive
// every data type. The scale factor is passed last.
#define FORMS_SF(T, X, ONE, ONEI, BLK, BLKI, SF)                                                        \
  Forms<T, X> {                                                                                         \
    [=](X x, X* y, const T* h, int n, X* d, int* k) { return ONE(x, y, h, n, d, k, SF); },              \
    [=](X* xy, const T* h, int n, X* d, int* k) { return ONEI(xy, h, n, d, k, SF); },                   \
    [=](const X* x, X* y, int l, const T* h, int n, X* d, int* k) { return BLK(x, y, l, h, n, d, k, SF); }, \
    [=](X* xy, int l, const T* h, int n, X* d, int* k) { return BLKI(xy, l, h, n, d, k, SF); }          \
  }
// As above, but tapsFactor goes between the tap count and the delay line, while scaleFactor stays
// last. Swapping the two would still compile, since both are plain integers.
#define FORMS_TF(T, X, ONE, ONEI, BLK, BLKI, TF, SF)                                                    \
  Forms<T, X> {                                                                                         \
    [=](X x, X* y, const T* h, int n, X* d, int* k) { return ONE(x, y, h, n, TF, d, k, SF); },          \
    [=](X* xy, const T* h, int n, X* d, int* k) { return ONEI(xy, h, n, TF, d, k, SF); },               \
    [=](const X* x, X* y, int l, const T* h, int n, X* d, int* k) { return BLK(x, y, l, h, n, TF, d, k, SF); }, \
    [=](X* xy, int l, const T* h, int n, X* d, int* k) { return BLKI(xy, l, h, n, TF, d, k, SF); }      \
  }
#define FORMS_PLAIN(T, X, ONE, ONEI, BLK, BLKI)                                                         \
  Forms<T, X> {                                                                                         \
    [=](X x, X* y, const T* h, int n, X* d, int* k) { return ONE(x, y, h, n, d, k); },                  \
    [=](X* xy, const T* h, int n, X* d, int* k) { return ONEI(xy, h, n, d, k); },                       \
    [=](const X* x, X* y, int l, const T* h, int n, X* d, int* k) { return BLK(x, y, l, h, n, d, k); }, \
    [=](X* xy, int l, const T* h, int n, X* d, int* k) { return BLKI(xy, l, h, n, d, k); }              \
  }

// Draws whole numbers from -10 to 10. With at most 8 taps, a sum stays within 800 (1600 for
// complex), which single precision holds exactly, so comparing bits does not depend on the order
// of summation. The scale factors used below are too small for such sums to reach 16-bit
// saturation.
template <class E> E small(std::mt19937_64& g) {
  if constexpr (std::is_same_v<E, Olk16sc> || std::is_same_v<E, Olk32sc> || std::is_same_v<E, Olk32fc> || std::is_same_v<E, Olk64fc>) {
    using P = decltype(E{}.re);
    // The remainder is cast to int before 10 is subtracted. In the generator's unsigned 64-bit
    // type a draw of 3 would wrap round instead of giving -7.
    return E{static_cast<P>(static_cast<int>(g() % 21) - 10), static_cast<P>(static_cast<int>(g() % 21) - 10)};
  } else {
    return static_cast<E>(static_cast<int>(g() % 21) - 10);
  }
}
template <class E> std::vector<E> smalls(std::size_t n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::vector<E> v(n);
  for (auto& e : v) e = small<E>(g);
  return v;
}

// Blocks equal single samples (outputs, line, index) for any split; in place equals out of place;
// the index checks; N = 1.
template <class T, class X>
void exercise(const Forms<T, X>& f, const char* name) {
  SCOPED_TRACE(name);
  for (int n : {1, 3, 8}) {
    const auto h = smalls<T>(n, n);
    const auto x = smalls<X>(50, n + 1);
    // The line has two entries per tap. All four copies start from the same contents, so any later
    // difference comes from the form that used the copy.
    auto d1 = smalls<X>(2 * n, 7), d2 = d1, d3 = d1, d4 = d1;
    // Starts at the highest valid index, so the first sample already makes the index wrap to 0.
    int k1 = n - 1, k2 = n - 1, k3 = n - 1, k4 = n - 1;
    std::vector<X> y1(50), y2(50), y4 = x;
    // These single-sample outputs are the reference for the three other runs.
    for (int j = 0; j < 50; ++j) ASSERT_EQ(f.one(x[j], &y1[j], h.data(), n, d1.data(), &k1), 0);
    ASSERT_EQ(f.blk(x.data(), y2.data(), 50, h.data(), n, d2.data(), &k2), 0);
    // Piece lengths cycle through 1 to 7. The first 13 pieces cover 28 + 21 = 49 samples, and the
    // next length, 7, is cut to the 1 sample left. State passes between pieces only through d3 and
    // k3.
    for (int at = 0, l = 1; at < 50; at += l, l = l % 7 + 1) {
      l = std::min(l, 50 - at);
      // The in-place form overwrites its input, so it gets a copy and x stays usable for the other
      // runs.
      std::vector<X> piece(x.begin() + at, x.begin() + at + l);
      ASSERT_EQ(f.blk_i(piece.data(), l, h.data(), n, d3.data(), &k3), 0);
      for (int i = 0; i < l; ++i) ASSERT_TRUE(same_bits(piece[i], y1[at + i]));
    }
    ASSERT_EQ(f.blk_i(y4.data(), 50, h.data(), n, d4.data(), &k4), 0);
    EXPECT_TRUE(vectors_match(y1, y2));
    EXPECT_TRUE(vectors_match(y1, y4));
    EXPECT_TRUE(vectors_match(d1, d2) && vectors_match(d1, d3) && vectors_match(d1, d4));
    // The index moves one step per sample, modulo the tap count: for 3 taps, 2 + 50 = 52 leaves 1;
    // for 1 tap it stays 0.
    EXPECT_EQ(k1, (n - 1 + 50) % n);
    EXPECT_EQ(k1, k2);
    EXPECT_EQ(k1, k3);
    // Feeds one more sample from two equal states, (d1, k1) in place and (d2, k2) out of place.
    // y1[0] is only scratch by now, since the vectors have already been compared.
    X z = x[3];
    ASSERT_EQ(f.one_i(&z, h.data(), n, d1.data(), &k1), 0);
    ASSERT_EQ(f.one(x[3], &y1[0], h.data(), n, d2.data(), &k2), 0);
    EXPECT_TRUE(same_bits(z, y1[0]));
  }
  // Index -1 or tapsLen: -24, nothing written. Then the check order: a null destination (-8) before
  // the taps length, and len (-6) and the taps length before a null taps or delay-line pointer.
  const auto h = smalls<T>(3, 1);
  auto d = smalls<X>(6, 2);
  // Snapshot of the line, compared after all the rejected calls to show that none of them stored a
  // sample.
  const auto d0 = d;
  X y = smalls<X>(1, 3)[0];
  const X y0 = y;
  // With 3 taps the valid indices are 0 to 2, so these are the nearest values outside on either
  // side.
  for (int bad : {-1, 3}) {
    int k = bad;
    EXPECT_EQ(f.one(y, &y, h.data(), 3, d.data(), &k), olkStatusBadDelayLineIndex);
    EXPECT_EQ(f.one_i(&y, h.data(), 3, d.data(), &k), olkStatusBadDelayLineIndex);
    EXPECT_EQ(f.blk(&y, &y, 1, h.data(), 3, d.data(), &k), olkStatusBadDelayLineIndex);
    EXPECT_EQ(f.blk_i(&y, 1, h.data(), 3, d.data(), &k), olkStatusBadDelayLineIndex);
    EXPECT_EQ(k, bad);
  }
  int k = 0;
  // Two arguments are bad at once here, and the status shows which check comes first. The calls
  // below use the same method.
  EXPECT_EQ(f.blk(&y, &y, 0, nullptr, 3, d.data(), &k), olkStatusBadDataSize);
  EXPECT_EQ(f.one(y, &y, h.data(), 0, nullptr, &k), olkStatusBadFIRLength);
  EXPECT_EQ(f.one(y, nullptr, h.data(), 0, d.data(), &k), olkStatusNullPointer);
  EXPECT_EQ(f.one_i(nullptr, h.data(), 3, d.data(), &k), olkStatusNullPointer);
  EXPECT_EQ(f.blk(&y, &y, 1, h.data(), 0, nullptr, &k), olkStatusBadFIRLength);
  EXPECT_EQ(f.blk(&y, &y, 1, h.data(), 3, d.data(), nullptr), olkStatusNullPointer);
  EXPECT_TRUE(vectors_match(d, d0));
  EXPECT_TRUE(same_bits(y, y0));
}

TEST(FirDirect, EveryFormBlocksEqualSingleSamplesAndChecks) {
  // The numbers after the function names are tapsFactor and scaleFactor. In the FORMS_SF lines the
  // single number is scaleFactor.
  exercise(FORMS_TF(Olk32s, Olk16s, olksFIROne32s_Direct_16s_Sfs, olksFIROne32s_Direct_16s_ISfs, olksFIR32s_Direct_16s_Sfs, olksFIR32s_Direct_16s_ISfs, 2, 1), "32s/16s");
  exercise(FORMS_TF(Olk32sc, Olk16sc, olksFIROne32sc_Direct_16sc_Sfs, olksFIROne32sc_Direct_16sc_ISfs, olksFIR32sc_Direct_16sc_Sfs, olksFIR32sc_Direct_16sc_ISfs, 0, -1), "32sc/16sc");
  exercise(FORMS_SF(Olk32f, Olk16s, olksFIROne32f_Direct_16s_Sfs, olksFIROne32f_Direct_16s_ISfs, olksFIR32f_Direct_16s_Sfs, olksFIR32f_Direct_16s_ISfs, 1), "32f/16s");
  exercise(FORMS_SF(Olk32fc, Olk16sc, olksFIROne32fc_Direct_16sc_Sfs, olksFIROne32fc_Direct_16sc_ISfs, olksFIR32fc_Direct_16sc_Sfs, olksFIR32fc_Direct_16sc_ISfs, 0), "32fc/16sc");
  exercise(FORMS_PLAIN(Olk32f, Olk32f, olksFIROne_Direct_32f, olksFIROne_Direct_32f_I, olksFIR_Direct_32f, olksFIR_Direct_32f_I), "32f");
  exercise(FORMS_PLAIN(Olk32fc, Olk32fc, olksFIROne_Direct_32fc, olksFIROne_Direct_32fc_I, olksFIR_Direct_32fc, olksFIR_Direct_32fc_I), "32fc");
  exercise(FORMS_SF(Olk64f, Olk16s, olksFIROne64f_Direct_16s_Sfs, olksFIROne64f_Direct_16s_ISfs, olksFIR64f_Direct_16s_Sfs, olksFIR64f_Direct_16s_ISfs, 1), "64f/16s");
  exercise(FORMS_SF(Olk64fc, Olk16sc, olksFIROne64fc_Direct_16sc_Sfs, olksFIROne64fc_Direct_16sc_ISfs, olksFIR64fc_Direct_16sc_Sfs, olksFIR64fc_Direct_16sc_ISfs, -2), "64fc/16sc");
  exercise(FORMS_SF(Olk64f, Olk32s, olksFIROne64f_Direct_32s_Sfs, olksFIROne64f_Direct_32s_ISfs, olksFIR64f_Direct_32s_Sfs, olksFIR64f_Direct_32s_ISfs, 0), "64f/32s");
  exercise(FORMS_SF(Olk64fc, Olk32sc, olksFIROne64fc_Direct_32sc_Sfs, olksFIROne64fc_Direct_32sc_ISfs, olksFIR64fc_Direct_32sc_Sfs, olksFIR64fc_Direct_32sc_ISfs, 1), "64fc/32sc");
  exercise(FORMS_PLAIN(Olk64f, Olk32f, olksFIROne64f_Direct_32f, olksFIROne64f_Direct_32f_I, olksFIR64f_Direct_32f, olksFIR64f_Direct_32f_I), "64f/32f");
  exercise(FORMS_PLAIN(Olk64fc, Olk32fc, olksFIROne64fc_Direct_32fc, olksFIROne64fc_Direct_32fc_I, olksFIR64fc_Direct_32fc, olksFIR64fc_Direct_32fc_I), "64fc/32fc");
  exercise(FORMS_PLAIN(Olk64f, Olk64f, olksFIROne_Direct_64f, olksFIROne_Direct_64f_I, olksFIR_Direct_64f, olksFIR_Direct_64f_I), "64f");
  exercise(FORMS_PLAIN(Olk64fc, Olk64fc, olksFIROne_Direct_64fc, olksFIROne_Direct_64fc_I, olksFIR_Direct_64fc, olksFIR_Direct_64fc_I), "64fc");
}

TEST(FirDirect, WorkedExample) {
  const double h[3] = {1, 2, 3};
  // With index 0, d[0] is the slot to be overwritten, so the 99 must not enter the sum. The second
  // half of the line repeats the first: the new sample lands in d[0] and d[3], and d[1] to d[3]
  // then read 5, 7, 11 in time order.
  double d[6] = {99, 5, 7, 0, 0, 0};  // a = 5, b = 7 (time order: b newest)
  int k = 0;
  double y = 0;
  ASSERT_EQ(olksFIROne_Direct_64f(11, &y, h, 3, d, &k), 0);
  EXPECT_EQ(y, 11 + 2 * 7 + 3 * 5);
  EXPECT_EQ(k, 1);
  EXPECT_EQ(d[0], 11);
  EXPECT_EQ(d[3], 11);
}

TEST(FirDirect, RoundingAndSaturationByClass) {
  // One tap 0.5 (64f, half away from zero) and 16384 (Q15, half to even).
  const double h64 = 0.5;
  const Olk16s hq = 16384;
  struct Row { Olk16s x, away, even; };
  // The exact products are 0.5, 1.5 and -0.5. Only 0.5 and -0.5 tell the two rules apart; 1.5 goes
  // to 2 under both.
  for (const Row r : {Row{1, 1, 0}, Row{3, 2, 2}, Row{-1, -1, 0}}) {
    Olk16s d[2] = {}, y = 0;
    int k = 0;
    ASSERT_EQ(olksFIROne64f_Direct_16s_Sfs(r.x, &y, &h64, 1, d, &k, 0), 0);
    EXPECT_EQ(y, r.away) << r.x;
    ASSERT_EQ(olksFIROne_Direct_16s_Sfs(r.x, &y, &hq, 1, d, &k, 0), 0);
    EXPECT_EQ(y, r.even) << r.x;
    EXPECT_EQ(k, 0);
  }
  // Saturation.
  const double two = 2.0;
  // The exact results are 40000 and -40000, beyond both ends of the 16-bit range. With a single
  // tap no history enters the sum, so the calls below can share this line and index without
  // affecting each other.
  Olk16s d[2] = {}, x2[2] = {20000, -20000}, y2[2];
  int k = 0;
  ASSERT_EQ(olksFIR64f_Direct_16s_Sfs(x2, y2, 2, &two, 1, d, &k, 0), 0);
  EXPECT_EQ(y2[0], 32767);
  EXPECT_EQ(y2[1], -32768);
  // Integer class: tapsFactor 40 shifts left by 31 (saturated); equal factors leave the sum.
  const Olk32s one = 1;
  Olk16s y = 0;
  ASSERT_EQ(olksFIROne32s_Direct_16s_Sfs(1, &y, &one, 1, 40, d, &k, 0), 0);
  EXPECT_EQ(y, 32767);
  // A zero sum must stay 0 under the same large shift, so saturation has to depend on the value
  // and not on the shift count alone.
  ASSERT_EQ(olksFIROne32s_Direct_16s_Sfs(0, &y, &one, 1, 40, d, &k, 0), 0);
  EXPECT_EQ(y, 0);
  ASSERT_EQ(olksFIROne32s_Direct_16s_Sfs(-123, &y, &one, 1, 7, d, &k, 7), 0);
  EXPECT_EQ(y, -123);
  // Single class: scaleFactor 127 gives the multiplier 0.
  const float hf = 3.0f;
  ASSERT_EQ(olksFIROne32f_Direct_16s_Sfs(1000, &y, &hf, 1, d, &k, 127), 0);
  EXPECT_EQ(y, 0);
  ASSERT_EQ(olksFIROne32f_Direct_16s_Sfs(5, &y, &hf, 1, d, &k, 1), 0);
  EXPECT_EQ(y, 8);  // 7.5 away from zero
  // Q15 counts n = scaleFactor + 15 limited to -31 ... 31.
  struct QRow { Olk16s x; int sf; Olk16s want; };
  // Scale factors 17 and 25 give counts 32 and 40, limited to 31; -47 and -55 give -32 and -40,
  // limited to -31. The -1 row needs true rounding, because a plain arithmetic right shift would
  // give -1. The last row is 32767 * 16384 / 65536 = 8191.75, which rounds to 8192.
  for (const QRow r : {QRow{1, 17, 0}, QRow{0, 25, 0}, QRow{-1, 25, 0}, QRow{1, -47, 32767}, QRow{0, -55, 0},
                       QRow{-1, -47, -32768}, QRow{32767, 1, 8192}}) {
    ASSERT_EQ(olksFIROne_Direct_16s_Sfs(r.x, &y, &hq, 1, d, &k, r.sf), 0);
    EXPECT_EQ(y, r.want) << r.x << " " << r.sf;
  }
  // Near the top: a sum of 2147287044 shifted right by 31 rounds to 1.
  const Olk16s hq2[2] = {32766, 32766};
  // Full-scale history in every slot. Adding a rounding term of 2^30 to this sum would give
  // 3221028868, which no longer fits a signed 32-bit integer, so the rounding must not be done
  // that way.
  Olk16s dq[4] = {32767, 32767, 32767, 32767};
  k = 0;
  ASSERT_EQ(olksFIROne_Direct_16s_Sfs(32767, &y, hq2, 2, dq, &k, 16), 0);
  EXPECT_EQ(y, 1);
}

TEST(FirDirect, Q15BlockLineMostRecentFirst) {
  const Olk16s h[3] = {16384, 8192, -4096};
  // Only the first three entries are history. 77, 88 and 99 are markers that the call must leave
  // alone.
  Olk16s d[6] = {3, 2, 1, 77, 88, 99};  // most recent first at index 0
  int k = 0;
  const Olk16s x[4] = {100, -200, 300, 400};
  Olk16s y[4];
  ASSERT_EQ(olksFIR_Direct_16s_Sfs(x, y, 4, h, 3, d, &k, 0), 0);
  // Reference: y[j] = sum h[m] x[j-m] / 2^15, half to even, with history 3, 2, 1 (3 newest).
  const double seq[] = {1, 2, 3, 100, -200, 300, 400};
  for (int j = 0; j < 4; ++j) {
    // For j = 0 this is (1638400 + 24576 - 8192) / 32768 = 50.5. nearbyint in the default rounding
    // mode gives 50, where rounding away from zero would give 51.
    const double v = (16384 * seq[j + 3] + 8192 * seq[j + 2] - 4096 * seq[j + 1]) / 32768.0;
    EXPECT_EQ(y[j], static_cast<Olk16s>(std::nearbyint(v))) << j;
  }
  EXPECT_EQ(k, 0);
  EXPECT_EQ(d[0], 400);
  EXPECT_EQ(d[1], 300);
  EXPECT_EQ(d[2], -200);
  EXPECT_EQ(d[3], 77);
  EXPECT_EQ(d[4], 88);
  EXPECT_EQ(d[5], 99);
  // In place continues the same convolution; a line at index 1 is read from there.
  Olk16s io[2] = {5, 6}, ref[2];
  // Spells out the state that d must hold after the first call. The in-place run on d can then be
  // checked against an out-of-place run on this line.
  Olk16s d2[6] = {400, 300, -200, 0, 0, 0};
  int k2 = 0;
  ASSERT_EQ(olksFIR_Direct_16s_Sfs(io, ref, 2, h, 3, d2, &k2, 0), 0);
  ASSERT_EQ(olksFIR_Direct_16s_ISfs(io, 2, h, 3, d, &k, 0), 0);
  EXPECT_EQ(io[0], ref[0]);
  EXPECT_EQ(io[1], ref[1]);
  // The same history moved up by one. The 9 in front must be ignored, and the index comes back as
  // 0.
  Olk16s d3[6] = {9, 400, 300, -200, 0, 0};
  int k3 = 1;
  Olk16s io3[2] = {5, 6};
  ASSERT_EQ(olksFIR_Direct_16s_ISfs(io3, 2, h, 3, d3, &k3, 0), 0);
  EXPECT_EQ(io3[0], ref[0]);
  EXPECT_EQ(k3, 0);
  // Checks: all pointers first (-8 before -6), then the index; a state beyond 2^31 - 1 bytes: -9.
  EXPECT_EQ(olksFIR_Direct_16s_Sfs(x, y, 0, nullptr, 3, d, &k, 0), olkStatusNullPointer);
  EXPECT_EQ(olksFIR_Direct_16s_Sfs(x, y, 0, h, 3, d, &k, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksFIROne_Direct_16s_Sfs(1, y, h, 0, nullptr, &k, 0), olkStatusNullPointer);
  int bad = 3;
  EXPECT_EQ(olksFIR_Direct_16s_Sfs(x, y, 4, h, 3, d, &bad, 0), olkStatusBadDelayLineIndex);
  int big = 0;
  // The count is far larger than the three taps supplied, so the call has to be refused before it
  // reads the taps or the line.
  EXPECT_EQ(olksFIR_Direct_16s_Sfs(x, y, 1, h, 200000000, d, &big, 0), olkStatusNotEnoughMemory);
  // 6 is the last input of the in-place call, so the line kept the sample and not the output
  // written over it. The rejected calls left it unchanged.
  EXPECT_EQ(d[0], 6);
}

}  // namespace
