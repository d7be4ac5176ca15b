// The memory-piece mode read from its layout: the first-visit popup, the two modes and their
// buttons, the buttons hiding themselves, the edit road through the selector with its change
// effects and saving, the back key in each state, the swap of random mode every five seconds
// of the app's clock and the search confirmation that finds nothing.
#include "Classes/pelmora/Scene/memopi/MemopiModeLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiModeLogic.h"
#include "Classes/pelmora/logic/MemopiModeSearchParameter.h"
#include "Classes/pelmora/navigation/MemopiModeLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/MemopiSelectParts.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailView.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/memopi/MemopiModeSearchPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiStillFrame.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/FramePump.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
namespace modeNames = names::MemopiModeLayer;
using State = MemopiModeLayer::MemopiModeState;

constexpr std::int64_t kAccount = 5;
constexpr const char* kHistory = "history/register/registerActionHistory";

class MemopiModeLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        // The timers follow the frames, not the machine's seconds.
        engine::clock::useSteppedTime();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        TAccount me;
        me.accountId = kAccount;
        TAccountDao::updateEntity(me);
        // Seven normal pieces (enough to swap), three high ones (not enough).
        for (std::int64_t id = 101; id <= 107; ++id)
            piece(id, 4);
        for (std::int64_t id = 201; id <= 203; ++id)
            piece(id, 5);
        MemopiModeLogic::saveShowFirstMemoryMode();
    }
    void TearDown() override {
        close();
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        ScreenRequestTest::TearDown();
    }
    static void piece(std::int64_t id, int rare) {
        MMemoryPiece m;
        m.memoryPieceId = id;
        m.rare = static_cast<MemoryPieceRarityType>(rare);
        m.deckAssignType = 1;
        m.name = "Piece " + std::to_string(id);
        MMemoryPieceDao::updateEntity(m);
        TUserMemoryPiece owned;
        owned.userMemoryPieceId = 9000 + id;
        owned.memoryPieceId = id;
        owned.accountId = kAccount;
        owned.memoryPieceLevel = 1;
        owned.maxMemoryPieceLevel = 10;
        owned.memoryPieceCount = 1;
        TUserMemoryPieceDao::updateEntity(owned);
    }
    static void storeMode(MemoryModeSelectedType mode) {
        CNUserDefault::setIntegerForKey("pelmora:memory_mode_selected_mode", static_cast<int>(mode));
    }
    // Opens the screen and waits until its curtain has opened.
    MemopiModeLayer* open() {
        close();
        parameter = std::make_unique<MemopiModeLayerParameter>(SCENE_TOP_PAGE);
        layer = dynamic_cast<MemopiModeLayer*>(PartsBase::loadUI("ccbi/scene/memopi/MemopiModeLayer"));
        if (!layer) return nullptr;
        layer->setSceneParameter(parameter.get());
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        if (!pumpUntil([&] { return layer->getState() != State::Loading || firstPopup(); }, 10s))
            return nullptr;
        frames(2);
        return layer;
    }
    void close() {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        frames(2);
        manager->types.clear();
        manager->parameters.clear();
    }
    // Frames of the director's step in that many seconds of the app's clock.
    static int seconds(double s) {
        return static_cast<int>(s / engine::Director::getInstance()->getAnimationInterval() + 0.5);
    }
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
        return testsupport::runFramesUntil(done, seconds(bound.count() / 1000.0));
    }
    engine::Node* firstPopup() const { return layer->getChildByName(modeNames::FIRST_MEMORY_MODE_POPUP); }
    void press(const char* button, unsigned int event = 32) {
        auto* b = dynamic_cast<engine::ControlButton*>(layer->getObject(button));
        ASSERT_NE(b, nullptr) << button;
        b->sendActionsForControlEvents(event);
        frames(1);
    }
    std::string buttons() const {
        std::string out;
        for (const char* n : {"node_back", "node_myset", "node_random", "node_edit", "node_finish"})
            if (layer->getNodeVisible(n)) out += std::string(out.empty() ? "" : " ") + (n + 5);
        return out;
    }
    engine::Node* slot(int index) const { return layer->findParentNode(index % 5, index < 5); }
    engine::Node* frameOf(int index) const {
        engine::Node* s = slot(index);
        return s ? s->getChildByName("frame") : nullptr;
    }
    engine::Sprite* imageOf(int index) const {
        engine::Node* frame = frameOf(index);
        if (auto* part = dynamic_cast<PartsBase*>(frame)) {
            if (auto* image = dynamic_cast<engine::Sprite*>(part->getObject("image"))) return image;
        }
        if (auto* still = dynamic_cast<MemopiStillFrame*>(frame)) return still->getImage();
        return nullptr;
    }
    // A tap in the middle of a slot's picture or empty frame, the wall first moved (as a drag
    // would, without its notices) so that the slot is in the view above the selector.
    void tapSlot(int index) {
        const engine::Vec2 now = slotPoint(index);
        engine::input::tap(now.x, now.y);
        frames(1);
    }
    // Where a finger reaches the middle of a slot's picture or empty frame, the wall moved so.
    engine::Vec2 slotPoint(int index) {
        engine::Sprite* image = imageOf(index);
        EXPECT_NE(image, nullptr) << index;
        if (!image) return {};
        const engine::Size size = image->getContentSize();
        const engine::Vec2 middle(size.width / 2, size.height / 2);
        const engine::Vec2 at = image->convertToWorldSpace(middle);
        PartsBase* wall = testsupport::TestAccess::wallPartOf(*layer);
        wall->setPosition(wall->getPosition() + engine::Vec2(160 - at.x, 360 - at.y));
        return image->convertToWorldSpace(middle);
    }
    bool reachState(int state, std::chrono::milliseconds bound = 5s) {
        return pumpUntil([&] { return layer->getState() == state; }, bound);
    }
    int historyCount() {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == kHistory;
        return n;
    }
    TUserMemoryPiece owned(std::int64_t id) const { return TUserMemoryPieceDao::selectById(9000 + id); }
    // From my-set mode, the edit mode and the focus on slot index i with the selector in.
    void focus(int i) {
        press("editButton");
        ASSERT_EQ(layer->getState(), State::Edit);
        tapSlot(i);
        ASSERT_EQ(layer->getFocusIndex(), i);
        ASSERT_TRUE(reachState(State::Focused));
    }

    MemopiModeLayer* layer = nullptr; // the running scene holds it
    std::unique_ptr<MemopiModeLayerParameter> parameter;
};

