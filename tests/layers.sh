#!/bin/bash
# Lists every include that points up the list of areas: a header includes only its own area and earlier ones,
# platform/ includes nothing of the game even in its sources, and no file of src/ includes the stand-ins.
set -euo pipefail
src=${1:?usage: layers.sh SRC_DIR}
cd "$src"
areas="platform framework model ui net flow avatar hud chat slot/engine slot/room slot/features slot/bonus
slot/machines lobby shop tables social clan"

rank() {
    local i=0 area
    for area in $areas; do
        [[ $1 == "$area"/* ]] && { echo $i; return; }
        i=$((i + 1))
    done
    echo -1
}

breaks=0
while IFS=: read -r file line target; do
    if [[ $target == standin/* ]]; then
        echo "$file:$line: includes $target"
        breaks=$((breaks + 1))
        continue
    fi
    [[ $file == *.h || $file == platform/* ]] || continue
    own=$(rank "$file")
    theirs=$(rank "$target")
    if ((own >= 0 && theirs > own)); then
        echo "$file:$line: includes $target, which lies above it"
        breaks=$((breaks + 1))
    fi
done < <(grep -rnoE '^\s*#\s*include\s*[<"][^">]+' --include='*.h' --include='*.cpp' . |
    sed -E 's|^\./||; s|:\s*#\s*include\s*[<"]|:|')

((breaks == 0))
