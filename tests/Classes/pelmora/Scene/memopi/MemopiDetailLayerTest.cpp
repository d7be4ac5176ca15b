// The memory-piece detail read from its layout: the status by record or by master id, the
// story button by the story's rules, the story and training roads it opens, and the back key
// that closes a popup first and leaves only once.
#include "Classes/pelmora/Scene/memopi/MemopiDetailLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiDetailStatus.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiStoryUnreleasedPopup.h"
#include "Classes/pelmora/parts/scenario/ScenarioMemoryPlayConfirmPopup.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/events/EventDispatcher.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/FramePump.h"
#include "tests/support/PressSelector.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
namespace popupNames = names::MemopiDetailLayer;

// The same number goes to the platform as text and into the account, story status and owned piece
// rows, so all of them describe one player.
constexpr std::int64_t kAccount = 5;
// Four master ids, one for each story situation: 31 has story id 0, 32 points at story 777 that
// has no row, 33 has story 501 without a status row, and 34 has story 502 with one.
constexpr std::int64_t kNoStory = 31, kDanglingStory = 32, kLocked = 33, kReleased = 34;
constexpr std::int64_t kOwnedRecord = 9001; // the player's record of kReleased

// SetUp fills the shared tables, open() puts a fresh screen into the running scene, and close()
// takes it away and empties the recorded scene requests. A test may call open() several times, as
// each call first closes the screen before it.
class MemopiDetailLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        TAccount me;
        me.accountId = kAccount;
        TAccountDao::updateEntity(me);
        piece(kNoStory, 0);
        piece(kDanglingStory, 777); // a story id without its row
        piece(kLocked, 501);
        piece(kReleased, 502);
        // Both stories get a row, so 501 and 502 differ only by the status row written below for
        // 502.
        for (std::int64_t id : {501, 502}) {
            MStory s;
            s.storyId = id;
            MStoryDao::updateEntity(s);
        }
        TStoryStatus read;
        read.accountId = kAccount;
        read.storyId = 502;
        read.playStatus = 2;
        TStoryStatusDao::updateEntity(read);
        TUserMemoryPiece owned;
        owned.userMemoryPieceId = kOwnedRecord;
        owned.memoryPieceId = kReleased;
        owned.accountId = kAccount;
        // Level 1 is under the storyReleaseLevel of 20 that piece() writes, so a test that finds
        // this piece's story open does not owe that to the level.
        owned.memoryPieceLevel = 1;
        owned.maxMemoryPieceLevel = 10;
        owned.memoryPieceCount = 1;
        TUserMemoryPieceDao::updateEntity(owned);
    }
    // The screen goes first, while its rows still exist. The tables are reached through
    // getInstance() and outlive the test, so each one filled here is emptied, or its rows would
    // show up in the next test. The base comes last because close() still uses the manager and
    // runs frames.
    void TearDown() override {
        close();
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        MStoryDao::getInstance()->resetEntities(nullptr, false, false);
        TStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        ScreenRequestTest::TearDown();
    }
    // Writes a master row in which only the id, the name made from it and the story id vary, so
    // differences between the tests come from the story and not from the rarity or the release
    // level.
    static void piece(std::int64_t id, std::int64_t storyId) {
        MMemoryPiece p;
        p.memoryPieceId = id;
        p.rare = MEMORY_PIECE_RARITY_5;
        p.deckAssignType = 1;
        p.name = "Piece " + std::to_string(id);
        p.storyId = storyId;
        p.storyReleaseLevel = 20;
        MMemoryPieceDao::updateEntity(p);
    }
    // Takes ownership of p. The old screen was handed a raw pointer to the old parameter, so
    // close() has to run before reset() frees that object. Returns nullptr when the layout does
    // not give a MemopiDetailLayer, which is why callers assert on the result.
    MemopiDetailLayer* open(MemopiDetailLayerParameter* p) {
        close();
        parameter.reset(p);
        layer = dynamic_cast<MemopiDetailLayer*>(PartsBase::loadUI(MemopiDetailLayer::kLayout));
        if (!layer) return nullptr;
        // Set before addChild, so that the screen already has its parameter when it joins the
        // running scene.
        layer->setSceneParameter(parameter.get());
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(3);
        return layer;
    }
    // Also works with no screen open, as on the first open() of a test. The pointer is cleared
    // before the frames run, so nothing reaches the removed screen through it.
    void close() {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        frames(2);
        // Requests of an earlier screen are dropped, because the tests compare the whole list and
        // read the parameter at index 0.
        manager->types.clear();
        manager->parameters.clear();
    }
    // The bound is turned into seconds and then into a number of frames; 3s is 3000 / 1000.0 =
    // 3.0. The decimal divisor keeps fractions, so 1500ms would give 1.5 and not 1.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
        return testsupport::runFramesUntil(done, testsupport::framesIn(bound.count() / 1000.0));
    }
    // Gives nullptr both when no child has this name and when the child is of another type. Needs
    // an open screen, as layer is not checked.
    template <class T> T* popup(const std::string& name) const {
        return dynamic_cast<T*>(layer->getChildByName(name));
    }

    MemopiDetailLayer* layer = nullptr; // the running scene holds it
    // Owned here for as long as the screen is open, and read again by the tests after open().
    std::unique_ptr<MemopiDetailLayerParameter> parameter;
};