TEST_F(MemopiModeLayerTest, TheFirstVisitPopupComesUntilClosedOnceThenTheStoredModeShows) {
    const struct {
        const char* what;
        bool byBackKey;
    } cases[] = {{"its button", false}, {"the back key", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CNUserDefault::setBoolForKey("pelmora:show_first_memory_mode", true);
        ASSERT_NE(open(), nullptr);
        ASSERT_NE(firstPopup(), nullptr);
        EXPECT_EQ(layer->getState(), State::Loading);
        EXPECT_EQ(buttons(), "");
        frames(30); // the popup opens
        if (c.byBackKey)
            layer->keyBackClicked(nullptr);
        else
            dynamic_cast<PelmoraPopupBase*>(firstPopup())->pressButton(0);
        frames(2);
        // A fresh install shows random mode.
        EXPECT_EQ(layer->getState(), State::Random);
        EXPECT_FALSE(MemopiModeLogic::isShowFirstMemoryMode());
        EXPECT_TRUE(manager->types.empty());
    }
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(firstPopup(), nullptr);
    EXPECT_EQ(layer->getState(), State::Random);
}

TEST_F(MemopiModeLayerTest, EachModeShowsItsButtonsAndHidesThemTwoSecondsAfterTheLastTouch) {
    MemopiModeLogic::saveNormalMemoryPieceData({101, 0, 102, 0, 0});
    MemopiModeLogic::saveHighMemoryPieceData({201, 0, 0, 0, 999}); // 999 has no master row
    const struct {
        MemoryModeSelectedType mode;
        int state;
        const char* shown;
    } cases[] = {
        {MemoryModeSelectedType::MySet, State::MySet, "back myset random edit"},
        {MemoryModeSelectedType::Random, State::Random, "back myset random"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        storeMode(c.mode);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(layer->getState(), c.state);
        EXPECT_EQ(buttons(), c.shown);
        testsupport::runFrames(seconds(1.8));
        EXPECT_EQ(buttons(), c.shown);
        testsupport::runFrames(seconds(0.4));
        EXPECT_EQ(buttons(), "");
        // A touch shows them; they go two seconds after it ends.
        engine::input::touchBegan(0, 160, 300);
        frames(1);
        EXPECT_EQ(buttons(), c.shown);
        testsupport::runFrames(seconds(3.0));
        EXPECT_EQ(buttons(), c.shown);
        engine::input::touchEnded(0, 160, 300);
        testsupport::runFrames(seconds(2.2));
        EXPECT_EQ(buttons(), "");
    }
    // Two fingers: the two seconds count from the last one lifted.
    engine::input::touchBegan(0, 120, 300);
    engine::input::touchBegan(1, 200, 300);
    frames(1);
    engine::input::touchEnded(0, 120, 300);
    testsupport::runFrames(seconds(1.5));
    engine::input::touchEnded(1, 200, 300);
    testsupport::runFrames(seconds(1.0));
    EXPECT_EQ(buttons(), "back myset random") << "two seconds after the second finger";
    testsupport::runFrames(seconds(1.2));
    EXPECT_EQ(buttons(), "");
    // My-set mode shows the saved pieces; unknown ids are empty frames.
    storeMode(MemoryModeSelectedType::MySet);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::normalPieceIdsOf(*layer),
              (std::vector<std::int64_t>{101, 0, 102, 0, 0}));
    EXPECT_EQ(testsupport::TestAccess::highPieceIdsOf(*layer), (std::vector<std::int64_t>{201, 0, 0, 0, 0}));
    EXPECT_NE(dynamic_cast<MemopiStillFrame*>(frameOf(0)), nullptr);
    EXPECT_EQ(dynamic_cast<MemopiStillFrame*>(frameOf(9)), nullptr);
    EXPECT_NE(frameOf(9), nullptr);
    // A twin shows its slot's picture; the fifth slot has none.
    engine::Node* twin = layer->findDummyParentNode(0, true);
    ASSERT_NE(twin, nullptr);
    EXPECT_NE(dynamic_cast<MemopiStillFrame*>(twin->getChildByName("frame")), nullptr);
    EXPECT_EQ(layer->findDummyParentNode(4, true), nullptr);
}

TEST_F(MemopiModeLayerTest, ModeButtonsSwitchOnlyFromTheirOwnModeAndRandomRecordsEachDraw) {
    MemopiModeLogic::saveNormalMemoryPieceData({101, 102, 0, 0, 0});
    storeMode(MemoryModeSelectedType::Random);
    ASSERT_NE(open(), nullptr);
    // Only the release inside the button counts.
    press("mysetButton", 64);
    EXPECT_EQ(layer->getState(), State::Random);
    // Each draw is recorded, a second one too.
    for (int i = 0; i < 2; ++i) {
        press("randomButton");
        waitIdle();
    }
    EXPECT_EQ(historyCount(), 2);
    EXPECT_EQ(layer->getState(), State::Random);
    press("mysetButton");
    ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::normalPieceIdsOf(*layer).size() == 5; }, 3s));
    EXPECT_EQ(layer->getState(), State::MySet);
    EXPECT_EQ(testsupport::TestAccess::storedModeFor<MemopiModeLayer>(), MemoryModeSelectedType::MySet);
    EXPECT_EQ(testsupport::TestAccess::normalPieceIdsOf(*layer),
              (std::vector<std::int64_t>{101, 102, 0, 0, 0}));
    auto* mysetButton = dynamic_cast<engine::ControlButton*>(layer->getObject("mysetButton"));
    ASSERT_NE(mysetButton, nullptr);
    // My-set in my-set mode and edit in random mode do nothing.
    press("mysetButton");
    EXPECT_EQ(layer->getState(), State::MySet);
    press("randomButton");
    ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::normalPieceIdsOf(*layer).size() == 5; }, 3s));
    press("editButton");
    EXPECT_EQ(layer->getState(), State::Random);
    waitIdle();
    EXPECT_EQ(historyCount(), 3);
}

