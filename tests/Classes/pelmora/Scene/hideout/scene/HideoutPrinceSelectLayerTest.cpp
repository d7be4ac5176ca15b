// The prince select screen: who is listed, the filter and sort of the grid, the cells of
// princes who cannot be chosen, and the change of prince with its sleeping check and back.
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceSelectLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/hideout/HideoutScreens.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSleepingPopup.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/hideout/HideoutPrinceCells.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// The tests store princes, a saved filter and prepared server replies, open the select screen, and
// then read its lists or drive its change and back handlers. originList holds the candidates taken
// from the tables, and updateDataList() turns it into shownList using the layer's filter. A change
// of prince goes through a request, so its results are pumped for and read from the request count,
// the recorded scene types and the touch flag. Rows, replies and stored filter values have to be
// in place before open().
class HideoutPrinceSelectLayerTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        TAccountHideout hideout;
        hideout.accountId = PlatformUtils::getAccountId<long long>();
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
        // c001 lives in the hideout; c005 is not owned; c006 has no character row.
        prince("c001", "Aki", "a", 5, true);
        // c002 and c004 share level 3 to bring out the tie rule. c005 has level 9 stored but no
        // card book row, which shows that a stored level does not make a prince selectable.
        prince("c002", "Ren", "r", 3, true);
        prince("c003", "Kai", "k", 7, true);
        prince("c004", "Mio", "m", 3, true);
        prince("c005", "Sho", "s", 9, false);
        MHideoutPrince orphan;
        orphan.characterId = "c006";
        MHideoutPrinceDao::updateEntity(orphan);
        // The filter is stored outside the layer and read on entering, so each test starts from
        // reading order, ascending.
        HideoutWork::savePrinceSearchName("");
        HideoutWork::savePrinceSearchSortTypeValue(0);
        HideoutWork::savePrinceSearchOrderStateAsc(true);
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
    }
    // Writes one prince's character, hideout and level rows. Ownership is not a flag on any of
    // them: it comes from a card book row that carries the character's card id.
    static void prince(const char* id, const char* name, const char* kana, int level, bool owned) {
        // The counter runs on over all calls, so no two princes share a card and one prince's book
        // row cannot make another one owned.
        static std::int64_t nextCard = 1000;
        MCharacter character;
        character.characterId = id;
        character.characterName = name;
        character.kanaName = kana;
        character.cardId = ++nextCard;
        MCharacterDao::updateEntity(character);
        MHideoutPrince row;
        row.characterId = id;
        MHideoutPrinceDao::updateEntity(row);
        TAccountHideoutPrince account;
        account.accountId = PlatformUtils::getAccountId<long long>();
        account.characterId = id;
        account.dearnessLevel = level;
        TAccountHideoutPrinceDao::updateEntity(account);
        if (owned) {
            TUserCardBook book;
            book.accountId = PlatformUtils::getAccountId<long long>();
            book.cardId = character.cardId;
            TUserCardBookDao::updateEntity(book);
        }
    }
    // Null when the layer cannot be built; the three frames let the lists and the grid be filled
    // before a test reads them.
    HideoutPrinceSelectLayer* open() {
        layer = HideoutPrinceSelectLayer::createFromCcb();
        if (!layer) return nullptr;
        addToScene(layer);
        frames(3);
        return layer;
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> ids;
        for (const auto& e : layer->shownList)
            ids.push_back(e->characterId);
        return ids;
    }
    // A member that does not exist counts as hidden, so a lookup that fails does not crash the
    // test.
    bool visible(PartsBaseObj* parts, const char* member) const {
        engine::Node* node = parts->getObject(member);
        return node && node->isVisible();
    }

    HideoutPrinceSelectLayer* layer = nullptr;
};

