// The tending screen built from its layout: which way the balance leans, which item presses
// explain instead of asking, the use sent once against the fixture server with the result
// shown from the values before, a refused use changing nothing, and the way back.
#include "Classes/pelmora/Scene/prince/PrinceTendingShowLayer.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/prince/PrinceTendingShowLayerParameter.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MShopItemDao.h"
#include "Classes/pelmora/data/MShopItemUnitDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/prince/PrinceTendingListItem.h"
#include "Classes/pelmora/parts/prince/PrinceTendingPopups.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Two groups of tests share this code: plain ones call the screen's rule functions with hand-made
// values, and fixture ones load the real layout, press its cells and buttons, and check labels,
// popups, requests and scene changes. The data tables are shared by the whole process, so they are
// emptied around the tests and filled before open(). Popups hang on the running scene rather than
// on the screen and are looked up there by name. Leaving usually takes two steps, a chosen next
// scene and then the end of the caption's hiding, which the tests trigger by hand.
constexpr std::int64_t kAccount = 100001;
constexpr std::int64_t kPrince = 3001;
constexpr std::int64_t kSunItem = 701, kMoonItem = 702;

// Type 1 raises the sun and type 2 the moon, by param points. The sort number decides the row, so
// a test that presses a cell by index depends on it.
MItem item(std::int64_t id, int type, int param, int sortNo, std::string start = "", std::string end = "") {
    MItem i;
    i.itemId = id;
    i.itemType = type;
    i.param = param;
    i.sortNo = sortNo;
    i.itemName = "item" + std::to_string(id);
    i.validStartDate = std::move(start);
    i.validEndDate = std::move(end);
    return i;
}