TEST_F(MemopiModeLayerTest, RandomModeSwapsOneNormalSlotAfterAnotherEveryFiveSecondsOfTheAppClock) {
    storeMode(MemoryModeSelectedType::Random);
    ASSERT_NE(open(), nullptr);
    const std::vector<std::int64_t> high = testsupport::TestAccess::highPieceIdsOf(*layer);
    for (int expected = 0; expected < 2; ++expected) {
        SCOPED_TRACE(expected);
        const std::vector<std::int64_t> before = testsupport::TestAccess::normalPieceIdsOf(*layer);
        testsupport::runFrames(seconds(4.8));
        EXPECT_EQ(testsupport::TestAccess::normalPieceIdsOf(*layer), before);
        ASSERT_TRUE(
            pumpUntil([&] { return testsupport::TestAccess::refreshingIndexOf(*layer) == expected; }, 1s));
        EXPECT_NE(testsupport::TestAccess::normalPieceIdsOf(*layer)[static_cast<std::size_t>(expected)],
                  before[static_cast<std::size_t>(expected)]);
        // The picture under change takes no tap.
        EXPECT_TRUE(layer->isAutoRefresh(frameOf(expected)));
        ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::refreshingIndexOf(*layer) == -1; }, 2s));
        EXPECT_EQ(testsupport::TestAccess::refreshCursorOf(*layer), expected + 1);
        // Its change effect stays until replaced; the clip of the old picture is gone.
        EXPECT_NE(slot(expected)->getChildByName("effect-clip"), nullptr);
        EXPECT_EQ(slot(expected)->getChildByName("clip"), nullptr);
        // Never the same piece twice on the wall.
        std::vector<std::int64_t> ids = testsupport::TestAccess::normalPieceIdsOf(*layer);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    }
    // Three high pieces are too few to swap.
    EXPECT_EQ(testsupport::TestAccess::highPieceIdsOf(*layer), high);
    // My-set mode stops the swaps.
    press("mysetButton");
    const std::vector<std::int64_t> mine = testsupport::TestAccess::normalPieceIdsOf(*layer);
    testsupport::runFrames(seconds(6.0));
    EXPECT_EQ(testsupport::TestAccess::normalPieceIdsOf(*layer), mine);
    EXPECT_EQ(testsupport::TestAccess::refreshingIndexOf(*layer), -1);
}

