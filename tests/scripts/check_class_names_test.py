#!/usr/bin/env python3
"""scripts/check-class-names over small trees of its own: which repeats it refuses and how it says so."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-class-names")


def run(files):
    """check-class-names over a tree of `files` ({path: text}); (exit code, stdout)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
        return done.returncode, done.stdout


A = "Classes/pelmora/Config/ConfigA.h"
B = "Classes/pelmora/Scene/SceneB.h"


class CheckClassNamesTest(unittest.TestCase):
    def test_repeats_and_what_is_not_one(self):
        cases = [
            # (what the case shows, text of A, text of B, the name refused or None)
            ("two classes of one name", "class Foo : public Base {\n  virtual void f();\n};\n",
             "#pragma once\n\nclass Foo {\n};\n", "Foo"),
            ("a struct and a class", "struct Foo { int a; };", "class Foo final { };", "Foo"),
            ("behind an export macro", "class ENGINE_DLL Foo { };", "class Foo { };", "Foo"),
            ("in one named namespace", "namespace app {\nclass Foo {};\n}",
             "namespace app { namespace {} class Foo : Bar<int, 2> {}; }", "app::Foo"),
            ("a nested namespace written at once", "namespace a::b { struct Row {}; }",
             "namespace a { namespace b { struct Row {}; } }", "a::b::Row"),
            ("in an extern C block", 'extern "C" {\nstruct Blob { int n; };\n}', "struct Blob {};", "Blob"),
            ("with a template", "template <typename T>\nclass Box { T t; };",
             "template <class T, int N = 2>\nclass Box {};", "Box"),
            ("in other namespaces", "namespace a { class Foo {}; }", "namespace b { class Foo {}; }", None),
            ("nested in other classes", "class A { struct Row {}; };", "class B { struct Row {}; };", None),
            ("in anonymous namespaces", "namespace {\nclass Foo {};\n}", "namespace { class Foo {}; }", None),
            ("a declaration beside its definition", "class Foo;\nfriend class Foo;\nstruct Foo* f();",
             "class Foo {};", None),
            ("template parameters and specialisations", "template <class Foo> void f();",
             "template <> struct std::hash<Foo> {};\ntemplate <> struct Box<Foo> {};", None),
            ("enumerations", "enum class Foo { A };", "enum struct Foo : int { B };", None),
            ("local classes", "inline void f() { struct Row {}; }", "inline int g() { struct Row { int a; }; return 0; }",
             None),
            ("comments and texts", "// class Foo {}\nconst char* t = \"class Foo {\";",
             "/* struct Foo {\n} */ class Foo {};", None),
        ]
        for what, a, b, refused in cases:
            with self.subTest(what):
                code, out = run({A: a, B: b})
                if refused:
                    self.assertEqual(code, 1, out)
                    self.assertIn(f"{refused}: defined in 2 files ({A}:", out)
                    self.assertIn(f", {B}:", out)
                else:
                    self.assertEqual(code, 0, out)

    def test_names_each_file_and_line_and_reads_every_library(self):
        code, out = run({
            "engine/base/Ref.h": "#pragma once\n// the base\n\nclass Ref {};\n",
            "host/HostRef.cpp": "#include \"engine/base/Ref.h\"\n\nclass Ref {\n};\n",
            "middleware/Other.h": "class Other {};",
            "tools/Ref.h": "class Ref {};",  # outside the program: not read
        })
        self.assertEqual(code, 1, out)
        self.assertEqual(out.strip(), "Ref: defined in 2 files (engine/base/Ref.h:4, host/HostRef.cpp:3)")

    def test_a_tree_of_single_names_passes(self):
        code, out = run({A: "class Foo {};", B: "class Bar {};"})
        self.assertEqual(code, 0, out)
        self.assertIn("every class name is defined once", out)


if __name__ == "__main__":
    unittest.main()
