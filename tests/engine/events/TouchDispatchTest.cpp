/*
 * Feeds simulated fingers into a running scene and checks which touch listeners hear them and in
 * what order. Two parameterized suites tabulate ordering and swallowing; the rest are single
 * scenarios for claims, hit tests, pausing, removal during a callback and scene transitions. A
 * touch is offered from front to back, and a listener that answers true to its began call then
 * receives that finger's moves and its end or cancel. Listeners log to the fixture's calls vector,
 * which a test clears between steps, and comparing it in full also catches calls that should not
 * happen.
 */
#include <algorithm>
#include <map>

#include "engine/events/Event.h"
#include "engine/scene/Transition.h"
#include "tests/engine/events/EventsFixture.h"

namespace engine::testing {
namespace {

// --- order of scene-graph touch listeners ---

struct NodeSpec {
    // Serves as the map key in the test, so names must be unique within a case.
    const char* name;
    // A parent has to be listed before its children, because it is looked up with at(), which
    // throws for a name not added yet.
    const char* parent; // null: the scene
    int z;
    float globalZ = 0.f;
};

struct OrderCase {
    const char* title;
    std::vector<NodeSpec> nodes;                    // in order of arrival
    std::vector<std::pair<const char*, int>> later; // setLocalZOrder after all arrived
    std::vector<std::string> expected;              // front-most first
};

// GoogleTest finds this overload by argument-dependent lookup and prints the title for a failing
// case instead of the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.title;
}

class TouchOrderTest : public EventsTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TouchOrderTest, FrontMostNodeFirst) {
    const OrderCase& c = GetParam();
    std::map<std::string, Node*> nodes;
    for (const NodeSpec& spec : c.nodes) {
        Node* n = makeNode(spec.name);
        Node* parent = spec.parent ? nodes.at(spec.parent) : scene;
        parent->addChild(n, spec.z);
        n->setGlobalZOrder(spec.globalZ);
        nodes[spec.name] = n;
        // Nobody claims, so every listener sees the touch.
        addTouchListener(n, {.claims = false, .swallows = true, .hitTest = false});
    }
    for (auto& [name, z] : c.later)
        nodes.at(name)->setLocalZOrder(z);

    input::tap(100, 100);

    std::vector<std::string> expected;
    for (const std::string& name : c.expected)
        expected.push_back(name + ":began");
    EXPECT_EQ(calls, expected) << c.title;
}

// Siblings go from high z to low, with later arrivals first on equal z, and children come before
// their parent whatever their own z. A z value ranks a node among its siblings alone: x and y with
// z 100 stay behind front with z 1, because their ancestor back has z 0. Global z outranks the
// tree: hat and prince at 5 come before menu and room at 0, and sunk at -1 comes last although its
// parent menu is in front of room.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchOrderTest,
    ::testing::Values(OrderCase{"siblings by z, then later arrival first",
                                {{"a", nullptr, 0}, {"b", nullptr, 0}, {"c", nullptr, -1}, {"d", nullptr, 2}},
                                {},
                                {"d", "b", "a", "c"}},
                      OrderCase{"children before their parent over the whole tree",
                                {{"A", nullptr, 0},
                                 {"B", nullptr, 1},
                                 {"C", nullptr, -1},
                                 {"A1", "A", 0},
                                 {"A2", "A", 0},
                                 {"B1", "B", -5}},
                                {},
                                {"B1", "B", "A2", "A1", "A", "C"}},
                      OrderCase{
                          "a deep child of a back node stays behind a front sibling",
                          {{"back", nullptr, 0}, {"x", "back", 100}, {"y", "x", 100}, {"front", nullptr, 1}},
                          {},
                          {"front", "y", "x", "back"}},
                      OrderCase{"a child of negative z still comes before its parent",
                                {{"P", nullptr, 0}, {"neg", "P", -3}, {"pos", "P", 3}},
                                {},
                                {"pos", "neg", "P"}},
                      OrderCase{"reordering to the same z moves a node to the front of its group",
                                {{"a", nullptr, 0}, {"b", nullptr, 0}, {"c", nullptr, 0}},
                                {{"a", 0}},
                                {"a", "c", "b"}},
                      OrderCase{"reordering to a lower z moves a subtree back",
                                {{"a", nullptr, 1}, {"a1", "a", 0}, {"b", nullptr, 0}},
                                {{"a", -1}},
                                {"b", "a1", "a"}},
                      OrderCase{"a lifted global z draws, and is touched, above the whole tree",
                                {{"room", nullptr, 0},
                                 {"prince", "room", 0, 5.f},
                                 {"hat", "prince", 0, 5.f},
                                 {"menu", nullptr, 10},
                                 {"sunk", "menu", 0, -1.f}},
                                {},
                                {"hat", "prince", "menu", "room", "sunk"}}));

