#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake --preset default
cmake --build --preset default --parallel "$(nproc)" --target velmora

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Built build/ui/velmora, but there is no display to show its window on."
    echo "Start it in a virtual X server instead:  xvfb-run -a build/ui/velmora"
    exit 0
fi
exec build/ui/velmora
