#!/usr/bin/env bash
# Builds the program's schema folder from the official eSocial schemas.
#
#   bash scripts/build-schemas.sh <official schemas folder> <schema folder to build>
#
# The program validates every document against one flat folder of files named
# "<schema>-v<version>.xsd":
#   - event schemas: each layout folder "v<version>" of the official set (v02_04_01, v02_05_00,
#     v_S_01_00_00, ...) holds "evtAdmissao.xsd" and its siblings without a version in the name;
#     they become "evtAdmissao-v02_05_00.xsd", "evtAdmissao-v_S_01_00_00.xsd", ...
#   - communication schemas (lot send and consultation, identifier consultation, download, answers)
#     already carry their version ("EnvioLoteEventos-v1_1_1.xsd") and keep their names.
# Every file that a schema imports or includes (xmldsig-core-schema.xsd, tipos.xsd) is put beside it
# under its own name, so the import resolves as the official file writes it. An import written with
# a folder ("../xmldsig/xmldsig-core-schema.xsd") is rewritten in the copy to the bare file name;
# nothing else of any file changes. Two different files that would take the same name stop the build.
#
# The official folder is only read. The new folder is built beside the target and put in place when
# complete, so an interrupted run never leaves a half-built schema folder.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <official schemas folder> <schema folder to build>" >&2
  exit 2
fi

src=$(realpath -e -- "$1")
out=$(realpath -m -- "$2")

case "$out/" in
  "$src"/*) echo "build-schemas: the schema folder must not lie inside the official folder: $out" >&2; exit 2 ;;
esac
case "$src/" in
  "$out"/*) echo "build-schemas: the schema folder must not contain the official folder: $out" >&2; exit 2 ;;
esac

parent=$(dirname -- "$out")
mkdir -p -- "$parent"
work=$(mktemp -d "$parent/.$(basename -- "$out").XXXXXX")
trap 'rm -rf -- "$work"' EXIT

# Puts the file $1 into the work folder as $2; an identical file already there is kept, a
# different one is an error.
place() {
  local from=$1 name=$2
  if [ -e "$work/$name" ]; then
    if ! cmp -s -- "$from" "$work/$name"; then
      echo "build-schemas: two different files would be named $name (one is $from)" >&2
      exit 1
    fi
    return 0
  fi
  cp -- "$from" "$work/$name"
}

# The schemaLocation values of a schema file, one a line.
locations() {
  local m
  while IFS= read -r m; do
    m=${m#schemaLocation=\"}
    printf '%s\n' "${m%\"}"
  done < <(grep -o 'schemaLocation="[^"]*"' -- "$1" || true)
}

# Copies a schema under its new name, with what it imports or includes beside it.
copy_schema() {
  local from=$1 name=$2
  local dir loc base dep
  dir=${from%/*}
  place "$from" "$name"
  while IFS= read -r loc; do
    [ -n "$loc" ] || continue
    case "$loc" in
      *://*) continue ;;  # a network location is never followed
    esac
    base=${loc##*/}
    dep="$dir/$loc"
    if [ ! -f "$dep" ]; then
      echo "build-schemas: $from imports $loc, which does not exist" >&2
      exit 1
    fi
    place "$dep" "$base"
    if [ "$loc" != "$base" ]; then
      # The copy imports the file beside it.
      sed -i -e "s#schemaLocation=\"$loc\"#schemaLocation=\"$base\"#g" -- "$work/$name"
    fi
  done < <(locations "$from")
}

count=0

# Event schemas: one folder per layout version.
for vdir in "$src"/v*/; do
  [ -d "$vdir" ] || continue
  vdir=${vdir%/}
  version=$(basename -- "$vdir")
  version=${version#v}
  for f in "$vdir"/evt*.xsd; do
    [ -f "$f" ] || continue
    name=${f##*/}
    copy_schema "$f" "${name%.xsd}-v$version.xsd"
    count=$((count + 1))
  done
done

# Communication schemas: names already versioned; older packages first, so a newer package's
# file of the same name must be identical (place() checks it).
if [ -d "$src/comunicacao" ]; then
  while IFS= read -r f; do
    name=${f##*/}
    case "$name" in
      xmldsig-core-schema.xsd) continue ;;  # placed with the schemas that import it
      *-v[0-9]*.xsd) ;;
      *) echo "build-schemas: communication schema without a version in its name: $f" >&2; exit 1 ;;
    esac
    copy_schema "$f" "$name"
    count=$((count + 1))
  done < <(find "$src/comunicacao" -type f -name '*.xsd' | LC_ALL=C sort)
fi

if [ "$count" -eq 0 ]; then
  echo "build-schemas: no schema found in $src" >&2
  exit 1
fi

chmod -R u+rwX,go+rX -- "$work"
if [ -e "$out" ]; then
  old=$(mktemp -d "$parent/.$(basename -- "$out").old.XXXXXX")
  mv -- "$out" "$old/"
  mv -- "$work" "$out"
  rm -rf -- "$old"
else
  mv -- "$work" "$out"
fi
trap - EXIT
echo "build-schemas: $count schemas in $out"