// Negative priorities run before the scene-graph listeners and positive ones after them, in
// ascending order, with ties in order of registration. Here that gives -5, -1, front, back, +1, +1
// later, moved at 2, +3.
TEST_F(EventsTest, FixedPrioritiesAroundSceneGraphListeners) {
    Node* back = makeNode("back");
    Node* front = makeNode("front");
    scene->addChild(back, 0);
    scene->addChild(front, 1);
    auto fixed = [this](const std::string& name, int priority) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name](Touch*, Event*) {
            calls.push_back(name);
            // Declining the touch lets it travel on, so one tap reveals the complete order.
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, priority);
        return l;
    };
    // Registered out of order on purpose.
    fixed("+3", 3);
    addTouchListener(back, {.claims = false, .hitTest = false});
    fixed("-1", -1);
    fixed("+1", 1);
    fixed("-5", -5);
    addTouchListener(front, {.claims = false, .hitTest = false});
    fixed("+1 later", 1);
    EventListener* moved = fixed("moved", 2);

    input::tap(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"-5", "-1", "front:began", "back:began", "+1", "+1 later",
                                               "moved", "+3"}));

    calls.clear();
    // Changing the priority of a registered listener re-sorts it: -10 now puts it ahead of -5.
    dispatcher()->setPriority(moved, -10);
    input::tap(10, 10);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "moved");

    // 0 belongs to scene-graph listeners.
    calls.clear();
    // The refused 0 leaves the listener at -10, so moved still has to come first in the next tap;
    // at 0 it would fall behind -5.
    dispatcher()->setPriority(moved, 0);
    auto* zero = EventListenerTouchOneByOne::create();
    zero->onTouchBegan = [this](Touch*, Event*) {
        calls.push_back("zero");
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(zero, 0);
    EXPECT_FALSE(zero->isRegistered());
    input::tap(10, 10);
    EXPECT_EQ(calls.front(), "moved");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "zero"), 0);
}

// --- swallowing ---

struct SwallowCase {
    const char* title;
    TouchSetup top, mid, bottom;
    std::vector<std::string> expected;
};

void PrintTo(const SwallowCase& c, std::ostream* os) {
    *os << c.title;
}

class SwallowTest : public EventsTest, public ::testing::WithParamInterface<SwallowCase> {};

TEST_P(SwallowTest, ClaimsAndSwallows) {
    const SwallowCase& c = GetParam();
    // The three nodes share the default size and position, so the tap hits them all and the setup
    // flags alone decide who hears it.
    Node* bottom = makeNode("bottom");
    Node* mid = makeNode("mid");
    Node* top = makeNode("top");
    scene->addChild(bottom, 0);
    scene->addChild(mid, 1);
    scene->addChild(top, 2);
    addTouchListener(top, c.top);
    addTouchListener(mid, c.mid);
    addTouchListener(bottom, c.bottom);
    // All-at-once listeners get what the one-by-one listeners did not swallow.
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [this](const std::vector<Touch*>& t, Event*) {
        // The number of touches in the batch goes into the log, so a single finger reads
        // "all:began1".
        calls.push_back("all:began" + std::to_string(t.size()));
    };
    all->onTouchesEnded = [this](const std::vector<Touch*>& t, Event*) {
        calls.push_back("all:ended" + std::to_string(t.size()));
    };
    dispatcher()->addEventListenerWithFixedPriority(all, 1);

    input::tap(100, 100);
    EXPECT_EQ(calls, c.expected) << c.title;
}

