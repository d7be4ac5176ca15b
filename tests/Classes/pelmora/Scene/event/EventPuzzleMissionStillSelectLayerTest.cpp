// The still tiles, their grid and the still select screen against the fixture server: what a
// tile shows for its status entry, the anchors that move, more entries than anchors, the
// opening time of a still not yet open, and a chosen still sent once before going back, the
// screen taking no other choice while it is on its way.
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStillSelectLayer.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStill.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStillComfirmPopup.h"
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/renderer/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

using namespace std::chrono_literals;
using Still = EventPuzzleMissionStill;

// Serves tests of three sizes: single tiles and the grid with entries made by hand, the
// confirmation popup alone, and the whole screen with replies from the fixture server.
class EventPuzzleMissionStillSelectLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        // The same id as in the still rows below, which makes them the stills of the current
        // event.
        ConfigEvent::getInstance()->setEventId(9001);
        for (int i = 1; i <= 3; ++i) {
            MPuzzleEventStill row;
            row.puzzleEventStillId = i;
            row.planEventId = 9001;
            row.seq = i;
            row.stillId = 70 + i;
            // Only the third still has an opening time, and it lies far ahead. The empty text of
            // the others stands for no date, for which getOpenDateString gives an empty string.
            row.openDate = i == 3 ? "2037-12-24 18:05:00" : "";
            MPuzzleEventStillDao::updateEntity(row);
        }
    }
    // Tests that use only tiles, the grid or a popup leave the layer null, so there may be nothing
    // to remove here.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
    }
    // One status entry as the parsed reply would hold it. It has no completion flag: a tile counts
    // as complete when its cleared missions reach a total above zero.
    static engine::ValueMap entry(int id, bool released, bool opened, int total, int cleared) {
        return {{"puzzleEventStillId", engine::Value(id)},
                {"isReleasedFlg", engine::Value(released)},
                {"isOpenedFlg", engine::Value(opened)},
                {"totalMissionNum", engine::Value(total)},
                {"clearMissionNum", engine::Value(cleared)}};
    }
    EventPuzzleMissionStillSelectLayer* layer = nullptr;
};

