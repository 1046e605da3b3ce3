#!/usr/bin/env bash
# Plays the sample's tour headless and checks what each screen showed, by its log and its
# screenshots. `tour.sh DORVA OUT`.
set -euo pipefail
dorva="$1"
out="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
rm -rf "$out"
mkdir -p "$out"
log="$out/log.txt"
if ! TOUR=1 bash "$root/scripts/run-sample.sh" "$dorva" "$out" >"$log" 2>&1; then
    cat "$log"
    exit 1
fi
expected=(
    "the tour shows 控件 Controls"
    "the tour shows 聊天 Chat"
    "the tour shows 大厅 Lobby"
    "the lobby shows the page shop"
    "the bag arrived; raising the popup"
    "the popup closed"
    "back from the bag"
    "the tour shows 世界 World"
    "sdk: purchase complete order-1"
    "sdk: leaving by the exit dialog"
)
for line in "${expected[@]}"; do
    if ! grep -qF -- "$line" "$log"; then
        cat "$log"
        echo "tour: the log lacks \"$line\""
        exit 1
    fi
done
for shot in 1-controls 2-chat 3-popup 4-lobby 5-world; do
    if [[ ! -s "$out/$shot.png" ]]; then
        echo "tour: no screenshot $shot.png"
        exit 1
    fi
done
echo "tour: every screen showed what it should"
