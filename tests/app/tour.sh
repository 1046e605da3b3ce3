#!/usr/bin/env bash
# Plays the sample's tour headless twice and checks what each screen showed, by its log and its
# screenshots, and that both runs gave the same log and the same pictures. `tour.sh DORVA OUT`.
set -euo pipefail
dorva="$1"
out="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
rm -rf "$out"
mkdir -p "$out"

# One run into OUT/NAME, its log in OUT/NAME/log.txt with its own folder's name taken out.
play() {
    local folder="$out/$1"
    mkdir -p "$folder"
    if ! TOUR=1 bash "$root/scripts/run-sample.sh" "$dorva" "$folder" >"$folder/raw.txt" 2>&1; then
        cat "$folder/raw.txt"
        echo "tour: the run in $folder failed"
        exit 1
    fi
    sed "s|$folder|OUT|g" "$folder/raw.txt" >"$folder/log.txt"
}
play first
play second
log="$out/first/log.txt"

expected=(
    "the tour shows 登录 Log in"
    "sdk: logged in as Drake (10001)"
    "the tour shows 服务器 Servers"
    "sdk: choosing server Server 1"
    "sdk: on Server 1 with com.dorva.sample 0.1"
    "the tour shows 大厅 Lobby"
    "the lobby shows the page shop"
    "the bag arrived; raising the popup"
    "the popup closed"
    "back from the bag"
    "the tour shows 背包 Bag"
    "the bag shows the tooltip of #1 剑 Sword"
    "the tooltip's item was tapped"
    "the tour shows 聊天 Chat"
    "player:Li Lei"
    "the tour shows 商店 Shop"
    "sdk: purchase complete order-1"
    "the tour shows 引导 Tutorial"
    "tutorial: skipping offered"
    "tutorial: Stage 4 pressed"
    "tutorial: 引导完成 · Tutorial done"
    "the tour shows 语言 Language"
    "language: en"
    "the tour shows 世界 World"
    "picked Guard"
    "the skill is cast"
    "the tour shows 热更新 Hot update"
    "the hot update brought notice v2"
    "the tour shows 控件 Controls"
    "the tour shows 协程 Routines"
    "the tour shows 音效 Sounds"
    "the sound board played 咔 Click"
    "sdk: leaving by the exit dialog"
)
for line in "${expected[@]}"; do
    if ! grep -qF -- "$line" "$log"; then
        cat "$log"
        echo "tour: the log lacks \"$line\""
        exit 1
    fi
done
shots=(01-login 02-servers 03-lobby 04-popup 05-bag 06-chat 07-shop 08-tutorial 09-language
       10-world 11-hot-update 12-controls 13-routines 14-sounds)
for shot in "${shots[@]}"; do
    if [[ ! -s "$out/first/$shot.png" ]]; then
        echo "tour: no screenshot $shot.png"
        exit 1
    fi
done

# One seed, one input file: the same log and the same pictures.
if ! diff -u "$log" "$out/second/log.txt"; then
    echo "tour: two runs with one seed logged differently"
    exit 1
fi
for shot in "${shots[@]}"; do
    if ! cmp -s "$out/first/$shot.png" "$out/second/$shot.png"; then
        echo "tour: two runs with one seed drew $shot.png differently"
        exit 1
    fi
done
echo "tour: every screen showed what it should, the same way twice"
