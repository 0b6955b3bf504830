// Prints the processor level of the machine it runs on (whatever OLKS_MAX_LEVEL says): the build runs
// it once at configure time to know which levels the tests can run.
#include <cstdio>

#include "core/detail/cpu_level.hpp"

int main() {
  std::fputs(olks::detail::level_name(olks::detail::machine_level()), stdout);
  return 0;
}
