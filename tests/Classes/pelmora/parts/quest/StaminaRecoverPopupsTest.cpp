// The stamina recovery offers from their layouts: stamina before and after with and
// without overflow, stock texts, the frame closing around a hidden stone notice, the
// advertisement button's state, and which presses reach the owner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/parts/quest/QuestListRecoverStaminaPopup.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/pelmora/parts/quest/StaminaRecoverPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Loads the three stamina recovery popups from their real layouts and checks what they show for
// rows put straight into the data tables, and what their buttons report. A temporary language file
// gives short texts with known formats, and a fixed server clock decides which items are inside
// their date window. The rows belong to account 42, the id given to the platform in SetUp, so the
// popups find them. A test fills the tables first, then creates a popup, adds it to the scene and
// presses its handlers directly. The tables, the clock and the text parser are shared objects, so
// TearDown destroys them before the base fixture goes.
class StaminaRecoverPopupsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // Without the variable the resources are looked up from the working directory.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        auto* files = engine::FileUtils::getInstance();
        files->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        texts.write(testsupport::kLanguageFile, "02426=Stones %d\n"
                                                "02429=Use %s x%d?\n"
                                                "02430=Stamina %d\n"
                                                "02431=Owned %d\n"
                                                "10471=%s x%d\n"
                                                "10472=Stock %s\n"
                                                "10473=Left %d\n");
        // Added last and to the front of the list, so this language file is found before one under
        // resources.
        files->addSearchPath(texts.path() + "/", true);
        // A parser created earlier would have read its texts through the old search path; dropping
        // it makes the next lookup build one that finds the file written above.
        CCINIParserManager::destroyInstance();
        PlatformUtils::set64AccoutId("42");
        TimeSyncLogic::getInstance()->setServerTime("2026-06-15 12:00:00");
    }
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        TimeSyncLogic::destroyInstance();
        MAppConfigDao::destroyInstance();
        TAccountDao::destroyInstance();
        TCoinDao::destroyInstance();
        TUserItemDao::destroyInstance();
        MItemDao::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    static void account(int stamina, int limit) {
        TAccount row;
        row.accountId = 42;
        row.stamina = stamina;
        row.staminaLimit = limit;
        TAccountDao::updateEntity(row);
    }
    // Paid and free stones are kept apart in the row but shown as one sum: 1000 and 234 read as
    // 1234.
    static void stones(long long paid, long long free) {
        TCoin row;
        row.accountId = 42;
        row.coin = paid;
        row.fCoin = free;
        TCoinDao::updateEntity(row);
    }
    // The setting is stored as text, "1" for on and "0" for off.
    static void overflow(bool on) {
        MAppConfig row;
        row.name = "recovery_stamina_overflow_flg";
        row.val = on ? "1" : "0";
        MAppConfigDao::updateEntity(row);
    }
    // Writes two rows joined by the item id: the item itself with its date window, and how many
    // the account owns. Every item gets the same picture name; a test that needs another one
    // changes the row afterwards.
    static void item(long long id, const char* name, const char* from, const char* to, int owned) {
        MItem m;
        m.itemId = id;
        m.itemType = 10;
        m.itemName = name;
        m.itemImageId = "itm_stamina.png";
        m.validStartDate = from;
        m.validEndDate = to;
        MItemDao::updateEntity(m);
        TUserItem u;
        u.accountId = 42;
        u.itemId = id;
        u.num = owned;
        TUserItemDao::updateEntity(u);
    }
    static std::string text(engine::Label* label) { return label ? label->getString() : "<none>"; }
    testsupport::TempDir texts{"stamina-texts"};
};

TEST_F(StaminaRecoverPopupsTest, ConfirmPopupShowsStaminaAfterByTheOverflowSetting) {
    struct Case {
        bool overflowOn;
        const char* after;
        bool messageShown;
    };
    // With 12 of 80, recovery without overflow stops at the limit, 80. With overflow the whole
    // limit is added on top, 12 + 80 = 92, and only then is the message shown. The leading space
    // is part of the label's text.
    const Case cases[] = {{false, " 80", false}, {true, " 92", true}};
    for (const Case& c : cases) {
        account(12, 80);
        stones(1000, 234);
        overflow(c.overflowOn);
        QuestStaminaRecoverConfirmPopup* popup = QuestStaminaRecoverConfirmPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup, QuestStaminaRecoverConfirmPopup::kZOrder);
        popup->setDispData();
        EXPECT_EQ(text(popup->_staminaBeforeLabel), "Stamina 12");
        EXPECT_EQ(text(popup->_staminaAfterLabel), c.after);
        EXPECT_EQ(popup->_recoverMsgLabel->isVisible(), c.messageShown);
        EXPECT_EQ(text(popup->_itemCountLabel), "Owned 1234");
        // The two numbers stand at the ends of the arrow, half its width to each side of 0, so a
        // change of the arrow's text must move both.
        const float w = popup->_staminaArrowLabel->getContentSize().width;
        EXPECT_FLOAT_EQ(popup->_staminaBeforeLabel->getPositionX(), -w / 2);
        EXPECT_FLOAT_EQ(popup->_staminaAfterLabel->getPositionX(), w / 2);
        popup->removeFromParent();
    }
}