// My-set pressed while an automatic change runs: the player's own set stands, unchanged by the
// change, and its slots take taps.
TEST_F(MemopiModeLayerTest, MySetDuringAnAutomaticChangeKeepsTheSetAndItsTaps) {
    MemopiModeLogic::saveNormalMemoryPieceData({101, 102, 0, 0, 0});
    MemopiModeLogic::saveHighMemoryPieceData({201, 0, 0, 0, 0});
    storeMode(MemoryModeSelectedType::Random);
    ASSERT_NE(open(), nullptr);
    testsupport::runFrames(seconds(4.8));
    ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::refreshingIndexOf(*layer) == 0; }, 1s));
    press("mysetButton");
    ASSERT_TRUE(reachState(State::MySet));
    frames(seconds(1.0));
    EXPECT_EQ(testsupport::TestAccess::refreshingIndexOf(*layer), -1);
    EXPECT_FALSE(layer->isAutoRefresh(frameOf(0))) << "its slot takes taps again";
    const std::vector<std::int64_t> mine = {101, 102, 0, 0, 0};
    EXPECT_EQ(testsupport::TestAccess::normalPieceIdsOf(*layer), mine);
    testsupport::runFrames(seconds(6.0));
    EXPECT_EQ(testsupport::TestAccess::normalPieceIdsOf(*layer), mine) << "nothing changes by itself";
}

