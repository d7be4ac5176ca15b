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
With --texts (the language file), a shown label whose text is one of its keys fails too:
the code showed the key where it meant the key's text.
A label that the code fits to its width but whose layout gives it none fails too: it stands
one character a line, or is cut down to its ellipsis alone.
Exit 1 when a pair neither allowed nor pending overlaps, or a label shows a key or has no width.
"""
import argparse
import os
import re
import sys

MARGIN = 2.0


def read_labels(path, shaded=False):
    """The shown labels of one screen; with shaded, those under a popup's shade too."""
    labels = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t", 5)
            if parts[0] == "shade" and len(parts) >= 6:
                box = tuple(float(v) for v in parts[1:5])
                # What is drawn so far and lies inside the shade is under the popup.
                if not shaded:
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


def read_keys(path):
    """The five-digit keys the language file gives a text."""
    keys = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"(\d{5})=", line)
            if m:
                keys.add(m.group(1))
    return keys


def shown_keys(directory, keys):
    """(screen, label) for each shown label whose text is a key: a leading zero is always a
    key; any other five digits only when the file has it (a count may be 10000)."""
    found = []
    for name in sorted(os.listdir(directory)):
        if name.endswith(".labels"):
            for a in read_labels(os.path.join(directory, name)):
                text = a[5].strip()
                if re.fullmatch(r"\d{5}", text) and (text.startswith("0") or text in keys):
                    found.append((name, a))
    return found


def unfitted(directory):
    """(screen, label) for each shown label broken one character a line or cut to "…" alone,
    under a popup's shade or not."""
    found = []
    for name in sorted(os.listdir(directory)):
        if name.endswith(".labels"):
            for a in read_labels(os.path.join(directory, name), shaded=True):
                text = a[5].strip()
                # The dump writes a line break as a space: "W e l c o m e".
                glyphs = text.split(" ")
                broken = len(text) >= 5 and all(len(g) <= 1 for g in glyphs) and a[3] > 3 * a[2]
                if broken or text == "\u2026":
                    found.append((name, a))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dir")
    parser.add_argument("--allow")
    parser.add_argument("--pending")
    parser.add_argument("--texts")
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
    keyed = shown_keys(args.dir, read_keys(args.texts)) if args.texts else []
    narrow = unfitted(args.dir)
    for name, a in sorted({a[4]: (n, a) for n, a in narrow}.values()):
        print(f"{name}: {a[4]} is fitted to no width: {a[5].strip()!r} in {a[2]:.1f}x{a[3]:.1f}")
    for name, a in keyed:
        print(f"{name}: {a[4]} shows the text key {a[5].strip()} instead of its text")
    print(f"label overlaps: {len(files)} screens, {faults} pairs overlap, {len(seen) - faults} pending, "
          f"{len(keyed)} labels show a key, {len(narrow)} labels fitted to no width")
    return 1 if faults or gone or keyed or narrow else 0


if __name__ == "__main__":
    sys.exit(main())
