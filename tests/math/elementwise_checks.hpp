// Check order of the element-wise math families: a null source, then a null destination (-8), then
// len < 1 (-6, also for negative lengths), and nothing written on failure. Extra arguments (scale
// factors) are passed as 1.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include <olks.h>
#include <gtest/gtest.h>

namespace olks::test {

// Bit patterns of values for the rule tables.
inline std::uint32_t fb(float v) { return std::bit_cast<std::uint32_t>(v); }
inline std::uint64_t db(double v) { return std::bit_cast<std::uint64_t>(v); }

template <class S, class D, class... X>
void expect_checks(const char* name, OlkStatus (*fn)(const S*, D*, int, X...)) {
  SCOPED_TRACE(name);
  const std::vector<S> src(4);
  std::vector<D> dst(4);
  std::vector<unsigned char> before(sizeof(D) * 4, 0xA5);
  std::memcpy(static_cast<void*>(dst.data()), before.data(), before.size());
  EXPECT_EQ(fn(nullptr, dst.data(), 0, X{1}...), olkStatusNullPointer);
  EXPECT_EQ(fn(src.data(), nullptr, 0, X{1}...), olkStatusNullPointer);
  EXPECT_EQ(fn(nullptr, nullptr, 1, X{1}...), olkStatusNullPointer);
  EXPECT_EQ(fn(src.data(), dst.data(), 0, X{1}...), olkStatusBadDataSize);
  EXPECT_EQ(fn(src.data(), dst.data(), -1, X{1}...), olkStatusBadDataSize);
  EXPECT_EQ(std::memcmp(dst.data(), before.data(), before.size()), 0) << "written on failure";
}

template <class T, class... X>
void expect_checks(const char* name, OlkStatus (*fn)(T*, int, X...)) {
  SCOPED_TRACE(name);
  std::vector<T> v(4);
  std::vector<unsigned char> before(sizeof(T) * 4, 0xA5);
  std::memcpy(static_cast<void*>(v.data()), before.data(), before.size());
  EXPECT_EQ(fn(nullptr, 0, X{1}...), olkStatusNullPointer);
  EXPECT_EQ(fn(nullptr, 3, X{1}...), olkStatusNullPointer);
  EXPECT_EQ(fn(v.data(), 0, X{1}...), olkStatusBadDataSize);
  EXPECT_EQ(fn(v.data(), INT32_MIN, X{1}...), olkStatusBadDataSize);
  EXPECT_EQ(std::memcmp(v.data(), before.data(), before.size()), 0) << "written on failure";
}

// Runs f(vector) with value v placed at every index of vectors of lengths 1..max_len, the other
// elements filler: a special value seen in block and tail positions.
template <class T, class F>
void at_every_position(T v, T filler, int max_len, F&& f) {
  for (int n = 1; n <= max_len; ++n)
    for (int at = 0; at < n; ++at) {
      std::vector<T> x(n, filler);
      x[at] = v;
      SCOPED_TRACE(::testing::Message() << "len " << n << " at " << at);
      f(x, at);
    }
}

}  // namespace olks::test

namespace olks::test {

// Reductions to one result: (pSrc, len, pResult).
template <class S, class R>
void expect_checks(const char* name, OlkStatus (*fn)(const S*, int, R*)) {
  SCOPED_TRACE(name);
  const std::vector<S> src(4);
  R r;
  std::memset(static_cast<void*>(&r), 0xA5, sizeof r);
  R before = r;
  EXPECT_EQ(fn(nullptr, 0, &r), olkStatusNullPointer);
  EXPECT_EQ(fn(src.data(), 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(fn(src.data(), 0, &r), olkStatusBadDataSize);
  EXPECT_EQ(fn(src.data(), -5, &r), olkStatusBadDataSize);
  EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0) << "written on failure";
}

}  // namespace olks::test
