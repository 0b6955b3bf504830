/*
 * Checks the A-law and mu-law decoders, encoders and direct transcoders through the public calls.
 * The kLaws table lets one test body serve both laws, with decode and encode calling through its
 * function pointers. Digests pin complete code tables, while separate checks cover symmetry,
 * order, step size and round trips. The single-precision encoders are judged mainly against the
 * 16-bit ones, so a fault in the latter can show up in both groups of tests.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// FNV-1a over the bytes of a vector: pins the exact tables so a refactor cannot change them quietly.
template <class T>
std::uint64_t digest(const std::vector<T>& v) {
  std::uint64_t h = 1469598103934665603ull;
  const auto* p = reinterpret_cast<const unsigned char*>(v.data());
  // Elements are hashed as they lie in memory, so a digest of 16-bit values depends on the byte
  // order as well as on the order of the elements.
  for (std::size_t i = 0; i < v.size() * sizeof(T); ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

std::vector<Olk8u> all_codes() {
  std::vector<Olk8u> c(256);
  // Each code sits at its own index, so an index into a decoded or transcoded result is also the
  // code it came from.
  for (int i = 0; i < 256; ++i) c[i] = Olk8u(i);
  return c;
}
std::vector<Olk16s> all_linear() {
  std::vector<Olk16s> v(65536);
  // The values ascend, which the order check in EncodeAllLinearValues and the stored encoder
  // digests both depend on.
  for (int i = 0; i < 65536; ++i) v[i] = Olk16s(i - 32768);
  return v;
}

// One law's functions and expected results. The rows of kLaws are filled by position, so the field
// order matters.
struct Law {
  const char* name;
  OlkStatus (*to16)(const Olk8u*, Olk16s*, int);
  OlkStatus (*to32)(const Olk8u*, Olk32f*, int);
  OlkStatus (*from16)(const Olk16s*, Olk8u*, int);
  OlkStatus (*from32)(const Olk32f*, Olk8u*, int);
  // Tests also compare this value with 32256 or 32124 to tell which law they are running, so it
  // serves as the law's identity.
  Olk16s top;            // largest decoded value
  // The first digest covers the 16-bit levels of codes 0 to 255 in order, the second the codes of
  // all 16-bit values in ascending order.
  std::uint64_t dec_digest, enc_digest;
};
// A-law must stay first and mu-law second, because Transcoding picks them by index.
const Law kLaws[] = {
    {"alaw", olksALawToLin_8u16s, olksALawToLin_8u32f, olksLinToALaw_16s8u, olksLinToALaw_32f8u, 32256,
     0xdbd363400f5ef9c3ull, 0x2bf3f2a346dc0483ull},
    {"mulaw", olksMuLawToLin_8u16s, olksMuLawToLin_8u32f, olksLinToMuLaw_16s8u, olksLinToMuLaw_32f8u, 32124,
     0x501fc75f31f3bd0aull, 0xe91e2a56e82a868bull},
};

std::vector<Olk16s> decode(const Law& law, const std::vector<Olk8u>& c) {
  std::vector<Olk16s> v(c.size());
  EXPECT_EQ(law.to16(c.data(), v.data(), int(c.size())), olkStatusNoError);
  return v;
}
std::vector<Olk8u> encode(const Law& law, const std::vector<Olk16s>& v) {
  std::vector<Olk8u> c(v.size());
  EXPECT_EQ(law.from16(v.data(), c.data(), int(v.size())), olkStatusNoError);
  return c;
}

TEST(Law, DecodeAllCodes) {
  for (const auto& law : kLaws) {
    MxcsrGuard g;
    const auto codes = all_codes();
    const auto v = decode(law, codes);
    EXPECT_EQ(digest(v), law.dec_digest) << law.name << std::hex << " digest " << digest(v);
    // 256 levels: 128 positive and 128 negative, mirror images (mu-law has two zeros).
    std::vector<Olk16s> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.back(), law.top) << law.name;
    EXPECT_EQ(sorted.front(), -law.top) << law.name;
    for (int i = 0; i < 256; ++i) EXPECT_EQ(sorted[i], -sorted[255 - i]) << law.name;
    // No equal neighbours after sorting means that all levels differ. That must hold for A-law,
    // whose smallest levels are 8 and -8, and must fail for mu-law, where 0xFF and 0x7F both
    // decode to 0.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), law.top == 32256) << law.name;
    // Single precision: the same values times 2^-15, exactly.
    std::vector<Olk32f> f(256);
    ASSERT_EQ(law.to32(codes.data(), f.data(), 256), olkStatusNoError);
    // A 16-bit integer fits a single's 24-bit significand and ldexp only moves the exponent, so
    // exact equality is the right test.
    for (int i = 0; i < 256; ++i) EXPECT_EQ(f[i], std::ldexp(float(v[i]), -15)) << law.name << " " << i;
  }
}

TEST(Law, DecodeEdges) {
  // Both laws decode the whole list, but the first five codes are checked as A-law and the other
  // six as mu-law.
  const std::vector<Olk8u> c = {0xD5, 0x55, 0xAA, 0x2A, 0xD4, 0xFF, 0x7F, 0x80, 0x00, 0xFE, 0x7E};
  std::vector<Olk16s> a(c.size()), u(c.size());
  ASSERT_EQ(olksALawToLin_8u16s(c.data(), a.data(), int(c.size())), olkStatusNoError);
  ASSERT_EQ(olksMuLawToLin_8u16s(c.data(), u.data(), int(c.size())), olkStatusNoError);
  EXPECT_EQ(a[0], 8); EXPECT_EQ(a[1], -8); EXPECT_EQ(a[2], 32256); EXPECT_EQ(a[3], -32256); EXPECT_EQ(a[4], 24);
  EXPECT_EQ(u[5], 0); EXPECT_EQ(u[6], 0); EXPECT_EQ(u[7], 32124); EXPECT_EQ(u[8], -32124);
  EXPECT_EQ(u[9], 8); EXPECT_EQ(u[10], -8);
  Olk32f f[2];
  const Olk8u c2[2] = {0xD5, 0xAA};
  ASSERT_EQ(olksALawToLin_8u32f(c2, f, 2), olkStatusNoError);
  EXPECT_EQ(f[0], 8.0f / 32768.0f);
  EXPECT_EQ(f[1], 32256.0f / 32768.0f);
}

// Every 16-bit value: the code is pinned by a digest, codes rise with the value, the decoded level
// of the code lies within one step of the value, and decoding then encoding gives the code back.
TEST(Law, EncodeAllLinearValues) {
  const auto lin = all_linear();
  for (const auto& law : kLaws) {
    MxcsrGuard g;
    const auto codes = encode(law, lin);
    EXPECT_EQ(digest(codes), law.enc_digest) << law.name << std::hex << " digest " << digest(codes);
    const auto level = decode(law, codes);
    // The order is checked on decoded levels because the code numbers do not follow the values: in
    // A-law 0 encodes to 0xD5 but 32767 to 0xAA.
    for (std::size_t i = 1; i < lin.size(); ++i) ASSERT_LE(level[i - 1], level[i]) << law.name << " " << lin[i];
    std::vector<Olk16s> levels = decode(law, all_codes());
    std::sort(levels.begin(), levels.end());
    for (std::size_t i = 0; i < lin.size(); ++i) {
      // level[i] came from the same decoder, so the search finds it exactly. For mu-law zero it
      // lands on the first of two equal entries, which makes up 0 and leaves down to supply the
      // step.
      const auto it = std::lower_bound(levels.begin(), levels.end(), level[i]);
      // The outermost levels have no neighbour beyond them, so 2048 stands in for the step. The
      // clipped ends need some room: 32767 lies 643 above the top mu-law level, 32124.
      const int up = it + 1 == levels.end() ? 2048 : *(it + 1) - *it;
      const int down = it == levels.begin() ? 2048 : *it - *(it - 1);
      // The larger of the two steps is allowed because the spacing changes from one segment to the
      // next.
      ASSERT_LE(std::abs(lin[i] - level[i]), std::max(up, down)) << law.name << " " << lin[i];
    }
    const auto back = encode(law, decode(law, all_codes()));
    for (int c = 0; c < 256; ++c) {
      const int want = (law.top == 32124 && c == 0x7F) ? 0xFF : c;  // mu-law negative zero comes back positive
      EXPECT_EQ(back[c], want) << law.name << std::hex << " code " << c;
    }
  }
}

TEST(Law, EncodeEdges) {
  struct Row { const char* name; Olk16s v; Olk8u alaw, mulaw; };
  // The mu-law clip is not symmetric in the input: 31612 already gives the top code 0x80, but
  // -31612 still gives 0x01 and only -31613 reaches 0x00.
  const Row rows[] = {{"zero", 0, 0xD5, 0xFF},       {"minus_one", -1, 0x55, 0x7F},
                      {"max", 32767, 0xAA, 0x80},    {"min", -32768, 0x2A, 0x00},
                      {"a_clip_start", 31744, 0xAA, 0x80}, {"a_below_clip", 31743, 0xAB, 0x80},
                      {"mu_clip_start", 31612, 0xAB, 0x80}, {"mu_below_clip", 31611, 0xAB, 0x81},
                      {"mu_neg_clip", -31613, 0x2B, 0x00}, {"mu_neg_below", -31612, 0x2B, 0x01}};
  for (const auto& r : rows) {
    Olk8u a = 0, u = 0;
    ASSERT_EQ(olksLinToALaw_16s8u(&r.v, &a, 1), olkStatusNoError);
    ASSERT_EQ(olksLinToMuLaw_16s8u(&r.v, &u, 1), olkStatusNoError);
    EXPECT_EQ(a, r.alaw) << r.name;
    EXPECT_EQ(u, r.mulaw) << r.name;
  }
  for (int v = 31744; v <= 32767; ++v) {
    const Olk16s x = Olk16s(v);
    Olk8u a = 0;
    ASSERT_EQ(olksLinToALaw_16s8u(&x, &a, 1), olkStatusNoError);
    ASSERT_EQ(a, 0xAA) << v;
  }
  for (int v : {31612, 32767, -32768, -31613}) {
    const Olk16s x = Olk16s(v);
    Olk8u u = 0;
    ASSERT_EQ(olksLinToMuLaw_16s8u(&x, &u, 1), olkStatusNoError);
    ASSERT_EQ(u, v > 0 ? 0x80 : 0x00) << v;
  }
}

// Single precision: scaled by 32768, clipped, rounded half away from zero by +-0.5 under the caller's
// rounding mode; the mu-law sign comes from the input itself.
TEST(Law, SingleClipAndSignRules) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // The field as holds the 16-bit value whose code the single must produce. A nonzero
  // mulaw_override replaces the mu-law expectation where that integer has lost the sign; 0 means
  // there is no override.
  struct Row { const char* name; float x; Olk16s as; Olk8u mulaw_override; };
  // -0.4 / 32768 scales to -0.4, becomes -0.9 and truncates to 0. A-law then gives the code of 0,
  // but mu-law still sees a negative input and gives 0x7F. Negative zero counts as positive and
  // gives 0xFF.
  const Row rows[] = {
      {"one", 1.0f, 32767, 0},          {"big", 3.0f, 32767, 0},         {"inf", inf, 32767, 0},
      {"minus_one", -1.0f, -32768, 0},  {"below", -1.5f, -32768, 0},     {"ninf", -inf, -32768, 0},
      {"nan", nan, -32768, 0},          {"neg_nan", -nan, -32768, 0},
      {"tiny_neg", -1e-6f, 0, 0x7F},    {"neg_zero", -0.0f, 0, 0xFF},    {"zero", 0.0f, 0, 0xFF},
      {"half_up", 0.5f / 32768, 1, 0},  {"half_down", -0.5f / 32768, -1, 0},
      {"just_below_one", 32767.4f / 32768, 32767, 0}, {"tie_top", 32766.5f / 32768, 32767, 0},
      {"tie_bottom", -32767.5f / 32768, -32768, 0},   {"neg_tiny_half", -0.4f / 32768, 0, 0x7F},
  };
  for (const auto& r : rows) {
    Olk8u a = 0, u = 0, a16 = 0, u16 = 0;
    MxcsrGuard g;
    ASSERT_EQ(olksLinToALaw_32f8u(&r.x, &a, 1), olkStatusNoError);
    ASSERT_EQ(olksLinToMuLaw_32f8u(&r.x, &u, 1), olkStatusNoError);
    ASSERT_EQ(olksLinToALaw_16s8u(&r.as, &a16, 1), olkStatusNoError);
    ASSERT_EQ(olksLinToMuLaw_16s8u(&r.as, &u16, 1), olkStatusNoError);
    EXPECT_EQ(a, a16) << r.name;
    EXPECT_EQ(u, r.mulaw_override ? r.mulaw_override : u16) << r.name;
  }
  // The -0.5 is a single-precision addition under the caller's mode: -0.49999997 - 0.5 rounds to -1.0
  // under nearest (A-law code of -1) and stays above -1 toward zero (the code of 0).
  const float x = -0.49999997f / 32768;
  // Dividing by 32768 changes only the exponent, so the encoder's scaling recovers -0.49999997
  // exactly and the addition of -0.5 is the one inexact step.
  Olk8u near = 0, trunc = 0;
  with_mxcsr(kMxcsrDefault, [&] { ASSERT_EQ(olksLinToALaw_32f8u(&x, &near, 1), olkStatusNoError); });
  with_mxcsr(kMxcsrTowardZero, [&] { ASSERT_EQ(olksLinToALaw_32f8u(&x, &trunc, 1), olkStatusNoError); });
  EXPECT_EQ(near, 0x55);
  EXPECT_EQ(trunc, 0xD5);
}

// Every 16-bit value scaled to single precision encodes as the value itself.
TEST(Law, SingleAgreesWithInt16OnEveryValue) {
  const auto lin = all_linear();
  std::vector<Olk32f> f(lin.size());
  // The scaled input is a whole number again, so adding 0.5 away from zero and truncating returns
  // it unchanged: 3 becomes 3.5 and then 3.
  for (std::size_t i = 0; i < lin.size(); ++i) f[i] = std::ldexp(float(lin[i]), -15);
  for (const auto& law : kLaws) {
    std::vector<Olk8u> c32(lin.size());
    MxcsrGuard g;
    ASSERT_EQ(law.from32(f.data(), c32.data(), int(f.size())), olkStatusNoError);
    EXPECT_TRUE(vectors_match(encode(law, lin), c32)) << law.name;
  }
}

TEST(Law, Transcoding) {
  const auto codes = all_codes();
  std::vector<Olk8u> a2u(256), u2a(256), a2u2a(256), u2a2u(256);
  MxcsrGuard g;
  ASSERT_EQ(olksALawToMuLaw_8u(codes.data(), a2u.data(), 256), olkStatusNoError);
  ASSERT_EQ(olksMuLawToALaw_8u(codes.data(), u2a.data(), 256), olkStatusNoError);
  ASSERT_EQ(olksMuLawToALaw_8u(a2u.data(), a2u2a.data(), 256), olkStatusNoError);
  ASSERT_EQ(olksALawToMuLaw_8u(u2a.data(), u2a2u.data(), 256), olkStatusNoError);
  EXPECT_EQ(digest(a2u), 0x7b667c2d39911d87ull) << std::hex << digest(a2u);
  EXPECT_EQ(digest(u2a), 0xe56b256fc7efeb73ull) << std::hex << digest(u2a);
  EXPECT_EQ(a2u[0x1A], 0x2F); EXPECT_EQ(a2u[0x9A], 0xAF);
  EXPECT_EQ(u2a[0x2F], 0x1A); EXPECT_EQ(u2a[0xAF], 0x9A);
  // These are the A-law codes, without their sign bit, that do not survive the trip to mu-law and
  // back. The check below works both ways: each of them must change, and every other code must
  // return unchanged.
  const std::vector<int> exceptions = {0x05, 0x48, 0x4A, 0x4C, 0x4E, 0x6B, 0x79, 0x7B};
  for (int c = 0; c < 256; ++c) {
    const bool exc = std::count(exceptions.begin(), exceptions.end(), c & 0x7F) != 0;
    EXPECT_EQ(a2u2a[c] != c, exc) << std::hex << "A-law " << c << " -> " << int(a2u2a[c]);
    // Transcoding keeps the sign (bit 7 of either code set).
    EXPECT_EQ(a2u[c] & 0x80, c & 0x80) << std::hex << c;
    EXPECT_EQ(u2a[c] & 0x80, c & 0x80) << std::hex << c;
  }
  // In place gives the same codes.
  auto w = codes;
  // Source and destination are the same buffer, so each code has to be read before its place is
  // overwritten.
  ASSERT_EQ(olksALawToMuLaw_8u(w.data(), w.data(), 256), olkStatusNoError);
  EXPECT_TRUE(vectors_match(a2u, w));
  // Decoded levels of a code and of its transcoding stay close (within the coarser step).
  const auto la = decode(kLaws[0], codes), lu = decode(kLaws[1], a2u);
  // The tolerance is an eighth of the level, with a floor of 16 for small ones: level 8 alone
  // would allow only 1, while 32256 allows 4032.
  for (int c = 0; c < 256; ++c) EXPECT_LE(std::abs(la[c] - lu[c]), std::max(16, std::abs(la[c]) / 8)) << std::hex << c;
}

TEST(Law, ChecksNullBeforeLengthAndWritesNothing) {
  Olk8u c[2] = {0x11, 0x11};
  Olk16s v[2] = {3, 3};
  Olk32f f[2] = {0.25f, 0.25f};
  EXPECT_EQ(olksALawToLin_8u16s(nullptr, v, 0), olkStatusNullPointer);
  EXPECT_EQ(olksALawToLin_8u16s(c, v, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksMuLawToLin_8u32f(c, nullptr, 2), olkStatusNullPointer);
  EXPECT_EQ(olksLinToALaw_16s8u(v, c, -1), olkStatusBadDataSize);
  EXPECT_EQ(olksLinToMuLaw_32f8u(f, nullptr, -1), olkStatusNullPointer);
  EXPECT_EQ(olksLinToALaw_32f8u(f, c, 0), olkStatusBadDataSize);
  // The length is valid here, so the null pointers alone must cause the error.
  EXPECT_EQ(olksMuLawToALaw_8u(nullptr, nullptr, 1), olkStatusNullPointer);
  EXPECT_EQ(olksALawToMuLaw_8u(c, c, 0), olkStatusBadDataSize);
  // The buffers still hold their initial values, so none of the rejected calls wrote to them.
  EXPECT_TRUE(c[0] == 0x11 && c[1] == 0x11 && v[0] == 3 && v[1] == 3 && f[0] == 0.25f);
}

}  // namespace
}  // namespace olks::test
