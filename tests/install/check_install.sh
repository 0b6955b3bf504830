#!/usr/bin/env bash
# Does what the README tells a user: in a copy of the source tree (scripts/copy-source), its example
# command exactly as written there (scripts/readme-command example), then cmake --install of that build
# tree into a scratch prefix. Then builds and runs a C program against the installed copy: against the
# shared library and against the static one, each through pkg-config and through find_package(olks) in
# a plain C project. Every build must print the same output. The .pc file must also resolve through a
# symlink to it and name no doubled slash.
#   check_install.sh SOURCE WORK EXAMPLE
set -euo pipefail
source=$1 work=$2 example=$3
rm -rf "$work"
mkdir -p "$work"
"$source/scripts/copy-source" "$work/src"
readme_cmd=$("$source/scripts/readme-command" example)
(cd "$work/src" && CCACHE_BASEDIR="$work/src" bash -c "$readme_cmd") > "$work/readme.log" 2>&1 ||
  { cat "$work/readme.log"; echo "the README's example command failed"; exit 1; }
build="$work/src/build"
static=$(sed -n 's/^OLKS_STATIC:BOOL=//p' "$build/CMakeCache.txt")
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
libdir=$(ls -d "$prefix"/lib*/pkgconfig | head -1 | xargs dirname)
pc="$libdir/pkgconfig/olks.pc"

mkdir -p "$work/linked"
ln -s "$pc" "$work/linked/olks.pc"
export PKG_CONFIG_PATH="$work/linked"
flags="$(pkg-config --cflags --libs olks) $(pkg-config --static --libs olks)"
case "$flags" in
  *//*) echo "olks.pc gives a doubled slash: $flags"; exit 1 ;;
esac
[ "$(pkg-config --variable=libdir olks)" = "$libdir" ] || { echo "libdir through a symlink: $(pkg-config --variable=libdir olks)"; exit 1; }

cc=${CC:-cc}
"$cc" -std=c99 -Wall -Wextra -Werror $(pkg-config --cflags olks) "$example" -o "$work/first_pc" \
  $(pkg-config --libs olks) -Wl,-rpath,"$libdir"
"$work/first_pc" > "$work/first_pc.out"
outputs=(first_pc)

# The consumer project enables C only; the static target brings the C++ and OpenMP runtimes itself.
consumer() {
  local name=$1 target=$2
  mkdir -p "$work/$name"
  cat > "$work/$name/CMakeLists.txt" <<EOC
cmake_minimum_required(VERSION 3.25)
project(consumer C)
find_package(olks REQUIRED)
add_executable(first "$example")
target_link_libraries(first PRIVATE $target)
EOC
  local gen=()
  command -v ninja > /dev/null && gen=(-G Ninja)
  cmake -S "$work/$name" -B "$work/$name/build" "${gen[@]}" -DCMAKE_PREFIX_PATH="$prefix" > "$work/$name.log"
  cmake --build "$work/$name/build" >> "$work/$name.log"
  "$work/$name/build/first" > "$work/$name.out"
  outputs+=("$name")
}
consumer cmake_shared olks::olks

if [ "$static" = ON ]; then
  "$cc" -std=c99 -Wall -Wextra -Werror $(pkg-config --cflags olks) "$example" -o "$work/first_pc_static" \
    -static $(pkg-config --static --libs olks)
  "$work/first_pc_static" > "$work/first_pc_static.out"
  outputs+=(first_pc_static)
  consumer cmake_static olks::olks_static
  for exe in "$work/first_pc_static" "$work/cmake_static/build/first"; do
    if readelf -d "$exe" | grep -q 'libolks'; then echo "$exe needs libolks.so"; exit 1; fi
  done
fi

for o in "${outputs[@]}"; do
  cmp "$work/first_pc.out" "$work/$o.out"
done
echo "installed copy works: ${outputs[*]}"