// An item explains itself when its side already leads or both are level, and asks only when it
// would raise the lower side. At 12/10 the sun item gives the sun notice and the moon item none;
// at 10/12 it is the other way round.
TEST(PrinceTendingRules, WhichPressesExplainInsteadOfAsking) {
    using L = PrinceTendingShowLayer;
    struct Case {
        int sun, moon, itemType;
        L::InfoPopupType type;
    } cases[] = {
        {10, 10, 1, L::kInfoEven},     {10, 10, 2, L::kInfoEven}, // even: every item explains
        {12, 10, 1, L::kInfoSunTilt},  {12, 10, 2, L::kInfoNone}, // the lower side may be raised
        {10, 12, 2, L::kInfoMoonTilt}, {10, 12, 1, L::kInfoNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::infoPopupTypeFor<L>(c.itemType, c.sun, c.moon), c.type)
            << c.sun << "/" << c.moon << " item " << c.itemType;
    TUserCard even;
    // A level balance counts as tending both ways at once, so neither side can be ruled out by
    // testing the other.
    even.characterSun = even.characterMoon = 10;
    EXPECT_TRUE(L::isEvolutionTending(even, CharacterType::Sun));
    EXPECT_TRUE(L::isEvolutionTending(even, CharacterType::Moon));
}

TEST(PrinceTendingRules, ItemsListedAreSunAndMoonItemsValidNowBySortNumber) {
    // This test has no fixture to empty the table, so it does so itself before and after. Rows
    // left by another test would otherwise appear in the list.
    MItemDao::getInstance()->resetEntities(nullptr, false, false);
    // The moment is passed in rather than read from the clock, which keeps the date cases true
    // whenever the test runs.
    const std::int64_t now = DateUtil::timeValueOf("2026-06-01 12:00:00");
    for (const MItem& i : {item(1, 1, 3, 30), item(2, 2, 3, 10, "2026-01-01 00:00:00", "2026-12-31 00:00:00"),
                           item(3, 3, 3, 5),                                                // another kind
                           item(4, 1, 3, 20, "2026-07-01 00:00:00", "2026-12-31 00:00:00"), // not yet
                           item(5, 2, 3, 40, "2026-07-01 00:00:00", "")})                   // no end: always
        MItemDao::updateEntity(i);
    std::vector<std::int64_t> ids;
    for (const MItem& i : testsupport::TestAccess::tendingItemsFor<PrinceTendingShowLayer>(now))
        ids.push_back(i.itemId);
    // By sort number the order is 2 (10), 1 (30), 5 (40). Item 3 would lead with 5 if its type
    // were not checked, and item 4 with 20 would fall between the first two if its start in July
    // were ignored.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 1, 5}));
    MItemDao::getInstance()->resetEntities(nullptr, false, false);
}

class PrinceTendingShowLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    // The tables are emptied after the base set-up, so the two items below are the only ones and
    // row 0 is the sun item, row 1 the moon item.
    void SetUp() override {
        RecordedScreenTest::SetUp();
        clearTables();
        MCard m;
        m.cardId = 10001;
        m.name = "Prince";
        MCardDao::updateEntity(m);
        MItemDao::updateEntity(item(kSunItem, 1, 3, 1));
        // The moon item gives 4 points and the sun item 3, so a result of 14 from 10 can only mean
        // that the moon item was used.
        MItemDao::updateEntity(item(kMoonItem, 2, 4, 2));
        for (std::int64_t id : {kSunItem, kMoonItem}) {
            TUserItem held;
            held.accountId = kAccount;
            held.itemId = id;
            // Two of each are held, so one use leaves 1 and the item's row still has something to
            // show afterwards.
            held.num = 2;
            TUserItemDao::updateEntity(held);
        }
    }
    // The screen goes first, while the rows it was built from still exist, and the tables are
    // emptied last.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        RecordedScreenTest::TearDown();
        clearTables();
    }
    // Covers only the tables that SetUp and open() fill. Tests that write evolutions, the card
    // book, shop items or coins clear those themselves at their end.
    static void clearTables() {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MItemDao::getInstance()->resetEntities(nullptr, false, false);
        TUserItemDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Writes the prince with the given balance, then loads the screen for him. It does not remove
    // an earlier screen, so a loop has to remove its own before opening the next. Returns null if
    // the layout does not give the expected class.
    PrinceTendingShowLayer* open(int sun, int moon, int returnScene = SCENE_PRINCE_EVOLUTION_SHOW) {
        TUserCard c;
        c.userCardId = kPrince;
        c.accountId = kAccount;
        c.cardId = 10001;
        c.characterSun = sun;
        c.characterMoon = moon;
        TUserCardDao::updateEntity(c);
        parameter.userCardId = kPrince;
        parameter.returnSceneType = returnScene;
        layer = dynamic_cast<PrinceTendingShowLayer*>(PartsBase::loadUI(PrinceTendingShowLayer::kLayout));
        if (!layer) return nullptr;
        addToScene(layer);
        // The screen gets the address of the fixture's member, which is why the parameter is not a
        // local here. It is handed over before the first frame runs.
        layer->setSceneParameter(&parameter);
        frames(1);
        return layer;
    }
    // Gives null when the table has no cell at that index or the cell holds no list item, so tests
    // pass only indexes of rows they have set up.
    PrinceTendingListItem* cell(std::size_t index) {
        engine::TableViewCell* row = layer->getTableView()->cellAtIndex(static_cast<ssize_t>(index));
        return row ? dynamic_cast<PrinceTendingListItem*>(
                         row->getChildByTag(PrinceTendingShowLayer::kCellTag))
                   : nullptr;
    }
    // Searches the running scene's direct children by the popup's own name. Null means it is not
    // open, so the same call serves to show that a popup did not come.
    template <class T> T* popup() {
        return dynamic_cast<T*>(
            engine::Director::getInstance()->getRunningScene()->getChildByName(T::getPopupName()));
    }
    PartsBase* part(const char* name) { return dynamic_cast<PartsBase*>(layer->getObject(name)); }
    // Removes the popups as nodes without pressing their buttons, so closing one this way gives no
    // answer and sends nothing.
    void closeAll() {
        for (const char* name :
             {PrinceTendingUsePopup::getPopupName(), PrinceTendingResultPopup::getPopupName(),
              PrinceTendingInfoPopup::getPopupName()})
            if (engine::Node* n = engine::Director::getInstance()->getRunningScene()->getChildByName(name))
                n->removeFromParent();
    }

    PrinceTendingShowLayerParameter parameter;
    PrinceTendingShowLayer* layer = nullptr; // the running scene holds it
};

