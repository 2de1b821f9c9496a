#!/usr/bin/env bash
# The desktop window's cost at rest, under Xvfb: CPU of the still start screen, CPU of the main
# screen while Tevik's idle clip plays, peak memory, and the time until the window is drawn.
#   bench/desktop_idle.sh [BUILD_DIR] [ASSET_DIR]     (default build-tests and assets)
# Needs xvfb and xdotool. CPU is the share of one core over SECONDS (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-tests}"
assets="${2:-assets}"
seconds="${SECONDS_MEASURED:-10}"
game="$build/src/apps/desktop/tevik"
headless="${HEADLESS:-$build/src/apps/tools/tevik-headless}"
work=$(mktemp -d)
display=":$((90 + RANDOM % 100))"
cleanup() {
    [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A game under way, saved a moment ago, so the main screen opens without the tutorial.
cat >"$work/setup.script" <<SCRIPT
clock $(date '+%Y-%m-%d %H:%M:%S')
open 1
frames 1
$(for page in Welcoming Bar_Energy Bar_Hunger Bar_Sleepiness Button_Info Button_Todo Button_Mask \
               CurrEvent Difficulty; do echo "press /Tutorial/Pop_Txt_Tut_$page/Button"; done)
frames 1
press /Texts/PopUps/DifficultyQuestion/No Button
frames 1
quit
SCRIPT
"$headless" --data-dir "$work/data/" --assets "$assets" --lang en "$work/setup.script" >/dev/null

Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
# The share of one core the game used over the measured seconds.
cpu() {
    local before after
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
        'BEGIN { printf "%.1f%%", 100 * t / hz / s }'
}

start=$(date +%s.%N)
"$game" --data-dir "$work/data/" --assets "$assets" --lang en 2>"$work/stderr" &
game_pid=$!
# Polled every 10 ms: xdotool's own --sync waits in half seconds.
window=""
until [ -n "$window" ]; do
    window=$(xdotool search --onlyvisible --name '^Tevik$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] || sleep 0.01
done
shown=$(date +%s.%N)
echo "window shown after: $(awk -v a="$start" -v b="$shown" 'BEGIN { printf "%.0f ms", (b - a) * 1000 }')"
sleep 2
echo "CPU, still start screen: $(cpu)"

# The start button sits at (540, 1180) of the 1080x1920 logical screen.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 1180 / 1920)) click 1
sleep 2
echo "CPU, main screen, idle clip playing: $(cpu)"
xdotool mousemove --window "$window" $((WIDTH / 2)) 5
echo "peak memory: $(awk '/VmHWM/ {printf "%.0f MB", $2 / 1024}' "/proc/$game_pid/status")"
import -display "$display" -window "$window" "${SHOT:-/dev/null}" 2>/dev/null || true
