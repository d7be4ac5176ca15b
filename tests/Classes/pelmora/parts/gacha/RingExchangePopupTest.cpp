/*
 * Opens the ring exchange popup from its layout, presses its handlers directly and reads amounts,
 * labels and button states back. makePopup fills a popup with a price, a holding, a reward size
 * and a limit; until setDispData has run, the buttons do nothing. The amount counts rewards, not
 * exchanges, so one press moves it by the reward size while the rings left move by the price. The
 * ring's name comes from the item row stored in SetUp. The last test swaps the class of a layout
 * member and expects the popup to go on working without it.
 */
#include "Classes/pelmora/parts/gacha/ring/RingExchangePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "engine/2d/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/ErrorLines.h"

// Registers the popup's loader under the class name used by the layout and stores one ring, which
// has no dates of its own. label() and enabled() look members up below the node named "base".
class RingExchangePopupTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "RingExchangePopup", BaseNodeLoader<RingExchangePopup>::loader());
        MItem ring;
        ring.itemId = 50000001;
        ring.itemName = "Ring";
        MItemDao::updateEntity(ring);
    }
    // The reward is a fixed item and the ring is the one from SetUp, so tests vary only the
    // numbers. Returns null when the layout gives no popup.
    RingExchangePopup* makePopup(int cost, int owned, int rewardCount, int limit, int made) {
        RingExchangePopup* popup = RingExchangePopup::createFromFile();
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->setDispData(cost, owned, GameObjectType::Item, 2001, rewardCount, limit, made, 50000001);
        return popup;
    }
    // A label that is missing or of another kind reads as an empty string, the same as a label
    // without text.
    static std::string label(RingExchangePopup* popup, const char* name) {
        auto* node = dynamic_cast<engine::Label*>(
            popup->getChildByName("base") ? popup->getChildByName("base")->getChildByName(name) : nullptr);
        return node ? node->getString() : "";
    }
    // A button that cannot be found counts as disabled.
    static bool enabled(RingExchangePopup* popup, const char* name) {
        engine::Node* base = popup->getChildByName("base");
        engine::Node* node = base ? base->getChildByName(name) : nullptr;
        // The button may lie directly under base or one level deeper in a holder. The loop stops
        // at the first holder that has it and otherwise leaves node null.
        if (!node && base) {
            for (engine::Node* holder : base->getChildren())
                if ((node = holder->getChildByName(name))) break;
        }
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        return button && button->isEnabled();
    }
};

TEST_F(RingExchangePopupTest, AmountStaysWithinLimitHoldingAndNinetyNine) {
    // The steps of a case run one after another on the same popup, so each amount builds on the
    // one before.
    struct Step {
        const char* press; // "plus", "minus" or nullptr for the start
        int amount;
        const char* after;
        bool plus;
    };
    // At a price of 10, a holding of 35 allows 35 / 10 = 3 exchanges. With five rewards each, the
    // amount goes 5, 10, 15 and the rings left 25, 15, 5, where plus is disabled. Minus stops at
    // one exchange, so a second press leaves 5. A limit of 3 with 1 already made leaves 2, and
    // with 2 made only 1, so plus is disabled from the start. With a limit of -1 the 50 already
    // made do not count.
    struct Case {
        const char* name;
        int cost, owned, rewardCount, limit, made;
        std::vector<Step> steps;
    } cases[] = {
        {"holding bounds, five per exchange",
         10,
         35,
         5,
         0,
         0,
         {{nullptr, 5, "25 rings", true},
          {"plus", 10, "15 rings", true},
          {"plus", 15, "5 rings", false},
          {"minus", 10, "15 rings", true},
          {"minus", 5, "25 rings", true},
          {"minus", 5, "25 rings", true}}},
        {"limit left", 1, 100, 1, 3, 1, {{nullptr, 1, "99 rings", true}, {"plus", 2, "98 rings", false}}},
        {"limit already reached by the made ones", 1, 100, 1, 3, 2, {{nullptr, 1, "99 rings", false}}},
        {"no limit when zero or less", 1, 1000, 1, -1, 50, {{nullptr, 1, "999 rings", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RingExchangePopup* popup = makePopup(c.cost, c.owned, c.rewardCount, c.limit, c.made);
        ASSERT_NE(popup, nullptr);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.press ? s.press : "start");
            if (s.press && std::string(s.press) == "plus") popup->onClickedPlusButton(nullptr, 32);
            if (s.press && std::string(s.press) == "minus") popup->onClickedMinusButton(nullptr, 32);
            EXPECT_EQ(popup->getAmount(), s.amount);
            EXPECT_EQ(label(popup, "_txtRingAfter"), s.after);
            EXPECT_EQ(enabled(popup, "_buttonPlus"), s.plus);
        }
        // Read after all the steps: the line with the present holding must not follow the chosen
        // amount.
        EXPECT_EQ(label(popup, "_txtRingBefore"), std::to_string(c.owned) + " rings");
        popup->removeFromParent();
    }
}

// The holding would allow 1000 exchanges and there is no limit, so only the cap of 99 can stop the
// count, leaving 1000 - 99 = 901 rings. The handler is called directly 120 times, so the cap has
// to hold in the handler too and not only through a disabled button.
TEST_F(RingExchangePopupTest, NinetyNineExchangesAtMost) {
    RingExchangePopup* popup = makePopup(1, 1000, 1, 0, 0);
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 120; ++i)
        popup->onClickedPlusButton(nullptr, 32);
    EXPECT_EQ(popup->getAmount(), 99);
    EXPECT_EQ(label(popup, "_txtRingAfter"), "901 rings");
}

