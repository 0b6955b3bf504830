// Above its zero bound a scaled export zero-fills the destination without reading a source. A row
// calls the export with every source on an unreadable page, so computing instead of filling crashes;
// results alone cannot tell, since every rounded result is 0 there too.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include <olks.h>

#include "harness/harness.hpp"
#include "harness/pages.hpp"

namespace olks::test {

struct ZeroBoundRow {
  std::string name;
  int zero;
  std::size_t elem_bytes;
  std::function<OlkStatus(const void* src, void* dst, int len, int s)> call;
};

// A constant that leaves no shortcut but the zero fill.
template <class T> T nonzero_const() {
  if constexpr (is_complex<T>) return T{1, 1};
  else return T(1);
}

template <class T>
ZeroBoundRow zb_each(std::string name, int zero, OlkStatus (*f)(const T*, const T*, T*, int, int)) {
  return {std::move(name), zero, sizeof(T), [f](const void* s, void* d, int n, int sf) {
            return f(static_cast<const T*>(s), static_cast<const T*>(s), static_cast<T*>(d), n, sf);
          }};
}
template <class T>
ZeroBoundRow zb_each_i(std::string name, int zero, OlkStatus (*f)(const T*, T*, int, int)) {
  return {std::move(name), zero, sizeof(T), [f](const void* s, void* d, int n, int sf) {
            return f(static_cast<const T*>(s), static_cast<T*>(d), n, sf);
          }};
}
template <class T>
ZeroBoundRow zb_const(std::string name, int zero, OlkStatus (*f)(const T*, T, T*, int, int)) {
  return {std::move(name), zero, sizeof(T), [f](const void* s, void* d, int n, int sf) {
            return f(static_cast<const T*>(s), nonzero_const<T>(), static_cast<T*>(d), n, sf);
          }};
}
template <class T>
ZeroBoundRow zb_const_i(std::string name, int zero, OlkStatus (*f)(T, T*, int, int)) {
  return {std::move(name), zero, sizeof(T), [f](const void*, void* d, int n, int sf) {
            return f(nonzero_const<T>(), static_cast<T*>(d), n, sf);
          }};
}
#define OLKS_ZB(shape, fn, zero) zb_##shape(#fn, zero, fn)

inline void check_zero_bound(const ZeroBoundRow& r) {
  const ProtectedPage none(PROT_NONE);
  ASSERT_TRUE(none.ok());
  const int n = 37;
  for (int s : {r.zero + 1, INT_MAX}) {
    Guarded<unsigned char> d(n * r.elem_bytes, 0);
    ASSERT_EQ(r.call(none.as<const void>(), d.data(), n, s), olkStatusNoError) << r.name << " s=" << s;
    for (unsigned char b : d.vec()) ASSERT_EQ(b, 0) << r.name << " s=" << s;
    ASSERT_TRUE(d.intact()) << r.name << " s=" << s;
  }
}

}  // namespace olks::test
