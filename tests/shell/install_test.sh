#!/usr/bin/env bash
# The installed program: `cmake --install` puts it under a prefix with its data folder, and the
# program started from there with nothing set but the variant runs its batch calculation.
# Arguments: the cmake program and the build folder.
set -euo pipefail
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/stegblech"
# A program linked statically starts its window through its dynamically linked twin beside it.
if ! ldd "$prefix/bin/stegblech" >/dev/null 2>&1; then
  test -x "$prefix/bin/stegblech-interactive" || { echo "not installed: bin/stegblech-interactive"; exit 1; }
fi
for file in NAD/Standard.NAD NAD/Deutschland.NAD PROFIL exec/Y3-EC370/VERSION exec/Y3-EC372/VERSION exec/Y3-EC373/VERSION; do
  test -f "$prefix/share/stegblech/data/$file" || { echo "not installed: $file"; exit 1; }
done
# A position to calculate: the shipped plate-buckling example.
cp "$(dirname "$0")/../../examples/160/P001_01.INP" "$prefix/P001_01.INP"
rc=0
env -i HOME="$prefix/home" STEGBLECH_APPLICATION=160 "$prefix/bin/stegblech" "$prefix/P001" 0 1 1 -refresh || rc=$?
# The batch run ends with code 1 after writing the print list; the private data folder was made below HOME.
[ "$rc" -eq 1 ] || { echo "the installed program ended with code $rc"; exit 1; }
test -d "$prefix/home/.local/share/stegblech"
test -f "$prefix/P001_01.OLI"
echo "installed program runs"
