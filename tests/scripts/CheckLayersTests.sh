#!/usr/bin/env bash
# scripts/check-layers passes on the tree and fails on a copy of it with an include against the
# layer or tier order (or a folder of no layer, or a stale line of the list of known upward includes). Usage: CheckLayersTests.sh ROOT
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
  'fail|src/foundation/history/HistoryRecord.cpp|#include "simulation/GameEngine.h"'
  'fail|src/foundation/config/Airline.h|#include "progression/CurrencyManager.h"'
  'fail|src/save/UserSaveManager.cpp|#include "simulation/GameEngine.h"'
  'fail|src/simulation/GameEngine.cpp|#include "views/Aircraft.h"'
  'fail|src/simulation/aircraft/AircraftFlowDelay.cpp|#include "scene/UIElementsDisplayer.h"'
  'fail|src/buildables/core/Buildable.cpp|#include "ui/screens/PlanningSlotAudio.h"'
  'fail|scripts/check-layers.known|foundation/Utils.cpp -> simulation/GameEngine.h'
  'pass|src/simulation/GameEngine.cpp|#include "save/UserSaveManager.h"'
  'pass|src/scene/GameEngineScene.cpp|#include "simulation/PaxDensityManager.h"'
  'pass|src/ui/screens/UIPlanningSlot.h|#include "scene/UIManager.h"'
  'pass|src/foundation/Utils.cpp|#include "foundation/config/Airline.h"'
  'pass|src/engine/Debug.cpp|#include "base/StringUtils.h"'
  'pass|apps/airport/main.cpp|#include "shop/IAPManager.h"'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r expected file line <<<"$entry"
  copy="$tmp/copy"
  rm -rf "$copy"
  mkdir -p "$copy/scripts"
  cp -r "$root/src" "$root/apps" "$copy/"
  if [[ -f "$root/scripts/check-layers.known" ]]; then cp "$root/scripts/check-layers.known" "$copy/scripts/"; fi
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
