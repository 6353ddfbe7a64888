#!/usr/bin/env bash
# one_folder_one_standin.sh STANDIN: the game started twice on one data folder. The second stand-in must not serve
# the accounts that the first keeps in memory, and must say why; once the first has gone, the folder is free.
set -euo pipefail
standin=$1
scratch=$(mktemp -d)
first=
finish() {
    [[ -z $first ]] || kill -KILL "$first" 2>/dev/null || true
    wait
    rm -rf "$scratch"
} 2>/dev/null
trap finish EXIT

fail() {
    echo "$*"
    tail -n 20 "$scratch"/*.out
    exit 1
}

# serve NAME: starts a stand-in on the shared folder, writing its settings to NAME.json.
serve() {
    "$standin" --data "$scratch/player" --write-config "$scratch/$1.json" >"$scratch/$1.out" 2>&1 &
}

# awaits_config NAME PID: true once the stand-in is listening, false if it ended first.
awaits_config() {
    until [[ -s $scratch/$1.json ]]; do
        kill -0 "$2" 2>/dev/null || return 1
        ((SECONDS < 120)) || fail "Waited in vain for $1"
        sleep 0.1
    done
}

serve first
first=$!
awaits_config first "$first" || fail "The first stand-in did not start"

serve second
second=$!
if awaits_config second "$second"; then
    kill -KILL "$second"
    fail "The second stand-in served the folder that the first keeps"
fi
status=0
wait "$second" || status=$?
((status != 0)) || fail "The second stand-in stopped as if all were well"
grep -qF "are open in another game" "$scratch/second.out" || fail "The second stand-in did not say why it stopped"

kill -TERM "$first"
wait "$first" || true
first=
serve third
third=$!
awaits_config third "$third" || fail "The folder stayed held after its stand-in had gone"
kill -TERM "$third"
wait "$third" || true
