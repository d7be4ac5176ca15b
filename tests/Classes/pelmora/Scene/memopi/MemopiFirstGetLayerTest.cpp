// The memory-piece first-get screen after the present box: each piece is revealed once, a
// tap before the timeline's call-function point does nothing, one tap moves on by one piece,
// the timeline's own end moves on too, and the present box is opened once with its mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/pelmora/Scene/archive/ArchiveScreens.h"
#include "Classes/pelmora/Scene/memopi/MemopiFirstGetLayer.h"
#include "Classes/pelmora/navigation/MemopiFirstGetLayerParameter.h"
#include "Classes/pelmora/navigation/PresentSceneParameter.h"
#include "tests/Classes/pelmora/Scene/scenario/ScenarioRoadFixture.h"

namespace {

using namespace std::chrono_literals;

// open() starts the screen through the application's own scene change, and the recorded
// destinations keep what they were handed. The tests then compare that with the receive mode and
// the return scene they put in.
class MemopiFirstGetLayerTest : public ScenarioRoadFixture {
protected:
    void SetUp() override {
        ScenarioRoadFixture::SetUp();
        registerArchiveScreens();
        registered.push_back(SCENE_MEMOPI_FIRST_GET);
        for (int type : {static_cast<int>(SCENE_PRESENT_TOP), static_cast<int>(SCENE_GACHA_TOP)})
            recordScreen(type, [this](SceneParameter* p) {
                // Copied by value, so the tests can read it later without relying on the lifetime
                // of the parameter. Any other kind of parameter leaves handed as it was.
                if (auto* present = dynamic_cast<PresentSceneParameter*>(p)) handed = *present;
                handedParameter = p != nullptr;
            });
    }
    void open(std::vector<std::int64_t> ids, int receiveMode, int next = SCENE_PRESENT_TOP) {
        auto* parameter = new MemopiFirstGetLayerParameter();
        parameter->memoryPieceIds = std::move(ids);
        parameter->receiveMode = receiveMode;
        parameter->nextSceneType = next;
        parameter->presentReturnSceneType = SCENE_TOP_PAGE;
        app->changeSceneExec(SceneBuildInfo(SCENE_MEMOPI_FIRST_GET, parameter));
    }
    // Looked up on each call because the top scene changes during a test; the first wait therefore
    // checks for null before going on.
    MemopiFirstGetLayer* layer() const { return top<MemopiFirstGetLayer>(); }
    int presentsOpened() const {
        return static_cast<int>(std::count(opened.begin(), opened.end(), SCENE_PRESENT_TOP));
    }

    // Starts at -1 throughout, which no test expects, so a field that was never handed over cannot
    // pass for a real 0, 1 or 2.
    PresentSceneParameter handed{-1, -1, -1};
    bool handedParameter = false;
};

// The index goes 0, 0, 1 over an early tap, a tap after the point and the move to the second
// piece, whose tap then ends the list.
TEST_F(MemopiFirstGetLayerTest, TapsMoveOnOnePieceAtATimeOnlyAfterTheCallFunctionPoint) {
    startRoad();
    open({101, 102}, 1);
    ASSERT_TRUE(pumpUntil([&] { return layer() && idle(); }, 20s));
    // Before the timeline's call-function point the tap is not taken.
    ASSERT_FALSE(layer()->isTouchEnabled());
    tapScreen();
    EXPECT_EQ(layer()->getIndex(), 0);
    ASSERT_TRUE(pumpUntil([&] { return layer()->isTouchEnabled(); }, 5s));
    tapScreen();
    EXPECT_EQ(layer()->getIndex(), 1);
    // Moving on turns touch off again, so a quick second tap cannot skip piece 102 before its own
    // point is reached.
    EXPECT_FALSE(layer()->isTouchEnabled());
    ASSERT_TRUE(pumpUntil([&] { return layer()->isTouchEnabled(); }, 5s));
    tapScreen();
    // The last piece's timeline still runs to its end: the present box opens once.
    ASSERT_TRUE(reach(SCENE_PRESENT_TOP, 10s));
    // Three more seconds and another tap give a second opening the chance to happen; the count
    // must still be 1.
    frames(3 * framesPerSecond());
    tapScreen();
    EXPECT_EQ(presentsOpened(), 1);
    EXPECT_EQ(handed.tab, 0);
    EXPECT_EQ(handed.resumeMode, 2);
    EXPECT_EQ(handed.returnSceneType, SCENE_TOP_PAGE);
}

// No tap is sent, so both pieces have to pass by their timelines alone. Receive mode 0 arrives as
// resume mode 1, where mode 1 in the test above gave 2.
TEST_F(MemopiFirstGetLayerTest, EachTimelineEndMovesOnWithoutATap) {
    startRoad();
    open({101, 102}, 0);
    ASSERT_TRUE(reach(SCENE_PRESENT_TOP, 20s));
    EXPECT_EQ(presentsOpened(), 1);
    EXPECT_EQ(handed.resumeMode, 1);
}

struct EndCase {
    const char* name;
    int receiveMode;
    int next;
    int expectedMode; // -1: opened without a parameter
};

// Adds the parameter to the same fixture, so the cases share open() and the recorded destinations.
class MemopiFirstGetEndTest : public MemopiFirstGetLayerTest,
                              public ::testing::WithParamInterface<EndCase> {};

// With no piece to reveal, the screen must still go to the requested scene, and with the same mode
// as after a full list.
TEST_P(MemopiFirstGetEndTest, AnEmptyListGoesOnAtOnce) {
    const EndCase& c = GetParam();
    startRoad();
    open({}, c.receiveMode, c.next);
    ASSERT_TRUE(reach(c.next, 10s));
    if (c.expectedMode < 0) {
        // False is also the starting value, so this means something only because reach() has
        // already confirmed the destination.
        EXPECT_FALSE(handedParameter);
    } else {
        EXPECT_EQ(handed.resumeMode, c.expectedMode);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, MemopiFirstGetEndTest,
                         ::testing::Values(EndCase{"ReceiveModeOneIsTwo", 1, SCENE_PRESENT_TOP, 2},
                                           EndCase{"ReceiveModeZeroIsOne", 0, SCENE_PRESENT_TOP, 1},
                                           EndCase{"OtherSceneWithoutParameter", 1, SCENE_GACHA_TOP, -1}),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                             // Googletest takes only letters, digits and underscores in these
                             // names and needs them unique, so a new case has to keep to that.
                             return std::string(info.param.name);
                         });

} // namespace
