#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# ./build-fuzz, makes their seed inputs from generated images, then runs each target for the
# given number of seconds, one after the other.
#   scripts/fuzz.sh [seconds per target, default 60] [fuzz_target ...]
# Inputs found along the way stay in build-fuzz/corpus/<target>; a failing input is written to
# build-fuzz/artifacts/ and can be replayed with build-fuzz/bin/<target> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
targets=("$@")
((${#targets[@]})) || targets=(fuzz_open_rom fuzz_import_map fuzz_tileset fuzz_image_tiles fuzz_find_tables
  fuzz_lz_round_trip fuzz_name_encoder fuzz_import_tiles fuzz_clipboard)

# clang's runtime libraries, libFuzzer's among them, come apart from clang itself.
packages=(clang libclang-rt-dev cmake ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools libgtest-dev libbenchmark-dev)
scripts/install-packages.sh "${packages[@]}"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZOL_FUZZ=ON "${launcher[@]}"
cmake --build build-fuzz --target "${targets[@]}" zol_fuzz_seeds

build-fuzz/bin/zol_fuzz_seeds build-fuzz/bin/tileset.bmp build-fuzz/seeds
mkdir -p build-fuzz/artifacts build-fuzz/logs

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
failed=()
summary=()
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  log="build-fuzz/logs/$target.log"
  echo "== $target : ${seconds} s"
  status=0
  "build-fuzz/bin/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$target-" \
    "build-fuzz/corpus/$target" "build-fuzz/seeds/$target" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if ((status)); then
    failed+=("$target")
    summary+=("$target : ÉCHEC après ${runs:-?} exécutions (voir $log)")
    tail -n 40 "$log"
  else
    summary+=("$target : ${runs:-?} exécutions en ${seconds} s, aucune faute")
  fi
done

printf '%s\n' "${summary[@]}"
((${#failed[@]} == 0))
