#!/usr/bin/env bash
# Runs every fuzz_* program under the given build folder for a bounded time, each from a small
# seed corpus made here and the findings saved in fuzz/findings/<program>/. FUZZ_SECONDS sets
# the time per program (default 60); FUZZ_ONLY (space-separated names) runs only those.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-build/fuzz}
seconds=${FUZZ_SECONDS:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seeds that reach past the first checks of each program; a program without any starts empty.
seed() {
    local name=$1 corpus=$2
    case "$name" in
        fuzz_json)
            printf '{"a":[1,2.5,-3e2,true,null],"b":"x\\u00e9\\n"}' >"$corpus/object"
            printf '[0,012,1e,{"k" 1},"\\ud83d\\ude00"]' >"$corpus/odd"
            printf '18446744073709551615' >"$corpus/number" ;;
        fuzz_compression)
            text='{"servers":[{"id":1,"name":"one"},{"id":2,"name":"two"}]}'
            { printf '\000'; printf '%s' "$text" | gzip -c; } >"$corpus/gzip"
            { printf '\001'; printf '%s' "$text" | xz --format=lzma -c; } >"$corpus/lzma"
            { printf '\002'; printf '%s' "$text" | python3 -c \
                'import sys, zlib; sys.stdout.buffer.write(zlib.compress(sys.stdin.buffer.read()))'; } >"$corpus/zlib"
            { printf '\201'; printf '%s' "$text"; } >"$corpus/roundtrip" ;;
        fuzz_proto_reader)
            printf '\010\226\001\022\007testing\030\377\377\377\377\377\377\377\377\377\001' >"$corpus/message"
            printf '\055\000\000\200\077\061\000\000\000\000\000\000\360\077' >"$corpus/fixed" ;;
        fuzz_sdk_message)
            printf '{"op":"LoginSuccess","vqsso":"s","vqperson":"p","userName":"u","userId":"1"}' >"$corpus/login"
            printf '{"op":"GetServerList","serverList":"{\\"servers\\":[{\\"id\\":1,\\"is_recommend\\":1}]}"}' >"$corpus/servers"
            printf '{"op":"LoginError","retCode":12.5,"retMsg":"x"}' >"$corpus/error"
            printf '{"op":"PurchaseSuccess","money":"6"}' >"$corpus/purchase" ;;
        fuzz_byte_stream)
            printf '\020\000\012\001\005\002\003\004\001\003\002' >"$corpus/ops" ;;
        fuzz_sound_bank)
            python3 - "$corpus/bank" <<'PY'
import struct, sys
def text(s):
    return struct.pack('<H', len(s)) + s.encode()
media = text('a') + b'\x00' + struct.pack('<I', 4) + b'RIFF'
node = (b'\x01' + text('role_move') + text('soil') + struct.pack('<H', 1) + text('soil') +
        b'\x00' + struct.pack('<I', 0))
curve = text('Speed') + b'\x00' + struct.pack('<f', 0) + b'\x02' + struct.pack('<4f', 0, 1, 100, 0.5)
play = b'\x01' + struct.pack('<2f', 1, 1) + b'\x02' + struct.pack('<2f', 1, 50) + b'\x01' + curve + node
events = (struct.pack('<I', 2) + text('Play') + struct.pack('<H', 1) + play +
          text('Stop') + struct.pack('<H', 1) + b'\x02' + text('Play'))
body = text('B') + struct.pack('<I', 1) + media + events
open(sys.argv[1], 'wb').write(b'OBNK' + struct.pack('<2I', 1, 12 + len(body)) + body)
PY
            ;;
        fuzz_rich_text_markup)
            printf '\045Hello [gold=100] coins [icon]\n\n[tip=a[b]c] a][b [/br] \xe4\xb8\xad\xe6\x96\x87' >"$corpus/chat"
            printf '\377[gold=x[/br]y] z' >"$corpus/function" ;;
        fuzz_text_tags)
            printf '<a=shop>Buy <u=#FF0000,#0000FF>the sword</u></a> <img=coin> <b>x</b>' >"$corpus/tags"
            printf '<u><a=x>t</a></u> <colour> a < b <size=40>\xe4\xb8\xad</size>' >"$corpus/nested" ;;
        fuzz_bbcode)
            printf 'Hello [Color=Red;Bold]x[/COLOR] a\\[b [img=a=b][/img] [x]open' >"$corpus/doc" ;;
        fuzz_template)
            cat >"$corpus/panel" <<'JSON'
{"name": "Panel", "tag": "Untagged", "layer": 5, "id": "root",
 "components": [
  {"type": "Orrin.RectTransform", "sizeDelta": [200, 50], "anchoredPosition": [4, 6]},
  {"type": "Orrin.UI.Image", "color": [1, 0.5, 0, 1], "raycastTarget": true},
  {"type": "Orrin.UI.Button", "id": "button", "targetGraphic": "#image"}],
 "children": [
  {"name": "Label", "active": false, "components": [
   {"type": "Orrin.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
   {"type": "Orrin.UI.Text", "id": "image", "text": "Hello \u4e2d", "fontSize": 20}]},
  {"name": "Spark", "components": [{"type": "Orrin.Transform", "localPosition": [0, 1, 0]},
   {"type": "Orrin.ParticleSystem"}]}]}
JSON
            ;;
        fuzz_bundle)
            python3 - "$corpus/bundle" <<'PY'