constexpr TouchSetup kClaimSwallow{.claims = true, .swallows = true};
constexpr TouchSetup kClaim{.claims = true, .swallows = false};
constexpr TouchSetup kPassSwallow{.claims = false, .swallows = true};
constexpr TouchSetup kPass{.claims = false, .swallows = false};

// Swallowing takes effect just when the listener also claims. With top claiming and mid claiming
// and swallowing, began reaches top and mid and stops there; the end then goes to those two, and
// neither bottom nor the all-at-once listener hears of the touch. A touch claimed but not
// swallowed still reaches the all-at-once listener, both at began and at ended.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwallowTest,
    ::testing::Values(SwallowCase{"a swallowing claimant stops the lower ones",
                                  kClaimSwallow,
                                  kClaimSwallow,
                                  kClaim,
                                  {"top:began", "top:ended"}},
                      SwallowCase{"a non-swallowing claimant lets the touch on",
                                  kClaim,
                                  kClaimSwallow,
                                  kClaim,
                                  {"top:began", "mid:began", "top:ended", "mid:ended"}},
                      SwallowCase{"an unclaimed touch passes a swallowing listener",
                                  kPassSwallow,
                                  kClaimSwallow,
                                  kClaim,
                                  {"top:began", "mid:began", "mid:ended"}},
                      SwallowCase{"nobody claims: everybody sees began, nobody ended",
                                  kPass,
                                  kPassSwallow,
                                  kPass,
                                  {"top:began", "mid:began", "bottom:began", "all:began1", "all:ended1"}},
                      SwallowCase{"everybody claims without swallowing",
                                  kClaim,
                                  kClaim,
                                  kClaim,
                                  {"top:began", "mid:began", "bottom:began", "all:began1", "top:ended",
                                   "mid:ended", "bottom:ended", "all:ended1"}},
                      SwallowCase{"the last claimant swallows from the all-at-once listener",
                                  kPass,
                                  kPass,
                                  kClaimSwallow,
                                  {"top:began", "mid:began", "bottom:began", "bottom:ended"}}));

// --- claimed touches ---

TEST_F(EventsTest, MovedAndEndedGoOnlyToTheClaimantWithTheTouchPoints) {
    Node* bottom = makeNode("bottom");
    Node* top = makeNode("top", Size(50, 50));
    scene->addChild(bottom, 0);
    scene->addChild(top, 1);
    auto* topListener = addTouchListener(top, kClaim);
    addTouchListener(bottom, kPass);

    std::vector<std::vector<Vec2>> points; // start, previous, current per call
    auto record = [&points](Touch* t) {
        points.push_back(
            {t->getStartLocation(), t->getPreviousLocation(), t->getLocation(), t->getLocationInView()});
    };
    // Replaces the fixture's callback, so it has to write the log entry itself.
    topListener->onTouchMoved = [this, record](Touch* t, Event*) {
        calls.push_back("top:moved");
        record(t);
    };
    topListener->onTouchEnded = [this, record](Touch* t, Event*) {
        calls.push_back("top:ended");
        record(t);
    };

    input::touchBegan(0, 10, 10);
    input::touchMoved(0, 20, 30);
    input::touchEnded(0, 25, 35);
    // bottom saw began because top does not swallow, but it declined the touch and so hears
    // nothing more.
    EXPECT_EQ(calls, (std::vector<std::string>{"top:began", "bottom:began", "top:moved", "top:ended"}));
    ASSERT_EQ(points.size(), 2u);
    // On the first move the previous point is still the start. View coordinates count y from the
    // opposite edge, so 30 turns into 480 - 30 = 450.
    EXPECT_EQ(points[0], (std::vector<Vec2>{{10, 10}, {10, 10}, {20, 30}, {20, 450}}));
    // The end reports the last move, (20, 30), as its previous point, and y 35 becomes 445.
    EXPECT_EQ(points[1], (std::vector<Vec2>{{10, 10}, {20, 30}, {25, 35}, {25, 445}}));
    EXPECT_EQ(input::activeTouchCount(), 0u);

    // A touch that began outside the claimant reaches nobody when it moves in.
    calls.clear();
    // (200, 200) lies outside the 50x50 top, so top does not get the chance to claim; moving onto
    // it later does not ask it again.
    input::touchBegan(0, 200, 200);
    input::touchMoved(0, 10, 10);
    input::touchEnded(0, 10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"bottom:began"}));
}