TEST_F(HideoutPrinceSelectLayerTest, TheCurrentPrinceAndPrincesWithoutARowAreNotListed) {
    ASSERT_NE(open(), nullptr);
    // Six hideout princes are stored. The current c001 and c006, which has no character row, drop
    // out, which leaves c002 to c005.
    ASSERT_EQ(layer->originList.size(), 4u);
    for (const auto& e : layer->originList) {
        EXPECT_NE(e->characterId, "c001");
        EXPECT_NE(e->characterId, "c006");
        // The prince who is not owned stays in the list but cannot be chosen, and his stored level
        // 9 is replaced by -1.
        if (e->characterId == "c005") {
            EXPECT_FALSE(e->isSelectable);
            EXPECT_EQ(e->dearnessLevel, -1);
        }
    }
}

struct OrderCase {
    const char* name;
    std::string filterName;
    int sort;
    bool ascending;
    std::vector<std::string> expected;
};

// By level ascending, c005 comes first with -1, then c004 and c002 with 3, then c003 with 7.
// Descending turns the levels round but keeps c004 before c002, since ties stay in ascending
// reading. Sorting by reading itself does reverse in full.
TEST_F(HideoutPrinceSelectLayerTest, FilterAndSortGiveTheShownOrder) {
    // Levels: c002 3 (r), c003 7 (k), c004 3 (m), c005 cannot be chosen (-1, s).
    const std::vector<OrderCase> cases = {
        {"reading ascending", "", 0, true, {"c003", "c004", "c002", "c005"}},
        {"reading descending", "", 0, false, {"c005", "c002", "c004", "c003"}},
        {"level ascending, ties by reading", "", 1, true, {"c005", "c004", "c002", "c003"}},
        {"level descending, ties by reading", "", 1, false, {"c003", "c004", "c002", "c005"}},
        {"unknown sort keeps the table order", "", 7, true, {"c002", "c003", "c004", "c005"}},
        {"one name", "Mio", 0, true, {"c004"}},
        {"a name nobody has", "Nobody", 0, true, {}},
    };
    ASSERT_NE(open(), nullptr);
    for (const OrderCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Here the layer's own filter is changed, not the stored one, so updateDataList() has to
        // be called for it to take effect.
        layer->filter.name = test.filterName;
        layer->filter.sort = test.sort;
        layer->filter.orderState = test.ascending;
        layer->updateDataList();
        EXPECT_EQ(shown(), test.expected);
        // The empty label must follow the list both ways: shown for the name nobody has and hidden
        // again whenever somebody is listed.
        EXPECT_EQ(visible(layer, "_emptyLabel"), test.expected.empty());
    }
}

TEST_F(HideoutPrinceSelectLayerTest, TheStoredFilterIsReadOnEntering) {
    // Saved before opening, because the stored values are read on entering. Level descending gives
    // an order different from the one SetUp stored, so an ignored filter would be noticed.
    HideoutWork::savePrinceSearchSortTypeValue(1);
    HideoutWork::savePrinceSearchOrderStateAsc(false);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(shown(), (std::vector<std::string>{"c003", "c004", "c002", "c005"}));
}

TEST_F(HideoutPrinceSelectLayerTest, APrinceWhoCannotBeChosenIsCoveredAndIgnoresTaps) {
    ASSERT_NE(open(), nullptr);
    for (bool selectable : {true, false}) {
        // The trace prints 1 for the prince who can be chosen and 0 for the one who cannot.
        SCOPED_TRACE(selectable);
        int taps = 0;
        ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
        delegate->onTap = [&](ThumbnailViewItem*, int, int) { ++taps; };
        HideoutPrinceSelectTableViewItem* cell = HideoutPrinceSelectTableViewItem::createFromCcb(delegate);
        ASSERT_NE(cell, nullptr);
        addToScene(cell);
        // Each match replaces the one before it, so the cell ends with the last prince of the
        // wanted kind. For the unselectable case c005 is the single match.
        for (const auto& e : layer->originList)
            if (e->isSelectable == selectable) cell->setData(e);
        // The level label and the two covering nodes are opposites: a prince who can be chosen
        // shows his level, and the other shows the annotation and the black cover instead.
        EXPECT_EQ(visible(cell, "_levelLabelNode"), selectable);
        EXPECT_EQ(visible(cell, "_annotationNode"), !selectable);
        EXPECT_EQ(visible(cell, "_blackNode"), !selectable);
        ASSERT_NE(cell->getTouchButton(), nullptr);
        // The button exists in both cases, so the tap of a prince who cannot be chosen is dropped
        // by the cell and not by a missing button.
        cell->btnEvent(cell->getTouchButton());
        frames(2);
        EXPECT_EQ(taps, selectable ? 1 : 0);
        // A cell emptied of its entry hands no tap on for the prince it showed before.
        cell->setData(nullptr);
        EXPECT_EQ(cell->getData(), nullptr);
        cell->btnEvent(cell->getTouchButton());
        frames(2);
        EXPECT_EQ(taps, selectable ? 1 : 0);
        // Each pass has its own counter, which the tap handler refers to, so the cell is removed
        // before the pass ends.
        cell->removeFromParent();
    }
}

