#!/usr/bin/env python3
"""The rules of the tour's make-scenario.py: which replies a road brings, what it leaves out,
and what makes the script refuse, over small scenario folders of its own."""
import importlib.util
import json
import os
import shutil
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "server", "tour",
                      "make-scenario.py")


def load_script():
    spec = importlib.util.spec_from_file_location("tour_make_scenario", SCRIPT)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def master(tables):
    return {"status": 0, "result": json.dumps({"master": tables})}


class TourScenarioTest(unittest.TestCase):
    def setUp(self):
        self.server = tempfile.mkdtemp()
        self.script = load_script()
        self.script.SERVER = self.server
        self.script.BASE = "main"
        # startup <- main <- shop; startup <- new <- tutorial, as the real scenarios are built.
        self.scenario("startup", None, {"api/login.json": {"status": 0}, "api/user/account.json": {"a": "old"}})
        self.scenario("main", "startup", {
            "api/user/account.json": {"a": "registered"},
            "api/load/static/master/stable.json": master({"MQuest": {"meta": ["id"], "records": [[1]]}}),
        })
        self.scenario("shop", "main", {
            "api/shop/list.json": {"items": 2},
            "api/load/static/master/stable.json": master({"MItem": {"meta": ["id"], "records": [[7]]}}),
        })
        self.scenario("new", "startup", {"api/user/account.json": {"a": "new"}, "api/user/card.json": {"c": 1}})
        self.scenario("tutorial", "new", {
            "api/user/account.1.json": {"a": "new"},
            "api/tutorial/finish.1.json": {"id": 1},
            "api/load/static/master/stable.json": master({"MQuest": {"meta": ["id"], "records": [[1], [111]]}}),
        })

    def tearDown(self):
        shutil.rmtree(self.server)

    def scenario(self, name, base, files):
        root = os.path.join(self.server, name)
        os.makedirs(root)
        if base:
            with open(os.path.join(root, "scenario.json"), "w") as f:
                json.dump({"base": base}, f)
        for rel, value in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w") as f:
                json.dump(value, f)

    def files(self, roads):
        self.script.ROADS = roads
        return self.script.files()

    def test_replies_of_each_road(self):
        out = self.files([("tutorial", {"api/user/account.json"}), ("shop", set())])
        stable = json.loads(out.pop(self.script.STABLE)["result"])["master"]
        # The tutorial brings its own replies and its base's down to startup, which main shares;
        # the account it leaves out stays main's, and nothing of startup or main is copied.
        self.assertEqual(out, {
            "api/user/account.1.json": {"a": "new"},
            "api/tutorial/finish.1.json": {"id": 1},
            "api/user/card.json": {"c": 1},
            "api/shop/list.json": {"items": 2},
        })
        self.assertEqual(stable, {"MQuest": {"meta": ["id"], "records": [[1], [111]]},
                                  "MItem": {"meta": ["id"], "records": [[7]]}})

    def test_refusals(self):
        self.scenario("other-shop", "main", {"api/shop/list.json": {"items": 3}})
        self.scenario("alone", None, {"api/x.json": {}})
        self.scenario("circle-a", "circle-b", {})
        self.scenario("circle-b", "circle-a", {})
        cases = [
            # (roads, what the refusal names)
            ([("shop", set()), ("other-shop", set())], "two roads answer api/shop/list.json differently"),
            ([("alone", set())], "alone shares no base with main"),
            ([("circle-a", set())], "go round in a circle"),
            ([("shop", {"api/user/account.json"})], "shop has no api/user/account.json to leave out"),
        ]
        for roads, message in cases:
            with self.subTest(roads=roads):
                with self.assertRaises(SystemExit) as refused:
                    self.files(roads)
                self.assertIn(message, str(refused.exception))

    def test_tables_as_changes_of_each_road_base(self):
        # A road on main that names its quest and adds a column: main's row goes, the road's
        # comes; the tutorial's rows over startup (which has no master) are all its own, and
        # a row main has already is not taken twice. Rows without a column have it null.
        self.scenario("named", "main", {
            "api/load/static/master/stable.json": master({
                "MQuest": {"meta": ["id", "name"], "records": [[1, "one"]]},
            }),
        })
        out = self.files([("tutorial", {"api/user/account.json"}), ("named", set()), ("shop", set())])
        stable = json.loads(out[self.script.STABLE]["result"])["master"]
        self.assertEqual(stable["MQuest"], {"meta": ["id", "name"], "records": [[111, None], [1, "one"]]})
        self.assertEqual(stable["MItem"], {"meta": ["id"], "records": [[7]]})

    def test_layered_road_keeps_its_replies_apart(self):
        # A road with its own home and account: its replies and files go to its layer, even
        # where they differ from another road's, its master still joins the one master; two
        # roads of one layer must agree, and a layer is a plain name.
        self.scenario("gift", "main", {
            "api/shop/list.json": {"items": 9},
            "api/user/account.json": {"a": "gift"},
            "api/load/static/master/stable.json": master({"MCode": {"meta": ["id"], "records": [[5]]}}),
        })
        os.makedirs(os.path.join(self.server, "gift", "files", "cdn"))
        with open(os.path.join(self.server, "gift", "files", "cdn", "banner.png"), "wb") as f:
            f.write(b"\x89PNG")
        out = self.files([("shop", set()), ("gift", set(), "gift")])
        stable = json.loads(out.pop(self.script.STABLE)["result"])["master"]
        self.assertEqual(out, {
            "api/shop/list.json": {"items": 2},
            "layers/gift/api/shop/list.json": {"items": 9},
            "layers/gift/api/user/account.json": {"a": "gift"},
            "layers/gift/files/cdn/banner.png": b"\x89PNG",
        })
        self.assertEqual(stable["MCode"], {"meta": ["id"], "records": [[5]]})
        self.scenario("gift-again", "main", {"api/shop/list.json": {"items": 8}})
        for roads, message in [
            ([("gift", set(), "gift"), ("gift-again", set(), "gift")],
             "two roads answer layers/gift/api/shop/list.json differently"),
            ([("gift", set(), "../gift")], "gift's layer '../gift' is no plain name"),
            ([("gift", set(), "")], "is no plain name"),
        ]:
            with self.subTest(roads=roads):
                with self.assertRaises(SystemExit) as refused:
                    self.files(roads)
                self.assertIn(message, str(refused.exception))

    def test_layered_road_rows_join_the_tour_loads(self):
        # Loaded once at launch, a layered road's player rows cannot wait in its layer: the rows
        # its loads add to its base's join every tour load that carries the table (not the new
        # account's first load), over the columns of both.
        def user(tables):
            return {"status": 0, "result": json.dumps({"user": tables})}
        self.scenario("home", "main", {
            "api/load/data/user/sales.json": user({"TUserItem": {"meta": ["itemId", "num"], "records": [[801, 3]]}}),
            "api/load/data/user/account.json": user({"TTutorial": {"meta": ["id"], "records": [[1]]}}),
        })
        self.scenario("vote", "main", {
            "api/load/data/user/account.json": user({
                "TTutorial": {"meta": ["id"], "records": [[1], [128]]},
                "TUserItem": {"meta": ["itemId", "num", "kind"], "records": [[94001, 25, 2]]},
            }),
            "api/top.json": {"banner": 1},
        })
        out = self.files([("tutorial", {"api/user/account.json"}), ("home", set()),
                          ("vote", {"api/load/data/user/account.json"}, "vote", {"TUserItem", "TTutorial"})])
        loads = {rel: json.loads(out[rel]["result"])["user"] for rel in
                 ("api/load/data/user/sales.json", "api/load/data/user/account.json")}
        self.assertEqual(loads["api/load/data/user/sales.json"]["TUserItem"],
                         {"meta": ["itemId", "num", "kind"], "records": [[801, 3, None], [94001, 25, 2]]})
        self.assertNotIn("TUserItem", loads["api/load/data/user/account.json"])
        self.assertEqual(loads["api/load/data/user/account.json"]["TTutorial"]["records"], [[1], [128]])
        self.assertEqual(out["api/user/account.1.json"], {"a": "new"})
        self.assertEqual(out["layers/vote/api/top.json"], {"banner": 1})
        with self.assertRaises(SystemExit) as refused:
            self.files([("home", set()), ("vote", set(), "vote", {"TCoin"})])
        self.assertIn("vote's account has no table TCoin", str(refused.exception))

    def test_same_reply_of_two_roads_is_taken_once(self):
        self.scenario("shop-again", "main", {"api/shop/list.json": {"items": 2}})
        out = self.files([("shop", set()), ("shop-again", set())])
        self.assertEqual(out["api/shop/list.json"], {"items": 2})


if __name__ == "__main__":
    unittest.main()
