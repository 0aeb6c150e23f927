#!/usr/bin/env bash
# scripts/check-layers passes on the tree and fails on a copy of it with an include against the
# layer order (or a folder of no layer). Usage: CheckLayersTests.sh ROOT
set -euo pipefail
root="${1:?repository root}"
check="$root/scripts/check-layers"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

"$check" "$root" || { echo "FAIL: the tree itself breaks the layer order"; failures=$((failures + 1)); }

# expectation | file to add a line to (created if missing) | line
cases=(
  'fail|src/engine/Debug.h|#include "foundation/Utils.h"'
  'fail|src/base/DateTime.h|#include <rx/Observable.h>'
  'fail|src/rx/Observable.h|  #  include "engine/Time.h"'
  'fail|src/platform/localization/Extra.cpp|#include "save/UserSaveManager.h"'
  'fail|src/foundation/Utils.cpp|#include "apps/airport/Options.h"'
  'fail|src/newlayer/Thing.h|#include "base/DateTime.h"'
  'pass|src/save/UserSaveManager.cpp|#include "simulation/GameEngine.h"'
  'pass|src/engine/Debug.cpp|#include "base/StringUtils.h"'
  'pass|apps/airport/main.cpp|#include "shop/IAPManager.h"'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r expected file line <<<"$entry"
  copy="$tmp/copy"
  rm -rf "$copy"
  mkdir -p "$copy/scripts"
  cp -r "$root/src" "$root/apps" "$copy/"
  mkdir -p "$(dirname "$copy/$file")"
  printf '%s\n' "$line" >>"$copy/$file"
  if "$check" "$copy" >"$tmp/out" 2>&1; then actual=pass; else actual=fail; fi
  if [[ "$actual" != "$expected" ]]; then
    echo "FAIL: $file + '$line': expected $expected, got $actual"
    cat "$tmp/out"
    failures=$((failures + 1))
  elif [[ "$expected" == fail ]] && ! grep -q "^$(dirname "$file")/" "$tmp/out"; then
    echo "FAIL: $file + '$line': the report does not name the file"
    cat "$tmp/out"
    failures=$((failures + 1))
  fi
done
if ((failures > 0)); then exit 1; fi
echo "check-layers: all cases as expected"
