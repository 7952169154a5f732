#!/usr/bin/env bash
# Installs what is missing, builds, and opens the channel editor on the sample database.
# Without a display (no DISPLAY or WAYLAND_DISPLAY) it prints the sample database instead.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${JOBS:-2}"
if [ -x build/bin/veltrin ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/bin/veltrin examples/demo.sdx
fi
build/bin/veltrin-cli info examples/demo.sdx
exec build/bin/veltrin-cli dump examples/demo.sdx
