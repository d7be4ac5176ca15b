/*
 * Checks how nodes build their transforms, sort and visit their children, pass on lifecycle calls,
 * opacity and colour, pause schedules and appear in scene dumps. The smaller tests build a few
 * nodes, often under the fixture's scene, and compare with values worked out by hand. Recorder
 * logs lifecycle calls and VisitMark logs draws, so an order can be compared as a whole vector.
 * The closing tests run larger trees through frames and compare them with a recorded hash or with
 * a plain walk over the child lists, made after the frame has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneDump.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

class NodeTest : public EngineFixture {
protected:
    std::vector<std::string> log;
};

namespace {

// One parent with one child, and one point given in both the child's space and the world. Each row
// is checked in both directions, so its transform must have an inverse: a scale of 0 would not do.
struct TransformCase {
    const char* name;
    // parent
    Vec2 parentPos;
    Vec2 parentAnchor;
    Size parentSize;
    // In degrees, with positive values turning clockwise, as in the row that turns the parent by
    // 90.
    float parentRotation;
    Vec2 parentScale;
    float parentSkewX;
    // child
    Vec2 childPos;
    Vec2 childAnchor;
    Size childSize;
    float childRotation;
    Vec2 childScale;
    // a point in the child's space and where it lands in the world
    Vec2 local;
    Vec2 world;
};

// World positions worked out by hand.
const TransformCase kTransformCases[] = {
    {"identity",
     {0, 0},
     {0, 0},
     {100, 100},
     0,
     {1, 1},
     0,
     {10, 20},
     {0, 0},
     {10, 10},
     0,
     {1, 1},
     {1, 2},
     {11, 22}},
    {"child anchor centre",
     {0, 0},
     {0, 0},
     {100, 100},
     0,
     {1, 1},
     0,
     {50, 50},
     {0.5f, 0.5f},
     {20, 10},
     0,
     {1, 1},
     {0, 0},
     {40, 45}},
    {"parent scaled about its anchor",
     {100, 100},
     {0.5f, 0.5f},
     {40, 40},
     0,
     {2, 3},
     0,
     {0, 0},
     {0, 0},
     {1, 1},
     0,
     {1, 1},
     {0, 0},
     {60, 40}},
    // 90 degrees clockwise about the parent's centre: (+x) -> (-y)
    {"parent rotated 90 cw",
     {50, 50},
     {0.5f, 0.5f},
     {20, 20},
     90,
     {1, 1},
     0,
     {20, 10},
     {0, 0},
     {1, 1},
     0,
     {1, 1},
     {0, 0},
     {50, 40}},
    {"child rotated 180 about its centre",
     {0, 0},
     {0, 0},
     {100, 100},
     0,
     {1, 1},
     0,
     {30, 30},
     {0.5f, 0.5f},
     {10, 10},
     180,
     {1, 1},
     {10, 10},
     {25, 25}},
    // skewX 45 shifts x by y*tan(45)
    {"parent skewed 45 in x",
     {0, 0},
     {0, 0},
     {100, 100},
     0,
     {1, 1},
     45,
     {0, 10},
     {0, 0},
     {1, 1},
     0,
     {1, 1},
     {0, 0},
     {10, 10}},
    {"negative scale mirrors",
     {100, 0},
     {0, 0},
     {10, 10},
     0,
     {-1, 1},
     0,
     {5, 5},
     {0, 0},
     {1, 1},
     0,
     {1, 1},
     {0, 0},
     {95, 5}},
};

} // namespace

// In the row with the centred child anchor, the 20x10 child at (50, 50) has its corner at 50 - 10
// = 40 and 50 - 5 = 45. In the scaled row, the 40x40 parent is anchored by its centre at (100,
// 100), so its corner lies at 100 - 20 * 2 = 60 and 100 - 20 * 3 = 40.
TEST_F(NodeTest, TransformsUnderRotatedScaledSkewedParents) {
    for (const auto& c : kTransformCases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        parent->setAnchorPoint(c.parentAnchor);
        parent->setContentSize(c.parentSize);
        parent->setPosition(c.parentPos);
        parent->setRotation(c.parentRotation);
        parent->setScale(c.parentScale.x, c.parentScale.y);
        parent->setSkewX(c.parentSkewX);
        Node* child = Node::create();
        child->setAnchorPoint(c.childAnchor);
        child->setContentSize(c.childSize);
        child->setPosition(c.childPos);
        child->setRotation(c.childRotation);
        child->setScale(c.childScale.x, c.childScale.y);
        parent->addChild(child);
        scene->addChild(parent);

        // In the row turned by 90, the child sits at (20, 10) in the parent, 10 to the right of
        // the centre (10, 10). The clockwise quarter turn puts it 10 below the centre, so (50, 50)
        // becomes (50, 40).
        Vec2 w = child->convertToWorldSpace(c.local);
        EXPECT_NEAR(w.x, c.world.x, 1e-3) << "x";
        EXPECT_NEAR(w.y, c.world.y, 1e-3) << "y";
        // And back again.
        Vec2 back = child->convertToNodeSpace(c.world);
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
        parent->removeFromParent();
    }
}

TEST_F(NodeTest, HitTestThroughRotatedParentUsesRealTransform) {
    // A 40x20 button inside a parent turned 90 degrees: the button's touchable area is 20 wide, 40 high.
    Node* parent = Node::create();
    parent->setPosition(160, 284);
    parent->setRotation(90);
    Node* button = Node::create();
    button->setContentSize(Size(40, 20));
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->addChild(button);
    scene->addChild(parent);

    // Brings the world point into the button's own space and tests it there against the unturned
    // 40x20 rectangle, so the rotation is dealt with by the inverse transform alone.
    auto hit = [&](float x, float y) {
        Vec2 p = button->convertToNodeSpace(Vec2(x, y));
        return Rect(0, 0, 40, 20).containsPoint(p);
    };
    EXPECT_TRUE(hit(160, 284));
    EXPECT_TRUE(hit(165, 300));  // within 20 of the centre along y
    EXPECT_FALSE(hit(180, 284)); // 20 off in x: outside the rotated width of 10
    // 26 from the centre along y, past the half length of 20.
    EXPECT_FALSE(hit(160, 310));
}

// Angles that are zero only together (opposite values) or only by sign, and a NaN: the plain
// transform is made only when each angle is zero.
TEST_F(NodeTest, OnlyAnglesThatAreEachZeroGiveThePlainTransform) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        float rotationX, rotationY, skewX, skewY;
        float a, b, c, d; // what the node's x and y axes become
    } cases[] = {
        {"negative zeros", -0.f, -0.f, -0.f, -0.f, 1, 0, 0, 1},
        {"opposite rotation skews", 30, -30, 0, 0, 0.8660254f, 0.5f, 0.5f, 0.8660254f},
        {"opposite skews", 0, 0, 20, -20, 1, -0.36397023f, 0.36397023f, 1},
        {"a NaN rotation", nan, 0, 0, 0, nan, nan, nan, nan},
    };
    // The opposite pairs add up to zero, so a check on the sum of the angles would wrongly take
    // the plain path. For 30 and -30 the wanted values are cos 30 = 0.866 and sin 30 = 0.5. For
    // skews 20 and -20, c is tan 20 = 0.364 and b is tan -20 = -0.364.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Node* n = Node::create();
        n->setRotationSkewX(k.rotationX);
        n->setRotationSkewY(k.rotationY);
        n->setSkewX(k.skewX);
        n->setSkewY(k.skewY);
        const AffineTransform t = n->getNodeToParentTransform();
        const float got[] = {t.a, t.b, t.c, t.d};
        const float want[] = {k.a, k.b, k.c, k.d};
        for (int i = 0; i < 4; ++i) {
            // NaN is equal to nothing, itself included, so it needs a check of its own.
            if (std::isnan(want[i])) {
                EXPECT_TRUE(std::isnan(got[i])) << i;
            } else {
                EXPECT_NEAR(got[i], want[i], 1e-6) << i;
            }
        }
        // -0.f == 0 is true, so the row of negative zeros gets in here. The NaN row does not,
        // because its comparison is false.
        if (k.rotationX == 0 && k.rotationY == 0 && k.skewX == 0 && k.skewY == 0) {
            const AffineTransform plain = Node::create()->getNodeToParentTransform();
            // Comparing bytes tells -0.f from 0.f, which == would not: the signs of the zeros must
            // match the plain node's too.
            EXPECT_EQ(std::memcmp(&t, &plain, sizeof t), 0) << "bit for bit";
        }
    }
}

TEST_F(NodeTest, BoundingBoxOfScaledAnchoredNode) {
    Node* n = Node::create();
    n->setContentSize(Size(10, 20));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(100, 100);
    n->setScale(2);
    // The corner is the position less the scaled anchor offset: 100 - 5 * 2 = 90 and 100 - 10 * 2
    // = 80.
    EXPECT_TRUE(n->getBoundingBox().equals(Rect(90, 80, 20, 40)));
    n->setIgnoreAnchorPointForPosition(true);
    // The position now gives the unscaled corner, but scaling still goes about the anchor. That
    // point is at (105, 110), so the corner moves to 105 - 10 = 95 and 110 - 20 = 90.
    EXPECT_TRUE(n->getBoundingBox().equals(Rect(95, 90, 20, 40)));
}

TEST_F(NodeTest, ContentSizeMovesAnAnchoredNodeOnlyWhenItChanges) {
    Node* n = Node::create();
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(100, 100);
    n->setContentSize(Size(10, 20));
    const AffineTransform first = n->getNodeToParentTransform();
    // Half the width of 10 to the left of 100.
    EXPECT_FLOAT_EQ(first.tx, 95);
    n->setContentSize(Size(10, 20));
    const AffineTransform again = n->getNodeToParentTransform();
    // Setting an equal size must leave every bit of the transform as it was.
    EXPECT_EQ(std::memcmp(&first, &again, sizeof first), 0);
    n->setContentSize(Size(20, 20));
    EXPECT_FLOAT_EQ(n->getNodeToParentTransform().tx, 90);
    EXPECT_FLOAT_EQ(n->getNodeToParentTransform().ty, 90);
    // A negative zero is another size, as the scene dump shows it.
    Node* flat = Node::create();
    flat->setContentSize(Size(-0.f, 0));
    // -0.f == 0.f holds, so an equality check could not show the difference. The sign bit does.
    EXPECT_TRUE(std::signbit(flat->getContentSize().width));

    // A child placed by fraction, moved under a parent of another size, takes that parent's
    // size the next time it is set, even to the size it has.
    Node* big = Node::create();
    big->setContentSize(Size(100, 100));
    Node* small = Node::create();
    small->setContentSize(Size(40, 40));
    Node* child = Node::create();
    child->setNormalizedPosition(Vec2(0.5f, 0.5f));
    big->addChild(child);
    big->setContentSize(Size(100, 100));
    // 0.5 * 100 on each axis. The size was set before the child came, so it is the repeated call
    // that has to place it.
    EXPECT_TRUE(child->getPosition().equals(Vec2(50, 50)));
    // Keeps the child alive between the two parents. It is released once the new parent holds it.
    child->retain();
    child->removeFromParent();
    small->addChild(child);
    child->release();
    small->setContentSize(Size(40, 40));
    // 0.5 * 40 on each axis, in place of the 50 the child brought from its old parent.
    EXPECT_TRUE(child->getPosition().equals(Vec2(20, 20)));
}

TEST_F(NodeTest, ChildrenOrderByZThenArrivalAndReorderGoesLast) {
    Node* parent = Node::create();
    std::vector<std::pair<std::string, int>> adds = {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 5}, {"e", -1}};
    for (auto& [name, z] : adds) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
    }
    // Sorts before reading, so that the result does not depend on when the parent would sort by
    // itself.
    auto order = [&] {
        parent->sortAllChildren();
        std::string s;
        for (Node* c : parent->getChildren())
            s += c->getName();
        return s;
    };
    // b and e have z -1, a and c have 0 and d has 5. Within an equal z the earlier arrival comes
    // first.
    EXPECT_EQ(order(), "beacd");
    parent->reorderChild(parent->getChildByName("a"), 0); // same z, goes after c
    EXPECT_EQ(order(), "becad");
    parent->getChildByName("d")->setLocalZOrder(-1);
    // Changing the z counts as a new arrival, so d goes behind both b and e, which already had -1.
    EXPECT_EQ(order(), "bedca");
}

// Children reordered at random, in lists short and long, come out in the order of
// a stable sort by z then arrival.
TEST_F(NodeTest, ReorderedChildrenSortByZThenArrival) {
    for (int count : {2, 17, 300}) {
        Node* parent = Node::create();
        std::vector<Node*> nodes;
        unsigned seed = 12345u + static_cast<unsigned>(count);
        // A small generator with a fixed seed per count, so each run reorders in the same way. It
        // relies on unsigned arithmetic, where overflow wraps, and gives out the upper bits. The
        // remainder by 5 less 2 yields a z from -2 to 2.
        auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        for (int i = 0; i < count; ++i) {
            Node* n = Node::create();
            parent->addChild(n, static_cast<int>(next() % 5) - 2);
            nodes.push_back(n);
        }
        for (int round = 0; round < 3; ++round) {
            // Makes 1, 6 or 101 reorders for the three counts, and the same child may be picked
            // more than once.
            for (int k = 0; k < count / 3 + 1; ++k)
                parent->reorderChild(nodes[next() % nodes.size()], static_cast<int>(next() % 5) - 2);
            // The expected order starts from creation order and uses the z and arrival number each
            // node holds after the reorders, so it follows whatever the random draws did.
            std::vector<Node*> want = nodes;
            std::stable_sort(want.begin(), want.end(), [](const Node* a, const Node* b) {
                if (a->getLocalZOrder() != b->getLocalZOrder())
                    return a->getLocalZOrder() < b->getLocalZOrder();
                return a->getOrderOfArrival() < b->getOrderOfArrival();
            });
            parent->sortAllChildren();
            EXPECT_EQ(parent->getChildren(), want) << count << " children, round " << round;
        }
    }
}

// The deep lookup: the first match in child order wins, however deep it sits; the node it
// is asked of is not among the answers.
TEST_F(NodeTest, DescendantByNameSearchesDepthFirstInChildOrder) {
    Node* root = Node::create();
    root->setName("root");
    Node* a = Node::create();
    a->setName("a");
    Node* deep = Node::create();
    deep->setName("twin");
    Node* b = Node::create();
    b->setName("twin");
    root->addChild(a);
    a->addChild(deep);
    root->addChild(b);
    const struct {
        const char* name;
        Node* found;
    } cases[] = {{"twin", deep}, {"a", a}, {"root", nullptr}, {"none", nullptr}, {"", nullptr}};
    // a is added before b, so the whole subtree of a is searched first and deep wins, although b
    // sits closer to the root.
    for (const auto& c : cases)
        EXPECT_EQ(root->findDescendantByName(c.name), c.found) << c.name;
    EXPECT_EQ(a->findDescendantByName("twin"), deep);
}

TEST_F(NodeTest, LookupByTagAndNameAndRemoval) {
    Node* parent = Node::create();
    Node* a = Node::create();
    // The type of the third argument chooses between the overloads: a number is a tag, a string is
    // a name.
    parent->addChild(a, 0, 7);
    Node* b = Node::create();
    parent->addChild(b, 0, "bee");
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByName("bee"), b);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildByName(""), nullptr);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    // Removing one child leaves its sibling attached.
    EXPECT_EQ(b->getParent(), parent);
    b->removeFromParent();
    EXPECT_EQ(b->getParent(), nullptr);
}

namespace {
// Logs each lifecycle call before handing it to Node, whose handling goes on to the children. That
// is why a parent's line comes before its child's in the expected logs.
class Recorder : public Node {
public:
    static Recorder* create(std::vector<std::string>* log, const std::string& id) {
        auto* r = new Recorder();
        r->_log = log;
        r->_id = id;
        r->autorelease();
        return r;
    }
    void onEnter() override {
        _log->push_back(_id + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        _log->push_back(_id + ".enterDone");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        _log->push_back(_id + ".exitStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        _log->push_back(_id + ".exit");
        Node::onExit();
    }
    void cleanup() override {
        _log->push_back(_id + ".cleanup");
        Node::cleanup();
    }

private:
    // Borrowed from the test and used unchecked, so it must be set before the first lifecycle
    // call.
    std::vector<std::string>* _log = nullptr;
    std::string _id;
};
} // namespace

TEST_F(NodeTest, LifecycleOrderOnAddAndRemove) {
    Recorder* parent = Recorder::create(&log, "p");
    Recorder* child = Recorder::create(&log, "c");
    // The parent is off stage, so this logs nothing. Both nodes enter when the parent joins the
    // running scene.
    parent->addChild(child);
    EXPECT_FALSE(child->isEnterTransitionFinished());
    scene->addChild(parent);
    // Each phase goes through the whole subtree before the next starts: both nodes enter, and only
    // then does either get enterDone.
    EXPECT_EQ(log, (std::vector<std::string>{"p.enter", "c.enter", "p.enterDone", "c.enterDone"}));
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isEnterTransitionFinished());
    log.clear();
    // Keeps the child alive after the removal, so that its state can still be read.
    engine::RefPtr<Recorder> kept(child);
    parent->removeFromParentAndCleanup(true);
    // Three passes, each with the parent first: exitStart, exit and cleanup.
    EXPECT_EQ(log, (std::vector<std::string>{"p.exitStart", "c.exitStart", "p.exit", "c.exit", "p.cleanup",
                                             "c.cleanup"}));
    EXPECT_FALSE(kept->isEnterTransitionFinished()) << "left the stage";
}

// A child entering may remove its next sibling and add another, and one leaving may
// remove a sibling: the removed one is not entered, the added one enters once, in
// short and long lists.
TEST_F(NodeTest, ChildrenChangingSiblingsWhileEnteringAndLeaving) {
    for (int count : {4, 20}) {
        log.clear();
        Node* parent = Node::create();
        std::vector<Recorder*> kids;
        for (int i = 0; i < count; ++i) {
            kids.push_back(Recorder::create(&log, std::to_string(i)));
            parent->addChild(kids.back());
        }
        // Runs while the parent is still going through its children, so both the removal and the
        // addition change the list in the middle of the walk. The pointers are copied because the
        // callback outlives this statement, and log is taken by reference.
        kids[0]->setOnEnterCallback([&log = log, parent, victim = kids[1]] {
            victim->removeFromParent();
            parent->addChild(Recorder::create(&log, "new"));
        });
        scene->addChild(parent);
        int entered = 0, added = 0;
        for (const std::string& line : log) {
            if (line == "1.enter") ADD_FAILURE() << "the removed sibling entered";
            if (line == "new.enter") ++added;
            // Counts the lines that end in the 6 characters of ".enter". The size check keeps the
            // start position from wrapping below 0, and ".enterDone" lines do not match.
            if (line.size() > 6 && line.compare(line.size() - 6, 6, ".enter") == 0) ++entered;
        }
        EXPECT_EQ(added, 1) << count;
        // With 4 children, 0, 2, 3 and the new one enter, which makes 4.
        EXPECT_EQ(entered, count) << count; // count - 1 of the first ones and the new one
        EXPECT_EQ(parent->getChildrenCount(), static_cast<std::size_t>(count));
        // The same on the way out: child 2 removes the sibling behind it while the parent is
        // leaving. Whatever is left in the list must have stopped running.
        kids[2]->setOnExitCallback([victim = kids[3]] { victim->removeFromParent(); });
        log.clear();
        parent->removeFromParent();
        EXPECT_FALSE(parent->isRunning());
        for (Node* c : parent->getChildren())
            EXPECT_FALSE(c->isRunning());
    }
}

TEST_F(NodeTest, SchedulesArePausedWhileOffStage) {
    Node* n = Node::create();
    // Holds the node while it has no parent, which happens three times in this test.
    n->retain();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, "tick");
    frames(3);
    EXPECT_EQ(calls, 0) << "not running yet";
    scene->addChild(n);
    frames(3);
    // One call a frame from the first frame on stage, with nothing made up for the three frames
    // missed.
    EXPECT_EQ(calls, 3);
    // Without cleanup the schedule is kept, so adding the node again takes it from 3 calls to 5 in
    // two frames.
    n->removeFromParentAndCleanup(false);
    frames(3);
    EXPECT_EQ(calls, 3) << "paused off stage";
    scene->addChild(n);
    frames(2);
    EXPECT_EQ(calls, 5) << "kept without cleanup, resumed on enter";
    n->removeFromParent(); // with cleanup
    scene->addChild(n);
    frames(2);
    EXPECT_EQ(calls, 5) << "cleanup unscheduled it";
    n->release();
}

TEST_F(NodeTest, CascadeOpacityAndColour) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    child->setOpacity(128);
    // 128 * 128 / 255 is 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setCascadeOpacityEnabled(false);
    // With the cascade turned off, the child shows its own value again.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));

    // Moved from a fading parent to one that passes nothing down, a node shows the old fade
    // until its opacity is set again, even to the value it has.
    Node* fading = Node::create();
    fading->setCascadeOpacityEnabled(true);
    fading->setOpacity(100);
    Node* leaf = Node::create();
    fading->addChild(leaf);
    // The leaf was given no opacity of its own and takes on the parent's 100 as soon as it is
    // added.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);
    leaf->retain();
    leaf->removeFromParent();
    // This parent had its opacity cascade turned off above, so it passes nothing down and the leaf
    // keeps showing 100.
    parent->addChild(leaf);
    leaf->release();
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);
    leaf->setOpacity(255);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
}

TEST_F(NodeTest, SceneDumpShowsOneLinePerNode) {
    Node* n = Node::create();
    n->setName("Hello World");
    n->setTag(3);
    n->setPosition(10, 20);
    n->setContentSize(Size(30, 40));
    n->setVisible(false);
    scene->addChild(n);
    std::string text = dumpSceneText(scene);
    // The scene's line has no name, tag or visibility, while the node, which had them set, prints
    // them. A child is indented by two spaces.
    EXPECT_EQ(text, "Scene pos=(0,0) size=(320x568)\n  Node name=\"Hello World\" tag=3 pos=(10,20) "
                    "size=(30x40) visible=false\n");
    // Only fragments of the JSON are looked for, so the layout around them is free to change.
    std::string json = dumpSceneJson(n);
    EXPECT_NE(json.find("\"name\":\"Hello World\""), std::string::npos);
    EXPECT_NE(json.find("\"visible\":false"), std::string::npos);
}

// A child whose destructor takes a sibling off their parent, as a screen's preloader takes its
// loading overlay off the scene: dropping the parent frees each child once.
TEST_F(NodeTest, AChildThatRemovesASiblingOnItsWayOutDoesNotDisturbItsParentsEnd) {
    // Its destructor reaches back into the parent's child list at the moment the parent is letting
    // its children go.
    struct Leaving : engine::Node {
        engine::Node* sibling = nullptr;
        ~Leaving() override {
            if (sibling) sibling->removeFromParent();
        }
    };
    // Made with new and not autoreleased, so the test owns the only reference and the release at
    // the end destroys the parent right there.
    auto* parent = new engine::Node();
    parent->init();
    auto* leaving = new Leaving();
    leaving->init();
    auto* overlay = engine::Node::create();
    leaving->sibling = overlay;
    parent->addChild(leaving);
    parent->addChild(overlay, 10);
    leaving->release(); // the parent holds it now
    EXPECT_EQ(parent->getChildren().size(), 2u);
    parent->release(); // ASan reports a use after free here if the list is touched
    // There is no value to compare: the result is that the code gets this far.
    SUCCEED();
}

namespace {
// Notes the order in which the visit reaches it.
class VisitMark : public Node {
public:
    // The id is what a draw writes into the order, and the vector is borrowed from the test. The
    // tests hand out ids in order of creation.
    static VisitMark* create(std::vector<int>* order, int id) {
        auto* n = new VisitMark();
        n->_order = order;
        n->_id = id;
        n->autorelease();
        return n;
    }
    // A node the visit leaves out adds nothing, so a hidden subtree shows up as missing ids.
    void draw() override { _order->push_back(_id); }

private:
    std::vector<int>* _order = nullptr;
    int _id = 0;
};

// Adds the four bytes of v to an FNV-1a hash, lowest byte first: xor, then multiply, wrapping at
// 64 bits. Taking the bytes by shifting gives the same result whatever the machine's byte order.
std::uint64_t fold(std::uint64_t h, std::uint32_t v) {
    for (int i = 0; i < 4; ++i, v >>= 8)
        h = (h ^ (v & 0xffu)) * 0x100000001b3ull;
    return h;
}
// Hashes the bits of the six floats, not their values, so a last-digit difference or a changed
// sign of zero counts. The order of the fields is part of the recorded result.
std::uint64_t fold(std::uint64_t h, const AffineTransform& t) {
    for (float f : {t.a, t.b, t.c, t.d, t.tx, t.ty}) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = fold(h, bits);
    }
    return h;
}
} // namespace

// A seeded tree under every kind of transform, with actions running, nodes hidden and
// reordered and moved between frames: every transform, bit for bit, and the order in which
// the visits reach the nodes, frame after frame, are the ones recorded.
TEST_F(NodeTest, SeededFramesKeepTransformsAndVisitOrderToTheBit) {
    // The hash at the end depends on the seed and on each draw made from rng. Adding, dropping or
    // moving a single draw shifts all the later ones and changes it.
    Random rng(20);
    auto unit = [&] { return static_cast<float>(rng.unit()); };
    auto span = [&](float lo, float hi) { return lo + (hi - lo) * unit(); };
    std::vector<int> order;
    std::vector<Node*> nodes;
    for (int i = 0; i < 240; ++i) {
        VisitMark* n = VisitMark::create(&order, i);
        n->setContentSize(Size(span(0, 80), span(0, 80)));
        // The last entry is drawn for each node, even when a fixed anchor is picked, and so uses
        // up a number each time.
        const float anchors[] = {0.f, 0.5f, 1.f, unit()};
        n->setAnchorPoint(Vec2(anchors[rng.draw(0, 3)], anchors[rng.draw(0, 3)]));
        n->setPosition(span(-200, 200), span(-200, 200));
        // Draws include both ends, so 6 and 7 reach the default case and leave the node without a
        // scale, turn, skew or extra transform.
        switch (rng.draw(0, 7)) {
        case 0:
            n->setScale(span(-2, 3));
            break;
        case 1:
            n->setScale(span(-2, 3), span(0, 2));
            break;
        case 2:
            n->setRotation(span(-720, 720));
            break;
        case 3:
            n->setRotationSkewX(span(-90, 90));
            n->setRotationSkewY(span(-90, 90));
            break;
        case 4:
            n->setSkewX(span(-60, 60));
            n->setSkewY(span(-60, 60));
            break;
        case 5: {
            // Only a, b and tx are set. The other fields keep the values they were constructed
            // with.
            AffineTransform extra;
            extra.a = span(0.5f, 1.5f);
            extra.b = span(-0.5f, 0.5f);
            extra.tx = span(-20, 20);
            n->setAdditionalTransform(&extra);
            break;
        }
        default:
            break;
        }
        if (rng.draw(0, 5) == 0) n->setIgnoreAnchorPointForPosition(true);
        if (rng.draw(0, 12) == 0) n->setVisible(false);
        // The first node has no other parent to choose, and the short circuit means no number is
        // drawn for it. Later ones go under the scene about one time in ten, otherwise under an
        // earlier node, so no cycle can form.
        Node* parent = nodes.empty() || rng.draw(0, 9) == 0
                           ? scene
                           : nodes[rng.draw(0, static_cast<int>(nodes.size()) - 1)];
        parent->addChild(n, rng.draw(-2, 2));
        nodes.push_back(n);
    }
    for (int i = 0; i < 80; ++i) {
        // Nodes are picked with repeats, so one node may run several actions at once.
        Node* n = nodes[rng.draw(0, static_cast<int>(nodes.size()) - 1)];
        const float d = span(0.05f, 1.f);
        switch (rng.draw(0, 5)) {
        case 0:
            n->runAction(MoveBy::create(d, Vec2(span(-50, 50), span(-50, 50))));
            break;
        case 1:
            n->runAction(RepeatForever::create(RotateBy::create(d, span(-360, 360))));
            break;
        case 2:
            n->runAction(ScaleTo::create(d, span(-1, 2), span(0, 2)));
            break;
        case 3:
            n->runAction(SkewBy::create(d, span(-30, 30), span(-30, 30)));
            break;
        case 4:
            // Waits for d seconds and then moves for another d, so this action starts changing the
            // node in a later frame than the others.
            n->runAction(Sequence::create(DelayTime::create(d), MoveTo::create(d, Vec2(span(0, 99), 7.f))));
            break;
        default:
            n->runAction(RotateTo::create(d, span(-180, 180), span(-180, 180)));
            break;
        }
    }
    std::uint64_t h = 0xcbf29ce484222325ull;
    // One hash runs through all 40 frames. A difference in an early frame carries into the end
    // value, which does not tell which frame it came from.
    for (int frame = 0; frame < 40; ++frame) {
        order.clear();
        frames(1);
        for (int id : order)
            h = fold(h, static_cast<std::uint32_t>(id));
        // Takes all nodes in creation order, hidden ones included, so a wrong transform counts
        // even where nothing is drawn.
        for (const Node* n : nodes)
            h = fold(fold(h, n->getNodeToParentTransform()), n->getNodeToWorldTransform());
        // Between frames: a reorder, a move, a node shown or hidden.
        Node* n = nodes[rng.draw(0, static_cast<int>(nodes.size()) - 1)];
        // These changes come after the frame has been hashed, so they show from the next frame on.
        n->setLocalZOrder(rng.draw(-2, 2));
        nodes[rng.draw(0, static_cast<int>(nodes.size()) - 1)]->setPosition(span(-9, 9), span(-9, 9));
        Node* toggled = nodes[rng.draw(0, static_cast<int>(nodes.size()) - 1)];
        toggled->setVisible(!toggled->isVisible());
    }
    // A mismatch prints the new value in hex. A deliberate change to the transforms, the visiting
    // order or the random draws needs a new recorded value.
    EXPECT_EQ(h, 0x9fbb49e9815a978aull) << std::hex << h;
}

// A tree big enough for the visits to fetch the nodes ahead, with actions running, is visited
// in the order of a plain depth-first walk over the sorted children, hidden subtrees left
// out, frame after frame.
TEST_F(NodeTest, ABigTreeIsVisitedDepthFirstInDrawingOrder) {
    constexpr int kNodes = 6000;
    Random rng(7);
    std::vector<int> order;
    std::vector<Node*> nodes;
    for (int i = 0; i < kNodes; ++i) {
        VisitMark* n = VisitMark::create(&order, i);
        if (rng.draw(0, 60) == 0) n->setVisible(false);
        // The empty check comes first, so the range 0 to i - 1 is drawn from only when an earlier
        // node exists.
        Node* parent = nodes.empty() || rng.draw(0, 20) == 0 ? scene : nodes[rng.draw(0, i - 1)];
        parent->addChild(n, rng.draw(-2, 2));
        nodes.push_back(n);
    }
    // Enough moving targets for the action passes to fetch ahead too; the short moves end
    // and leave the passes while others go on.
    for (int i = 0; i < 600; ++i) {
        Node* n = nodes[rng.draw(0, kNodes - 1)];
        // Odd rounds start a move that repeats for ever. Even ones last 0.03 s, less than one
        // frame at 30 frames a second.
        if (i % 2) {
            n->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2(1, 2))));
        } else {
            n->runAction(MoveBy::create(0.03f, Vec2(-1, 0)));
        }
    }
    std::vector<int> want;
    // A lambda cannot name itself, so it is passed in as its own first argument. Returning at a
    // hidden node leaves out its whole subtree. A node comes before all its children, also those
    // with a negative z.
    auto walk = [&](auto& self, const Node* n) -> void {
        if (!n->isVisible()) return;
        // The scene is the only node in this tree that is not a VisitMark, so it has to be stepped
        // past before the cast.
        if (n != scene) want.push_back(static_cast<const VisitMark*>(n)->getTag());
        for (const Node* c : n->getChildren())
            self(self, c);
    };
    // Makes each tag equal to the node's id, so that the walk and the draws write the same
    // numbers.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->setTag(static_cast<int>(i));
    for (int frame = 0; frame < 4; ++frame) {
        order.clear();
        frames(1);
        want.clear();
        // Walks after the frame and does not sort by itself: it relies on the visit having left
        // the child lists in order.
        walk(walk, scene);
        EXPECT_EQ(order, want) << "frame " << frame;
        // Guards the test itself: if hidden nodes cut away too much of the tree, the comparison
        // above would no longer cover a big visit.
        EXPECT_GT(want.size(), 3000u) << "big enough for the visits to fetch ahead";
        // Up to 20 nodes change their z and up to 20 are shown or hidden before the next frame, so
        // each frame visits a tree that differs from the last.
        for (int k = 0; k < 20; ++k) {
            nodes[rng.draw(0, kNodes - 1)]->setLocalZOrder(rng.draw(-2, 2));
            Node* toggled = nodes[rng.draw(0, kNodes - 1)];
            toggled->setVisible(!toggled->isVisible());
        }
    }
}

// A child list that empties, and one that fills again, by each way the list changes, is
// visited as it then stands, in a small tree and in one big enough to fetch ahead.
TEST_F(NodeTest, ChildListsThatEmptyOrFillAgainAreVisitedAsTheyStand) {
    std::vector<int> order;
    int ids = 0;
    // Uses one number as both id and tag: the draw records the id, and the walk below reads the
    // tag.
    auto mark = [&] {
        VisitMark* n = VisitMark::create(&order, ids);
        n->setTag(ids++);
        return n;
    };
    // Needs a parent with at least one child, as front() on an empty list is undefined.
    auto first = [](Node* parent) { return parent->getChildren().front(); };
    // Each change gets a parent with one child, which has a child of its own, and a separate leaf
    // that only the moving case uses.
    const std::pair<const char*, std::function<void(Node*, Node*)>> changes[] = {
        {"only child removed", [&](Node* p, Node*) { p->removeChild(first(p)); }},
        {"only child removed, another added",
         [&](Node* p, Node*) {
             p->removeChild(first(p));
             p->addChild(mark());
         }},
        {"all removed", [](Node* p, Node*) { p->removeAllChildren(); }},
        {"all removed, one added",
         [&](Node* p, Node*) {
             p->removeAllChildren();
             p->addChild(mark());
         }},
        {"child leaves by itself", [&](Node* p, Node*) { first(p)->removeFromParent(); }},
        {"child moved to a leaf",
         [&](Node* p, Node* leaf) {
             Node* c = first(p);
             // Holds the child while neither parent does. It is taken off without cleanup, as it
             // goes straight on under the leaf.
             c->retain();
             c->removeFromParentAndCleanup(false);
             leaf->addChild(c);
             c->release();
         }},
        {"a child leaving all adds a sibling",
         [&](Node* p, Node*) {
             // The callback runs inside the removeAllChildren call below, so the new child arrives
             // while the list is being emptied. The test does not say whether it stays, only that
             // the visit must agree with the list that results.
             first(p)->setOnExitCallback([&mark, p] { p->addChild(mark()); });
             p->removeAllChildren();
         }},
    };
    // Has no visibility check, unlike the walk in the test above, because nothing is hidden here.
    auto walk = [&](auto& self, const Node* n, std::vector<int>& into) -> void {
        if (n != scene) into.push_back(n->getTag());
        for (const Node* c : n->getChildren())
            self(self, c, into);
    };
    // The small tree has to come first, since the 2500 nodes added for the big one stay in the
    // scene.
    for (bool big : {false, true}) {
        if (big)
            for (int i = 0; i < 2500; ++i)
                scene->addChild(mark());
        for (const auto& [name, change] : changes) {
            Node* parent = mark();
            scene->addChild(parent, 1);
            parent->addChild(mark());
            // Gives the child a child, so that removing it takes a subtree out of the visit and
            // not just one node.
            first(parent)->addChild(mark());
            Node* leaf = mark();
            scene->addChild(leaf, 1);
            // Frame 0 visits the tree before the change, frame 1 right after it, and frame 2 once
            // more with nothing changed in between.
            for (int frame = 0; frame < 3; ++frame) {
                if (frame == 1) change(parent, leaf);
                order.clear();
                frames(1);
                // Built after the frame from the lists as they stand, so a visit working from an
                // outdated child list would differ.
                std::vector<int> want;
                walk(walk, scene, want);
                EXPECT_EQ(order, want) << name << (big ? ", big tree" : "") << ", frame " << frame;
            }
            // Takes this case's nodes away, so that the next change starts from the same scene.
            parent->removeFromParent();
            leaf->removeFromParent();
        }
    }
}