// A level balance lights both frames and both arrows but neither banner; a lean lights one of each
// on its side. The case 9/10 shows that one point is enough and that only the comparison counts.
TEST_F(PrinceTendingShowLayerTest, TheBalanceShowsWhichWayItLeans) {
    struct Case {
        int sun, moon;
        bool frameSun, frameMoon, bannerSun, bannerMoon;
    } cases[] = {{10, 10, true, true, false, false},
                 {12, 10, true, false, true, false},
                 {9, 10, false, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sun) + "/" + std::to_string(c.moon));
        ASSERT_NE(open(c.sun, c.moon), nullptr);
        EXPECT_EQ(layer->getNodeVisible("img_frameSun"), c.frameSun);
        EXPECT_EQ(layer->getNodeVisible("img_frameMoon"), c.frameMoon);
        // The left arrow goes with the sun and the right one with the moon, so both are checked
        // against the same expectation as the frames.
        EXPECT_EQ(part("ccb_arrow")->getNodeVisible("img_left"), c.frameSun);
        EXPECT_EQ(part("ccb_arrow")->getNodeVisible("img_right"), c.frameMoon);
        EXPECT_EQ(part("ccb_selectSun")->isVisible(), c.bannerSun);
        EXPECT_EQ(part("ccb_selectMoon")->isVisible(), c.bannerMoon);
        EXPECT_EQ(layer->getText("txt_sun"), std::to_string(c.sun));
        layer->removeFromParent();
        layer = nullptr;
    }
    // Opened once more because the loop removed its last screen; a leaning balance is needed for
    // the sun's banner to be the one on show.
    ASSERT_NE(open(12, 10), nullptr);
    EXPECT_EQ(part("ccb_selectSun")->getText("txt_sun"),
              CCINIParserManager::getInstance()->getCNLang("01105"));
    EXPECT_EQ(layer->getItems().size(), 2u);
}

TEST_F(PrinceTendingShowLayerTest, AUseIsAskedSentOnceAndShownFromTheValuesBefore) {
    // The reply has to agree with the fixture's numbers: the moon goes from 10 to 14 with the sun
    // still at 12, and the count of 1 is what remains of the two held.
    server->setReply("card/evolution/use/character/item",
                     R"({"status":0,"result":{"card":{"userCardId":"3001","charSun":12,"charMoon":14},)"
                     R"("itemList":[{"itemId":"702","count":1}]}})");
    ASSERT_NE(open(12, 10), nullptr);
    // The sun already leads: its item explains, the moon's asks.
    cell(0)->invokeButtonEvent("btn_select");
    ASSERT_NE(popup<PrinceTendingInfoPopup>(), nullptr);
    // With the sun ahead only the sun is explained, so the notice carries a single type.
    EXPECT_EQ(testsupport::TestAccess::typesOf(*popup<PrinceTendingInfoPopup>()),
              (std::vector<CharacterType>{CharacterType::Sun}));
    EXPECT_EQ(popup<PrinceTendingUsePopup>(), nullptr);
    closeAll();

    cell(1)->invokeButtonEvent("btn_select");
    PrinceTendingUsePopup* use = popup<PrinceTendingUsePopup>();
    ASSERT_NE(use, nullptr);
    frames(30);
    // The preview is worked out before anything is sent: 2 held becomes 1, the moon's 10 plus 4
    // becomes 14, and the sun keeps its 12. The labels numbered 1 belong to the sun, those
    // numbered 2 to the moon.
    EXPECT_EQ(use->getText("labelPosessionBefore"), "2");
    EXPECT_EQ(use->getText("labelPosessionAfter"), "1");
    EXPECT_EQ(use->getText("labelBalanceEvolved2After"), "14");
    EXPECT_EQ(use->getText("labelBalanceEvolved1After"), "12");
    use->onClickYes(nullptr, 32);
    use->onClickYes(nullptr, 32); // closing: no second answer
    layer->sendUseItemApi();      // nor a second send while the first is on its way
    // The flag stays up from the send until the reply is handled. While it is up, a further send
    // and the back key are both ignored.
    EXPECT_TRUE(testsupport::TestAccess::usingItemOf(*layer));
    layer->pressedBack(nullptr); // the reply belongs to this screen
    waitIdle();
    frames(2);
    // Two presses and one direct call have to end in a single request. The body carries the ids as
    // text and the count as a number, and the search expects exactly that form.
    EXPECT_EQ(count("card/evolution/use/character/item"), 1);
    EXPECT_NE(lastBody().find(R"("baseCardId":"3001")"), std::string::npos) << lastBody();
    EXPECT_NE(lastBody().find(R"("itemList":[{"count":1,"itemId":"702"}])"), std::string::npos) << lastBody();
    EXPECT_FALSE(testsupport::TestAccess::usingItemOf(*layer));
    // The back press made during the wait was dropped, not saved up: no next scene is waiting once
    // the reply is in.
    EXPECT_EQ(layer->getNextSceneType(), -1);

    PrinceTendingResultPopup* result = popup<PrinceTendingResultPopup>();
    ASSERT_NE(result, nullptr);
    frames(2);
    // The user card already holds 14 by now, so the 10 can only come from values kept from before
    // the reply was applied. Reading the card again for this label would show 14 twice.
    EXPECT_EQ(result->getText("labelBalanceEvolved2Before"), "10");
    EXPECT_EQ(result->getText("labelBalanceEvolved2After"), "14");
    EXPECT_EQ(layer->getText("txt_moon"), "14") << "the screen shows the reply";
    EXPECT_EQ(TUserItemDao::selectById(kAccount, kMoonItem).num, 1);
}