TEST_F(EventsTest, EachFingerKeepsItsOwnClaimant) {
    Node* left = makeNode("left", Size(160, 480));
    Node* right = makeNode("right", Size(160, 480));
    // The halves meet at x 160, so a finger at x 50 can be claimed by left alone and one at x 250
    // by right alone.
    right->setPosition(160, 0);
    scene->addChild(left);
    scene->addChild(right);
    auto* rightListener = addTouchListener(right, kClaimSwallow);
    addTouchListener(left, kClaimSwallow);
    std::vector<int> rightIds;
    // This replaces the logging callback, so right's move shows up as finger ID 1 in rightIds and
    // not as an entry in calls.
    rightListener->onTouchMoved = [&rightIds](Touch* t, Event*) { rightIds.push_back(t->getID()); };

    input::touchBegan(0, 50, 100);
    input::touchBegan(1, 250, 100);
    input::touchMoved(1, 260, 110);
    input::touchMoved(0, 60, 110);
    input::touchEnded(0, 60, 110);
    input::touchCancelled(1, 260, 110);
    EXPECT_EQ(calls, (std::vector<std::string>{"left:began", "right:began", "left:moved", "left:ended",
                                               "right:cancelled"}));
    EXPECT_EQ(rightIds, (std::vector<int>{1}));
}

// --- hit tests through rotated and scaled parents ---

struct HitCase {
    Vec2 point;
    bool hit;
};

TEST_F(EventsTest, HitTestFollowsRotatedAndScaledParents) {
    // A 100x100 panel at the centre, turned a quarter clockwise and doubled; its
    // 40x20 button sits right of the panel's centre, so on screen it lies below the
    // centre, 40 wide and 80 tall: x 140..180, y 150..230.
    Node* panel = makeNode("panel", Size(100, 100));
    panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    panel->setPosition(160, 240);
    panel->setRotation(90);
    panel->setScale(2);
    Node* button = makeNode("button", Size(40, 20));
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The button's centre is 75 - 50 = 25 units right of the panel's centre; doubled that is 50,
    // and the quarter turn points it downwards, so it lands at (160, 240 - 50) = (160, 190). Its
    // 40x20 size doubles to 80x40 and turns to 40 wide and 80 tall.
    button->setPosition(75, 50);
    panel->addChild(button);
    scene->addChild(panel);
    addTouchListener(button, kClaimSwallow);
    // The panel tests the button's bounding box in its own space, as containers do.
    auto* viaBox = EventListenerTouchOneByOne::create();
    viaBox->onTouchBegan = [this, panel, button](Touch* t, Event*) {
        // The bounding box is expressed in the panel's space, so the touch is converted into that
        // same space before the test.
        if (button->getBoundingBox().containsPoint(panel->convertToNodeSpace(t->getLocation())))
            calls.push_back("box");
        return false;
    };
    // Priority -1 runs ahead of the scene graph, which puts "box" before "button:began"; since
    // this listener declines the touch, it hears no end.
    dispatcher()->addEventListenerWithFixedPriority(viaBox, -1);

    const HitCase cases[] = {
        {{160, 190}, true},  // centre of the button
        {{142, 152}, true},  // near a corner
        {{178, 228}, true},  // near the opposite corner
        {{210, 240}, false}, // where the button would be without the rotation
        {{160, 235}, false}, // just above it
        {{185, 190}, false}, // just right of it
        {{135, 190}, false}, // just left of it
    };
    for (const HitCase& c : cases) {
        calls.clear();
        input::tap(c.point.x, c.point.y);
        std::vector<std::string> expected;
        if (c.hit) expected = {"box", "button:began", "button:ended"};
        EXPECT_EQ(calls, expected) << c.point.x << "," << c.point.y;
    }
}

// --- changes made from inside touch callbacks ---

TEST_F(EventsTest, NodeRemovedInsideItsOwnTouchCallbacks) {
    Node* bottom = makeNode("bottom");
    Node* mid = makeNode("mid");
    Node* top = makeNode("top");
    scene->addChild(bottom, 0);
    scene->addChild(mid, 1);
    scene->addChild(top, 2);
    Director::getInstance()->mainLoop(); // only the parents hold the nodes now

    // top goes away while deciding on a touch it does not claim.
    auto* topListener = addTouchListener(top, kClaimSwallow);
    // Replaces the fixture's callback. Removing top drops the last reference to it while its own
    // listener is being called, so the callback must not touch top afterwards.
    topListener->onTouchBegan = [this, top](Touch*, Event*) {
        calls.push_back("top:began");
        top->removeFromParent();
        return false;
    };
    // mid claims, and goes away when the touch ends.
    auto* midListener = addTouchListener(mid, kClaim);
    // mid is destroyed while the end is being handed out; bottom, the next claimant, still has to
    // get its own.
    midListener->onTouchEnded = [this, mid](Touch*, Event*) {
        calls.push_back("mid:ended");
        mid->removeFromParent();
    };
    addTouchListener(bottom, kClaim);
    // A count of 1 confirms that the scene alone holds top, so the removal in the callback
    // destroys it and does not merely detach it.
    EXPECT_EQ(top->getReferenceCount(), 1u);

    input::tap(100, 100);
    EXPECT_EQ(calls, (std::vector<std::string>{"top:began", "mid:began", "bottom:began", "mid:ended",
                                               "bottom:ended"}));
    EXPECT_EQ(scene->getChildrenCount(), 1u);

    calls.clear();
    input::tap(100, 100);
    EXPECT_EQ(calls, (std::vector<std::string>{"bottom:began", "bottom:ended"}));
}

TEST_F(EventsTest, NodeRemovedByAnEarlierListenerIsNotCalled) {
    Node* mid = makeNode("mid");
    Node* top = makeNode("top");
    scene->addChild(mid, 1);
    scene->addChild(top, 2);
    // Leaves the scene as the sole holder of mid, so that removing it below destroys the node too.
    Director::getInstance()->mainLoop();
    auto* topListener = addTouchListener(top, kClaim);
    topListener->onTouchBegan = [this, mid](Touch*, Event*) {
        calls.push_back("top:began");
        mid->removeFromParent(); // mid and its listener are gone before their turn
        return true;
    };
    addTouchListener(mid, kClaim);

    input::tap(100, 100);
    EXPECT_EQ(calls, (std::vector<std::string>{"top:began", "top:ended"}));
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(EventsTest, ListenersAddedOrRemovedDuringATouch) {
    Node* mid = makeNode("mid");
    scene->addChild(mid, 1);
    auto* midListener = addTouchListener(mid, kClaim);
    Node* newcomer = nullptr;
    bool removedOnce = false;
    // newcomer is null just for the first touch, which keeps later touches from adding more nodes.
    midListener->onTouchBegan = [&, this](Touch*, Event*) {
        calls.push_back("mid:began");
        if (!newcomer) {
            // In front of mid, but added mid-dispatch: not called for this touch.
            newcomer = makeNode("new");
            scene->addChild(newcomer, 5);
            addTouchListener(newcomer, kPass);
        }
        return true;
    };
    midListener->onTouchMoved = [&, this](Touch*, Event*) {
        calls.push_back("mid:moved");
        if (!removedOnce) {
            removedOnce = true;
            dispatcher()->removeEventListener(midListener); // its own listener, mid-call
        }
    };

    input::touchBegan(0, 10, 10);
    input::touchMoved(0, 11, 11);
    // mid lost its claim along with its listener, so this move and the end reach nobody.
    input::touchMoved(0, 12, 12);
    input::touchEnded(0, 12, 12);
    EXPECT_EQ(calls, (std::vector<std::string>{"mid:began", "mid:moved"}));

    calls.clear();
    input::tap(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"new:began"}));
}

// --- listeners of nodes off the stage ---

TEST_F(EventsTest, ListenersArePausedOffStageAndResumeOnEnter) {
    RefPtr<Node> panel = makeNode("panel");
    Node* child = makeNode("child");
    panel->addChild(child);
    addTouchListener(panel.get(), kPass);
    addTouchListener(child, kPass);

    input::tap(10, 10);
    EXPECT_TRUE(calls.empty()) << "not on the stage yet";

    scene->addChild(panel.get());
    input::tap(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"child:began", "panel:began"}));

    calls.clear();
    // Leaving the stage pauses the listeners of the panel and its child without unregistering
    // them, so adding the panel back is enough to revive both.
    panel->removeFromParentAndCleanup(false);
    input::tap(10, 10);
    EXPECT_TRUE(calls.empty()) << "off the stage again";

    scene->addChild(panel.get());
    input::tap(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"child:began", "panel:began"}));

    // Pausing a node's listeners leaves its children's alone unless asked.
    calls.clear();
    dispatcher()->pauseEventListenersForTarget(panel.get());
    input::tap(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"child:began"}));
    calls.clear();
    dispatcher()->pauseEventListenersForTarget(panel.get(), true);
    input::tap(10, 10);
    EXPECT_TRUE(calls.empty());
    // The panel has been paused twice by now, and a single resume undoes that: pauses are not
    // counted.
    dispatcher()->resumeEventListenersForTarget(panel.get(), true);
    input::tap(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"child:began", "panel:began"}));
}

TEST_F(EventsTest, ListenerOfADestroyedNodeIsRemoved) {
    Node* n = makeNode("n");
    scene->addChild(n);
    auto* l = addTouchListener(n, kClaim);
    RefPtr<EventListener> keep = l;
    Director::getInstance()->mainLoop();
    EXPECT_TRUE(dispatcher()->hasEventListener(EventListenerTouchOneByOne::LISTENER_ID));

    n->removeFromParent(); // the last reference
    EXPECT_FALSE(l->isRegistered());
    // The association is cleared as well, so the listener is not left with a pointer to a
    // destroyed node.
    EXPECT_EQ(l->getAssociatedNode(), nullptr);
    EXPECT_FALSE(dispatcher()->hasEventListener(EventListenerTouchOneByOne::LISTENER_ID));
    input::tap(10, 10);
    EXPECT_TRUE(calls.empty());
}

// A node whose last listener went and that then gets a new one: the new one pauses
// off the stage, resumes on it and goes with the node.
TEST_F(EventsTest, ListenerAddedAfterTheLastOneWentFollowsTheNode) {
    Node* n = makeNode("n");
    scene->addChild(n);
    Director::getInstance()->mainLoop(); // the scene holds the only reference
    // Adds and at once removes the node's only listener, so the next one starts from a node that
    // had one before and has none now.
    dispatcher()->removeEventListener(addTouchListener(n, kPass));
    auto* l = addTouchListener(n, kPass);
    RefPtr<EventListener> keep = l;
    input::tap(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"n:began"}));

    calls.clear();
    // The extra reference lets the node survive its removal, so the check below sees a paused
    // listener and not an unregistered one.
    n->retain();
    n->removeFromParentAndCleanup(false);
    EXPECT_TRUE(l->isPaused());
    scene->addChild(n);
    EXPECT_FALSE(l->isPaused());
    input::tap(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"n:began"}));

    // Removal leaves the count at the one taken by retain, and release then destroys the node and,
    // with it, the registration.
    n->removeFromParent();
    n->release(); // the last reference
    EXPECT_FALSE(l->isRegistered());
    EXPECT_EQ(l->getAssociatedNode(), nullptr);
}

TEST_F(EventsTest, DisabledListenersAndDispatcherGetNothing) {
    Node* n = makeNode("n");
    scene->addChild(n);
    auto* l = addTouchListener(n, kClaim);

    l->setEnabled(false);
    input::tap(10, 10);
    EXPECT_TRUE(calls.empty());
    l->setEnabled(true);
    input::tap(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"n:began", "n:ended"}));

    // A listener disabled while holding a touch loses it for good.
    calls.clear();
    input::touchBegan(0, 10, 10);
    // The end arrives while the listener is disabled and goes unheard, and enabling it again does
    // not deliver it later. The next began starts a fresh claim, which gives the sequence began,
    // began, moved, ended.
    l->setEnabled(false);
    input::touchEnded(0, 10, 10);
    l->setEnabled(true);
    input::touchBegan(0, 10, 10);
    input::touchMoved(0, 10, 10);
    input::touchEnded(0, 10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"n:began", "n:began", "n:moved", "n:ended"}));

    // A finger that begins again without having ended: its holder hears it cancelled.
    calls.clear();
    input::touchBegan(0, 10, 10);
    input::touchBegan(0, 20, 20);
    input::touchMoved(3, 20, 20); // not down: ignored
    // The second began for finger 0 replaced the first and the move of finger 3 added nothing, so
    // one touch is down.
    EXPECT_EQ(input::activeTouchCount(), 1u);
    input::touchEnded(0, 20, 20);
    EXPECT_EQ(calls, (std::vector<std::string>{"n:began", "n:cancelled", "n:began", "n:ended"}));

    calls.clear();
    dispatcher()->setEnabled(false);
    input::tap(10, 10);
    EXPECT_TRUE(calls.empty());
    dispatcher()->setEnabled(true);
    input::tap(10, 10);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventsTest, TransitionHoldsOffTouches) {
    Scene* next = Scene::create();
    Node* target = makeNode("target");
    next->addChild(target);
    addTouchListener(target, kClaim);
    Node* old = makeNode("old");
    scene->addChild(old);
    // Both the outgoing and the incoming scene get a listener, so a touch that slips through to
    // either would be logged.
    addTouchListener(old, kClaim);

    Director* director = Director::getInstance();
    director->replaceScene(TransitionFade::create(0.5f, next));
    director->mainLoop();
    // Confirms that the transition itself is the running scene; otherwise the silence below would
    // prove nothing about it.
    ASSERT_NE(dynamic_cast<TransitionScene*>(director->getRunningScene()), nullptr);
    EXPECT_FALSE(dispatcher()->isEnabled());
    for (int frame = 0; frame < 5; ++frame) {
        input::tap(10, 10);
        director->mainLoop();
    }
    EXPECT_TRUE(calls.empty());

    // Until it has finished and the new scene runs alone.
    for (int frame = 0; frame < 40 && director->getRunningScene() != next; ++frame)
        director->mainLoop();
    // The loop above gives up after 40 frames, so a transition that never finishes fails here and
    // does not hang the test.
    ASSERT_EQ(director->getRunningScene(), next);
    EXPECT_TRUE(dispatcher()->isEnabled());
    input::tap(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"target:began", "target:ended"}));
}

TEST_F(EventsTest, StopPropagationInBeganStopsTheTouch) {
    Node* bottom = makeNode("bottom");
    Node* top = makeNode("top");
    scene->addChild(bottom, 0);
    scene->addChild(top, 1);
    auto* topListener = addTouchListener(top, kPass);
    topListener->onTouchBegan = [this](Touch*, Event* e) {
        calls.push_back("top:began");
        // Declining alone would pass the touch on to bottom; stopping the event is what ends its
        // journey here.
        e->stopPropagation();
        return false;
    };
    addTouchListener(bottom, kClaim);
    input::tap(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"top:began"}));
}

TEST_F(EventsTest, ListenersThatCannotWorkAreRefused) {
    Node* n = makeNode("n");
    scene->addChild(n);
    // Without an onTouchBegan callback the listener could never claim a touch, so registration is
    // refused.
    auto* noBegan = EventListenerTouchOneByOne::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(noBegan, n);
    EXPECT_FALSE(noBegan->isRegistered());

    auto* l = addTouchListener(n, kClaim);
    dispatcher()->addEventListenerWithFixedPriority(l, 1); // already registered
    EXPECT_EQ(l->getAssociatedNode(), n);
    // A clone brings the callbacks along but counts as a separate, unregistered listener, so it is
    // accepted for the same node. Both copies claim without swallowing, which logs began twice and
    // then ended twice.
    dispatcher()->addEventListenerWithSceneGraphPriority(l->clone(), n);
    input::tap(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"n:began", "n:began", "n:ended", "n:ended"}));
}

} // namespace
} // namespace engine::testing
