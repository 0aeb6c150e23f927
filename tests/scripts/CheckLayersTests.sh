#!/usr/bin/env bash
# scripts/check-layers passes on the tree and fails on a copy of it with an include against the
# layer or tier order, a cycle between two sub-folders of a tier, a folder of no layer or tier, or a
# stale line of the lists of known upward includes and cycles. Usage: CheckLayersTests.sh ROOT
set -euo pipefail
root="${1:?repository root}"
check="$root/scripts/check-layers"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

"$check" "$root" || { echo "FAIL: the tree itself breaks the layer order"; failures=$((failures + 1)); }

# expectation | file to add a line to (created if missing) | line
cases=(
  'fail|src/engine/Debug.h|#include "game/data/core/Utils.h"'
  'fail|src/base/DateTime.h|#include <rx/Observable.h>'
  'fail|src/rx/Observable.h|  #  include "engine/Time.h"'
  'fail|src/platform/localization/Extra.cpp|#include "game/save/usersave/UserSaveManager.h"'
  'fail|src/game/data/core/Utils.cpp|#include "apps/airport/Options.h"'
  'fail|src/newlayer/Thing.h|#include "base/DateTime.h"'
  'fail|src/game/newtier/Thing.h|#include "base/DateTime.h"'
  'fail|src/game/Thing.h|#include "base/DateTime.h"'
  'fail|src/game/data/history/HistoryRecord.cpp|#include "game/simulation/core/GameEngine.h"'
  'fail|src/game/data/config/Airline.h|#include "game/services/progression/CurrencyManager.h"'
  'fail|src/game/save/usersave/UserSaveManager.cpp|#include "game/simulation/core/GameEngine.h"'
  'fail|src/game/simulation/core/GameEngine.cpp|#include "game/scene/views/aircraft/Aircraft.h"'
  'fail|src/game/simulation/aircraft/AircraftFlowDelay.cpp|#include "game/scene/ui/UIElementsDisplayer.h"'
  'fail|src/game/scene/buildables/core/Buildable.cpp|#include "game/screens/planning/PlanningSlotAudio.h"'
  'fail|scripts/check-layers.known|game/data/core/Utils.cpp -> game/simulation/core/GameEngine.h'
  'fail|src/game/screens/kit/Inputs.cpp|#include "game/screens/framework/UIManagerStarter.h"'
  'fail|scripts/check-layers.cycles|screens/kit -> screens/framework'
  'pass|src/game/simulation/core/GameEngine.cpp|#include "game/save/usersave/UserSaveManager.h"'
  'pass|src/game/scene/host/GameEngineScene.cpp|#include "game/simulation/core/PaxDensityManager.h"'
  'pass|src/game/screens/planning/UIPlanningSlot.h|#include "game/scene/ui/UIManager.h"'
  'fail|src/game/data/core/Utils.cpp|#include "game/data/config/Airline.h"'
  'pass|src/game/save/rows/FlightRow.h|#include "game/save/usersave/DatabaseUserSave.h"'
  'pass|src/game/screens/hud/StatusHud.cpp|#include "game/screens/framework/UIManagerStarter.h"'
  'pass|src/engine/Debug.cpp|#include "base/StringUtils.h"'
  'pass|apps/airport/main.cpp|#include "game/services/shop/iap/QuenbyIAP.h"'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r expected file line <<<"$entry"
  copy="$tmp/copy"
  rm -rf "$copy"
  mkdir -p "$copy/scripts"
  cp -r "$root/src" "$root/apps" "$copy/"
  for list in check-layers.known check-layers.cycles; do
    if [[ -f "$root/scripts/$list" ]]; then cp "$root/scripts/$list" "$copy/scripts/"; fi
  done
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