// The selector's first page is drawn by the screen as it is built: its cells show their pieces
// before any search or slide.
TEST_F(MemopiModeLayerTest, TheSelectorsFirstPageShowsItsPiecesFromTheStart) {
    storeMode(MemoryModeSelectedType::MySet);
    ASSERT_NE(open(), nullptr);
    MemopiSelectParts* select = testsupport::TestAccess::selectPartsOf(*layer);
    ASSERT_NE(select, nullptr);
    ASSERT_FALSE(testsupport::TestAccess::gridsOf(*select, true).empty());
    auto* cell = dynamic_cast<MemopiThumbnailViewItem*>(
        testsupport::TestAccess::gridsOf(*select, true)[0]->getThumbnailViewItem(0, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_GT(cell->getStatus().userMemoryPieceId, 9000);
}

TEST_F(MemopiModeLayerTest, EditingMovesAPieceFromItsOldSlotSavesAndReportsTheSelection) {
    MemopiModeLogic::saveNormalMemoryPieceData({101, 102, 0, 0, 0});
    MemopiModeLogic::saveHighMemoryPieceData({0, 0, 0, 0, 0});
    storeMode(MemoryModeSelectedType::MySet);
    ASSERT_NE(open(), nullptr);
    ASSERT_NO_FATAL_FAILURE(focus(2));
    EXPECT_EQ(buttons(), "");
    // The other slots are grey, the focused one white.
    ASSERT_NE(imageOf(3), nullptr);
    EXPECT_EQ(imageOf(3)->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_EQ(imageOf(2)->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(MemopiModeSearchParameter::getInstance().leadRarity, 4);

    // Piece 101 hangs in slot 0: it moves to slot 2, slot 0 (and its twin) empty.
    layer->touchedThumbnailMemopi(owned(101), false);
    EXPECT_EQ(layer->getState(), State::ChangingSlot);
    // A second pick while the change runs is ignored.
    layer->touchedThumbnailMemopi(owned(103), false);
    ASSERT_TRUE(reachState(State::Focused));
    EXPECT_EQ(testsupport::TestAccess::normalPieceIdsOf(*layer),
              (std::vector<std::int64_t>{0, 102, 101, 0, 0}));
    engine::Node* twin = layer->findDummyParentNode(0, true);
    EXPECT_EQ(dynamic_cast<MemopiStillFrame*>(twin->getChildByName("frame")), nullptr);
    // The focused slot's own piece again empties it.
    layer->touchedThumbnailMemopi(owned(101), true);
    ASSERT_TRUE(reachState(State::Focused));
    EXPECT_EQ(testsupport::TestAccess::normalPieceIdsOf(*layer),
              (std::vector<std::int64_t>{0, 102, 0, 0, 0}));
    layer->touchedThumbnailMemopi(owned(103), false);
    ASSERT_TRUE(reachState(State::Focused));

    // A touch outside the selector releases the focus, then finish saves and reports.
    engine::input::tap(160, 500);
    EXPECT_EQ(layer->getState(), State::Unfocusing);
    ASSERT_TRUE(reachState(State::Edit));
    EXPECT_EQ(imageOf(3)->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(buttons(), "finish");
    press("finishButton");
    EXPECT_EQ(layer->getState(), State::MySet);
    EXPECT_EQ(MemopiModeLogic::loadNormalMemoryPieceData(), (std::vector<std::int64_t>{0, 102, 103, 0, 0}));
    waitIdle();
    ASSERT_EQ(historyCount(), 1);
    EXPECT_NE(lastBody().find("0、102、103、0、0、0、0、0、0、0、"), std::string::npos) << lastBody();
    EXPECT_TRUE(MemopiModeLogic::checkUserActionSend());
}

TEST_F(MemopiModeLayerTest, AnEmptyWallIsSavedWithoutAReportAndAnEmptyFrameEntersEditAtOnce) {
    MemopiModeLogic::saveNormalMemoryPieceData({0, 0, 0, 0, 0});
    MemopiModeLogic::saveHighMemoryPieceData({0, 0, 0, 0, 0});
    storeMode(MemoryModeSelectedType::MySet);
    ASSERT_NE(open(), nullptr);
    // A tap on an empty frame in my-set mode focuses that slot.
    tapSlot(6);
    EXPECT_EQ(layer->getFocusIndex(), 6);
    ASSERT_TRUE(reachState(State::Focused));
    EXPECT_EQ(MemopiModeSearchParameter::getInstance().leadRarity, 5);
    layer->touchedThumbnailMemopi(owned(201), false);
    ASSERT_TRUE(reachState(State::Focused));
    EXPECT_EQ(testsupport::TestAccess::highPieceIdsOf(*layer), (std::vector<std::int64_t>{0, 201, 0, 0, 0}));
    layer->touchedThumbnailMemopi(owned(201), true);
    ASSERT_TRUE(reachState(State::Focused));
    EXPECT_EQ(testsupport::TestAccess::highPieceIdsOf(*layer), (std::vector<std::int64_t>{0, 0, 0, 0, 0}));
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(reachState(State::Edit));
    layer->touchedThumbnailMemopi(owned(201), false); // no focus: ignored
    EXPECT_EQ(layer->getState(), State::Edit);
    press("finishButton");
    EXPECT_EQ(MemopiModeLogic::loadHighMemoryPieceData(), (std::vector<std::int64_t>{0, 0, 0, 0, 0}));
    waitIdle();
    EXPECT_EQ(historyCount(), 0);
}

// A drag between the finger's down and up on a frame is no tap: my-set mode stays as it was,
// where a tap on the same empty frame enters editing.
TEST_F(MemopiModeLayerTest, ADragOnAFrameIsNoTap) {
    MemopiModeLogic::saveNormalMemoryPieceData({101, 0, 102, 0, 0});
    MemopiModeLogic::saveHighMemoryPieceData({201, 0, 0, 0, 0});
    storeMode(MemoryModeSelectedType::MySet);
    ASSERT_NE(open(), nullptr);
    const engine::Vec2 at = slotPoint(1);
    engine::input::touchBegan(0, at.x, at.y);
    frames(1);
    layer->scrollViewDidScroll(nullptr); // the wall was dragged meanwhile
    engine::input::touchEnded(0, at.x, at.y);
    frames(5);
    EXPECT_EQ(layer->getState(), State::MySet) << "a drag is no tap";
    EXPECT_EQ(layer->getFocusIndex(), -1);
    tapSlot(1);
    EXPECT_EQ(layer->getFocusIndex(), 1) << "the same frame tapped";
}

TEST_F(MemopiModeLayerTest, TheBackKeyStepsBackOneStateAtATime) {
    MemopiModeLogic::saveNormalMemoryPieceData({101, 0, 0, 0, 0});
    storeMode(MemoryModeSelectedType::MySet);
    ASSERT_NE(open(), nullptr);
    ASSERT_NO_FATAL_FAILURE(focus(1));
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getState(), State::Unfocusing);
    EXPECT_EQ(layer->getFocusIndex(), -1);
    layer->keyBackClicked(nullptr); // ignored while the selector slides out
    EXPECT_EQ(layer->getState(), State::Unfocusing);
    ASSERT_TRUE(reachState(State::Edit));
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getState(), State::MySet);
    EXPECT_EQ(buttons(), "back myset random edit");
    EXPECT_TRUE(manager->types.empty());
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getState(), State::Leaving);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
    layer->keyBackClicked(nullptr);
    frames(10);
    EXPECT_EQ(manager->types.size(), 1u);
}

TEST_F(MemopiModeLayerTest, ASearchThatFindsNothingResetsTheConditionAndTheNextOneRebuilds) {
    MemopiModeLogic::saveNormalMemoryPieceData({101, 0, 0, 0, 0});
    storeMode(MemoryModeSelectedType::MySet);
    ASSERT_NE(open(), nullptr);
    ASSERT_NO_FATAL_FAILURE(focus(1));
    MemopiSelectParts* selector = testsupport::TestAccess::selectPartsOf(*layer);
    ASSERT_NE(selector, nullptr);
    layer->createSearchPopup();
    auto* popup =
        dynamic_cast<MemopiModeSearchPopup*>(layer->getParent()->getChildByName(modeNames::SEARCH_POPUP));
    ASSERT_NE(popup, nullptr);
    // Only rarity 3 ticked: the player owns none.
    MemopiModeSearchParameter none = MemopiModeSearchParameter::getInstance();
    none.rarityFlags[MEMORY_PIECE_RARITY_3] = true;
    popup->setDispData(none);
    testsupport::TestAccess::confirmSearchOn(*layer, popup);
    EXPECT_TRUE(popup->getIsMovePage());
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_FALSE(MemopiModeSearchParameter::getInstance().rarityFlags[MEMORY_PIECE_RARITY_3]);
    EXPECT_FALSE(selector->searchParam.rarityFlags[MEMORY_PIECE_RARITY_3]);
    EXPECT_EQ(PelmoraOptionManager::getInstance()->getMemopiModeRaritySetting().size(), 0u);
    // The back key closes the popup first.
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getState(), State::Focused);

    // The next search rebuilds the list even though its condition looks unchanged.
    auto* again = MemopiModeSearchPopup::createFromFile();
    ASSERT_NE(again, nullptr);
    again->setDispData(MemopiModeSearchParameter::getInstance());
    selector->searchParam.currentPage = 7; // a rebuild starts from the first page
    testsupport::TestAccess::confirmSearchOn(*layer, again);
    EXPECT_EQ(selector->searchParam.currentPage, 0);
    // A third confirmation without changes leaves the list alone.
    selector->searchParam.currentPage = 7;
    testsupport::TestAccess::confirmSearchOn(*layer, again);
    EXPECT_EQ(selector->searchParam.currentPage, 7);
}

} // namespace

