#!/usr/bin/env bash
# Runs the Makefile's package-install recipes with stand-in dpkg, apt-get, sudo and id first
# on PATH, as root and as a user, with packages missing and with none missing, and checks
# what would have been installed and how. Nothing is installed for real.
set -uo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
stubs="$work/bin"
mkdir -p "$stubs"

# dpkg -s PKG: installed unless PKG is listed in $STUB_MISSING.
cat > "$stubs/dpkg" <<'STUB'
#!/bin/sh
[ "$1" = "-s" ] || exit 2
for m in $STUB_MISSING; do [ "$m" = "$2" ] && exit 1; done
exit 0
STUB
# id -u: the user the case runs as.
cat > "$stubs/id" <<'STUB'
#!/bin/sh
[ "$1" = "-u" ] && { echo "$STUB_UID"; exit 0; }
exit 2
STUB
# sudo: records itself and runs the rest as given.
cat > "$stubs/sudo" <<'STUB'
#!/bin/sh
echo "sudo $*" >> "$STUB_LOG"
STUB_VIA_SUDO=1 exec "$@"
STUB
# apt-get: records how it was reached and with what.
cat > "$stubs/apt-get" <<'STUB'
#!/bin/sh
echo "apt-get via_sudo=${STUB_VIA_SUDO:-0} frontend=${DEBIAN_FRONTEND:-unset} $*" >> "$STUB_LOG"
STUB
chmod +x "$stubs"/*

passed=0
failed=0
# case NAME TARGET UID MISSING EXPECTED-LOG (one line per call, in order)
run_case() {
  local name="$1" target="$2" uid="$3" missing="$4" expected="$5"
  local log="$work/$name.log" out="$work/$name.out"
  : > "$log"
  # The caller's DEBIAN_FRONTEND (CI exports one) must not hide a recipe that forgets it.
  env -u DEBIAN_FRONTEND PATH="$stubs:$PATH" STUB_UID="$uid" STUB_MISSING="$missing" STUB_LOG="$log" \
    make -s -C "$repo" "$target" > "$out" 2>&1
  local rc=$?
  local got
  got="$(cat "$log")"
  if [ "$rc" -eq 0 ] && [ "$got" = "$expected" ]; then
    passed=$((passed + 1))
    echo "ok   $name"
  else
    failed=$((failed + 1))
    echo "FAIL $name (make exit $rc)"
    echo "  expected:"; printf '%s\n' "$expected" | sed 's/^/    /'
    echo "  got:"; printf '%s\n' "$got" | sed 's/^/    /'
    echo "  output:"; sed 's/^/    /' "$out"
  fi
}

run_case root-some-missing deps 0 "libgtest-dev xvfb" \
"apt-get via_sudo=0 frontend=noninteractive update
apt-get via_sudo=0 frontend=noninteractive install -y libgtest-dev xvfb"

run_case user-some-missing deps 1000 "cmake" \
"sudo env DEBIAN_FRONTEND=noninteractive apt-get update
apt-get via_sudo=1 frontend=noninteractive update
sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y cmake
apt-get via_sudo=1 frontend=noninteractive install -y cmake"

run_case root-none-missing deps 0 "" ""
run_case user-none-missing deps 1000 "" ""
# A package the list does not hold is never installed.
run_case root-unlisted-missing deps 0 "not-a-build-package" ""

run_case fuzz-root-clang-missing fuzz-deps 0 "clang" \
"apt-get via_sudo=0 frontend=noninteractive update
apt-get via_sudo=0 frontend=noninteractive install -y clang"

run_case fuzz-user-none-missing fuzz-deps 1000 "" ""

echo "deps recipe: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
