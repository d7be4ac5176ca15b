#!/usr/bin/env python3
"""The rule of label_overlaps.py: which shown labels of one screen count as overlapping."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from label_overlaps import find, shown_keys, unfitted  # noqa: E402

SHADE = "shade\t0\t0\t320\t568\t/Scene/Top/Popup/background"


def line(x, y, w, h, path, text="text"):
    return f"{x}\t{y}\t{w}\t{h}\t{path}\t{text}"


class FindTest(unittest.TestCase):
    def test_screens(self):
        cases = [
            # (lines of one screen in drawing order, the pairs found)
            ([line(10, 10, 50, 12, "/Scene/Top/a"), line(40, 12, 50, 12, "/Scene/Top/b")],
             [("/Scene/Top/a", "/Scene/Top/b")]),
            # Meeting by no more than 2 points either way is not an overlap.
            ([line(10, 10, 50, 12, "/Scene/Top/a"), line(58, 10, 50, 12, "/Scene/Top/b")], []),
            ([line(10, 10, 50, 12, "/Scene/Top/a"), line(10, 20, 50, 12, "/Scene/Top/b")], []),
            # A char-by-char label's glyphs are the label itself.
            ([line(20, 10, 280, 60, "/Scene/Top/msg"), line(20, 50, 10, 20, "/Scene/Top/msg/Sprite/Label", "S")],
             []),
            # ... also when another label meets a glyph.
            ([line(20, 10, 280, 60, "/Scene/Top/msg"), line(20, 50, 10, 20, "/Scene/Top/msg/Sprite/Label", "S"),
              line(100, 200, 50, 12, "/Scene/Top/btn/Label")], []),
            ([line(20, 10, 280, 60, "/Scene/Top/msg"), line(20, 50, 10, 20, "/Scene/Top/msg/Sprite/Label", "S"),
              line(15, 55, 20, 12, "/Scene/Top/btn/Label")],
             [("/Scene/Top/msg", "/Scene/Top/btn/Label")]),
            # ... but not a label that only shares the start of its name.
            ([line(20, 10, 280, 60, "/Scene/Top/msg"), line(20, 50, 10, 20, "/Scene/Top/msgBox", "S")],
             [("/Scene/Top/msg", "/Scene/Top/msgBox")]),
            # Under an open popup's shade the screen is not read with the popup ...
            ([line(10, 10, 50, 12, "/Scene/Top/a"), SHADE, line(40, 12, 50, 12, "/Scene/Top/Popup/base/b")], []),
            # ... but the popup's own labels still are, with each other.
            ([SHADE, line(10, 10, 50, 12, "/Scene/Top/Popup/base/a"),
              line(40, 12, 50, 12, "/Scene/Top/Popup/base/b")],
             [("/Scene/Top/Popup/base/a", "/Scene/Top/Popup/base/b")]),
        ]
        for lines, pairs in cases:
            with self.subTest(lines=lines), tempfile.TemporaryDirectory() as d:
                with open(os.path.join(d, "frame-00001-scene-1.labels"), "w", encoding="utf-8") as f:
                    f.write("\n".join(lines) + "\n")
                found = [(a[4], b[4]) for _, a, b in find(d, set())]
                self.assertEqual(found, pairs)


class ShownKeysTest(unittest.TestCase):
    def test_labels(self):
        cases = [
            # (a label's text, whether it is a key shown as its number)
            ("01297", True),  # a leading zero: a key, with a text or not
            ("10001", True),  # the language file has it
            ("10000", False),  # a count, not a key
            ("1297", False),
            ("No", False),
        ]
        for text, shown in cases:
            with self.subTest(text=text), tempfile.TemporaryDirectory() as d:
                with open(os.path.join(d, "frame-00001-scene-1.labels"), "w", encoding="utf-8") as f:
                    f.write(line(10, 10, 50, 12, "/Scene/Top/btn/Label", text) + "\n")
                found = [a[5] for _, a in shown_keys(d, {"01297", "10001"})]
                self.assertEqual(found, [text] if shown else [])


class UnfittedTest(unittest.TestCase):
    def test_labels(self):
        cases = [
            # (a label's box and text, whether it has no width to be fitted to)
            ((9, 157, "W e l c o m e ,   p r i n c e"), True),  # one character a line
            ((12, 14, "\u2026"), True),  # cut down to its ellipsis
            ((120, 24, "Welcome,\nprince".replace("\n", " ")), False),
            ((8, 40, "1 2"), False),  # too short to tell
            ((90, 12, "Happy welcome\u2026"), False),
        ]
        for (w, h, text), narrow in cases:
            with self.subTest(text=text), tempfile.TemporaryDirectory() as d:
                with open(os.path.join(d, "frame-00001-scene-1.labels"), "w", encoding="utf-8") as f:
                    f.write(line(10, 10, w, h, "/Scene/Top/txt", text) + "\n")
                self.assertEqual(bool(unfitted(d)), narrow)


if __name__ == "__main__":
    unittest.main()
