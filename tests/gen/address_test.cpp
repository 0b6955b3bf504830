// The generators' other caller pointers at any address: the phase and seed of the direct forms, the
// size words and the states in caller memory, 1 and 3 bytes off their alignment, give the status and
// the bytes of the aligned call (destinations at odd offsets are in the tone, triangle, random and ramp
// tables).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

constexpr int kLen = 37;

// One call: a state or scalar block at byte offset `off` (its initial contents `init`), and a 16-bit
// destination of kLen elements at offset `doff`. The result: the status, the block's bytes (when
// `block_bytes`: a state's padding is left open) and the destination's bytes.
using Call = std::function<OlkStatus(void* block, Olk16s* d)>;

std::vector<unsigned char> outcome(const Call& call, const std::vector<unsigned char>& init, bool block_bytes,
                                   std::size_t off, std::size_t doff) {
  Guarded<unsigned char> block(init, off);
  Guarded<Olk16s> d(kLen, doff);
  const OlkStatus st = call(block.data(), d.data());
  std::vector<unsigned char> r(sizeof st);
  std::memcpy(r.data(), &st, sizeof st);
  if (block_bytes) {
    const auto b = block.vec();
    r.insert(r.end(), b.begin(), b.end());
  }
  for (std::size_t i = 0; i < kLen; ++i) {
    const Olk16s v = d.get(i);
    r.insert(r.end(), reinterpret_cast<const unsigned char*>(&v), reinterpret_cast<const unsigned char*>(&v) + 2);
  }
  EXPECT_TRUE(block.intact() && d.intact());
  return r;
}

template <class T>
std::vector<unsigned char> bytes_of(const T& v) {
  std::vector<unsigned char> b(sizeof v);
  std::memcpy(b.data(), &v, sizeof v);
  return b;
}

struct Row {
  std::string name;
  std::vector<unsigned char> init;
  Call call;
  bool block_bytes = true;
};

// A state of `size` bytes made by init(block), then two generating calls.
template <class S>
Row state_row(std::string name, int size, OlkStatus (*init)(S*), OlkStatus (*gen)(Olk16s*, int, S*)) {
  return {std::move(name), std::vector<unsigned char>(static_cast<std::size_t>(size), 0), [=](void* p, Olk16s* d) {
            S* s = static_cast<S*>(p);
            if (const OlkStatus st = init(s)) return st;
            if (const OlkStatus st = gen(d, 20, s)) return st;
            return gen(d + 20, kLen - 20, s);
          }, false};
}

int size_of(OlkStatus (*get)(int*)) {
  int n = 0;
  EXPECT_EQ(get(&n), olkStatusNoError);
  return n;
}

std::vector<Row> rows() {
  std::vector<Row> r;
  r.push_back({"tone phase", bytes_of(1.25f), [](void* p, Olk16s* d) {
                 return olksTone_Direct_16s(d, kLen, 1000, 0.1f, static_cast<Olk32f*>(p), olkHintDefault);
               }});
  r.push_back({"tone phase 64f", bytes_of(1.25), [](void* p, Olk16s* d) {
                 std::vector<Olk64f> v(kLen);
                 const OlkStatus st = olksTone_Direct_64f(v.data(), kLen, 3.0, 0.1, static_cast<Olk64f*>(p), olkHintDefault);
                 std::memcpy(d, v.data(), 2 * kLen);  // the first bytes of the samples stand for them
                 return st;
               }});
  r.push_back({"triangle phase", bytes_of(0.5f), [](void* p, Olk16s* d) {
                 return olksTriangle_Direct_16s(d, kLen, 1000, 0.05f, 0.3f, static_cast<Olk32f*>(p));
               }});
  r.push_back({"uniform seed", bytes_of(Olk32u{12345}), [](void* p, Olk16s* d) {
                 return olksRandUniform_Direct_16s(d, kLen, -100, 100, static_cast<Olk32u*>(p));
               }});
  r.push_back({"gauss seed", bytes_of(Olk32u{777}), [](void* p, Olk16s* d) {
                 return olksRandGauss_Direct_16s(d, kLen, 0, 50, static_cast<Olk32u*>(p));
               }});
  for (auto get : {olksToneGetStateSizeQ15_16s, olksTriangleGetStateSizeQ15_16s, olksRandUniformGetSize_16s,
                   olksRandGaussGetSize_16s})
    r.push_back({"size word", bytes_of(0), [get](void* p, Olk16s*) { return get(static_cast<int*>(p)); }});
  r.push_back(state_row<OlksToneState_16s>("tone state", size_of(olksToneGetStateSizeQ15_16s),
                                           [](OlksToneState_16s* s) { return olksToneInitQ15_16s(s, 9000, 1000, 5000); },
                                           olksToneQ15_16s));
  r.push_back(state_row<OlksTriangleState_16s>(
      "triangle state", size_of(olksTriangleGetStateSizeQ15_16s),
      [](OlksTriangleState_16s* s) { return olksTriangleInitQ15_16s(s, 9000, 1000, 5000, 3000); }, olksTriangleQ15_16s));
  r.push_back(state_row<OlksRandUniformState_16s>(
      "uniform state", size_of(olksRandUniformGetSize_16s),
      [](OlksRandUniformState_16s* s) { return olksRandUniformInit_16s(s, -300, 300, 99); }, olksRandUniform_16s));
  r.push_back(state_row<OlksRandGaussState_16s>(
      "gauss state", size_of(olksRandGaussGetSize_16s),
      [](OlksRandGaussState_16s* s) { return olksRandGaussInit_16s(s, 10, 200, 99); }, olksRandGauss_16s));
  return r;
}

TEST(GenAddress, PhasesSeedsSizesAndStatesAtAnyAddress) {
  for (const Row& row : rows()) {
    const auto want = outcome(row.call, row.init, row.block_bytes, 0, 0);
    for (std::size_t off : kOddOffsets) {
      EXPECT_EQ(outcome(row.call, row.init, row.block_bytes, off, 0), want) << row.name << " +" << off;
      EXPECT_EQ(outcome(row.call, row.init, row.block_bytes, off, off), want) << row.name << " +" << off << ", destination too";
    }
  }
}

}  // namespace
}  // namespace olks::test
