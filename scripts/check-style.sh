#!/usr/bin/env bash
# Checks the style of every tracked source file: the C++ against the repository's
# .clang-format (clang-format --dry-run --Werror; `clang-format -i FILE` fixes
# one), and every shell script with shellcheck, following the files it sources.
# A shell script is a tracked *.sh file or a tracked file whose first line runs
# sh or bash. Both checks run and report; either finding fails the script.
# Installs clang-format and shellcheck if missing.
#   bash scripts/check-style.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

install_missing_packages clang-format shellcheck

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "check-style: $PWD is not a git work tree, so there are no tracked files to check." >&2
    exit 1
fi

mapfile -d '' -t cxx_files < <(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc')

# Sourced libraries carry no first line of their own: they are named *.sh and
# say their shell in a "# shellcheck shell=bash" line.
shell_files=()
while IFS= read -r -d '' file; do
    if [[ "$file" == *.sh ]]; then
        shell_files+=("$file")
    elif [[ -f "$file" ]] && head -n 1 "$file" | grep -qE '^#!(/usr)?/bin/(env )?(ba|da)?sh\b'; then
        shell_files+=("$file")
    fi
done < <(git ls-files -z)

failed=()
# Files are named relative to the top of the tree, which is where shellcheck
# looks for the files a script sources (scripts/lib/...).
if ! clang-format --dry-run --Werror "${cxx_files[@]}"; then
    failed+=("clang-format (the C++ above; clang-format -i FILE formats one)")
fi
if ! shellcheck --external-sources "${shell_files[@]}"; then
    failed+=("shellcheck (the shell scripts above)")
fi

if ((${#failed[@]} > 0)); then
    printf 'Style check failed: %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "Style: ${#cxx_files[@]} C++ files as .clang-format has them, ${#shell_files[@]} shell scripts clean for shellcheck."
