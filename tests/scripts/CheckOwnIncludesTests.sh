#!/usr/bin/env bash
# The build compiles every source on its own, so that a source which forgets a standard include
# fails here as it would anywhere else: no source is compiled through a precompiled header or a
# merged batch, and a test source planted with a missing <cmath> fails to compile with the flags the
# build gives the tests (and compiles once the include is there).
# Usage: CheckOwnIncludesTests.sh BUILD_DIR
set -euo pipefail
build="${1:?build folder}"
commands="$build/compile_commands.json"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
if [[ ! -f $commands ]]; then
  echo "FAIL: no $commands"
  exit 1
fi

failures=0
if grep -q 'cmake_pch' "$commands"; then
  echo "FAIL: some sources are compiled through a precompiled header, which can supply what they forget"
  failures=$((failures + 1))
fi
if grep -q '/unity_[0-9]*_cxx\.cxx' "$commands"; then
  echo "FAIL: some sources are compiled in merged batches, which can supply what they forget"
  failures=$((failures + 1))
fi

# The flags of one test source, for a source of our own in its place.
python3 - "$commands" "$tmp" <<'EOF'
import json, shlex, sys
commands, tmp = sys.argv[1], sys.argv[2]
for entry in json.load(open(commands)):
    if "/tests/game/" in entry["file"] and entry["file"].endswith("Tests.cpp"):
        args = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
        out, skip = [], False
        for a in args:
            if skip:
                skip = False
                continue
            if a in ("-o", "-c", "-MF", "-MT"):
                skip = True
                continue
            if a == entry["file"] or a in ("-MD", "-MMD"):
                continue
            out.append(a)
        with open(tmp + "/flags", "w") as f:
            f.write("\n".join(out))
        with open(tmp + "/dir", "w") as f:
            f.write(entry["directory"])
        break
EOF
if [[ ! -f $tmp/flags ]]; then
  echo "FAIL: no test source in $commands"
  exit 1
fi
mapfile -t flags <"$tmp/flags"
cd "$(cat "$tmp/dir")"

printf '#include <gtest/gtest.h>\n\nTEST(Planted, NotANumberIsNotEqualToItself) { EXPECT_NE(std::nanf(""), std::nanf("")); }\n' >"$tmp/Missing.cpp"
printf '#include <cmath>\n\n' | cat - "$tmp/Missing.cpp" >"$tmp/Whole.cpp"
if "${flags[@]}" -c "$tmp/Missing.cpp" -o "$tmp/missing.o" >"$tmp/out" 2>&1; then
  echo "FAIL: a test source without <cmath> compiled with the tests' flags"
  failures=$((failures + 1))
fi
if ! "${flags[@]}" -c "$tmp/Whole.cpp" -o "$tmp/whole.o" >"$tmp/out" 2>&1; then
  echo "FAIL: the same source with <cmath> did not compile:"
  cat "$tmp/out"
  failures=$((failures + 1))
fi

if ((failures > 0)); then exit 1; fi
echo "every source is compiled on its own"
