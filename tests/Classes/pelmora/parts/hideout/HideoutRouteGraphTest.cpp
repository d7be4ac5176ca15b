// The route graph over a small room layout: links and edges, the start choice under its
// weights with the app's seeded source, furniture lookups, a layout without markers, and
// nodes that name each other freed with the graph.
#include "Classes/pelmora/parts/hideout/HideoutRouteGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureNodeView.h"
#include "Classes/pelmora/parts/hideout/HideoutRouteNodeView.h"
#include "engine/base/Random.h"
#include "tests/Classes/pelmora/parts/hideout/HideoutRoomFixture.h"

namespace {

using hideouttest::HideoutRoomTest;

// Builds a HideoutRouteGraph from the room's "_route" and "_object" containers and compares it
// with the markers laid out in the fixture. Helpers write the config rows that weigh the start
// draw and turn node lists into names that can be compared. The graph reads the weights at each
// draw and the marker positions at each screen check, so tests may change those after create().
// The furniture level is different: a change in its table reaches an existing graph through
// recheckFurnitureEnabled().
void config(const char* name, const char* value) {
    MHideoutConfig row;
    row.name = name;
    row.val = value;
    MHideoutConfigDao::updateEntity(row);
}

// A null entry becomes "(none)", so a bad link shows up as a failed comparison and not as a crash.
std::vector<std::string> names(const std::vector<HideoutRouteNode::Ptr>& nodes) {
    std::vector<std::string> out;
    for (const auto& n : nodes)
        out.push_back(n ? n->_name : "(none)");
    return out;
}

using RouteGraphTest = HideoutRoomTest;

TEST_F(RouteGraphTest, LinksRunOneWayAndEachPairIsOneEdge) {
    std::unique_ptr<HideoutRouteGraph> graph(HideoutRouteGraph::create(routeNode, objectNode));
    ASSERT_TRUE(graph);
    const auto& nodes = graph->getNodes();
    ASSERT_EQ(nodes.size(), 5u);
    // The first of two markers named A stays.
    EXPECT_FLOAT_EQ(nodes.at("A")->getPosition().x, 100);
    // The layout writes C before B, and D before C on marker D; the links are expected in name
    // order all the same.
    EXPECT_EQ(names(nodes.at("A")->getLinks()), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(names(nodes.at("B")->getLinks()), (std::vector<std::string>{"A"})); // Z names nothing
    EXPECT_TRUE(nodes.at("C")->getLinks().empty());
    EXPECT_EQ(names(nodes.at("D")->getLinks()), (std::vector<std::string>{"C", "D"}));
    // Marker A carries Start with the value false and is still a start: the key being there is
    // what counts, not its value. B has no such key.
    EXPECT_TRUE(nodes.at("A")->_isStart);
    EXPECT_TRUE(nodes.at("C")->_isStart);
    EXPECT_FALSE(nodes.at("B")->_isStart);
    // A stands at the first placeholder named "bed"; "desk" names none.
    EXPECT_EQ(nodes.at("A")->_furnitureId, 10);
    // The bed needs level 0 and the fixture's prince has level 1, so it is enabled. A node without
    // furniture keeps id 0 and is not.
    EXPECT_TRUE(nodes.at("A")->_isEnabled);
    EXPECT_EQ(nodes.at("D")->_furnitureId, 0);
    EXPECT_FALSE(nodes.at("D")->_isEnabled);

    // Sets of names make the direction of a pair irrelevant, and D's link to itself shrinks to
    // {"D"}.
    std::set<std::set<std::string>> edges;
    for (const auto& e : graph->getEdges())
        edges.insert({e.first->_name, e.second->_name});
    // The raw count is checked too, since the set would hide a pair listed twice. Five links (A-B,
    // A-C, B-A, D-C, D-D) give four edges, because A-B and B-A are one.
    EXPECT_EQ(graph->getEdges().size(), 4u);
    EXPECT_EQ(edges, (std::set<std::set<std::string>>{{"A", "B"}, {"A", "C"}, {"C", "D"}, {"D"}}));
}

TEST_F(RouteGraphTest, StartWeightsChooseFurnitureOrPlainStarts) {
    std::unique_ptr<HideoutRouteGraph> graph(HideoutRouteGraph::create(routeNode, objectNode));
    ASSERT_TRUE(graph);
    const struct {
        const char *furniture, *normal;
        std::set<std::string> starts;
    } cases[] = {
        {"100", "0", {"A"}},            // the start at the bed
        {"0", "100", {"C"}},            // the plain start
        {"0", "0", {"C"}},              // no draw: plain starts
        {nullptr, nullptr, {"A", "C"}}, // 50 : 50 by default
    };
    for (const auto& c : cases) {
        // Dropping the table clears the weights of the case before; otherwise the last case would
        // draw with 0 and 0 and not with the defaults.
        MHideoutConfigDao::destroyInstance();
        if (c.furniture) {
            config("start_intersection_probability_furniture_front", c.furniture);
            config("start_intersection_probability_normal", c.normal);
        }
        std::set<std::string> seen;
        // At 50 : 50 the chance that 40 draws miss one of the two starts is 2 * 0.5^40, about 2 in
        // 10^12.
        for (int i = 0; i < 40; ++i)
            seen.insert(graph->getStart()->_name);
        EXPECT_EQ(seen, c.starts) << (c.furniture ? c.furniture : "defaults");
    }
}

TEST_F(RouteGraphTest, DrawsRepeatWithTheSeededSource) {
    std::unique_ptr<HideoutRouteGraph> graph(HideoutRouteGraph::create(routeNode, objectNode));
    ASSERT_TRUE(graph);
    auto run = [&] {
        // Seeding inside the lambda puts both runs at the same point of the sequence; the two
        // kinds of draw must also keep their order.
        engine::random::seed(7);
        std::vector<std::string> seen;
        for (int i = 0; i < 12; ++i) {
            seen.push_back(graph->getStart()->_name);
            seen.push_back(graph->pickupRandom()->_name);
        }
        return seen;
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    std::set<std::string> all(first.begin(), first.end());
    // getStart can give A or C here, so a third name proves that pickupRandom also reaches nodes
    // that are not starts.
    EXPECT_GT(all.size(), 2u);
}

TEST_F(RouteGraphTest, WithoutStartFlagsAnyNodeStarts) {
    // The cast is unchecked and relies on "_route" holding nothing but route markers. The flags
    // are cleared before the graph is built from them.
    for (engine::Node* child : routeNode->getChildren())
        static_cast<HideoutRouteNodeView*>(child)->isStart = false;
    std::unique_ptr<HideoutRouteGraph> graph(HideoutRouteGraph::create(routeNode, objectNode));
    ASSERT_TRUE(graph);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(graph->getStart()->_name);
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C", "D", "E"}));
}

TEST_F(RouteGraphTest, NodeByFurnitureIdFallsBackToAStart) {
    // With no weight on starts at furniture the fallback can only be C, which makes the last check
    // below exact.
    config("start_intersection_probability_furniture_front", "0");
    std::unique_ptr<HideoutRouteGraph> graph(HideoutRouteGraph::create(routeNode, objectNode));
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->getNodeByFurnitureId(10)->_name, "A");
    EXPECT_EQ(graph->getNodeByFurnitureId(0)->_name, "B");  // first in name order without furniture
    EXPECT_EQ(graph->getNodeByFurnitureId(99)->_name, "C"); // a plain start
}

TEST_F(RouteGraphTest, FurnitureBeyondThePrincesLevelIsNotEnabledUntilRechecked) {
    furniture(10, 3);
    std::unique_ptr<HideoutRouteGraph> graph(HideoutRouteGraph::create(routeNode, objectNode));
    ASSERT_TRUE(graph);
    EXPECT_FALSE(graph->getNodes().at("A")->_isEnabled);
    // The new row needs level 1, just what the prince has, so an equal level is enough.
    furniture(10, 1);
    graph->recheckFurnitureEnabled();
    EXPECT_TRUE(graph->getNodes().at("A")->_isEnabled);
}

TEST_F(RouteGraphTest, OnScreenIncludesTheEdges) {
    std::unique_ptr<HideoutRouteGraph> graph(HideoutRouteGraph::create(routeNode, objectNode));
    ASSERT_TRUE(graph);
    const struct {
        float x, y;
        bool inside;
    } cases[] = {{640, 800, true}, {0, 0, true}, {640.5f, 10, false}, {10, -1, false}};
    auto* e = routeNode->getChildByName("E");
    for (const auto& c : cases) {
        // The graph's node follows its marker, so moving the marker is enough and the graph is not
        // rebuilt.
        e->setPosition(c.x, c.y);
        EXPECT_EQ(graph->getNodes().at("E")->isWithinScreen(), c.inside) << c.x << "," << c.y;
    }
    e->setPosition(-5, 0);
    EXPECT_EQ(names(graph->getInnerScreenNode()), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(RouteGraphTest, NoMarkersGiveNoStartAndNullContainersNoGraph) {
    EXPECT_EQ(HideoutRouteGraph::create(nullptr, objectNode), nullptr);
    EXPECT_EQ(HideoutRouteGraph::create(routeNode, nullptr), nullptr);
    // The object container holds placeholders and no route markers: the graph exists but is empty,
    // and its lookups answer null.
    std::unique_ptr<HideoutRouteGraph> graph(HideoutRouteGraph::create(objectNode, objectNode));
    ASSERT_TRUE(graph);
    EXPECT_TRUE(graph->getNodes().empty());
    EXPECT_EQ(graph->getStart(), nullptr);
    EXPECT_EQ(graph->pickupRandom(), nullptr);
    EXPECT_EQ(graph->getNodeByFurnitureId(10), nullptr);
}

TEST_F(RouteGraphTest, NodesThatNameEachOtherGoWithTheGraph) {
    auto* a = routeNode->getChildByName("A");
    const unsigned before = a->getReferenceCount();
    // A and B link to each other, so links that owned their nodes would keep both alive after the
    // graph. Weak pointers watch for that without adding an owner.
    std::weak_ptr<HideoutRouteNode> weakA, weakB;
    {
        std::unique_ptr<HideoutRouteGraph> graph(HideoutRouteGraph::create(routeNode, objectNode));
        ASSERT_TRUE(graph);
        weakA = graph->getNodes().at("A");
        weakB = graph->getNodes().at("B");
        // The graph holds one reference on the marker while it lives, and the count must fall back
        // once it is gone.
        EXPECT_EQ(a->getReferenceCount(), before + 1);
    }
    EXPECT_TRUE(weakA.expired());
    EXPECT_TRUE(weakB.expired());
    EXPECT_EQ(a->getReferenceCount(), before);
}

} // namespace

namespace {

// A placeholder without a name gives its furniture to no marker, not to those that name none.
TEST_F(RouteGraphTest, AnUnnamedPlaceholderGivesItsFurnitureToNoMarker) {
    HideoutFurnitureNodeView* unnamed = HideoutFurnitureNodeView::create();
    unnamed->onAssignCCBCustomProperty(unnamed, "_hideoutFurnitureId", engine::Value(20));
    // If the property had not been taken, the zeros below would prove nothing.
    ASSERT_EQ(unnamed->getHideoutFurnitureId(), 20);
    objectNode->addChild(unnamed);
    std::unique_ptr<HideoutRouteGraph> graph(HideoutRouteGraph::create(routeNode, objectNode));
    ASSERT_TRUE(graph);
    // These markers name no furniture. Comparing their empty name with the placeholder's would
    // match and hand them furniture 20.
    for (const char* name : {"B", "C", "E"}) {
        EXPECT_EQ(graph->getNodes().at(name)->_furnitureId, 0) << name;
        EXPECT_FALSE(graph->getNodes().at(name)->_isEnabled) << name;
    }
    EXPECT_EQ(graph->getNodes().at("A")->_furnitureId, 10);
}

} // namespace
