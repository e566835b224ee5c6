#!/usr/bin/env bash
# Runs clang-tidy over the files whose paths match the patterns given, or over all of src/ and tools/ (which is slow).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/scripts/setup.sh

install_all_packages
# A build folder of its own, because clang cannot read GCC's precompiled header.
cmake --preset dev -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
run-clang-tidy-16 -p build/tidy -quiet -j "${JOBS:-$(nproc)}" -extra-arg=-Wno-unknown-warning-option \
    -extra-arg=-Wno-error "${@:-^$PWD/(src|tools)/}"
