#!/usr/bin/env python3
"""The rules of scripts/scene-coverage over small tables of its own: what the check refuses, and
what a refresh writes."""
import importlib.machinery
import importlib.util
import os
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "scene-coverage")


def load_script():
    loader = importlib.machinery.SourceFileLoader("scene_coverage", SCRIPT)
    spec = importlib.util.spec_from_loader("scene_coverage", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


LOG = """test 1
      Start  1: host_road_alpha
test 2
      Start  2: host_demo_run
1: screen 10 9 SCENE_TOP_PAGE home
2: screen 12 9 SCENE_TOP_PAGE home
1: screen 40 70 SCENE_PRINCE_TOP prince
2: request 13 POST top
3: screen 50 77 SCENE_PRINCE_LIST_ALL list
"""


class SceneCoverageTest(unittest.TestCase):
    def setUp(self):
        self.script = load_script()
        self.dir = tempfile.mkdtemp()
        self.script.TABLE = os.path.join(self.dir, "table.md")
        self.script.EXCEPTIONS = {18: "a platform screen"}

    def test_reached_from_a_verbose_run(self):
        # Screens by the test that printed them, its ctest prefix dropped; a line of a test
        # the log never started counts for none.
        self.assertEqual(self.script.reached_from_log(LOG), {9: {"alpha", "demo_run"}, 70: {"alpha"}})

    def test_check_and_refresh(self):
        types = {9: "HOME", 18: "OTHERS", 70: "PRINCE", 77: "LIST"}
        reached = {9: {"alpha"}, 70: {"alpha"}, 77: {"beta"}}
        cases = [
            # (factory's types, reached, what the check says; "" for nothing)
            (types, reached, ""),
            ({**types, 80: "NEW"}, reached, "scene type 80 NEW is reached by no journey"),
            (types, {**reached, 18: {"beta"}}, "exception 18 OTHERS is reached by beta: drop it"),
            (types, {9: {"alpha"}, 70: {"alpha"}}, "scene type 77 LIST is reached by no journey"),
        ]
        for factory, got, says in cases:
            with self.subTest(says=says):
                self.script.write_table(factory, got)
                found = self.script.problems(factory, self.script.read_table())
                self.assertEqual(found, [says] if says else [])
        # The exception's reason is written in its row.
        self.assertEqual(self.script.read_table()[18][2], "a platform screen")
        # A table out of step with the factory: a type it lacks, one the factory dropped.
        self.script.write_table(types, reached)
        found = self.script.problems({9: "HOME", 18: "OTHERS", 70: "PRINCE", 81: "X"}, self.script.read_table())
        self.assertEqual([line.split(" (")[0] for line in found],
                         ["scene type 81 X is not in the table", "scene type 77 LIST of the table is no type the factory opens"])

    def test_a_class_without_its_builder(self):
        # A row naming its class with no builder opens nothing: refused, unless the program
        # does not hold that screen.
        self.script.NOT_HELD = {194: "a screen not held"}
        types = {9: "HOME", 18: "OTHERS"}
        self.script.write_table(types, {9: {"alpha"}})
        for unbuilt, says in [({}, []), ({194: "MOVIE"}, []),
                              ({146: "REWARD", 194: "MOVIE"},
                               ["scene type 146 REWARD names its screen's class but has no builder: "
                                "a change to it opens nothing"])]:
            with self.subTest(unbuilt=unbuilt):
                self.assertEqual(self.script.problems(types, self.script.read_table(), unbuilt), says)


if __name__ == "__main__":
    unittest.main()