TEST_F(StaminaRecoverPopupsTest, ConfirmPopupItemOutsideItsWindowShowsAsNone) {
    account(3, 50);
    item(7, "Tea", "2026-01-01 00:00:00", "2026-12-31 23:59:59", 4);
    // Its window closed exactly a day before the fixed server clock. The nine owned must therefore
    // not be offered, and the count reads 0.
    item(8, "Old tea", "2026-01-01 00:00:00", "2026-06-14 12:00:00", 9);
    QuestStaminaRecoverConfirmPopup* popup = QuestStaminaRecoverConfirmPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->setDispItemData(7, 1);
    EXPECT_EQ(text(popup->_confirmLabel), "Use Tea x1?");
    EXPECT_EQ(text(popup->_itemCountLabel), "Owned 4");
    // The same popup is filled a second time on purpose: the name and the count of the first item
    // must not stay behind.
    popup->setDispItemData(8, 2);
    EXPECT_EQ(text(popup->_confirmLabel), "Use  x2?") << "the ended item reads as the empty row";
    EXPECT_EQ(text(popup->_itemCountLabel), "Owned 0");
}

// The item's own picture, or none: never the layout's picture standing for another item.
TEST_F(StaminaRecoverPopupsTest, ConfirmPopupShowsTheItemsPictureOrNone) {
    // The bytes of another resource picture are written under the item's picture name. Its size, 8
    // by 8, is what shows below that this picture was loaded and not the layout's own.
    std::ifstream in(
        std::string(std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".") +
            "/resources/images/hideout/room/default/hideout_bg_001_day.png",
        std::ios::binary);
    texts.write("images/ui/itm_stamina.png",
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    // File lookups are cached, so an earlier result for this name could hide the picture just
    // written.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    account(3, 50);
    item(7, "Tea", "2026-01-01 00:00:00", "2026-12-31 23:59:59", 4);
    item(8, "Old tea", "2026-01-01 00:00:00", "2026-06-14 12:00:00", 9);
    item(9, "Lost tea", "", "", 1);
    // The helper gives every item the same picture name, so this row is read back, pointed at a
    // name that has no file and stored again.
    MItem lost = MItemDao::selectById(9);
    lost.itemImageId = "itm_missing.png";
    MItemDao::updateEntity(lost);
    const struct {
        const char* what;
        std::int64_t itemId;
        bool shown;
    } cases[] = {
        {"in its window", 7, true}, {"out of its window", 8, false}, {"its picture missing", 9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuestStaminaRecoverConfirmPopup* popup = QuestStaminaRecoverConfirmPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        // The sprite must come from the layout in every case; hiding is done by its visibility,
        // not by its absence.
        ASSERT_NE(popup->_itemSprite, nullptr);
        popup->setDispItemData(c.itemId, 1);
        EXPECT_EQ(popup->_itemSprite->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(popup->_itemSprite->getContentSize(), engine::Size(8, 8));
        }
        popup->removeFromParent();
    }
}

TEST_F(StaminaRecoverPopupsTest, ConfirmPopupButtonsOnlyReportAndLeaveClosingToTheOwner) {
    QuestStaminaRecoverConfirmPopup* popup = QuestStaminaRecoverConfirmPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    // Without this reference the popup could be destroyed when it leaves the scene, and the last
    // check would read a dead object.
    engine::RefPtr<QuestStaminaRecoverConfirmPopup> keep(popup); // outlives its removal
    scene->addChild(popup);
    popup->open();
    popup->onClickedOkButton(nullptr, 32); // no callback yet
    EXPECT_EQ(popup->getParent(), scene);
    std::vector<std::string> calls;
    popup->setCallbackOnOk([&](QuestStaminaRecoverConfirmPopup* p) {
        EXPECT_EQ(p, popup);
        calls.push_back("ok");
    });
    popup->setCallbackOnCancel([&](QuestStaminaRecoverConfirmPopup*) { calls.push_back("cancel"); });
    popup->onClickedCancelButton(nullptr, 32);
    popup->onClickedOkButton(nullptr, 32);
    // The calls arrive in the order of the presses, and neither press closes the popup: the owner
    // has to call close.
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "ok"}));
    EXPECT_TRUE(popup->isOpen());
    popup->close();
    // Taps on a closing popup report nothing: the owner's spending offer comes only once.
    popup->onClickedOkButton(nullptr, 32);
    popup->onClickedCancelButton(nullptr, 32);
    EXPECT_EQ(calls.size(), 2u);
    // Closing takes some frames; half a second is enough for it to end and for the popup to leave
    // the scene.
    seconds(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr) << "it removes itself once closed";
}