// A wall whose slots have no masks: no change effect can start.
class MemopiModeLayerMasklessTest : public MemopiModeLayerTest {
protected:
    void SetUp() override {
        MemopiModeLayerTest::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string root = std::string(src ? src : ".");
        engine::FileUtils::getInstance()->setSearchPaths(
            {root + "/tests/fixtures/Classes/Scene/memopi/", root + "/resources/"});
    }
};

TEST_F(MemopiModeLayerMasklessTest, AChangeThatCannotRunItsEffectStillEndsAndFreesTheSelector) {
    MemopiModeLogic::saveNormalMemoryPieceData({101, 0, 0, 0, 0});
    storeMode(MemoryModeSelectedType::MySet);
    ASSERT_NE(open(), nullptr);
    ASSERT_NO_FATAL_FAILURE(focus(2));
    // The piece moves from slot 0: its old slot's change cannot start, nothing more happens.
    layer->touchedThumbnailMemopi(owned(101), false);
    ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::normalPieceIdsOf(*layer)[0] == 0; }, 3s));
    EXPECT_EQ(layer->getState(), State::Focused);
    // Another piece into the focused slot: changed without effect, the selector free again.
    layer->touchedThumbnailMemopi(owned(103), false);
    ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::normalPieceIdsOf(*layer)[2] == 103; }, 3s));
    EXPECT_EQ(layer->getState(), State::Focused);
    layer->touchedThumbnailMemopi(owned(103), true);
    EXPECT_EQ(testsupport::TestAccess::normalPieceIdsOf(*layer)[2], 0);
    EXPECT_EQ(layer->getState(), State::Focused);
    EXPECT_EQ(slot(2)->getChildByName("effect-clip"), nullptr);
}