TEST_F(HideoutPrinceSelectLayerTest, ChangingSendsOnceAndReturnsToTheRoom) {
    // The reply is prepared before the change is asked for, so the request finds it waiting.
    server->setReply("hideout/information/prince", R"({"status":0,"result":{}})");
    ASSERT_NE(open(), nullptr);
    layer->changePrince("c002", 1002);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    // A few more frames give a second request or a second scene change time to appear before the
    // counts are checked.
    frames(3);
    EXPECT_EQ(count("hideout/information/prince"), 1);
    EXPECT_NE(lastBody().find(R"("characterId":"c002")"), std::string::npos);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_HIDEOUT}));
    // The room is told through the scene parameter that the prince has changed, so it plays that
    // action and not the end of a date.
    EXPECT_TRUE(manager->last.playPrinceChangedAction);
    EXPECT_FALSE(manager->last.playDateEndAction);
}

TEST_F(HideoutPrinceSelectLayerTest, ARefusedChangeStaysOnTheScreen) {
    fixture::Fault refused;
    refused.replyStatus = 2;
    server->setFault("hideout/information/prince", refused);
    ASSERT_NE(open(), nullptr);
    layer->changePrince("c002", 1002);
    // No scene change will come to wait for, so the wait is on the request itself, and the frames
    // after it leave time for the refusal to be handled.
    ASSERT_TRUE(pumpUntil([&] { return count("hideout/information/prince") == 1; }, 3s));
    frames(10);
    EXPECT_TRUE(manager->types.empty());
    // Touch has to be on after a refusal, or the player would be stuck on a screen that neither
    // leaves nor answers.
    EXPECT_TRUE(layer->touchEnabled);
}

TEST_F(HideoutPrinceSelectLayerTest, ASleepingPrinceCannotBeChangedAndNothingIsSent) {
    // The row from SetUp is read and written back with the sleep status alone changed, so c001
    // stays the current prince.
    TAccountHideout hideout = TAccountHideoutDao::selectById(PlatformUtils::getAccountId<long long>());
    hideout.sleepStatus = 1;
    TAccountHideoutDao::updateEntity(hideout);
    ASSERT_NE(open(), nullptr);
    layer->changePrince("c002", 1002);
    // There is no request to wait for, so a fixed number of frames gives a wrongly sent one time
    // to show up.
    frames(10);
    bool sleeping = false;
    for (engine::Node* child : layer->getChildren())
        sleeping = sleeping || dynamic_cast<HideoutPrinceSleepingPopup*>(child) != nullptr;
    EXPECT_TRUE(sleeping);
    EXPECT_EQ(count("hideout/information/prince"), 0);
    EXPECT_TRUE(manager->types.empty());
}