TEST_F(StaminaRecoverPopupsTest, OldStoneOfferShowsTheBalanceAndReportsItsButtons) {
    // The balance is 5 + 6 = 11, again paid and free together.
    stones(5, 6);
    QuestListRecoverStaminaPopup* popup = QuestListRecoverStaminaPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    popup->setName(QuestListRecoverStaminaPopup::kPopupName);
    // This popup puts itself into the scene it is given, where the others are added by the caller.
    popup->show(scene);
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_EQ(testsupport::TestAccess::stoneBalanceOf(*popup), 11);
    EXPECT_EQ(text(testsupport::TestAccess::stoneLabelOf(*popup)), "Stones 11");
    int selects = 0, closes = 0;
    popup->setCallbackOnSelect([&](QuestListRecoverStaminaPopup*) { ++selects; });
    popup->setCallbackOnClose([&](QuestListRecoverStaminaPopup*) { ++closes; });
    // Both handlers are pressed one after the other: each reports once, and choosing does not
    // silence the close.
    popup->onClickedOkButton(nullptr, 32);
    popup->onClickedCancelButton(nullptr, 32);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(StaminaRecoverPopupsTest, StoneOfferKeepsTheNoticeAndItemOfferClosesTheFrameAroundIt) {
    // The sum is 1,234,567; seven digits make both thousands separators show.
    stones(1234000, 567);
    item(3, "Tea", "", "", 2);
    StaminaRecoverPopup* stone =
        StaminaRecoverPopup::createFromParam(STAMINA_RECOVER_CONSUME_STONE, 5, 10, 90, nullptr, nullptr, 1);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->getName(), "pelmora-popup-StaminaRecoverPopup");
    EXPECT_TRUE(stone->getNodeVisible("nodeLaw"));
    EXPECT_EQ(stone->getText("textStock"), "Stock 1,234,567");
    // The stamina before and after are passed in by the caller and shown as given; this popup does
    // not work them out from the limit as the confirmation does.
    EXPECT_EQ(stone->getText("textBeforeStamina"), "10");
    EXPECT_EQ(stone->getText("textAfterStamina"), "90");

    // A second stone offer gives the measures of the untouched layout, against which the item
    // offer is compared.
    StaminaRecoverPopup* plain =
        StaminaRecoverPopup::createFromParam(STAMINA_RECOVER_CONSUME_STONE, 5, 10, 90, nullptr, nullptr, 1);
    StaminaRecoverPopup* offer =
        StaminaRecoverPopup::createFromParam(STAMINA_RECOVER_CONSUME_ITEM, 1, 10, 90, nullptr, nullptr, 1);
    ASSERT_NE(offer, nullptr);
    const float h = plain->getNodeContentSizeHeight("nodeLaw");
    // A notice without height would let every comparison below pass with nothing moved.
    ASSERT_GT(h, 0);
    EXPECT_FALSE(offer->getNodeVisible("nodeLaw"));
    // Hiding the notice takes its height h off the frame. The frame shrinks towards its middle, so
    // the nodes above the notice come down by h / 2 and those below go up by h / 2. For a notice
    // 40 high, the frame would lose 40 and each group would move by 20.
    EXPECT_FLOAT_EQ(offer->getNodeContentSizeHeight("frame"), plain->getNodeContentSizeHeight("frame") - h);
    for (const char* down : {"nodeDescription", "thumbnail", "nodeStamina"})
        EXPECT_FLOAT_EQ(offer->getNodePositionY(down), plain->getNodePositionY(down) - h / 2) << down;
    for (const char* up : {"nodeYesNoButton", "nodeRewardAd"})
        EXPECT_FLOAT_EQ(offer->getNodePositionY(up), plain->getNodePositionY(up) + h / 2) << up;
    // The item offer counts the items owned, not the stones, though both were set above.
    EXPECT_EQ(offer->getText("textStock"), "Stock 2");
}

