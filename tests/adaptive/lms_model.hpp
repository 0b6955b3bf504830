// Test model of the LMS filters in the caller's terms: taps h(0) ... h(L-1) (h(0) weights the newest sample)
// and a plain history of the last L samples, no doubled line. The sums run over the stored (reversed)
// index k from 0 up: tap h(L-1-k) times x(n-L+1+k).
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <vector>

#include <olks.h>

namespace olks::test::lms {

enum class Order { Block, One };

struct Model {
  std::vector<float> h;     // caller's order
  std::vector<float> hist;  // oldest first, L samples
  bool int16 = false;

  Model(std::vector<float> taps, std::vector<float> line, bool i16) : h(std::move(taps)), hist(std::move(line)), int16(i16) {}

  std::size_t size() const { return h.size(); }
  float tap(std::size_t k) const { return h[size() - 1 - k]; }   // stored tap k
  float& tap(std::size_t k) { return h[size() - 1 - k]; }

  // One sample; returns the single-precision output (16-bit kinds: the clamped y).
  float step(float x, float r, float mu, Order order = Order::Block) {
    const std::size_t n = size();
    hist.erase(hist.begin());
    hist.push_back(x);
    if (n <= 3 && !int16) {
      double y = 0;
      for (std::size_t k = 0; k < n; ++k) {
        const double p = static_cast<double>(tap(k)) * hist[k];
        y = k == 0 ? p : y + p;
      }
      const double e = static_cast<double>(r) - y, st = (e + e) * mu;
      for (std::size_t k = 0; k < n; ++k) tap(k) = static_cast<float>(tap(k) + hist[k] * st);
      return static_cast<float>(y);
    }
    float s[4] = {0, 0, 0, 0};
    const std::size_t m = n / 4 * 4;
    for (std::size_t g = 0; g < m / 4; ++g)
      for (int j = 0; j < 4; ++j) s[j] = s[j] + tap(4 * g + j) * hist[4 * g + j];
    float y;
    if (order == Order::One && !int16) {
      std::size_t k = m;
      if (n & 2) {
        s[0] = s[0] + tap(k) * hist[k];
        s[1] = s[1] + tap(k + 1) * hist[k + 1];
        k += 2;
      }
      if (n & 1) s[0] = s[0] + tap(k) * hist[k];
      y = (s[0] + s[2]) + (s[1] + s[3]);
    } else {
      y = (s[0] + s[2]) + (s[1] + s[3]);
      for (std::size_t k = m; k < n; ++k) y = y + tap(k) * hist[k];
    }
    if (int16) y = y != y ? -32768.0f : (y < -32768.0f ? -32768.0f : (y > 32767.0f ? 32767.0f : y));
    const float e = r - y, st = (e + e) * mu;
    for (std::size_t k = 0; k < n; ++k) tap(k) = tap(k) + hist[k] * st;
    return y;
  }
};

inline Olk16s round16(float y) { return static_cast<Olk16s>(_mm_cvtss_si32(_mm_set_ss(y))); }

}  // namespace olks::test::lms
