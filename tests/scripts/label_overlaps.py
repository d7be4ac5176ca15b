#!/usr/bin/env python3
"""Lists the shown labels whose boxes overlap on a settled screen of a host run.

Reads the ".labels" files the host writes beside each picture (--snapshot DIR): one line a
label, "x, y, width, height, path, text" tab-separated, in world points, in the order they
are drawn. Two labels overlap when their boxes meet by more than MARGIN points each way.
A label drawn char by char has its glyphs as its own descendants: they are part of it, not
a second text. A line "shade, x, y, width, height, path" is a popup's shade over the whole
window: the labels drawn before it lie under the open popup and are not read with it. Pairs the design stacks on
purpose are listed in the allow file: "path-a<TAB>path-b<TAB>reason", one pair a line.
Pairs found but not mended yet are in the pending file, same form ("why" is what is left
to do); they are listed as pending, not as faults, and the list only shrinks: a pending pair
no screen shows any more fails too, so that it leaves the list.
Exit 1 when a pair neither allowed nor pending overlaps.
"""
import argparse
import os
import sys

MARGIN = 2.0


def read_labels(path):
    labels = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t", 5)
            if parts[0] == "shade" and len(parts) >= 6:
                box = tuple(float(v) for v in parts[1:5])
                # What is drawn so far and lies inside the shade is under the popup.
                labels = [a for a in labels if not inside(a, box)]
                continue
            if len(parts) < 6:
                continue
            x, y, w, h = (float(v) for v in parts[:4])
            if w <= 0 or h <= 0 or not parts[5].strip():
                continue
            labels.append((x, y, w, h, parts[4], parts[5]))
    # A label's glyphs are the label: only the outermost label stands for them.
    paths = {a[4] for a in labels}
    return [a for a in labels if not any(a[4].startswith(p + "/") for p in paths)]


def inside(a, box):
    return (a[0] >= box[0] - MARGIN and a[1] >= box[1] - MARGIN and a[0] + a[2] <= box[0] + box[2] + MARGIN
            and a[1] + a[3] <= box[1] + box[3] + MARGIN)


def overlap(a, b):
    dx = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    dy = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return dx > MARGIN and dy > MARGIN


def read_allowed(path):
    allowed = set()
    if not path:
        return allowed
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 3 or not parts[2].strip():
                sys.exit("label_overlaps: an allowed pair needs two paths and a reason: " + line.strip())
            allowed.add(frozenset((parts[0], parts[1])))
    return allowed


def find(directory, allowed):
    found = []
    for name in sorted(os.listdir(directory)):
        if not name.endswith(".labels"):
            continue
        labels = read_labels(os.path.join(directory, name))
        for i, a in enumerate(labels):
            for b in labels[i + 1:]:
                if overlap(a, b) and frozenset((a[4], b[4])) not in allowed:
                    found.append((name, a, b))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dir")
    parser.add_argument("--allow")
    parser.add_argument("--pending")
    args = parser.parse_args()
    files = [n for n in os.listdir(args.dir) if n.endswith(".labels")]
    if not files:
        sys.exit("label_overlaps: no .labels files in " + args.dir)
    pending = read_allowed(args.pending)
    found = find(args.dir, read_allowed(args.allow))
    seen = set()
    faults = 0
    for name, a, b in found:
        key = frozenset((a[4], b[4]))
        if key in seen:
            continue
        seen.add(key)
        mark = " (pending)" if key in pending else ""
        faults += key not in pending
        print(f"{name}: \"{a[5]}\" {a[4]} over \"{b[5]}\" {b[4]}{mark}")
    gone = [sorted(k) for k in pending if k not in seen]
    for a, b in sorted(gone):
        print(f"pending pair no longer overlaps, take it off the list: {a} {b}")
    print(f"label overlaps: {len(files)} screens, {faults} pairs overlap, {len(seen) - faults} pending")
    return 1 if faults or gone else 0


if __name__ == "__main__":
    sys.exit(main())
