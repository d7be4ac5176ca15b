// The puzzle-mission select screen against the fixture server: after a battle that cleared
// the challenged mission the next one of its type is sent by itself (input off until the
// answer), and a mission the player confirms is sent once before the ranking opens, no other
// button leaving while it is on its way.
#include "Classes/pelmora/Scene/event/EventPuzzleMissionSelectLayer.h"

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/MissionEventCell.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PressSelector.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using testsupport::TestAccess;

// Runs the select screen on one still and three missions. The tests choose between the automatic
// and the confirmed path by the mission id they put in ConfigQuest before opening.
class EventPuzzleMissionSelectLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        MPuzzleEventStill still;
        // Three rows by four columns, a board of twelve pieces; the missions below all belong to
        // this still.
        still.puzzleEventStillId = 1;
        still.numOfRows = 3;
        still.numOfCols = 4;
        MPuzzleEventStillDao::updateEntity(still);
        // Missions 31 and 35 give one piece, 33 three.
        for (auto [id, type] : {std::pair{31, 1}, {35, 1}, {33, 3}}) {
            MPuzzleMission m;
            m.puzzleMissionId = id;
            m.puzzleEventStillId = 1;
            // The piece type decides which missions can follow each other: 35 can take the place
            // of 31, but 33 cannot.
            m.pieceType = type;
            m.targetValue = 1;
            m.descText = "mission " + std::to_string(id);
            MPuzzleMissionDao::updateEntity(m);
        }
        ConfigEvent::getInstance()->setPuzzleEventStillId(1);
        // 31 and 33 are the selected missions, the two remaining places being 0. Only 31 has
        // progress, and with a target of 1 it has reached it.
        server->setReply(
            "puzzlemission/disp/top",
            R"({"status":0,"result":{"puzzleEventStillId":1,"selectedPieceType":1,)"
            R"("selectedMissionIdList":[31,33,0,0],"missionStatusDtoList":[)"
            R"({"puzzleMissionId":31,"status":2,"progress":1},{"puzzleMissionId":35,"status":0},)"
            R"({"puzzleMissionId":33,"status":0}]}})");
        // The default answer accepts a change. Tests that need a refusal or a slow answer set
        // their own before opening the screen.
        server->setReply("puzzlemission/disp/change", R"({"status":0,"result":{}})");
    }
    // A layer that failed to load is null and is skipped; otherwise it leaves the stage before the
    // base class is torn down.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
    }
    EventPuzzleMissionSelectLayer* open() {
        layer = dynamic_cast<EventPuzzleMissionSelectLayer*>(
            PartsBase::loadUI(EventPuzzleMissionSelectLayer::kLayout));
        if (!layer) return nullptr;
        addToScene(layer);
        // The reply lists four selected missions, zeros included, so a size of 4 means that it has
        // been read. A timeout is not reported here but shows in the checks that follow.
        pumpUntil([this] { return TestAccess::selectedMissionIdsOf(*layer).size() == 4; }, 5s);
        return layer;
    }
    // The mission frame's OK button, pressed.
    void pressFrameOk() {
        auto* frame = dynamic_cast<MissionEventCell*>(layer->getObject("ccb_missionFrame"));
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with its failure recorded.
        ASSERT_NE(frame, nullptr);
        auto* ok = dynamic_cast<engine::ControlButton*>(testsupport::findNamed(frame, "btn_ok"));
        ASSERT_NE(ok, nullptr);
        // Goes through the frame's own button handling, so the way from the frame to the layer is
        // tested as well.
        frame->btnEvent(ok, PartsBase::kTouchUpInside);
    }
    // Searches from the newest request back and returns the fields of the first change found, or
    // an empty string when none was sent.
    std::string lastChange() {
        const auto requests = server->requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->apiPath == "puzzlemission/disp/change") return requestfixture::ownFields(*it);
        return "";
    }
    EventPuzzleMissionSelectLayer* layer = nullptr;
};

TEST_F(EventPuzzleMissionSelectLayerTest, AClearedChallengeChoosesTheNextMissionByItself) {
    // Set before opening, because the screen looks at it when its list arrives.
    ConfigQuest::getInstance()->setPuzzleMissionId(31); // the battle just cleared mission 31
    ASSERT_NE(open(), nullptr);
    // 35 is the only other mission with the piece type of 31; 33 has type 3 and is passed over.
    EXPECT_EQ(TestAccess::pendingAutoMissionIdOf(*layer), 35);
    EXPECT_FALSE(layer->isInputEnabled()); // until the change is answered
    pumpUntil([this] { return count("puzzlemission/disp/change") == 1; }, 5s);
    const std::string body = lastChange();
    EXPECT_NE(body.find(R"("autoSelectMissionMode":"1")"), std::string::npos) << body;
    // 35 takes the place of 31 in the selected list, while 33 and the two empty places stay where
    // they were.
    EXPECT_NE(body.find(R"("missionIds":[35,33,0,0])"), std::string::npos) << body;
    // The count above rises when the server has the request. Input comes back only with the
    // answer, so it needs a wait of its own.
    pumpUntil([this] { return layer->isInputEnabled(); }, 5s);
    EXPECT_EQ(TestAccess::frameMissionIdOf(*layer), 35);
    // The automatic choice stays on this screen; only a mission confirmed by the player leads to
    // the ranking.
    EXPECT_TRUE(manager->types.empty());
}

