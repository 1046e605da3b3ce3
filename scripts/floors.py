#!/usr/bin/env python3
"""Fails on an include that climbs a floor: a source may include its own floor and those below."""
import pathlib
import re
import sys

FLOORS = [
    ["base"],
    ["host"],
    ["lua"],
    ["core"],
    ["ui/widgets"],
    ["ui/views"],
    ["presentation", "world"],
    ["services"],
    ["scriptapi"],
    ["devtools"],
    ["pack"],
    ["app"],
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def floor_of(path):
    for level, names in enumerate(FLOORS):
        for name in names:
            if path == name or path.startswith(name + "/"):
                return level
    return None


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    bad = 0
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        own = floor_of(file.relative_to(src).as_posix())
        for row, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = floor_of(match[1])
            if target is not None and own is not None and target > own:
                print(f"{file}:{row}: includes {match[1]}, a floor above")
                bad += 1
    sys.exit(1 if bad else 0)


main()