// Each row's parameter is a raw pointer that open() takes over, so a row can be opened only once.
TEST_F(MemopiDetailLayerTest, StatusAndStoryButtonFollowTheRecordAndTheStory) {
    const struct {
        const char* what;
        MemopiDetailLayerParameter* parameter;
        // The master id the parameter must report once the screen is open. In the rows opened by
        // record only 9001 is given, and the answer must be 34.
        std::int64_t shownPiece;
        bool skillPopup; // the status part opens the skill popup
        // An empty text means no story button: the image must be empty and node_story hidden. This
        // holds for story id 0, for a story without its row and for the hide flag.
        const char* storyImage;
    } cases[] = {
        {"owned record, story read",
         MemopiDetailLayerParameter::createParameterByUserMemoryPiece(kOwnedRecord, false, false), kReleased,
         true, "images/ui/btn_pd_00002.png"},
        {"master id of a read story",
         MemopiDetailLayerParameter::createParameterByMemoryPiece(kReleased, false, false), kReleased, false,
         "images/ui/btn_pd_00002.png"},
        {"story not read yet",
         MemopiDetailLayerParameter::createParameterByMemoryPiece(kLocked, false, false), kLocked, false,
         "images/ui/btn_pd_00004.png"},
        {"no story", MemopiDetailLayerParameter::createParameterByMemoryPiece(kNoStory, false, false),
         kNoStory, false, ""},
        {"story id without its row",
         MemopiDetailLayerParameter::createParameterByMemoryPiece(kDanglingStory, false, false),
         kDanglingStory, false, ""},
        {"story hidden",
         MemopiDetailLayerParameter::createParameterByUserMemoryPiece(kOwnedRecord, false, true), kReleased,
         true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open(c.parameter), nullptr);
        EXPECT_EQ(parameter->getMemoryPieceId(), c.shownPiece);
        EXPECT_EQ(testsupport::TestAccess::touchStateOf(*layer), MemopiDetailLayer::READY);
        EXPECT_FALSE(layer->getNodeVisible("touch_all_guard"));
        EXPECT_TRUE(layer->getNodeVisible("node_base"));
        EXPECT_FALSE(layer->getNodeVisible("node_ok"));
        EXPECT_STREQ(testsupport::TestAccess::storyButtonImageOf(*layer), c.storyImage);
        EXPECT_EQ(layer->getNodeVisible("node_story"), std::string(c.storyImage) != "");
        auto* status = dynamic_cast<MemopiDetailStatus*>(layer->getObject("ccb_status"));
        ASSERT_NE(status, nullptr);
        // The callback is expected only for a screen opened by the player's record; the same piece
        // opened by master id has none. This is an ASSERT because the callback is invoked right
        // below.
        ASSERT_EQ(static_cast<bool>(status->callbackOnSkillDetail), c.skillPopup);
        if (c.skillPopup) {
            status->callbackOnSkillDetail(status);
            EXPECT_NE(popup<MemopiSkillPopup>(popupNames::SKILL_POPUP), nullptr);
        }
    }
}

TEST_F(MemopiDetailLayerTest, AReadStoryAsksThenOpensTheStoryAndComesBackHere) {
    ASSERT_NE(open(MemopiDetailLayerParameter::createParameterByUserMemoryPiece(kOwnedRecord, false, false)),
              nullptr);
    layer->btnEvent(layer->getObject("btn_story"));
    auto* confirm = popup<ScenarioMemoryPlayConfirmPopup>(popupNames::SCENARIO_PLAY_CONFIRM_POPUP);
    ASSERT_NE(confirm, nullptr);

    // The back key closes the question first; the screen stays.
    layer->keyBackClicked(nullptr);
    // The popup needs some frames to go. The second press looks up a popup of the same name, so
    // the old one must be gone first or it could be found again.
    ASSERT_TRUE(pumpUntil(
        [&] { return !popup<ScenarioMemoryPlayConfirmPopup>(popupNames::SCENARIO_PLAY_CONFIRM_POPUP); }, 3s));
    // Closing the question must not count as leaving, otherwise the second press below would do
    // nothing.
    EXPECT_EQ(testsupport::TestAccess::touchStateOf(*layer), MemopiDetailLayer::READY);

    layer->btnEvent(layer->getObject("btn_story"));
    // Looked up afresh, since the earlier pointer belongs to the popup that has just been closed.
    confirm = popup<ScenarioMemoryPlayConfirmPopup>(popupNames::SCENARIO_PLAY_CONFIRM_POPUP);
    ASSERT_NE(confirm, nullptr);
    testsupport::pressSelector(confirm, "onClickedReadButton");
    // The story is read in landscape: the scene changes once the turned screen reports.
    frames(30);
    // Thirty frames without a request show that the change waits for the event and not merely for
    // a short delay.
    EXPECT_TRUE(manager->types.empty());
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ROTATED");
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_MEMOPI_SCENARIO_TOP});
    auto* story = dynamic_cast<MemopiScenarioTopLayerParameter*>(manager->parameters[0].get());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->storyId, 502);
    // The screen was opened with record 9001, but the story receives the master id 34.
    EXPECT_EQ(story->memopiId, kReleased);
    EXPECT_EQ(story->parentSceneType, SCENE_MEMOPI_DETAIL);
    EXPECT_EQ(testsupport::TestAccess::touchStateOf(*layer), MemopiDetailLayer::LEAVING);
}