// The answer is refused after a proper request, so the use flag has to fall just as it does on
// success; otherwise the screen would ignore the back key and every later use.
TEST_F(PrinceTendingShowLayerTest, ARefusedUseChangesNothingAndFreesTheScreen) {
    server->setReply("card/evolution/use/character/item", R"({"status":2,"errorCode":500,"result":{}})");
    ASSERT_NE(open(12, 10), nullptr);
    cell(1)->invokeButtonEvent("btn_select");
    ASSERT_NE(popup<PrinceTendingUsePopup>(), nullptr);
    frames(30);
    popup<PrinceTendingUsePopup>()->onClickYes(nullptr, 32);
    waitIdle();
    frames(30);
    EXPECT_EQ(count("card/evolution/use/character/item"), 1);
    EXPECT_FALSE(testsupport::TestAccess::usingItemOf(*layer));
    EXPECT_EQ(popup<PrinceTendingResultPopup>(), nullptr);
    // Both the label and the stored card are checked, since either could have been changed to the
    // previewed 14 without the other.
    EXPECT_EQ(layer->getText("txt_moon"), "10");
    EXPECT_EQ(TUserCardDao::selectById(kPrince).characterMoon, 10);
    ASSERT_NE(layer->getCurrentPopup(), nullptr) << "the error is shown";
    // The back key closes the error first, then leaves for the return scene once hidden.
    layer->keyBackClicked(nullptr);
    frames(30);
    // The second press only names the scene to go to. The change itself comes with the caption's
    // end in the next step, and exactly one is recorded.
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getNextSceneType(), SCENE_PRINCE_EVOLUTION_SHOW);
    layer->notifyCaptionEndComplete(nullptr);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_EVOLUTION_SHOW}));
}

// Every layout button sounds the confirm cue; only the info buttons lead on, and a button
// pressed as the screen leaves does nothing.
TEST_F(PrinceTendingShowLayerTest, LayoutButtonsSoundTheConfirmCueAndInfoLeadsToTheDetail) {
    SoundCues sound;
    ASSERT_NE(open(10, 10), nullptr);
    // started() hands over the cues since the last call and forgets them. This first call throws
    // away what opening the screen played, so each later check sees only its own press.
    sound.started();
    // A button whose name the screen has no action for: the cue still sounds, but no scene change
    // follows.
    engine::ControlButton* other = engine::ControlButton::create();
    other->setName("btn_other");
    layer->btnEvent(other, 32);
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11001"});
    EXPECT_TRUE(manager->types.empty());
    layer->btnEvent(layer->getObject("btn_infoOrigin"), 64);
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11001"});
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_DETAIL});
    // The press before has already begun the leaving, so this one is dropped before the cue, and
    // the scene count stays at 1.
    layer->btnEvent(layer->getObject("btn_infoOrigin"), 32);
    EXPECT_TRUE(sound.started().empty());
    EXPECT_EQ(manager->types.size(), 1u);
}

// A refusal with a status no table knows is no use either: its message, no result popup.
TEST_F(PrinceTendingShowLayerTest, AUseRefusedWithAnUnknownStatusShowsItsMessageOnly) {
    // Unlike the refusal with a status of 2, the text to show comes in the reply itself, inside
    // result.
    server->setReply("card/evolution/use/character/item",
                     R"({"status":12007,"result":{"errorMsg":"Not now"}})");
    ASSERT_NE(open(12, 10), nullptr);
    cell(1)->invokeButtonEvent("btn_select");
    ASSERT_NE(popup<PrinceTendingUsePopup>(), nullptr);
    frames(30);
    popup<PrinceTendingUsePopup>()->onClickYes(nullptr, 32);
    waitIdle();
    frames(30);
    EXPECT_EQ(count("card/evolution/use/character/item"), 1);
    EXPECT_FALSE(testsupport::TestAccess::usingItemOf(*layer));
    EXPECT_EQ(popup<PrinceTendingResultPopup>(), nullptr);
    EXPECT_EQ(TUserCardDao::selectById(kPrince).characterMoon, 10);
    PelmoraPopupBase* error = layer->getCurrentPopup();
    ASSERT_NE(error, nullptr);
    // The message is looked for among all the popup's texts, so the test does not depend on which
    // label carries it.
    const std::vector<std::string> texts = error->getTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Not now"), texts.end());
}

