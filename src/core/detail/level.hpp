// The processor levels, as a plain enumeration (no code): level translation units include this too.
// cpu_level.hpp finds the machine's level.
#pragma once

namespace olks::detail {

enum class Level : int { Sse2 = 0, Avx2 = 1, Avx512 = 2 };

inline constexpr Level kLevels[] = {Level::Sse2, Level::Avx2, Level::Avx512};

}  // namespace olks::detail
