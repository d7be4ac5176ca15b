#!/usr/bin/env python3
"""The host-log rule of road_missing_files.py: which lines count as a missing file."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from road_missing_files import problems  # noqa: E402


class ProblemsTest(unittest.TestCase):
    def test_lines(self):
        cases = [
            # (log lines, how many break the rule)
            (["[W] FileUtils: file not found: images/ui/btn_00007.png"], 0),
            (["[W] FileUtils: file not found: images/ui/a.JPG", "[W] FileUtils: file not found: images/ui/b.jpeg"], 0),
            (["[W] FileUtils: file not found: images/ui/a.png"] * 2, 1),
            (["[W] FileUtils: file not found: ccbi/parts/common/PelmoraStatusBar.ccbi"], 1),
            (["[W] FileUtils: file not found: pelmora/images/quest/q098_bompanel.plist"], 1),
            (["[W] FileUtils: file not found: images/ui/"], 1),
            (["[W] FileUtils: file not found: images/players/sd_10001.atlas"], 0),
            (["[W] FileUtils: file not found: images/monsters/9001"] * 2, 1),
            (["[W] FileUtils: file not found: images/players/"], 1),
            (["[E] middleware: E2005: cannot read cue sheet sounds/android/preinstall.acb: file not found"], 1),
            (['[W] middleware: W2010: no loaded cue sheet holds cue ""'], 1),
            (["[D] Label: font fonts/ModeMinAStd-B.ttf not found, measuring with the default font"], 1),
            (['[W] DispUtils: ccbi/parts/x has no timeline "end"'], 1),
            (["[I] TextMetrics: font fonts/ModeMinAStd-B.ttf is not bundled; it measures and draws with x.ttf"], 0),
            (["[W] SpriteFrameCache: cannot load the texture q098_bompanel.png of q098_bompanel.plist"], 0),
        ]
        for lines, count in cases:
            with self.subTest(lines=lines):
                self.assertEqual(len(problems(lines)), count)


if __name__ == "__main__":
    unittest.main()