// A side's picture, cover and buttons: a secret form is covered until met, an ordinary one shows
// its picture either way, and a side without a form keeps what the layout has.
TEST_F(PrinceTendingShowLayerTest, EachSideShowsItsFormCoveredUntilMetWhenSecret) {
    // The layout shows the picture and hides the cover and the info button.
    const bool moonPicture = true, moonCover = false, moonInfo = false;
    // Only the sun gets an evolution, from card 10001 to 10011. The moon side has no form, so its
    // three nodes must keep the layout's state in every case.
    MCardEvolution sun;
    sun.cardId = 10001;
    sun.characterType = CharacterType::Sun;
    sun.evoAfterCardId = 10011;
    MCardEvolutionDao::updateEntity(sun);
    struct Case {
        const char* what;
        int archiveViewType;
        bool met, cover, picture;
    } cases[] = {{"secret, not met", 2, false, true, false},
                 {"secret, met", 2, true, false, true},
                 {"ordinary, not met", 0, false, false, true}};
    // Two facts are combined: whether the form is secret (view type 2) and whether it is in the
    // card book. Only secret and not met covers the picture, and the cover and the picture are
    // never shown together.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MCard form;
        form.cardId = 10011;
        form.archiveViewType = c.archiveViewType;
        MCardDao::updateEntity(form);
        // The book is emptied for each case, or the entry from the second case would make the form
        // in the third one count as met.
        TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
        if (c.met) {
            TUserCardBook book;
            book.accountId = kAccount;
            book.cardId = 10011;
            TUserCardBookDao::updateEntity(book);
        }
        ASSERT_NE(open(12, 10), nullptr);
        EXPECT_EQ(layer->getNodeVisible("node_secret_sun"), c.cover);
        EXPECT_EQ(layer->getNodeVisible("img_princeSun"), c.picture);
        // The possession mark and the info button follow the book alone. An ordinary form not yet
        // met shows its picture but still offers no way into its detail.
        EXPECT_EQ(layer->getNodeVisible("img_possessSun"), c.met);
        EXPECT_EQ(layer->getNodeVisible("btn_infoSun"), c.met);
        EXPECT_EQ(layer->getNodeVisible("img_princeMoon"), moonPicture);
        EXPECT_EQ(layer->getNodeVisible("node_secret_moon"), moonCover);
        EXPECT_EQ(layer->getNodeVisible("btn_infoMoon"), moonInfo);
        layer->removeFromParent();
        layer = nullptr;
    }
    // These two tables are not covered by the fixture's clean-up, and an evolution left behind
    // would change the sun side in other tests.
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
    TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
}

