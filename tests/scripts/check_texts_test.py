#!/usr/bin/env python3
"""scripts/check-texts over small trees of its own: which code texts in another language it refuses."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-texts")
LANGUAGE = "resources/pelmora/data/appv6009/language_cn.ini"
SOURCE = "Classes/pelmora/parts/Sample.cpp"


def run(source, kept=""):
    """check-texts over a tree holding one source file and the kept list; (exit code, stdout)."""
    with tempfile.TemporaryDirectory() as root:
        files = {LANGUAGE: "00001=Ok\n", SOURCE: source, "scripts/code-words-kept.txt": kept}
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
        return done.returncode, done.stdout


class CodeWordsTest(unittest.TestCase):
    def test_texts_in_another_language(self):
        cases = [
            # (source, kept list, refused, what the output names)
            ('show("确定");\n', "", True, "Sample.cpp:1: the text '确定'"),
            ('show("OK");\n', "", False, ""),
            ('show("戻る");\n', "", True, "'戻る'"),
            ('show("？？？");\n', "", True, "'？？？'"),
            # Comments are not texts.
            ('// "确定" is what the old screen said\nshow("OK"); /* 确定 */\n', "", False, ""),
            # Escapes are read, and an escape that straddles two adjacent literals too.
            ('show("\\xE7\\xA1"\n     "\\xAE\\xE5\\xAE\\x9A");\n', "", True, "Sample.cpp:1: the text '确定'"),
            ('show("\\u3000");\n', "", True, "'\u3000'"),
            # A quote in a character literal opens no string.
            ("char q = '\"'; show(\"OK\"); int n = 1'000;\n", "", False, ""),
            # A line break is written \\n in the list.
            ('show("由于\\n无法");\n', SOURCE + "\t由于\\n无法\tfixed message\n", False, ""),
            ('show("确定");\n', SOURCE + "\t确定\tthe button of the fixed message\n", False, ""),
            # A kept text the file no longer holds leaves the list; so does one without a reason.
            ('show("OK");\n', SOURCE + "\t确定\tthe button of the fixed message\n", True, "no longer holds '确定'"),
            ('show("确定");\n', SOURCE + "\t确定\n", True, "expected 'file<TAB>text<TAB>why'"),
            # A text kept in one file is not kept in another.
            ('show("确定");\n', "Classes/Other.cpp\t确定\tthe button\n", True, "Sample.cpp:1: the text '确定'"),
        ]
        for source, kept, refused, said in cases:
            with self.subTest(source=source, kept=kept):
                code, out = run(source, kept)
                self.assertEqual(code != 0, refused, out)
                self.assertIn(said, out)


if __name__ == "__main__":
    unittest.main()