TEST_F(EventPuzzleMissionSelectLayerTest, AConfirmedMissionIsSentOnceThenTheRankingOpens) {
    // With 0 no mission was challenged, so nothing is chosen automatically and input is on from
    // the start.
    ConfigQuest::getInstance()->setPuzzleMissionId(0);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(layer->isInputEnabled());
    // After the piece type is changed the frame must show 33, the mission of type 3, which stands
    // second in the reply's selected list.
    layer->selectPartPieceType(3);
    layer->setFrameInfo(1);
    EXPECT_EQ(TestAccess::frameMissionIdOf(*layer), 33);
    pressFrameOk();
    pressFrameOk(); // the confirmation is already up
    auto* confirm = dynamic_cast<EventPuzzleMissionStartConfirm*>(
        layer->getChildByName(EventPuzzleMissionSelectLayer::kConfirmName));
    ASSERT_NE(confirm, nullptr);
    // Gives the confirmation time to finish opening before its button is pressed.
    frames(30);
    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    pumpUntil([this] { return !manager->types.empty(); }, 5s);
    EXPECT_EQ(count("puzzlemission/disp/change"), 1);
    EXPECT_NE(lastChange().find(R"("autoSelectMissionMode":"0")"), std::string::npos) << lastChange();
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PUZZLE_MISSION_RANKING});
    // The confirmed mission is also stored, replacing the 0 set at the start, so what comes after
    // this screen can read it from ConfigQuest.
    EXPECT_EQ(ConfigQuest::getInstance()->getPuzzleMissionId(), 33);
}

// A refused change made none: no ranking opens, the error is shown, and once it is closed the
// frame button stays inert while the way back works again.
TEST_F(EventPuzzleMissionSelectLayerTest, ARefusedChangeOpensNoRankingAndLeavesTheFrameInert) {
    ConfigQuest::getInstance()->setPuzzleMissionId(0);
    // Replaces the accepting answer from SetUp; any status other than the 0 used there, without a
    // result, will do as a refusal here.
    server->setReply("puzzlemission/disp/change", R"({"status":61})");
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(layer->isInputEnabled());
    pressFrameOk();
    auto* confirm = dynamic_cast<EventPuzzleMissionStartConfirm*>(
        layer->getChildByName(EventPuzzleMissionSelectLayer::kConfirmName));
    ASSERT_NE(confirm, nullptr);
    frames(30);
    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    pumpUntil([this] { return count("puzzlemission/disp/change") == 1; }, 5s);
    // The request is counted before its answer is read, so the popup is waited for separately.
    pumpUntil([this] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 5s);
    frames(30);
    EXPECT_TRUE(manager->types.empty()) << "no ranking for a change not made";
    PelmoraPopupBase* error = layer->getCurrentPopup();
    ASSERT_TRUE(error && error->isOpen()) << "the refusal is shown";
    layer->hidePopup(false);
    frames(30);
    EXPECT_TRUE(layer->isInputEnabled()) << "the back key leaves again";
    // Input is on again at this point, so if the press has no effect it is the frame itself that
    // refuses it.
    pressFrameOk();
    frames(5);
    EXPECT_EQ(layer->getChildByName(EventPuzzleMissionSelectLayer::kConfirmName), nullptr)
        << "the frame button stays inert until the screen is left";
    // Still the one request from before: the second press neither opened a confirmation nor sent
    // anything.
    EXPECT_EQ(count("puzzlemission/disp/change"), 1);
}

TEST_F(EventPuzzleMissionSelectLayerTest, WhileAConfirmedMissionIsOnItsWayNothingElseLeaves) {
    ConfigQuest::getInstance()->setPuzzleMissionId(0);
    fixture::Fault slow;
    // Holds the answer back for a second and a half, which leaves room to press other buttons
    // between the request and its reply.
    slow.delay = 1500ms;
    server->setFault("puzzlemission/disp/change", slow);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(layer->isInputEnabled());
    pressFrameOk();
    auto* confirm = dynamic_cast<EventPuzzleMissionStartConfirm*>(
        layer->getChildByName(EventPuzzleMissionSelectLayer::kConfirmName));
    ASSERT_NE(confirm, nullptr);
    frames(30);
    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    pumpUntil([this] { return count("puzzlemission/disp/change") == 1; }, 5s);
    testsupport::pressSelector(layer, "onClickedStillChangeButton"); // before the reply
    // Both other ways out are tried while the answer is pending, the still change button first and
    // then the back key.
    layer->keyBackClicked(nullptr);
    pumpUntil([this] { return !manager->types.empty(); }, 5s);
    frames(10);
    // The whole list is compared, so a scene change caused by either press would show up before or
    // after the ranking.
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PUZZLE_MISSION_RANKING});
}

} // namespace
