#!/usr/bin/env python3
"""Walks a journey with the host and fails when its log names a missing file that is not a
picture, or a missing picture more than once.

    road_missing_files.py HOST [HOST OPTIONS...]

Pictures (PNG, JPG) may be missing: they draw as placeholders, each logged once; so may the
figures of princes and monsters (images/players/, images/monsters/: product art whatever the
file's kind, which the battle replaces with a stand-in, each logged once). Every other
file the road asks for (layouts, sheets, data, sounds, fonts) and every cue and timeline it
plays is in the package. Exit 0 and "no missing file but pictures" when so, else 1 with the
offending log lines.
"""
import re
import subprocess
import sys

PICTURE = re.compile(r"\.(png|jpe?g)$|^images/(players|monsters)/[^/]+$", re.IGNORECASE)
NOT_FOUND = re.compile(r"FileUtils: file not found: (.*)$")
# Lines that name something the package lacks, whatever the file's kind.
ALWAYS_MISSING = [
    re.compile(p)
    for p in (
        r"cannot read cue sheet",
        r"cannot register sound configuration",
        r"no loaded cue sheet holds cue",
        r"Label: font .* not found",
        r"cannot read nested",
        r"DispUtils: .* has no timeline",
        r"shipped master file .* is missing",
    )
]


def problems(lines):
    """The log lines that break the rule, in log order."""
    out, pictures = [], set()
    for line in lines:
        line = line.rstrip("\n")
        found = NOT_FOUND.search(line)
        if found:
            name = found.group(1).strip()
            if not PICTURE.search(name):
                out.append(line)
            elif name in pictures:
                out.append(line + " (logged again)")
            pictures.add(name)
            continue
        if any(p.search(line) for p in ALWAYS_MISSING):
            out.append(line)
    return out


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    run = subprocess.run(sys.argv[1:], capture_output=True, text=True, errors="replace")
    sys.stdout.write(run.stdout)
    if run.returncode != 0 or not re.search(r"^journey [0-9]+ done", run.stdout, re.MULTILINE):
        sys.stderr.write(run.stderr[-4000:])
        print(f"road_missing_files: the journey did not finish (exit {run.returncode})")
        return 1
    found = problems(run.stderr.splitlines())
    for line in found:
        print(f"missing: {line}")
    if found:
        print(f"road_missing_files: {len(found)} missing file(s) besides pictures")
        return 1
    print("no missing file but pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