TEST_F(HideoutPrinceSelectLayerTest, BackLeavesOnce) {
    ASSERT_NE(open(), nullptr);
    layer->keyBackClicked(nullptr);
    layer->keyBackClicked(nullptr);
    layer->pressedBack(static_cast<HideoutCaption*>(nullptr));
    // The first key has already locked the screen, so the second key and the caption's back button
    // find it closed.
    EXPECT_FALSE(layer->touchEnabled);
    layer->onCompletedAnimationHide(nullptr);
    // The first call runs the stored return and clears it, and a repeated one finds nothing to
    // run. The null check at the end confirms that it was cleared.
    layer->onCompletedAnimationHide(nullptr);
    frames(5);
    EXPECT_EQ(layer->afterCaptionHideAction, nullptr);
}

// The previous screen could not be built: this one is the player's again, touch and the back
// key included.
TEST_F(HideoutPrinceSelectLayerTest, ADroppedBackGivesTheScreenBack) {
    ASSERT_NE(open(), nullptr);
    layer->keyBackClicked(nullptr);
    // Running the return by hand takes the screen to the point where the scene change has been
    // asked for and touch is still locked.
    layer->onCompletedAnimationHide(nullptr);
    ASSERT_FALSE(layer->touchEnabled);
    layer->sceneChangeDropped(SCENE_HIDEOUT);
    frames(5);
    EXPECT_TRUE(layer->touchEnabled);
    // If a popup is up, it is dismissed through its button first, since it could otherwise take
    // the back key meant for the screen. The frames around the press let it open and close.
    if (PelmoraPopupBase* popup = layer->getCurrentPopup()) {
        frames(10);
        popup->pressButton(0);
        frames(15);
    }
    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(layer->touchEnabled) << "leaving again";
    // A new return is stored, so the first one, already used up, does not prevent a second attempt
    // to leave.
    EXPECT_NE(layer->afterCaptionHideAction, nullptr);
}

TEST_F(HideoutPrinceSelectLayerTest, TheTutorialCannotBeLeftAndOpensTheRoomAfterTheFinish) {
    MTutorial section;
    section.tutorialId = 144;
    // The tutorial row must be there before the screen opens, since tutorialMode is already on
    // right after open().
    MTutorialDao::updateEntity(section);
    server->setReply("hideout/information/prince", R"({"status":0,"result":{}})");
    server->setReply(ConfigSectionTutorial::kFinishPath,
                     R"({"status":0,"result":{"tTutorialDto":{"tutorialId":144,"tutorialStatus":1}}})");
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(layer->tutorialMode);
    layer->keyBackClicked(nullptr);
    layer->pressedBack(static_cast<HideoutCaption*>(nullptr));
    // Both ways back are refused without side effects: touch stays on and no return is stored, so
    // the player can still pick a prince.
    EXPECT_TRUE(layer->touchEnabled);
    EXPECT_EQ(layer->afterCaptionHideAction, nullptr);
    layer->changePrince("c002", 1002);
    // In the tutorial one choice leads to two requests, the change and the finish, and the room
    // opens after both. Each must be sent once.
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    EXPECT_EQ(count("hideout/information/prince"), 1);
    EXPECT_EQ(count(ConfigSectionTutorial::kFinishPath), 1);
    // Unlike a refused change, a successful one keeps touch locked while the scene is being left.
    EXPECT_FALSE(layer->touchEnabled);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_HIDEOUT}));
    // The layer goes before the tutorial singletons are destroyed, and the cleared pointer makes
    // TearDown skip it. Without this cleanup later tests could open the screen in tutorial mode.
    layer->removeFromParent();
    layer = nullptr;
    ConfigSectionTutorial::destroyInstance();
    ConfigTutorialState::destroyInstance();
    MTutorialDao::destroyInstance();
    TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(HideoutPrinceSelectLayerTest, TheSceneFactoryBuildsTheScreen) {
    registerHideoutScreens();
    engine::Layer* built = PelmoraSceneFactory::build(*manager, SCENE_HIDEOUT_PRINCE_SELECT, nullptr);
    // A null result and a layer of another class both fail this check, and the test still goes on
    // to unregister the screens.
    EXPECT_NE(dynamic_cast<HideoutPrinceSelectLayer*>(built), nullptr);
    testsupport::TestAccess::unregisterAllScreens<PelmoraSceneFactory>();
}

} // namespace
