#!/usr/bin/env bash
# Installs the built library into a scratch prefix, then builds and runs a C program against the
# installed copy twice: through pkg-config and through find_package(olks).
set -euo pipefail
build=$1 work=$2 example=$3
rm -rf "$work"; mkdir -p "$work"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
libdir=$(ls -d "$prefix"/lib*/pkgconfig | head -1 | xargs dirname)
export PKG_CONFIG_PATH="$libdir/pkgconfig"
cc -std=c99 -Wall -Wextra -Werror $(pkg-config --cflags olks) "$example" -o "$work/first_pc" \
   $(pkg-config --libs olks) -Wl,-rpath,"$libdir"
"$work/first_pc" > "$work/first_pc.out"
mkdir -p "$work/consumer"
cat > "$work/consumer/CMakeLists.txt" <<EOC
cmake_minimum_required(VERSION 3.25)
project(consumer C)
find_package(olks REQUIRED)
add_executable(first "$example")
target_link_libraries(first PRIVATE olks::olks)
EOC
gen=(); command -v ninja > /dev/null && gen=(-G Ninja)
cmake -S "$work/consumer" -B "$work/consumer/build" "${gen[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_BUILD_RPATH="$libdir" > "$work/consumer.log"
cmake --build "$work/consumer/build" >> "$work/consumer.log"
"$work/consumer/build/first" > "$work/first_cmake.out"
cmp "$work/first_pc.out" "$work/first_cmake.out"
echo "installed copy works through pkg-config and CMake"