TEST_F(EventPuzzleMissionStillSelectLayerTest, WhatATileShows) {
    // Each case names the entry and which of three nodes must be visible. The counts and the
    // completion mark exclude each other: three of three shows the mark, nought of nought still
    // shows the counts.
    struct Case {
        const char* name;
        engine::ValueMap entry;
        Still::DispType type;
        bool frame, count, comp;
    } cases[] = {
        {"no release flag: nothing",
         {{"puzzleEventStillId", engine::Value(1)}},
         Still::DispType::Select,
         false,
         false,
         false},
        {"not released: the frame alone", entry(1, false, true, 3, 1), Still::DispType::Select, true, false,
         false},
        {"three of three: complete", entry(1, true, true, 3, 3), Still::DispType::Select, true, false, true},
        {"nought of nought: the counts", entry(1, true, true, 0, 0), Still::DispType::Select, true, true,
         false},
        {"the reward list shows no counts", entry(1, true, true, 3, 1), Still::DispType::Reward, true, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tile for every case, so that no visibility set by an earlier entry can make a
        // later check pass.
        auto* tile = dynamic_cast<Still*>(PartsBase::loadUI(Still::kLayout));
        ASSERT_NE(tile, nullptr);
        addToScene(tile);
        tile->setDispData(c.entry, false, false, c.type);
        EXPECT_EQ(tile->getNodeVisible("node_normal_frame"), c.frame);
        EXPECT_EQ(tile->getNodeVisible("node_mission_count"), c.count);
        EXPECT_EQ(tile->getNodeVisible("node_comp"), c.comp);
        tile->removeFromParent();
    }
}

// On the select list a tap on the chosen still does nothing and one on a still not yet open
// tells when it opens; the reward list takes every tap.
TEST_F(EventPuzzleMissionStillSelectLayerTest, WhichTapsATileTakes) {
    // The last two columns are how often each callback must run. On the select list a press
    // reaches at most one of them; on the reward list it is always the ordinary click.
    struct Case {
        const char* name;
        Still::DispType type;
        bool opened, selected;
        int clicks, notOpened;
    } cases[] = {
        {"select: another open still", Still::DispType::Select, true, false, 1, 0},
        {"select: the chosen still", Still::DispType::Select, true, true, 0, 0},
        {"select: not open yet", Still::DispType::Select, false, false, 0, 1},
        {"reward: the chosen still", Still::DispType::Reward, true, true, 1, 0},
        {"reward: not open yet", Still::DispType::Reward, false, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* tile = dynamic_cast<Still*>(PartsBase::loadUI(Still::kLayout));
        ASSERT_NE(tile, nullptr);
        addToScene(tile);
        tile->setDispData(entry(1, true, c.opened, 3, 1), false, c.selected, c.type);
        // The callbacks hold these counters by reference. The tile is removed at the end of the
        // same round, before the counters go out of scope.
        int clicks = 0, notOpened = 0;
        tile->setCallbackOnClick([&clicks](Still*) { ++clicks; });
        tile->callbackOnClickNotOpened = [&notOpened] { ++notOpened; };
        // The tile's own button node is passed as the sender, so that the press is handled like
        // one on the real button.
        tile->btnEvent(tile->getObject("btn_select"), PartsBase::kTouchUpInside);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(notOpened, c.notOpened);
        tile->removeFromParent();
    }
}

TEST_F(EventPuzzleMissionStillSelectLayerTest, TheGridMovesItsAnchorsAndKeepsToThem) {
    // Each row gives a tile's index, the number of tiles and how far its anchor must move. Tile 2
    // of 6 stays put, and tile 8 of 8 moves by 51.5, half of the 103 that other tiles move
    // sideways.
    struct Shift {
        int index, count;
        float dx, dy;
    } shifts[] = {
        {6, 6, -103.f, -131.f}, {4, 5, 103.f, 0.f}, {5, 5, 0.f, -131.f}, {2, 6, 0.f, 0.f}, {8, 8, 51.5f, 0}};
    for (const Shift& s : shifts) {
        engine::Node* anchor = engine::Node::create();
        // A start away from the origin shows that the shift is added to the layout's position:
        // tile 6 of 6 goes from (10, 20) to (-93, -111).
        anchor->setPosition(engine::Vec2(10, 20));
        EventPuzzleMissionStillNode::setStillPosition(s.index, s.count, anchor);
        EXPECT_FLOAT_EQ(anchor->getPositionX(), 10 + s.dx) << s.index << " of " << s.count;
        EXPECT_FLOAT_EQ(anchor->getPositionY(), 20 + s.dy) << s.index << " of " << s.count;
    }
    auto* grid =
        dynamic_cast<EventPuzzleMissionStillNode*>(PartsBase::loadUI(EventPuzzleMissionStillNode::kLayout));
    ASSERT_NE(grid, nullptr);
    addToScene(grid);
    // Only three stills have rows, so entries 4 to 10 name stills that are not in the table. The
    // grid has to get through them without failing.
    engine::ValueVector entries;
    for (int i = 1; i <= 10; ++i) // more than the stills and the anchors
        entries.emplace_back(entry(i, true, i != 3, 1, 0));
    std::vector<int> notOpened;
    // The grid hands over the row of the still, not just its id, which lets the receiver tell when
    // the still opens.
    grid->callbackOnClickNotOpenedStill = [&notOpened](const MPuzzleEventStill& row) {
        notOpened.push_back(row.puzzleEventStillId);
    };
    grid->setDispData(entries, 1, Still::DispType::Select);
    // The tile is a child of the anchor with its number, which is how a test reaches a particular
    // still.
    auto* third = dynamic_cast<Still*>(grid->getObject("node_pos_3")->getChildren().front());
    ASSERT_NE(third, nullptr);
    third->btnEvent(third->getObject("btn_select"), PartsBase::kTouchUpInside);
    // Entry 3 is the only one marked as not opened, and one press must report it exactly once.
    EXPECT_EQ(notOpened, std::vector<int>{3});
    // Month, day, hours and minutes are kept from "2037-12-24 18:05:00"; the year and the seconds
    // are left out.
    EXPECT_EQ(Still::getOpenDateString(3), "12/24 18:05");
    EXPECT_EQ(Still::getOpenDateString(1), "");
}

// Scene changes are recorded and each gets a scene that never runs, so the history grows and
// a change back along it can be seen.
class HistoryKeepingSceneManager : public screenrecord::RecordingSceneManager<SceneParameter> {
public:
    // The base class still records the type, which the tests read. The new scene is returned so
    // that the caller has something to keep in its history.
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        RecordingSceneManager::changeScene(type, parameter);
        scenes.emplace_back(engine::Scene::create());
        return scenes.back().get();
    }
    // Holds a reference to each scene, so the pointers given out stay valid as long as this
    // manager lives.
    std::vector<engine::RefPtr<engine::Scene>> scenes;
};

TEST_F(EventPuzzleMissionStillSelectLayerTest, AChosenStillIsSentOnceThenTheScreenGoesBack) {
    // The application lets go of the old manager before it is released, so it never holds a
    // pointer to a deleted one. The new manager goes into the fixture's own member, where the
    // checks read it.
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    manager->release();
    manager = new HistoryKeepingSceneManager();
    ApplicationManager::getInstance()->setSceneManager(manager);
    // Two changes build the history that the test needs: the top first, then this screen. Going
    // back from here must then lead to the top.
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PUZZLE_MISSION_TOP, nullptr));
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_PUZZLE_MISSION_STILL_SELECT, nullptr));
    // Forgets the two changes just made, so that only the way back remains to be compared at the
    // end.
    manager->types.clear();
    server->setReply(
        "puzzlemission/still/top",
        R"({"status":0,"result":{"selectedStillId":1,"stillStatusDtoList":[)"
        R"({"puzzleEventStillId":1,"isReleasedFlg":true,"isOpenedFlg":true},)"
        R"({"puzzleEventStillId":2,"isReleasedFlg":true,"isOpenedFlg":true,"isCompleteStillFlg":false}]}})");
    // An accepted change brings the owned pieces of the new still along with it.
    server->setReply("puzzlemission/still/change", R"({"status":0,"result":{"ownedPiecesJson":{"l":[0]}}})");
    layer = dynamic_cast<EventPuzzleMissionStillSelectLayer*>(
        PartsBase::loadUI(EventPuzzleMissionStillSelectLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    addToScene(layer);
    pumpUntil([this] { return count("puzzlemission/still/top") == 1; }, 5s);
    frames(5);
    // The server has the request before the screen has its answer: wait for the list.
    EventPuzzleMissionStillNode* grid = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The assignment inside the condition keeps the grid for the code after the wait, and
            // the loop ends at the first child that is one.
            for (engine::Node* child : layer->getStillList()->getChildren())
                if ((grid = dynamic_cast<EventPuzzleMissionStillNode*>(child))) return true;
            return false;
        },
        5s));
    engine::Node* slot = grid->getObject("node_pos_2");
    ASSERT_TRUE(slot && !slot->getChildren().empty());
    auto* second = dynamic_cast<Still*>(slot->getChildren().front());
    ASSERT_NE(second, nullptr);
    // The tap on still 2, which is open and not the chosen one, puts up the confirmation at once;
    // it is looked up by name on the layer.
    second->btnEvent(second->getObject("btn_select"), PartsBase::kTouchUpInside);
    auto* popup = dynamic_cast<EventPuzzleMissionStillComfirmPopup*>(layer->getChildByName("confirm-popup"));
    ASSERT_NE(popup, nullptr);
    frames(30);
    // The real button is needed as the sender, because the popup turns off the button it is given.
    // That is what makes the second press below do nothing.
    engine::Node* apply = nullptr;
    for (engine::Node* n : popup->getChildByName("node_base")->getChildren())
        if (n->getName() == "btn_apply") apply = n;
    ASSERT_NE(apply, nullptr);
    popup->onClickedApplyButton(apply, PartsBase::kTouchUpInside);
    popup->onClickedApplyButton(apply, PartsBase::kTouchUpInside); // the button is off by now
    pumpUntil([this] { return count("puzzlemission/still/change") == 1; }, 5s);
    frames(10);
    EXPECT_EQ(count("puzzlemission/still/change"), 1);
    // Exactly the event and the still are sent.
    std::string sent;
    // No early exit, so the last change request is the one kept; the count above has already made
    // sure that there is just one.
    for (const auto& r : server->requests())
        if (r.apiPath == "puzzlemission/still/change") sent = requestfixture::ownFields(r);
    // Compared as a whole, so a field too many fails just like a missing one. The event id is sent
    // as text and the still id as a number.
    EXPECT_EQ(sent, R"({"planEventId":"9001","puzzleEventStillId":2})");
    // The server has the request before the screen has its answer: wait for the change.
    pumpUntil([this] { return !manager->types.empty(); }, 5s);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PUZZLE_MISSION_TOP}) << "back to where it came from";
}

