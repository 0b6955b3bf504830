// Pins the OpenMP thread count for a scope and gives back the one it found at the end, for tests whose
// results or sizes depend on the count.
#pragma once

#include <omp.h>

namespace olks::test {

struct Threads {
  int saved;
  explicit Threads(int n) : saved(omp_get_max_threads()) { omp_set_num_threads(n); }
  ~Threads() { omp_set_num_threads(saved); }
  Threads(const Threads&) = delete;
  Threads& operator=(const Threads&) = delete;
};

}  // namespace olks::test
