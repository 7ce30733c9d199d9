#!/usr/bin/env bash
# Installs what is missing, checks the style of the C++ and of the shell
# scripts, builds everything and runs every test: once as built normally, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target
# for a minute (scripts/fuzz.sh fuzzes longer); last the Debian package is
# built and checked.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# First, as it takes seconds: a file out of style fails before any build.
bash scripts/check-style.sh

jobs=$(nproc)
# The benchmarks are built too, so that they keep building; they run by hand
# (bench/README.md).
cmake --preset test
cmake --build --preset test --parallel "$jobs"
ctest --preset test --parallel "$jobs"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --parallel "$jobs"
ctest --preset sanitize --parallel "$jobs"

bash scripts/fuzz.sh 60

# The Debian package and its metadata checks. In CI (CI=true, a throwaway
# machine) the package is also installed, started and removed again; elsewhere
# the machine's own installation is left alone.
bash scripts/package.sh ${CI:+--install}