// Piece 33 has a story row but no status row, so the same button leads to the other popup and from
// there to training.
TEST_F(MemopiDetailLayerTest, AStoryNotReadYetLeadsToTrainingWithTheWayBack) {
    ASSERT_NE(open(MemopiDetailLayerParameter::createParameterByMemoryPiece(kLocked, false, false)), nullptr);
    layer->btnEvent(layer->getObject("btn_story"));
    auto* unreleased = popup<MemopiStoryUnreleasedPopup>(popupNames::STORY_UNRELEASED_POPUP);
    ASSERT_NE(unreleased, nullptr);
    EXPECT_EQ(popup<ScenarioMemoryPlayConfirmPopup>(popupNames::SCENARIO_PLAY_CONFIRM_POPUP), nullptr);
    // No frames are run after the press, so the request has to be made within the button event
    // itself.
    unreleased->invokeButtonEvent("btn_ok");
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_TRAINING_TOP});
    auto* training = dynamic_cast<PrinceTrainingTopLayerParameter*>(manager->parameters[0].get());
    ASSERT_NE(training, nullptr);
    EXPECT_EQ(training->previousSceneType, SCENE_MEMOPI_DETAIL);
    EXPECT_EQ(training->baseUserCardId, 0);
    // The flag tells a requested mode of false apart from no request at all, so both values are
    // checked.
    EXPECT_TRUE(training->isModeRequested);
    EXPECT_FALSE(training->requestedPrinceMode);
    // The way back repeats how this screen was opened: by master id 33, so the record id stays 0.
    EXPECT_EQ(training->returnMemoryPieceId, kLocked);
    EXPECT_EQ(training->returnUserMemoryPieceId, 0);
}

TEST_F(MemopiDetailLayerTest, TheBackKeyWaitsForTheGuardsAndLeavesOnce) {
    // OK mode: no back button on the caption, but the key still leaves.
    ASSERT_NE(open(MemopiDetailLayerParameter::createParameterByMemoryPiece(kNoStory, true, false)), nullptr);
    EXPECT_TRUE(layer->getNodeVisible("node_ok"));
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(testsupport::TestAccess::touchStateOf(*layer), MemopiDetailLayer::LEAVING);
    frames(2);
    EXPECT_TRUE(layer->getNodeVisible("touch_all_guard"));
    // Once leaving, neither the key nor the buttons start anything more.
    layer->keyBackClicked(nullptr);
    layer->btnEvent(layer->getObject("btn_ok"));
    EXPECT_EQ(testsupport::TestAccess::touchStateOf(*layer), MemopiDetailLayer::LEAVING);

    // Before the screen is set up the guards are up and the key is ignored.
    auto* loading = dynamic_cast<MemopiDetailLayer*>(PartsBase::loadUI(MemopiDetailLayer::kLayout));
    ASSERT_NE(loading, nullptr);
    // This screen is never added to a parent, so the test holds its own reference during the calls
    // and gives it back at the end.
    loading->retain();
    loading->setNodeVisible("touch_all_guard", true);
    loading->keyBackClicked(nullptr);
    // Without a parameter or a scene the set-up has not run, and the key must leave the state as
    // it was.
    EXPECT_EQ(testsupport::TestAccess::touchStateOf(*loading), MemopiDetailLayer::LOADING);
    loading->release();
}

TEST_F(MemopiDetailLayerTest, WithoutACaptionTheBackKeyStillLeaves) {
    // The recorder takes the scene manager's place for this test, so the request is read from
    // recorder->types and not from manager->types.
    engine::RefPtr<screenfixture::HistoryRecorder> recorder = screenfixture::HistoryRecorder::install();
    recorder->standIn(SCENE_PRINCE_TOP, SCENE_MEMOPI_DETAIL);
    ASSERT_NE(open(MemopiDetailLayerParameter::createParameterByMemoryPiece(kNoStory, false, false)),
              nullptr);
    // As when the caption's layout cannot be read.
    if (layer->caption) layer->caption->removeFromParent();
    // Cleared after the removal, so the screen sees a missing caption and not a pointer to a
    // removed one.
    layer->caption = nullptr;
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(recorder->types, std::vector<int>{SCENE_PRINCE_TOP});
    // Puts the fixture's manager back before the recorder's reference ends with the test.
    ApplicationManager::getInstance()->setSceneManager(manager);
}

} // namespace