// The ways out through the caption: buying waits for its hide and opens the item shop; back with a
// return scene waits too, back without one goes back at once and the hide then changes nothing.
TEST_F(PrinceTendingShowLayerTest, BuyAndBackLeaveOnceTheCaptionHasHidden) {
    struct Case {
        const char* what;
        bool buy;
        int returnScene;
        int waiting;
        std::vector<int> scenes;
    } cases[] = {
        {"buy", true, SCENE_PRINCE_EVOLUTION_SHOW, SCENE_SHOP_ITEM, {SCENE_SHOP_ITEM}},
        {"back to the return scene",
         false,
         SCENE_PRINCE_EVOLUTION_SHOW,
         SCENE_PRINCE_EVOLUTION_SHOW,
         {SCENE_PRINCE_EVOLUTION_SHOW}},
        {"back in the history", false, SCENE_LAST, -1, {}},
    };
    // Overwrites the two moon items from SetUp with none, so pressing the moon's row leads to
    // buying instead of to the use question.
    TUserItem none;
    none.accountId = kAccount;
    none.itemId = kMoonItem;
    none.num = 0;
    TUserItemDao::updateEntity(none);
    // The chain from item to price is objectId to the shop item, then the unit with id 9, then its
    // 100 coins. The purse below holds exactly 100, so the price is just met and no shortage popup
    // comes in between.
    MShopItem shop;
    shop.shopItemId = shop.shopItemUnitId = 9;
    shop.objectId = kMoonItem;
    MShopItemDao::updateEntity(shop);
    MShopItemUnit unit;
    unit.shopItemUnitId = 9;
    unit.coin = 100;
    MShopItemUnitDao::updateEntity(unit);
    TCoin coins;
    coins.accountId = kAccount;
    coins.coin = 100;
    TCoinDao::updateEntity(coins);
    // Each case checks the state twice, before and after the caption's end. A waiting scene is
    // stored without the move flag, while a back through the history sets the flag at once and
    // leaves -1, so the later caption end finds nothing to do.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->types.clear();
        ASSERT_NE(open(12, 10, c.returnScene), nullptr);
        if (c.buy)
            cell(1)->invokeButtonEvent("btn_select");
        else
            layer->keyBackClicked(nullptr);
        EXPECT_EQ(layer->getNextSceneType(), c.waiting);
        EXPECT_TRUE(manager->types.empty());
        EXPECT_EQ(layer->getIsMovePage(), c.waiting == -1);
        // With SCENE_LAST as the return scene no scene change is recorded even now, because that
        // way back does not go through a named scene.
        layer->notifyCaptionEndComplete(nullptr);
        EXPECT_EQ(manager->types, c.scenes);
        layer->removeFromParent();
        layer = nullptr;
    }
    MShopItemDao::getInstance()->resetEntities(nullptr, false, false);
    MShopItemUnitDao::getInstance()->resetEntities(nullptr, false, false);
    TCoinDao::getInstance()->resetEntities(nullptr, false, false);
}

// An item the player lacks and cannot afford: the shortage popup names the missing coins, the
// back key presses its left button, and its right button opens the coin shop at once.
TEST_F(PrinceTendingShowLayerTest, AShortageOffersTheCoinShopAtOnceAndTheBackKeyClosesIt) {
    // None of the item is held, and the purse is 30 plus 20, two kinds of coin that are added
    // together. Against a price of 100 that leaves 50 missing, the number expected in the popup's
    // text.
    TUserItem none;
    none.accountId = kAccount;
    none.itemId = kMoonItem;
    none.num = 0;
    TUserItemDao::updateEntity(none);
    MShopItem shop;
    shop.shopItemId = shop.shopItemUnitId = 9;
    shop.objectId = kMoonItem;
    MShopItemDao::updateEntity(shop);
    MShopItemUnit unit;
    unit.shopItemUnitId = 9;
    unit.coin = 100;
    MShopItemUnitDao::updateEntity(unit);
    TCoin coins;
    coins.accountId = kAccount;
    coins.coin = 30;
    coins.fCoin = 20;
    TCoinDao::updateEntity(coins);
    ASSERT_NE(open(12, 10), nullptr);
    engine::Node* running = engine::Director::getInstance()->getRunningScene();
    // Looked up afresh on each call, since the popup is destroyed when it closes and a kept
    // pointer would dangle.
    auto shortage = [&] {
        return dynamic_cast<GachaPopupBase*>(running->getChildByName("pelmora-popup-GachaPopupBase"));
    };

    cell(1)->invokeButtonEvent("btn_select");
    ASSERT_NE(shortage(), nullptr);
    EXPECT_EQ(shortage()->getText("txt_content"),
              PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("01113"), 50LL));
    // While the popup is open the back key belongs to it: the popup closes, no scene is chosen,
    // and the screen stays.
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(shortage(), nullptr) << "back closes the popup";
    EXPECT_TRUE(manager->types.empty());
    EXPECT_EQ(layer->getNextSceneType(), -1);

    // The same row can be pressed again after the popup has closed, so backing out leaves the
    // purchase open to another try.
    cell(1)->invokeButtonEvent("btn_select");
    ASSERT_NE(shortage(), nullptr);
    shortage()->invokeButtonEvent("btn_right");
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SHOP_COIN}) << "no wait for the caption";
    EXPECT_EQ(layer->getNextSceneType(), -1);
    // The way to the coin shop did not store a next scene, so a caption end that comes later must
    // not start a second change.
    layer->notifyCaptionEndComplete(nullptr);
    EXPECT_EQ(manager->types.size(), 1u);
    MShopItemDao::getInstance()->resetEntities(nullptr, false, false);
    MShopItemUnitDao::getInstance()->resetEntities(nullptr, false, false);
    TCoinDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace
