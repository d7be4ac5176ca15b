// The prince model over the small room: the state stack, the alert order, the walk from
// node to node, the draw at a node, speech, taps and where a dropped prince lands.
#include "Classes/pelmora/parts/hideout/HideoutCharacterModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Classes/pelmora/data/MHideoutActionDao.h"
#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "engine/base/Random.h"
#include "tests/Classes/pelmora/parts/hideout/HideoutRoomFixture.h"

namespace {

using S = HideoutCharacterState;
using K = HideoutCharacterTapWaitKind;

// Fixture over the room that HideoutRoomTest lays out: routeNode holds the walking markers and
// objectNode the furniture. The static helpers write table rows straight into the DAOs, and the
// tests set and read the model's underscore members, so that one step can be tried without walking
// there first.
class CharacterModelTest : public hideouttest::HideoutRoomTest {
protected:
    // The caller owns the model. create can give null, which is why the tests assert the pointer
    // before using it.
    std::unique_ptr<HideoutCharacterModel> make() {
        return std::unique_ptr<HideoutCharacterModel>(
            HideoutCharacterModel::create("c001", routeNode, objectNode, engine::Size(640, 800), false));
    }
    // Values are stored as text, as in the table, so a test can also hand the model an empty or a
    // negative number.
    static void config(const char* name, const char* value) {
        MHideoutConfig row;
        row.name = name;
        row.val = value;
        MHideoutConfigDao::updateEntity(row);
    }
    // A furniture id of 0 leaves the action tied to no furniture.
    static void action(std::int64_t id, ActionType type, const char* motion, std::int64_t furniture = 0) {
        MHideoutAction row;
        row.hideoutActionId = id;
        row.actionType = type;
        row.executeAnimation = motion;
        row.hideoutFurnitureId = furniture;
        row.actionMain = ActionMain::PRINCE;
        MHideoutActionDao::updateEntity(row);
    }
    // Writing the same id again replaces the row. The speech test relies on this to turn the
    // weight of "tap-talk" from 10 to 0 and back.
    static void princeAction(const char* id, ActionTriger triger, std::int64_t actionId, int probability,
                             std::int64_t voice = 0) {
        MHideoutPrinceAction row;
        row.hideoutPrinceActionId = id;
        row.characterId = "c001";
        row.actionTriger = triger;
        row.hideoutActionId = actionId;
        row.probability = probability;
        row.hideoutSeasonId = 1;
        row.voiceId = voice;
        MHideoutPrinceActionDao::updateEntity(row);
    }
    // The file id is derived from the row id, so voice 7 has the file "v7".
    static void voice(std::int64_t id, const char* text) {
        MVoice row;
        row.voiceId = id;
        row.voiceText = text;
        row.voiceFileId = "v" + std::to_string(id);
        MVoiceDao::updateEntity(row);
    }
    // Puts the prince on the way from one node to another without walking. Equal names mean that
    // he stands. at() throws on a name the graph does not hold, so a misspelt node fails the test
    // instead of adding an empty one.
    static void standAt(HideoutCharacterModel& m, const char* from, const char* to) {
        m._fromNode = m._routeGraph->getNodes().at(from);
        m._toNode = m._routeGraph->getNodes().at(to);
    }
};

// setState replaces the top of the stack, while pushState and suspend lay a state over it that
// resume takes off again. Each step below goes on from the state the one before it left.
TEST_F(CharacterModelTest, TheStackKeepsTapsAndSuspensionsOverWhatTheyInterrupt) {
    auto m = make();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->getState(), S::NONE);
    m->pushState(S::TAP);
    m->resume();
    EXPECT_EQ(m->getState(), S::NONE);

    m->setState(S::WALK);
    m->suspend();
    // Under a suspension both a new state and a tap wait are refused. Otherwise resume would not
    // bring back WALK, or a wait for PRESENT would be left behind.
    m->setState(S::FREE_ACTION);
    m->setTapWaitStateAndKind(K::PRESENT);
    EXPECT_EQ(m->getState(), S::SUSPEND);
    EXPECT_EQ(m->_tapWaitKind, K::NONE);
    m->resume();
    EXPECT_EQ(m->getState(), S::WALK);

    // This replaces WALK instead of covering it, so the single pop below leaves nothing
    // underneath.
    m->setState(S::GRAB);
    m->suspend(); // never over holding or falling
    EXPECT_EQ(m->getState(), S::GRAB);
    m->resume(); // still pops one: the stack is empty
    EXPECT_EQ(m->getState(), S::NONE);
    // Popping an empty stack is allowed and still reads as NONE.
    m->popState();
    EXPECT_EQ(m->getState(), S::NONE);

    m->setTapWaitStateAndKind(K::PRESENT);
    EXPECT_EQ(m->getState(), S::TAP_WAIT);
    EXPECT_TRUE(m->isTapWaitState());
    // A wait without a kind is no wait: setting NONE ends the tap wait state.
    m->setTapWaitStateAndKind(K::NONE);
    EXPECT_FALSE(m->isTapWaitState());
}

TEST_F(CharacterModelTest, AlertsGoMorningDateAskPresentNight) {
    // Each of the first four rows drops the alert that won in the row before, so the next one in
    // the order shows. In the fifth the night flag is set but he was refused, and in the sixth the
    // morning flag is set but he is suspended; both give NONE.
    const struct {
        int morning, night, present;
        bool dateAsk, refused, suspended;
        K kind;
    } cases[] = {
        {1, 1, 1, true, false, false, K::WAKE},     {0, 1, 1, true, false, false, K::DATE},
        {0, 1, 1, false, false, false, K::PRESENT}, {0, 1, 0, false, false, false, K::SLEEP},
        {0, 1, 0, false, true, false, K::NONE},     {1, 0, 0, false, false, true, K::NONE},
        {0, 0, 0, false, false, false, K::NONE},
    };
    for (const auto& c : cases) {
        // The account row and the response flag are set before the model is made, so it does not
        // matter whether they are read at creation or at the question.
        TAccountHideout row = TAccountHideoutDao::selectById(100001);
        row.goodMorningFlg = c.morning;
        row.goodNightFlg = c.night;
        row.presentReceiveFlg = c.present;
        TAccountHideoutDao::updateEntity(row);
        HideoutApiResponseManager::getInstance()->dateAskFlg = c.dateAsk;
        auto m = make();
        ASSERT_TRUE(m);
        // Refusal and suspension live in the model and not in the tables, so they can only be set
        // once it exists.
        m->_isGoodNightRefused = c.refused;
        if (c.suspended) m->suspend();
        EXPECT_EQ(m->getEnableActionAlert(), c.kind) << c.morning << c.night << c.present << c.dateAsk;
    }
    auto m = make();
    m->setDateAskEnd();
    EXPECT_TRUE(m->_isDateAskEnd);
    EXPECT_FALSE(HideoutApiResponseManager::getInstance()->dateAskFlg);
}

TEST_F(CharacterModelTest, WalksOnMostlyTurnsBackSometimesAndAlwaysAtADeadEnd) {
    auto m = make();
    ASSERT_TRUE(m);
    // The first two columns are the weights for going on and for turning back, then come the node
    // he left, the node he reached and all the nodes that may come next.
    const struct {
        const char *other, *back, *from, *to;
        std::set<std::string> next;
    } cases[] = {
        {"100", "0", "B", "A", {"C"}},            // on, never back to B
        {"0", "100", "B", "A", {"B"}},            // back
        {"0", "0", "B", "A", {"B"}},              // no draw: back
        {"100", "0", "A", "C", {"A"}},            // C leads nowhere: back
        {"100", "0", "A", "B", {"A"}},            // B's only other link is Z, which is no node
        {"0", "100", "A", "A", {"B", "C"}},       // standing: any link, no back-or-on draw
        {nullptr, nullptr, "B", "A", {"B", "C"}}, // 80 : 20
    };
    for (const auto& c : cases) {
        // Drops the weights of the case before. The last case writes none and so falls back on the
        // built-in 80 : 20.
        MHideoutConfigDao::destroyInstance();
        if (c.other) {
            config("move_probability_other", c.other);
            config("move_probability_back", c.back);
        }
        std::set<std::string> seen;
        // The set must match exactly, so rare results have to turn up too. At 20 in 100 the chance
        // that 60 draws never turn back is 0.8^60, about one in 650000.
        for (int i = 0; i < 60; ++i) {
            // makeWalkRoute moves both nodes on, so he is put back before each draw.
            standAt(*m, c.from, c.to);
            m->makeWalkRoute();
            seen.insert(m->_toNode->_name);
            // Going on shifts the pair along: from B->A he comes to A->C, so the node he had
            // reached becomes the one he leaves.
            if (m->_toNode->_name == "C" && std::string(c.to) == "A" && std::string(c.from) == "B") {
                EXPECT_EQ(m->_fromNode->_name, "A");
            }
        }
        EXPECT_EQ(seen, c.next) << c.from << "->" << c.to << " " << (c.other ? c.other : "defaults");
    }
    // E links nowhere and nobody links E: he stays.
    standAt(*m, "E", "E");
    // With no link to draw from, the route must keep valid nodes instead of a null target.
    m->makeWalkRoute();
    EXPECT_EQ(m->_toNode->_name, "E");
    EXPECT_EQ(m->_fromNode->_name, "E");
}

TEST_F(CharacterModelTest, AfterCreationHeStandsAtTheStartWithUsableSpeeds) {
    // Texts as the table holds them, then the speeds the model should end up with. 30 and 500 are
    // its own defaults, taken when a row is missing and when its value is zero or negative.
    const struct {
        const char *walk, *fall;
        float walkSpeed, fallSpeed;
    } cases[] = {
        {nullptr, nullptr, 30, 500},
        {"45", "250", 45, 250},
        {"0", "-3", 30, 500}, // a speed that never arrives is not taken
        {"", "", 30, 500},    // an empty value reads 0
    };
    for (const auto& c : cases) {
        MHideoutConfigDao::destroyInstance();
        if (c.walk) {
            config("speed_walk", c.walk);
            config("speed_fall", c.fall);
        }
        auto m = make();
        ASSERT_TRUE(m);
        EXPECT_FLOAT_EQ(m->_walkSpeed, c.walkSpeed);
        EXPECT_FLOAT_EQ(m->_fallSpeed, c.fallSpeed);
        EXPECT_TRUE(m->_startNode);
        // Both ends of the way are the start node, which is how standing still is expressed.
        EXPECT_EQ(m->_startNode, m->_fromNode);
        EXPECT_EQ(m->_startNode, m->_toNode);
        EXPECT_TRUE(m->_startNode->_isStart);
    }
}

// Before a piece of furniture means on its route node; furniture no node carries, on a start.
TEST_F(CharacterModelTest, HeIsPutBeforeTheFurnitureOrElseOnAStart) {
    // Furniture 10 is carried by node A. No route node carries 20 or 99, so for them any marker
    // flagged as a start will do.
    const struct {
        std::int64_t furnitureId;
        const char* node;
    } cases[] = {{10, "A"}, {20, nullptr}, {99, nullptr}}; // null: any start
    auto m = make();
    ASSERT_TRUE(m);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.furnitureId);
        // Moves him off the place creation gave him, so the node found below comes from the call.
        standAt(*m, "B", "D");
        m->moveImmediatelyInFrontOfFurniture(c.furnitureId);
        ASSERT_TRUE(m->_toNode);
        if (c.node)
            EXPECT_EQ(m->_toNode->_name, c.node);
        else
            EXPECT_TRUE(m->_toNode->_isStart) << m->_toNode->_name;
        // He is put there at once and stands, with no way left to walk.
        EXPECT_EQ(m->_fromNode, m->_toNode);
    }
}

// Neither the furniture layer, which has no route markers, nor a null route node can yield a
// graph. create then returns null instead of a prince without a place to stand.
TEST_F(CharacterModelTest, ARoomWithoutRouteMarkersHasNoPrince) {
    EXPECT_FALSE(
        HideoutCharacterModel::create("c001", objectNode, objectNode, engine::Size(640, 800), false));
    EXPECT_FALSE(HideoutCharacterModel::create("c001", nullptr, objectNode, engine::Size(640, 800), false));
}