import struct, sys, zlib
entries = [("Assets/a.txt", "Orrin.TextAsset", b"hello", False),
           ("Assets/b.prefab", "Orrin.Template", b'{"name": "B"}', True),
           ("Assets/c.scene", "Orrin.Scene", b'{"roots": []}', False)]
index, data, offset = struct.pack('<I', len(entries)), b'', 0
for name, kind, body, deflate in entries:
    stored = zlib.compress(body) if deflate else body
    index += struct.pack('<H', len(name)) + name.encode() + struct.pack('<H', len(kind)) + kind.encode()
    index += struct.pack('<BQQQI', 1 if deflate else 0, offset, len(stored), len(body),
                         zlib.crc32(stored))
    data += stored
    offset += len(stored)
head = b'OBDL' + struct.pack('<III', 1, len(index), zlib.crc32(index))
open(sys.argv[1], 'wb').write(head + index + data)
PY
            ;;
        fuzz_manifest)
            printf '{"bundles": [{"name": "ui.awb", "assets": [{"path": "Assets/ResourcesAB/UI/Main.prefab", "index": 1}], "scenes": ["Assets/S.scene"], "depends": [1], "dependents": 0, "level": 0}, {"name": "art.awb", "assets": [], "depends": []}], "directories": ["Assets/ResourcesAB/UI"]}' >"$corpus/manifest" ;;
        fuzz_package_index)
            printf 'a.awb,1,1
ui/b.awb,2,1
 snd/x.bnk ,3,0
../up,1,1
ÿa.awb,0
ui/b.awb,2
' >"$corpus/index" ;;
        fuzz_update_list)
            printf '{"package": "p", "packageVersion": "1", "files": [{"name": "a.awb", "location": "/1", "md5": "0cc175b9c0f1b6a831c399e269772661"}, {"name": "ui/main.awb", "location": "13", "md5": "x"}]}' >"$corpus/list" ;;
        fuzz_language_file)
            printf 'title = Hello \\n World\r\n// note=x\n=no\nkey Mobile=v\n' >"$corpus/lines"
            printf 'KEY,English,"zh,CN","a ""b"""\n' >"$corpus/header" ;;
    esac
}

shopt -s nullglob
programs=()
for program in "$build"/fuzz/fuzz_* "$build"/fuzz/*/fuzz_*; do
    [[ -x "$program" && -f "$program" ]] && programs+=("$program")
done
if [[ ${#programs[@]} -eq 0 ]]; then
    echo "fuzz: no fuzz_* programs under $build" >&2
    exit 1
fi
# The drawing driver and other system libraries keep allocations the client cannot free.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
failed=0
for program in "${programs[@]}"; do
    name=$(basename "$program")
    if [[ -n "${FUZZ_ONLY:-}" && " $FUZZ_ONLY " != *" $name "* ]]; then
        continue
    fi
    corpus="$work/$name"
    mkdir -p "$corpus" "$work/$name-crashes"
    seed "$name" "$corpus"
    if [[ -d "$root/fuzz/findings/$name" ]]; then
        cp "$root/fuzz/findings/$name/"* "$corpus/" 2>/dev/null || true
    fi
    echo "fuzz: $name for ${seconds}s"
    if ! "$program" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
        -artifact_prefix="$work/$name-crashes/" -print_final_stats=1 "$corpus" \
        >"$work/$name.log" 2>&1; then
        echo "fuzz: $name FAILED"
        tail -40 "$work/$name.log"
        mkdir -p "$build/fuzz-crashes"
        cp "$work/$name-crashes/"* "$build/fuzz-crashes/" 2>/dev/null || true
        failed=1
    else
        grep -E '^stat::number_of_executed_units' "$work/$name.log" | sed "s/^/fuzz: $name /" || true
    fi
done
exit $failed
