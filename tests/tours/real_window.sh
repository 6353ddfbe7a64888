#!/usr/bin/env bash
# real_window.sh GAME STANDIN: the two programs as a player runs them, over sockets, and a guest login by a real click.
# Nothing here depends on speed: every step waits for what the game logs.
set -euo pipefail
game=$1 standin=$2
scratch=$(mktemp -d)
children=()
finish() {
    kill -KILL "${children[@]}" 2>/dev/null || true
    wait
    rm -rf "$scratch"
} 2>/dev/null
trap finish EXIT

fail() {
    echo "$*"
    tail -n 40 "$scratch"/*.out
    find "$scratch/player" -name 'Log*' -type f -exec tail -n 40 {} +
    exit 1
}

# await WHAT COMMAND...
await() {
    until "${@:2}"; do
        for child in "${children[@]}"; do kill -0 "$child" 2>/dev/null || fail "A process ended before $1"; done
        ((SECONDS < 500)) || fail "Waited in vain for $1"
        sleep 0.3
    done
}

logged() { grep -rqsF --binary-files=without-match "$1" "$scratch/player"; }

# The button is there only once the unseen loading bar has filled, so the click is repeated.
click_guest() {
    xdotool mousemove --window "$window" $((WIDTH * 835 / 1280)) $((HEIGHT * 578 / 720)) mousedown 1 sleep 0.2 mouseup 1
    logged CLLSLoginAck.ResultType.SUCCESS
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.out" 2>&1 &
children+=($!)
"$standin" --end-with-parent --data "$scratch/servers" --write-config "$scratch/servers.json" >"$scratch/standin.out" 2>&1 &
children+=($!)
await "the display" test -s "$scratch/display"
await "the servers" test -s "$scratch/servers.json"

sed '1s/{/{"useReporter": true,/' "$scratch/servers.json" >"$scratch/config.json"
export DISPLAY=":$(<"$scratch/display")"
# The desktop's libraries keep memory to the end; the other tours look for leaks.
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 \
    "$game" --data "$scratch/player" --config "$scratch/config.json" >"$scratch/game.out" 2>&1 &
client=$!
children+=("$client")

await "the end of the start-up" logged "OnInit() : IsInitialized"
window=$(xdotool search --name ViduvEdizu | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
logged CLLSLoginAck && fail "The game logged in by itself"
await "the login" click_guest
# A player's first log-in of the day leads to the daily wheel, the others to the lobby.
in_game() { logged "[LobbyScene] OnSceneStart" || logged "[DailyWheelScene] OnSceneStart"; }
await "the lobby or the daily wheel" in_game

kill -TERM "$client"
wait "$client" || fail "The game ended with status $?"
logged MainController::OnAppQuit || fail "The game did not shut down in order"
! grep -E '^\[(fault\]|error\] Missing)' "$scratch"/{game,standin}.out || fail "There were incidents"
