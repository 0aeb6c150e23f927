#!/usr/bin/env bash
# scripts/check-tier-members passes on a small tree whose classes have their members in their own
# tiers, and fails on one where the save tier defines a member of a services class (unless the
# known list holds it), or where the known list holds a line that no longer matches.
# Usage: CheckTierMembersTests.sh ROOT
set -euo pipefail
root="${1:?repository root}"
check="$root/scripts/check-tier-members"
cxx="${CXX:-c++}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

# A tree of two classes, a services one and a save one, and a build folder of the six tier
# libraries; `plant` adds a definition of the services class's member to the save tier.
make_tree() {
  local dir="$1" plant="$2"
  rm -rf "$dir"
  mkdir -p "$dir/src/game/services/progression" "$dir/src/game/save/usersave" "$dir/scripts" "$dir/build"
  printf '#pragma once\nnamespace airport {\nclass Wallet {\npublic:\n    int Balance() const;\n    int Limit() const;\n};\n}  // namespace airport\n' \
    >"$dir/src/game/services/progression/Wallet.h"
  printf '#pragma once\nnamespace airport {\nclass Ledger {\npublic:\n    int Count() const;\n};\n}  // namespace airport\n' \
    >"$dir/src/game/save/usersave/Ledger.h"
  printf '#include "game/services/progression/Wallet.h"\nnamespace airport {\nint Wallet::Balance() const { return 1; }\n}\n' >"$dir/services.cpp"
  {
    printf '#include "game/save/usersave/Ledger.h"\n#include "game/services/progression/Wallet.h"\nnamespace airport {\n'
    printf 'int Ledger::Count() const { return 2; }\n'
    if [[ $plant == yes ]]; then printf 'int Wallet::Limit() const { return 3; }\n'; fi
    printf '}\n'
  } >"$dir/save.cpp"
  "$cxx" -c -I"$dir/src" "$dir/services.cpp" -o "$dir/services.o"
  "$cxx" -c -I"$dir/src" "$dir/save.cpp" -o "$dir/save.o"
  printf 'namespace airport { int Nothing() { return 0; } }\n' >"$dir/empty.cpp"
  "$cxx" -c "$dir/empty.cpp" -o "$dir/empty.o"
  ar rc "$dir/build/libairport_services.a" "$dir/services.o"
  ar rc "$dir/build/libairport_save.a" "$dir/save.o"
  for tier in data simulation scene screens; do ar rc "$dir/build/libairport_$tier.a" "$dir/empty.o"; done
}

# name | planted definition | known list | expectation
cases=(
  'own tiers|no||pass'
  'planted in the save|yes||fail'
  'planted and listed|yes|Wallet save|pass'
  'a stale known line|no|Wallet save|fail'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name plant known expected <<<"$entry"
  tree="$tmp/tree"
  make_tree "$tree" "$plant"
  if [[ -n $known ]]; then printf '%s\n' "$known" >"$tree/scripts/check-tier-members.known"; fi
  if "$check" "$tree/build" "$tree" >"$tmp/out" 2>&1; then actual=pass; else actual=fail; fi
  if [[ $actual != "$expected" ]]; then
    echo "FAIL: $name: expected $expected, got $actual"
    cat "$tmp/out"
    failures=$((failures + 1))
  elif [[ $name == 'planted in the save' ]] && ! grep -q "src/game/save/: defines members of Wallet, a class of the services tier" "$tmp/out"; then
    echo "FAIL: $name: the report does not name the class and the tiers"
    cat "$tmp/out"
    failures=$((failures + 1))
  fi
done

# A build folder without the tier libraries is refused, not passed.
mkdir -p "$tmp/nobuild"
if "$check" "$tmp/nobuild" "$root" >"$tmp/out" 2>&1; then
  echo "FAIL: a folder without the libraries passed"
  failures=$((failures + 1))
fi

if ((failures > 0)); then exit 1; fi
echo "check-tier-members: all cases behave"
