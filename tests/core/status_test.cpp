#include <cstdint>
#include <cstring>
#include <string>

#include "harness/harness.hpp"

namespace {

struct Row { OlkStatus code; const char* text; };

TEST(StatusString, NamedCodes) {
  const Row rows[] = {
      {0, "No error, it's OK"},
      {-8, "Null pointer error"},
      {-6, "Wrong value of data size"},
      {-9998, "The target cpu is not supported"},
      {-9999, "The requested mode is currently not supported"},
      {-125, "Noise value for Wiener Filter is out range."},
      {6, "Zero value(s) of the divisor in the function Div"},
      {9, "Not a Number argument value warning"},
      {-178, "ECC: Bad ephemeral key"},
      {28, "4th vertex of destination quad is not equal to customer's one"},
      {-46, "Tone magnitude is less than or equal to zero"},
  };
  for (const Row& r : rows) EXPECT_STREQ(olkGetStatusString(r.code), r.text) << r.code;
}

TEST(StatusString, SharedTexts) {
  EXPECT_STREQ(olkGetStatusString(-75), "Illegal Huffman code during MV stream processing");
  for (auto [a, b] : {std::pair{-101, -75}, {-100, -74}, {-99, -73}})
    EXPECT_STREQ(olkGetStatusString(a), olkGetStatusString(b)) << a << " " << b;
}

TEST(StatusString, UnknownCodes) {
  for (OlkStatus c : {-165, -89, -88, -87, -86, -85, -84, -68, -3, -1, 29, -179, -10000, -9997,
                      INT32_MIN, INT32_MAX})
    EXPECT_STREQ(olkGetStatusString(c), "Unknown Status Code") << c;
}

TEST(StatusString, SamePointerEveryCall) {
  EXPECT_EQ(olkGetStatusString(-8), olkGetStatusString(-8));
  EXPECT_EQ(olkGetStatusString(12345), olkGetStatusString(-12345));
}

// Digest over "code:text\n" for every code from -10000 to 10000: pins all 199 texts and the default.
TEST(StatusString, WholeTableDigest) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  std::size_t known = 0;
  for (OlkStatus c = -10000; c <= 10000; ++c) {
    const char* t = olkGetStatusString(c);
    ASSERT_NE(t, nullptr);
    if (std::strcmp(t, "Unknown Status Code") != 0) ++known;
    const std::string line = std::to_string(c) + ":" + t + "\n";
    for (unsigned char ch : line) { h ^= ch; h *= 0x100000001b3ull; }
  }
  EXPECT_EQ(known, 199u);
  EXPECT_EQ(h, 0x38672fb3b68d547full);
}

}  // namespace