TEST_F(RingExchangePopupTest, OkIsLeftToTheServerUnlessThePriceIsNegative) {
    // One exchange is chosen from the start even when it cannot be paid or the limit is used up: 4
    // - 10 gives -6 rings and 100 - 1 gives 99. Both are still sent on through the callback. A
    // price of -5 would add rings, 100 + 5 = 105, and is the one case where OK stays silent.
    struct Case {
        const char* name;
        int cost, owned, limit, made;
        const char* after;
        int oks;
    } cases[] = {
        {"owned below one exchange", 10, 4, 0, 0, "-6 rings", 1},
        {"limit already reached", 1, 100, 3, 3, "99 rings", 1},
        {"negative price", -5, 100, 0, 0, "105 rings", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int oks = 0;
        RingExchangePopup* popup = makePopup(c.cost, c.owned, 1, c.limit, c.made);
        ASSERT_NE(popup, nullptr);
        popup->setCallbackOnOkButton([&] { ++oks; });
        // The chooser still opens, showing what would be left; OK stays as laid out.
        EXPECT_EQ(label(popup, "_txtRingAfter"), c.after);
        // The button looks enabled even for the negative price; the refusal happens in the
        // handler, as the count after the press shows.
        EXPECT_TRUE(enabled(popup, "_buttonOk"));
        popup->onClickedOkButton(nullptr, 32);
        EXPECT_EQ(oks, c.oks);
        popup->removeFromParent();
    }
}

TEST_F(RingExchangePopupTest, ButtonsWaitForTheDisplayAndOkAnswersOnce) {
    // This popup never gets setDispData, so its amount stays at the starting 1 and OK does not
    // reach the callback.
    RingExchangePopup* early = RingExchangePopup::createFromFile();
    ASSERT_NE(early, nullptr);
    int oks = 0;
    early->setCallbackOnOkButton([&] { ++oks; });
    early->onClickedPlusButton(nullptr, 32);
    early->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(early->getAmount(), 1);
    EXPECT_EQ(oks, 0);

    // Both popups add to the same counter, which is still 0 here, so the final 1 belongs to this
    // popup alone.
    RingExchangePopup* popup = makePopup(10, 100, 1, 0, 0);
    popup->setCallbackOnOkButton([&] { ++oks; });
    popup->onClickedOkButton(nullptr, 32);
    // The first OK ends the exchange from the popup's side. A second OK must not call back again,
    // and plus must not change an amount that has already been answered for, although the holding
    // of 100 would allow it.
    popup->onClickedOkButton(nullptr, 32);
    popup->onClickedPlusButton(nullptr, 32);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(popup->getAmount(), 1) << "nothing moves after the answer";
    EXPECT_EQ(label(popup, "_txtTitle"), "Exchange Ring");
    EXPECT_EQ(label(popup, "_exchangeName"), "Ring");
}

// The title and the action depend on the reward's kind; a ring out of its dates names nothing.
TEST_F(RingExchangePopupTest, TitleAndActionByRewardKind) {
    // The two cards differ in enhanceType alone, and that decides between the prince texts and the
    // plain ones.
    MCard prince;
    prince.cardId = 3001;
    prince.enhanceType = 0;
    MCardDao::updateEntity(prince);
    MCard enhancer;
    enhancer.cardId = 3002;
    enhancer.enhanceType = 1;
    MCardDao::updateEntity(enhancer);
    // The ring's dates ended long ago, so its name must come out empty although the row is stored.
    MItem expired;
    expired.itemId = 50000002;
    expired.itemName = "Old ring";
    expired.validStartDate = "2000-01-01 00:00:00";
    expired.validEndDate = "2000-01-02 00:00:00";
    MItemDao::updateEntity(expired);
    // Title and action are keys into the text table. A style gets its own title but shares the
    // action of a prince card, and an enhancement card gets the same texts as an item. This test
    // stores no row for style 7001 or item 2001, so their kind alone settles the texts.
    const struct {
        const char* name;
        GameObjectType type;
        std::int64_t id;
        std::int64_t ring;
        const char *title, *action, *ringName;
    } cases[] = {
        {"prince card", GameObjectType::Card, 3001, 50000001, "10346", "02085", "Ring"},
        {"style", GameObjectType::PrinceStyle, 7001, 50000001, "10347", "02085", "Ring"},
        {"enhancement card", GameObjectType::Card, 3002, 50000001, "10345", "02084", "Ring"},
        {"item", GameObjectType::Item, 2001, 50000001, "10345", "02084", "Ring"},
        {"ring out of its dates", GameObjectType::Item, 2001, 50000002, "10345", "02084", ""},
    };
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RingExchangePopup* popup = RingExchangePopup::createFromFile();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        popup->setDispData(10, 100, c.type, c.id, 1, 0, 0, c.ring);
        // An expired ring still gets a title, formatted with an empty name.
        EXPECT_EQ(label(popup, "_txtTitle"), PelmoraFormat::format(texts->getCNLang(c.title), c.ringName));
        // The OK label joins two texts: the action chosen by the reward's kind and an ending that
        // is the same in each case.
        EXPECT_EQ(label(popup, "_txtOk"), texts->getCNLang(c.action) + texts->getCNLang("02087"));
        EXPECT_EQ(label(popup, "_exchangeName"), c.ringName);
        popup->removeFromParent();
    }
}