TEST_F(StaminaRecoverPopupsTest, AdvertisementButtonFollowsTheRemainingCount) {
    StaminaRecoverPopup* popup =
        StaminaRecoverPopup::createFromParam(STAMINA_RECOVER_CONSUME_ITEM, 1, 1, 2, nullptr, nullptr, 0);
    ASSERT_NE(popup, nullptr);
    struct Case {
        int remaining;
        bool enabled;
        const char* text;
    };
    // One popup goes through all three counts, so the button is switched on from off and off again
    // from on. A negative count disables it just as 0 does, but the text still prints the number
    // it was given.
    for (const Case& c : {Case{0, false, "Left 0"}, Case{3, true, "Left 3"}, Case{-1, false, "Left -1"}}) {
        popup->updateRewardAdButtonRemainingCount(c.remaining);
        EXPECT_EQ(popup->getBtnEnable("buttonRewardAd"), c.enabled) << c.remaining;
        EXPECT_EQ(popup->getNodeVisible("effectRemaining"), c.enabled) << c.remaining;
        // The reset text and the effect behind the count exclude each other: exactly one of them
        // is visible at any count.
        EXPECT_EQ(popup->getNodeVisible("textReset"), !c.enabled) << c.remaining;
        const engine::Color3B grey = popup->getObject("iconRewardAd")->getColor();
        // A disabled button tints its icon to half brightness; 255 leaves the picture's colours as
        // they are.
        EXPECT_EQ(grey.r, c.enabled ? 255 : 128) << c.remaining;
        EXPECT_EQ(popup->getText("textRemaining"), c.text);
    }
}

TEST_F(StaminaRecoverPopupsTest, PressesActOnlyOnceOpenAndCloseThePopup) {
    struct Case {
        const char* what;
        void (*press)(StaminaRecoverPopup*);
        int yes, ads;
        const char* sound;
    };
    // Accepting and watching the advertisement share one cue. No, the back key and a touch outside
    // the frame share the other and call neither callback, so all three count as a refusal.
    const Case cases[] = {
        {"yes", [](StaminaRecoverPopup* p) { p->onClickYes(p, 32); }, 1, 0, "11001"},
        {"advertisement", [](StaminaRecoverPopup* p) { p->onClickRewardAd(p, 32); }, 0, 1, "11001"},
        {"no", [](StaminaRecoverPopup* p) { p->onClickNo(p, 32); }, 0, 0, "11002"},
        {"back key", [](StaminaRecoverPopup* p) { p->onKeyBackClicked(nullptr); }, 0, 0, "11002"},
        {"touch outside", [](StaminaRecoverPopup* p) { p->onTouchedOutOfFrame(); }, 0, 0, "11002"},
    };
    SoundCues cues;
    for (const Case& c : cases) {
        // The callbacks hold these counters by reference, so the popup has to be finished with
        // them before the pass ends; the wait at its end sees to that.
        int yes = 0, ads = 0;
        StaminaRecoverPopup* popup = StaminaRecoverPopup::createFromParam(
            STAMINA_RECOVER_CONSUME_ITEM, 1, 1, 2, [&] { ++yes; }, [&] { ++ads; }, 2);
        ASSERT_NE(popup, nullptr);
        engine::RefPtr<StaminaRecoverPopup> keep(popup); // outlives its removal
        scene->addChild(popup, StaminaRecoverPopup::kZOrder);
        popup->open();
        c.press(popup); // still opening
        EXPECT_EQ(yes + ads, 0) << c.what;
        // The cue heard at the end of one case must be gone here in the next, so the list holds
        // only the cues started since it was last read.
        EXPECT_TRUE(cues.started().empty()) << c.what;
        EXPECT_EQ(popup->getParent(), scene) << c.what;
        // Presses are accepted only when the opening has run to its end, which half a second
        // covers.
        seconds(0.5f);
        c.press(popup);
        EXPECT_EQ(yes, c.yes) << c.what;
        EXPECT_EQ(ads, c.ads) << c.what;
        EXPECT_EQ(cues.started(), std::vector<std::string>{c.sound}) << c.what;
        c.press(popup); // closing now
        // A second press during the closing must not count again; otherwise a double tap on yes
        // would spend twice.
        EXPECT_EQ(yes, c.yes) << c.what;
        seconds(0.5f);
        EXPECT_EQ(popup->getParent(), nullptr) << c.what;
    }
    // The callbacks are optional: with null ones a yes still has to close the popup and must not
    // call an empty function.
    StaminaRecoverPopup* bare =
        StaminaRecoverPopup::createFromParam(STAMINA_RECOVER_CONSUME_STONE, 1, 1, 2, nullptr, nullptr, 2);
    engine::RefPtr<StaminaRecoverPopup> keepBare(bare);
    scene->addChild(bare);
    bare->open();
    seconds(0.5f);
    bare->onClickYes(bare, 32);
    seconds(0.5f);
    EXPECT_EQ(bare->getParent(), nullptr) << "without a callback it still closes";
}

} // namespace