// At a node he draws between the furniture before him, moving on and a free action, by three
// configured weights. The move weight is 0 throughout, so a case ends in one of the other two or
// in NONE.
TEST_F(CharacterModelTest, TheDrawAtANodeFollowsItsWeights) {
    action(1, ActionType::IDLE, "idle");
    // The action belongs to furniture 10, the piece before node A, so it can be drawn there and
    // not at B.
    action(2, static_cast<ActionType>(40), "sit", 10);
    princeAction("free-idle", ActionTriger::FREE, 1, 10);
    princeAction("bed-sit", ActionTriger::FURNITURE, 2, 10);
    auto m = make();
    ASSERT_TRUE(m);
    // A choice with nothing to play loses its weight. In the last row the bed's only action was
    // just played, so the free weight of 1 takes every draw; had the bed kept its 100 of 101, NONE
    // would turn up as well.
    const struct {
        const char *furniture, *move, *free;
        const char* at;
        std::string lastAction;
        std::set<S> states;
    } cases[] = {
        {"0", "0", "0", "A", "", {S::NONE}},               // weights summing to 0: nothing chosen
        {"0", "0", "5", "A", "", {S::FREE_ACTION}},        // one weight
        {"100", "0", "0", "A", "", {S::FURNITURE_ACTION}}, // at the bed
        {"100", "0", "0", "B", "", {S::NONE}},             // no furniture at B
        {"100", "0", "0", "A", "bed-sit", {S::NONE}},      // the bed's only row was played last
        {"100", "0", "1", "A", "bed-sit", {S::FREE_ACTION}},
    };
    for (const auto& c : cases) {
        MHideoutConfigDao::destroyInstance();
        config("action_probability_furniture_front", c.furniture);
        config("action_probability_move", c.move);
        config("action_probability_free", c.free);
        std::set<S> seen;
        for (int i = 0; i < 20; ++i) {
            // State, place and last action are set again for each draw, because
            // selectIntersectionAction changes them.
            m->setState(S::NONE);
            standAt(*m, c.at, c.at);
            m->_lastPrinceActionId = c.lastAction;
            m->selectIntersectionAction();
            seen.insert(m->getState());
            // A furniture action is remembered by its row id, which keeps it out of the next draw.
            if (m->getState() == S::FURNITURE_ACTION) {
                EXPECT_EQ(m->_actionData->motionName, "sit");
                EXPECT_EQ(m->_lastPrinceActionId, "bed-sit");
            }
            if (m->getState() == S::FREE_ACTION) {
                EXPECT_EQ(m->_actionData->motionName, "idle");
                EXPECT_EQ(m->_lastPrinceActionId, c.lastAction); // an idle excludes nothing
            }
        }
        EXPECT_EQ(seen, c.states) << c.furniture << "/" << c.move << "/" << c.free << " at " << c.at;
    }
}

// A free draw of a special line speaks an ordinary one (the free rows' special lines are never
// spoken); a tap that draws a special line speaks one of the tap's special rows.
TEST_F(CharacterModelTest, AFreeSpecialLineSpeaksAnOrdinaryOneAndATapItsSpecialRow) {
    action(3, ActionType::SPEAK, "talk");
    action(4, ActionType::SPECIAL_SPEAK, "whisper");
    voice(7, "hello");
    voice(8, "psst");
    princeAction("free-talk", ActionTriger::FREE, 3, 10, 7);
    princeAction("free-whisper", ActionTriger::FREE, 4, 10, 8);
    princeAction("tap-whisper", ActionTriger::TAP, 4, 10, 8);
    auto m = make();
    ASSERT_TRUE(m);
    // Both free rows weigh 10, so within 20 draws the special one is practically sure to come up,
    // and the ordinary line must be spoken then as well.
    for (int i = 0; i < 20; ++i) {
        // Forgets the last line, so that "free-talk" is not left out for having just been spoken.
        m->_lastPrinceActionId.clear();
        m->selectFreeAction();
        ASSERT_TRUE(m->_actionData);
        EXPECT_EQ(m->_actionData->hideoutPrinceActionId, "free-talk");
        EXPECT_EQ(m->_actionData->voiceText, "hello");
    }
    m->_lastPrinceActionId.clear();
    // The tap trigger has only the special row here, so the tap must find its line among the
    // special ones.
    m->tap();
    ASSERT_TRUE(m->_actionData);
    EXPECT_EQ(m->_actionData->hideoutPrinceActionId, "tap-whisper");
    EXPECT_EQ(m->_actionData->motionName, "whisper");
}

TEST_F(CharacterModelTest, SpeechNeedsAVoiceAndTapsStackOnce) {
    action(3, ActionType::SPEAK, "talk");
    action(4, ActionType::SPECIAL_SPEAK, "whisper");
    princeAction("tap-mute", ActionTriger::TAP, 3, 10, /*voice*/ 99);
    auto m = make();
    ASSERT_TRUE(m);
    // A row whose voice is missing cannot be spoken, and with no other row there is no line at
    // all: null, not empty data.
    EXPECT_EQ(m->getSpeakActionData(ActionTriger::TAP), nullptr); // the voice row is missing
    voice(7, "hello");
    princeAction("tap-talk", ActionTriger::TAP, 3, 10, 7);
    // "tap-mute" still stands in the table with the same weight of 10. Ten draws without it show
    // that it drops out before the draw, and not by luck.
    for (int i = 0; i < 10; ++i) {
        auto line = m->getSpeakActionData(ActionTriger::TAP);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->hideoutPrinceActionId, "tap-talk");
        EXPECT_EQ(line->voiceText, "hello");
        EXPECT_EQ(line->voiceFileId, "v7");
        EXPECT_EQ(line->motionName, "talk");
    }
    // Weights summing to 0 draw the null row: empty data, and storing it excludes no row.
    princeAction("tap-talk", ActionTriger::TAP, 3, 0, 7);
    // Here a usable row exists but its weight is 0, so the result is an empty record and not null.
    // Callers have to tell the two apart.
    auto none = m->getSpeakActionData(ActionTriger::TAP);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->actionType, ActionType::NONE);
    EXPECT_EQ(none->motionName, "");
    EXPECT_EQ(none->voiceText, "");
    EXPECT_EQ(none->hideoutPrinceActionId, "");
    m->_lastPrinceActionId = "tap-mute";
    m->updateActionDataAndIgnorePrinceAction(none);
    EXPECT_EQ(m->_lastPrinceActionId, "");
    // Gives the line its weight back, so the taps below have something to say.
    princeAction("tap-talk", ActionTriger::TAP, 3, 10, 7);

    m->setState(S::WALK);
    m->tap();
    EXPECT_EQ(m->getState(), S::TAP);
    m->tap(); // a tap during a tap reaction pushes nothing more
    // One resume leads back to WALK, which holds only if the second tap left the stack alone.
    m->resume();
    EXPECT_EQ(m->getState(), S::WALK);
    // A prince who is held or falling does not react, and his state stays as it was.
    for (S held : {S::GRAB, S::FALL}) {
        m->setState(held);
        m->tap();
        EXPECT_EQ(m->getState(), held);
    }
}

// A drop point and facing, and what should come of them. Where he lands on a route, x is kept and
// y becomes that of the route. Facing true makes him walk to the end with the smaller x, so on C-D
// he goes from D to C.
struct FallCase {
    const char* name;
    float x, y;
    bool facing;
    bool outside;
    float landX, landY;
    const char *from, *to;
};

TEST_F(CharacterModelTest, ADropLandsOnTheHighestRouteBelowOrReappearsNearest) {
    // Edges: A-B at y 200, C-D at y 400 (D links C), A-C upright, D with itself.
    const FallCase cases[] = {
        {"two routes below: the higher", 300, 500, true, false, 300, 400, "D", "C"},
        {"facing away", 300, 500, false, false, 300, 400, "C", "D"},
        {"only the lower one below", 300, 300, true, false, 300, 200, "B", "A"},
        {"exactly above a node", 100, 500, false, false, 100, 400, "C", "D"},
        {"no route below: the nearest node on screen", 50, 20, true, true, 50, -400, "E", "E"},
    };
    // Brings E close to the last drop: (60, 30) is about 14 away from (50, 20), while A at (100,
    // 200) is about 187 away. With no route beneath him he falls to y -400 and is placed at E.
    routeNode->getChildByName("E")->setPosition(60, 30);
    for (const FallCase& c : cases) {
        auto m = make();
        ASSERT_TRUE(m);
        const HideoutCharacterFallData fall = m->fall(engine::Vec2(c.x, c.y), c.facing);
        EXPECT_EQ(fall.isOutside, c.outside) << c.name;
        EXPECT_FLOAT_EQ(fall.position.x, c.landX) << c.name;
        EXPECT_FLOAT_EQ(fall.position.y, c.landY) << c.name;
        EXPECT_EQ(m->_fromNode->_name, c.from) << c.name;
        EXPECT_EQ(m->_toNode->_name, c.to) << c.name;
    }
}

// The last resort of a fall: no route lies below (50, 20) and no marker is on the screen to
// reappear at, so he goes back to the start and stands there.
TEST_F(CharacterModelTest, ADropWithNoNodeOnScreenReappearsAtTheStart) {
    auto m = make();
    ASSERT_TRUE(m);
    routeNode->setPosition(-5000, 0); // every marker off the screen, the route itself unchanged
    const HideoutCharacterFallData fall = m->fall(engine::Vec2(50, 20), true);
    EXPECT_TRUE(fall.isOutside);
    EXPECT_EQ(m->_fromNode, m->_startNode);
    EXPECT_EQ(m->_toNode, m->_startNode);
}

} // namespace