// A layout whose member is of another kind: the assertion names the popup's source once, the
// member is left out, and the rest of the popup works.
TEST_F(RingExchangePopupTest, AMistypedMemberIsReportedAndLeftOut) {
    // Each row loads one member as a class the popup does not expect: the amount label, the plus
    // button and the item picture.
    const struct {
        const char* member;
        const char* asClass;
    } cases[] = {{"_txtNum", "Sprite"}, {"_buttonPlus", "Sprite"}, {"_itemSprite", "LabelTTF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // The edited layout has to exist before the popup is created, and it lasts until the end
        // of this loop pass, so the next row starts with its own edit.
        testsupport::EditedLayout layout(RingExchangePopup::kLayout,
                                         testsupport::EditedLayout::memberAsClass(c.member, c.asClass));
        ASSERT_TRUE(layout.ok());
        // Set up before the popup is made, because the report is written while the layout is being
        // loaded and filled.
        ErrorLines errors;
        RingExchangePopup* popup = makePopup(10, 35, 5, 0, 0);
        ASSERT_NE(popup, nullptr);
        // Counts only reports that name this popup's source; other error lines do not disturb the
        // check.
        EXPECT_EQ(std::count_if(errors.lines.begin(), errors.lines.end(),
                                [](const std::string& line) {
                                    return ErrorLines::isMemberReport(
                                        line, "Classes/pelmora/parts/gacha/ring/RingExchangePopup");
                                }),
                  1);
        // These are the numbers of the first case above: 35 - 10 = 25 rings at the start and 15
        // after one more exchange. They must come out the same whichever member is left out, even
        // when it is the amount label or the plus button itself.
        EXPECT_EQ(label(popup, "_txtRingAfter"), "25 rings");
        // The handler takes the step with control event 0 here just as it does with 32 in the
        // other tests.
        popup->onClickedPlusButton(nullptr, 0);
        EXPECT_EQ(popup->getAmount(), 10);
        EXPECT_EQ(label(popup, "_txtRingAfter"), "15 rings");
        popup->removeFromParent();
    }
}