// Back on stage: the list is asked for again and built anew, one grid in the list node.
TEST_F(EventPuzzleMissionStillSelectLayerTest, AnotherEntryAsksAgainAndBuildsOneList) {
    server->setReply("puzzlemission/still/top",
                     R"({"status":0,"result":{"selectedStillId":1,"stillStatusDtoList":[)"
                     R"({"puzzleEventStillId":1,"isReleasedFlg":true,"isOpenedFlg":true}]}})");
    layer = dynamic_cast<EventPuzzleMissionStillSelectLayer*>(
        PartsBase::loadUI(EventPuzzleMissionStillSelectLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    addToScene(layer);
    // The first request must be finished before the layer leaves the stage, or the two entries
    // could not be told apart.
    ASSERT_TRUE(pumpUntil([this] { return count("puzzlemission/still/top") == 1; }, 5s));
    waitIdle(); // the server has the request before the screen has its answer
    frames(5);
    // The same layer object leaves and enters again; its first grid is still in the list node
    // unless the layer takes it out.
    layer->onExit();
    layer->onEnter();
    ASSERT_TRUE(pumpUntil([this] { return count("puzzlemission/still/top") == 2; }, 5s));
    waitIdle();
    frames(5);
    engine::Node* list = layer->getStillList();
    ASSERT_NE(list, nullptr);
    // Counts every grid below the list node, so one left from the first entry would give 2.
    int grids = 0;
    for (engine::Node* child : list->getChildren())
        grids += dynamic_cast<EventPuzzleMissionStillNode*>(child) != nullptr;
    EXPECT_EQ(grids, 1);
}

// A refused change chose nothing: the screen stays, shows the error and takes a choice again.
TEST_F(EventPuzzleMissionStillSelectLayerTest, ARefusedChangeStaysAndMayBeChosenAgain) {
    server->setReply(
        "puzzlemission/still/top",
        R"({"status":0,"result":{"selectedStillId":1,"stillStatusDtoList":[)"
        R"({"puzzleEventStillId":1,"isReleasedFlg":true,"isOpenedFlg":true},)"
        R"({"puzzleEventStillId":2,"isReleasedFlg":true,"isOpenedFlg":true,"isCompleteStillFlg":false}]}})");
    // A status other than 0 and no result: the change is refused and still 1 stays the chosen one.
    server->setReply("puzzlemission/still/change", R"({"status":61})");
    layer = dynamic_cast<EventPuzzleMissionStillSelectLayer*>(
        PartsBase::loadUI(EventPuzzleMissionStillSelectLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    addToScene(layer);
    pumpUntil([this] { return count("puzzlemission/still/top") == 1; }, 5s);
    frames(5);
    // Opens the confirmation directly instead of tapping a tile, as only what follows the apply
    // button matters here.
    layer->openConfirmPopup(false);
    auto* popup = dynamic_cast<EventPuzzleMissionStillComfirmPopup*>(layer->getChildByName("confirm-popup"));
    ASSERT_NE(popup, nullptr);
    frames(30);
    engine::Node* apply = nullptr;
    for (engine::Node* n : popup->getChildByName("node_base")->getChildren())
        if (n->getName() == "btn_apply") apply = n;
    ASSERT_NE(apply, nullptr);
    popup->onClickedApplyButton(apply, PartsBase::kTouchUpInside);
    // The count alone would end the wait when the server has the request, before the screen has
    // read the refusal; the second condition waits for that.
    pumpUntil([this] { return count("puzzlemission/still/change") == 1 && !layer->isChanging(); }, 5s);
    frames(10);
    EXPECT_FALSE(layer->isChanging()) << "the choice is free again";
    PelmoraPopupBase* error = layer->getCurrentPopup();
    EXPECT_TRUE(error && error->isOpen()) << "the refusal is shown";
}

// Searches the node itself and then everything below it, going down each child before the next,
// and returns the first match. Null is accepted and gives null, so it can be used in a wait before
// the list exists.
template <class T> T* findIn(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren())
        if (T* found = findIn<T>(child)) return found;
    return nullptr;
}

TEST_F(EventPuzzleMissionStillSelectLayerTest, AChosenStillOnItsWayTakesNoOtherChoice) {
    server->setReply(
        "puzzlemission/still/top",
        R"({"status":0,"result":{"selectedStillId":1,"stillStatusDtoList":[)"
        R"({"puzzleEventStillId":1,"isReleasedFlg":true,"isOpenedFlg":true},)"
        R"({"puzzleEventStillId":2,"isReleasedFlg":true,"isOpenedFlg":true,"isCompleteStillFlg":false}]}})");
    server->setReply("puzzlemission/still/change", R"({"status":0,"result":{"ownedPiecesJson":{"l":[0]}}})");
    // Keeps the answer away for a second and a half after the request has arrived, long enough for
    // the confirmation to close and another tile to be tapped.
    fixture::Fault slow;
    slow.delay = 1500ms;
    server->setFault("puzzlemission/still/change", slow);
    layer = dynamic_cast<EventPuzzleMissionStillSelectLayer*>(
        PartsBase::loadUI(EventPuzzleMissionStillSelectLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    addToScene(layer);
    pumpUntil([this] { return findIn<EventPuzzleMissionStillNode>(layer) != nullptr; }, 5s);
    frames(5);
    auto* grid = findIn<EventPuzzleMissionStillNode>(layer);
    ASSERT_NE(grid, nullptr);
    engine::Node* slot = grid->getObject("node_pos_2");
    ASSERT_TRUE(slot && !slot->getChildren().empty());
    auto* second = dynamic_cast<Still*>(slot->getChildren().front());
    ASSERT_NE(second, nullptr);
    // Counts only popups that are open, since a confirmation on its way out may still be a child
    // of the layer for some frames.
    auto openConfirms = [this] {
        int n = 0;
        for (engine::Node* child : layer->getChildren())
            if (auto* popup = dynamic_cast<EventPuzzleMissionStillComfirmPopup*>(child))
                n += popup->getName() == "confirm-popup" && popup->isOpen();
        return n;
    };
    second->btnEvent(second->getObject("btn_select"), PartsBase::kTouchUpInside);
    frames(30);
    ASSERT_EQ(openConfirms(), 1);
    auto* popup = dynamic_cast<EventPuzzleMissionStillComfirmPopup*>(layer->getChildByName("confirm-popup"));
    ASSERT_NE(popup, nullptr);
    engine::Node* apply = nullptr;
    for (engine::Node* n : popup->getChildByName("node_base")->getChildren())
        if (n->getName() == "btn_apply") apply = n;
    ASSERT_NE(apply, nullptr);
    popup->onClickedApplyButton(apply, PartsBase::kTouchUpInside);
    pumpUntil([this] { return count("puzzlemission/still/change") == 1; }, 5s);
    // The request has arrived but its answer has not, and the screen must know that a change is
    // under way.
    EXPECT_TRUE(layer->isChanging());
    frames(30); // the confirmation has closed; the reply is still on its way
    // The same tap that opened a confirmation before; only the pending change can be the reason
    // why none opens now.
    second->btnEvent(second->getObject("btn_select"), PartsBase::kTouchUpInside);
    frames(30);
    EXPECT_EQ(openConfirms(), 0);        // no second choice while the first is on its way
    pumpUntil([] { return false; }, 2s); // the slow reply arrives and is read
    // Looked at after the slow answer has been read, so a tap that was merely put off would have
    // had time to send a second request.
    EXPECT_EQ(count("puzzlemission/still/change"), 1);
}

// The confirmation's two buttons: each turns itself off and runs only its own callback, the
// other staying usable; without callbacks a press only turns the button off.
TEST_F(EventPuzzleMissionStillSelectLayerTest, EachConfirmationButtonAnswersOnceAndLeavesTheOther) {
    // The first flag picks which button is pressed first, the second whether the popup gets any
    // callbacks. Both orders are run because neither button may block the other.
    struct Case {
        const char* name;
        bool applyFirst, callbacks;
    } cases[] = {
        {"apply, then later", true, true},
        {"later, then apply", false, true},
        {"no callbacks", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a new popup, as a button that has been turned off stays off.
        auto* popup = EventPuzzleMissionStillComfirmPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        addToScene(popup);
        int applied = 0, later = 0;
        if (c.callbacks) {
            popup->setCallbackOnApply([&applied] { ++applied; });
            popup->setCallbackOnLater([&later] { ++later; });
        }
        popup->open();
        frames(10);
        // Two loose buttons serve as the senders, so their enabled state can be read directly.
        // They are on no parent, so the RefPtr is what keeps them alive.
        engine::RefPtr<engine::ControlButton> apply(engine::ControlButton::create()),
            laterButton(engine::ControlButton::create());
        // Sends a press to the chosen button's handler. The handlers are called directly, so being
        // turned off stops a second press only because the handler itself looks at the button.
        auto press = [&](bool onApply) {
            if (onApply)
                popup->onClickedApplyButton(apply.get(), PartsBase::kTouchUpInside);
            else
                popup->onClickedLaterButton(laterButton.get(), PartsBase::kTouchUpInside);
        };
        press(c.applyFirst);
        press(c.applyFirst); // off by now
        // Two presses have been made by now, but the callback may have run only once, and the
        // other button's not at all.
        EXPECT_EQ(applied, c.callbacks && c.applyFirst ? 1 : 0);
        EXPECT_EQ(later, c.callbacks && !c.applyFirst ? 1 : 0);
        EXPECT_FALSE((c.applyFirst ? apply : laterButton)->isEnabled());
        EXPECT_TRUE((c.applyFirst ? laterButton : apply)->isEnabled());
        // Now the other button, which must still run its own callback after the first one has been
        // used.
        press(!c.applyFirst);
        // With callbacks both counters end at 1 in either order. Without them both stay 0, and yet
        // both buttons are off.
        EXPECT_EQ(applied, c.callbacks ? 1 : 0);
        EXPECT_EQ(later, c.callbacks ? 1 : 0);
        EXPECT_FALSE(apply->isEnabled());
        EXPECT_FALSE(laterButton->isEnabled());
        popup->removeFromParent();
    }
}

// The tile a confirmation shows: the special frame for the event's last still, the normal one
// otherwise, and the thumbnail only when asked for and when its picture loads, clipped inside
// "node_bk_img".
TEST_F(EventPuzzleMissionStillSelectLayerTest, TheConfirmationsTileShowsTheThumbnailOnlyWhenAsked) {
    {
        // Still 1 gets a picture through its still id 71, while the file of 72 is removed in case
        // another test left one. Removing a file that does not exist is no error.
        const std::string path = ScenarioStillLoader::getStillImagePath(71);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // 40 x 40 pixels of four bytes each, 6400 bytes in all.
        std::vector<unsigned char> rgba(40 * 40 * 4, 200);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), 40, 40));
        ASSERT_TRUE(image.saveToFile(path));
        std::filesystem::remove(ScenarioStillLoader::getStillImagePath(72));
    }
    // Still 3 has the highest seq of the event, which earns it the special frame. Still 2 asks for
    // its picture and cannot get it, so it must look just like a tile that never asked.
    struct Case {
        int still;
        bool loadImage;
        bool special, thumbnail;
    } cases[] = {
        {1, false, false, false},
        {3, false, true, false},
        {1, true, false, true},
        {2, true, false, false}, // its picture cannot be had
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "still " << c.still << (c.loadImage ? ", with image" : ""));
        auto* popup = EventPuzzleMissionStillComfirmPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        addToScene(popup);
        popup->setupDispData(c.still, c.loadImage);
        // The tile sits somewhere inside the popup, so it is searched for at any depth.
        Still* tile = findIn<Still>(popup);
        ASSERT_NE(tile, nullptr);
        // Always runs for the full half second, so that a picture arriving late would also be
        // noticed in the cases where none may show.
        pumpUntil([] { return false; }, 500ms);
        EXPECT_EQ(tile->getNodeVisible("node_special_frame"), c.special);
        EXPECT_EQ(tile->getNodeVisible("node_normal_frame"), !c.special);
        EXPECT_EQ(tile->getNodeVisible("node_bk_img"), c.thumbnail);
        auto* sprite = dynamic_cast<engine::Sprite*>(tile->getObject("img_still"));
        ASSERT_NE(sprite, nullptr);
        if (c.thumbnail) {
            EXPECT_FLOAT_EQ(sprite->getScale(), 0.3f);
            // The sprite is moved below a clipping node that itself sits in "node_bk_img", so the
            // picture cannot reach beyond the tile's frame.
            auto* clip = dynamic_cast<engine::ClippingNode*>(sprite->getParent());
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->getParent(), tile->getObject("node_bk_img"));
        } else {
            // Without a thumbnail the sprite stays where the layout put it and no clipping node is
            // placed around it.
            EXPECT_EQ(dynamic_cast<engine::ClippingNode*>(sprite->getParent()), nullptr);
        }
        popup->removeFromParent();
    }
}

// Gathers the text of every label at or below the node, so that a message can be found without
// knowing which label of the popup shows it.
void collectTexts(engine::Node* node, std::vector<std::string>& texts) {
    if (!node) return;
    if (auto* label = dynamic_cast<engine::Label*>(node)) texts.push_back(label->getString());
    for (engine::Node* child : node->getChildren())
        collectTexts(child, texts);
}

// A still not yet open tells when it opens (or after which still), and the back key over that
// message or over the confirmation only closes it; Later closes the confirmation and sends
// nothing. The screen stays in every case.
TEST_F(EventPuzzleMissionStillSelectLayerTest, ALockedStillTellsWhenItOpensAndBackOnlyClosesPopups) {
    // Reads the row that SetUp wrote and changes only its date, so the still keeps its event and
    // its place in the order.
    MPuzzleEventStill past = MPuzzleEventStillDao::selectById(2);
    past.openDate = "2001-01-01 10:00:00";
    MPuzzleEventStillDao::updateEntity(past);
    // Stills 2 and 3 are released but not opened, so both tiles are shown and both answer a tap
    // with a message.
    server->setReply("puzzlemission/still/top",
                     R"({"status":0,"result":{"selectedStillId":1,"stillStatusDtoList":[)"
                     R"({"puzzleEventStillId":1,"isReleasedFlg":true,"isOpenedFlg":true},)"
                     R"({"puzzleEventStillId":2,"isReleasedFlg":true,"isOpenedFlg":false},)"
                     R"({"puzzleEventStillId":3,"isReleasedFlg":true,"isOpenedFlg":false}]}})");
    layer = dynamic_cast<EventPuzzleMissionStillSelectLayer*>(
        PartsBase::loadUI(EventPuzzleMissionStillSelectLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    addToScene(layer);
    ASSERT_TRUE(pumpUntil([this] { return findIn<EventPuzzleMissionStillNode>(layer) != nullptr; }, 5s));
    frames(5);
    auto* grid = findIn<EventPuzzleMissionStillNode>(layer);
    // The expected texts are built from the language lines in use, so a change in their wording
    // does not break the test.
    const std::string lang3 = CCINIParserManager::getInstance()->getCNLang("00459");
    const std::string lang2 = CCINIParserManager::getInstance()->getCNLang("00460");
    // Still 3 opens in the future, so its message names the still and the day. For still 2 the day
    // is over and something else holds it back, so the message names still 1, the one before it.
    struct Case {
        int still;
        std::string message;
    } cases[] = {
        {3, PelmoraFormat::format(lang3, 3, "12/24 18:05")}, // its opening day is to come
        {2, PelmoraFormat::format(lang2, 1)},                // its day has passed: after the one before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.still);
        auto* tile = dynamic_cast<Still*>(
            grid->getObject((PelmoraFormat::format("node_pos_%d", c.still)).c_str())->getChildren().front());
        ASSERT_NE(tile, nullptr);
        tile->btnEvent(tile->getObject("btn_select"), PartsBase::kTouchUpInside);
        frames(20);
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        ASSERT_TRUE(popup && popup->isOpen());
        std::vector<std::string> texts;
        collectTexts(popup, texts);
        // One label must match the whole message; a part of it would not be found this way.
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.message), texts.end()) << c.message;
        // A still that is not open must not lead to a confirmation, from which it could be sent.
        EXPECT_EQ(layer->getChildByName("confirm-popup"), nullptr);
        layer->keyBackClicked(nullptr);
        frames(20);
        EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen());
    }
    // Both ways out of the confirmation are tried in turn on the same screen, so the first must
    // also leave it able to open another.
    for (bool byLater : {true, false}) {
        SCOPED_TRACE(byLater ? "later" : "back key");
        layer->openConfirmPopup(false);
        auto* confirm =
            dynamic_cast<EventPuzzleMissionStillComfirmPopup*>(layer->getChildByName("confirm-popup"));
        ASSERT_NE(confirm, nullptr);
        frames(20);
        if (byLater)
            confirm->onClickedLaterButton(nullptr, PartsBase::kTouchUpInside);
        else
            layer->keyBackClicked(nullptr);
        frames(20);
        // The confirmation is looked up by name, so it has to be gone from the layer after either
        // way out, not just hidden.
        EXPECT_EQ(layer->getChildByName("confirm-popup"), nullptr);
    }
    // Checked once at the end for all that went before: the two messages and the two confirmations
    // have sent no change and left the screen where it was.
    EXPECT_EQ(count("puzzlemission/still/change"), 0);
    EXPECT_TRUE(manager->types.empty());
    EXPECT_NE(layer->getParent(), nullptr);
}

} // namespace
