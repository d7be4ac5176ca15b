#!/usr/bin/env python3
"""scripts/check-layers over small trees of its own: which includes it refuses and how it says so."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")

# Every tree holds these headers, one on each floor it names.
HEADERS = [
    "engine/base/Ref.h",
    "Classes/zelklib/layer/CoreLayer.h",
    "Classes/pelmora/base/CCINIParserManager.h",
    "Classes/pelmora/data/MCardDao.h",
    "Classes/pelmora/core/PelmoraBaseNode.h",
    "Classes/pelmora/logic/CardLogic.h",
    "Classes/pelmora/Config/ConfigQuest.h",
    "Classes/pelmora/parts/common/PartsBase.h",
    "Classes/pelmora/Scene/quest/QuestMapLayer.h",
    "Classes/PelmoraApplication.h",
]


def run(files, pending=""):
    """check-layers over a tree of `files` ({path: text}); (exit code, stdout)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**{h: "#pragma once\n" for h in HEADERS}, **files}.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        if pending:
            os.makedirs(os.path.join(root, "scripts"))
            with open(os.path.join(root, "scripts", "layers-pending.txt"), "w", encoding="utf-8") as f:
                f.write(pending)
        done = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
        return done.returncode, done.stdout


def includes(*targets):
    return "".join(f'#include "{t}"\n' for t in targets)


class CheckLayersTest(unittest.TestCase):
    def test_includes_between_floors(self):
        cases = [
            # (including file, included file, refused, the layers the message names)
            ("Classes/pelmora/data/MCardDao.cpp", "Classes/pelmora/Scene/quest/QuestMapLayer.h", True,
             "pelmora/vocabulary includes pelmora/screens"),
            ("Classes/pelmora/parts/common/PartsBase.cpp", "Classes/pelmora/Scene/quest/QuestMapLayer.h",
             True, "pelmora/views includes pelmora/screens"),
            ("Classes/pelmora/logic/CardLogic.cpp", "Classes/pelmora/Config/ConfigQuest.h", True,
             "pelmora/rules includes pelmora/requests"),
            ("Classes/pelmora/base/CCINIParserManager.cpp", "Classes/pelmora/data/MCardDao.h", True,
             "pelmora/base includes pelmora/vocabulary"),
            ("Classes/pelmora/Scene/Home.cpp", "Classes/PelmoraApplication.h", True,
             "pelmora/screens includes pelmora/app"),
            ("Classes/zelklib/layer/CoreLayer.cpp", "Classes/pelmora/data/MCardDao.h", True,
             "zelklib includes pelmora/vocabulary"),
            ("engine/base/Ref.cpp", "Classes/zelklib/layer/CoreLayer.h", True, "engine includes zelklib"),
            ("Classes/pelmora/Scene/Home.cpp", "Classes/pelmora/parts/common/PartsBase.h", False, ""),
            ("Classes/pelmora/Config/ConfigQuest.cpp", "Classes/pelmora/logic/CardLogic.h", False, ""),
            ("Classes/pelmora/data/MCardDao.cpp", "Classes/pelmora/base/CCINIParserManager.h", False, ""),
            ("Classes/CN/QuestBattleAI.cpp", "Classes/pelmora/parts/common/PartsBase.h", False, ""),
            ("Classes/PelmoraApplication.cpp", "Classes/pelmora/Scene/quest/QuestMapLayer.h", False, ""),
            ("Classes/pelmora/data/MCardDao.cpp", "engine/base/Ref.h", False, ""),
        ]
        for source, target, refused, layers in cases:
            with self.subTest(source=source, target=target):
                code, out = run({source: "// a table\n" + includes(target)})
                if refused:
                    self.assertEqual(code, 1, out)
                    self.assertIn(f"{source}:2: {layers} ({target})", out)
                else:
                    self.assertEqual(code, 0, out)

    def test_relative_include_is_read_from_the_including_folder(self):
        code, out = run({"Classes/pelmora/data/MCardDao.cpp": includes("../Scene/quest/QuestMapLayer.h")})
        self.assertEqual(code, 1, out)
        self.assertIn("Classes/pelmora/data/MCardDao.cpp:1: pelmora/vocabulary includes pelmora/screens", out)

    def test_a_game_folder_without_a_floor_fails(self):
        code, out = run({"Classes/pelmora/gacha/GachaLogic.cpp": includes("Classes/pelmora/data/MCardDao.h")})
        self.assertEqual(code, 1, out)
        self.assertIn("Classes/pelmora/gacha: a game folder with no floor", out)

    def test_pending_includes_pass_and_only_they(self):
        table = "Classes/pelmora/data/MCardDao.cpp"
        pending = f"# still to move\n{table} -> Classes/pelmora/Scene/quest/QuestMapLayer.h\n"
        code, out = run({table: includes("Classes/pelmora/Scene/quest/QuestMapLayer.h")}, pending)
        self.assertEqual(code, 0, out)
        self.assertIn("1 pending", out)
        # Another upward include of the same file is not covered by the entry.
        code, out = run({table: includes("Classes/pelmora/Scene/quest/QuestMapLayer.h",
                                         "Classes/pelmora/parts/common/PartsBase.h")}, pending)
        self.assertEqual(code, 1, out)
        self.assertIn(f"{table}:2: pelmora/vocabulary includes pelmora/views", out)
        # An entry whose include is gone is named, so the list shrinks.
        code, out = run({table: includes("engine/base/Ref.h")}, pending)
        self.assertEqual(code, 0, out)
        self.assertIn("no longer runs up", out)


if __name__ == "__main__":
    unittest.main()
