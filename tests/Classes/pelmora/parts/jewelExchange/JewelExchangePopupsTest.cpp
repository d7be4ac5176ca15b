// The popups of one jewel exchange from their layouts: the confirmation's count bounded by the
// limit and by the jewels held, what is left shown even below 0, one answer only; the result
// of one reward by the first key of its map; a set's lines merged, scrolling only when they do
// not fit.
#include "Classes/pelmora/parts/jewelExchange/JewelExchangePopups.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigJewelExchangeExchange.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/parts/common/CommonPressButton.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Input.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using engine::Value;
using engine::ValueMap;

// The first jewel id. prize() numbers the kinds of jewel upwards from it, so the second kind is
// 60002 and the third 60003, and hold() must be given those same ids.
constexpr long long kJewel = 60001;

// The cases state a prize as its limit, the exchanges already done and the cost of each kind of
// jewel, and state what the player holds through hold(). confirm() then opens the real
// confirmation popup on the scene, and the small readers below turn its named layout nodes into
// plain values to compare. Jewels have to be held before the popup gets its prize, since its
// maximum and the amounts left are worked out from both. The result and set popups are built
// directly in their cases.
class JewelExchangePopupsTest : public scoremodetest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        // The popups take their wording from the language file, and the count's text is compared
        // with entry 02131, so it is read before any popup exists.
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    void TearDown() override {
        // Held jewels and the exchange config are shared singletons; dropping them here makes each
        // case start with nothing held.
        TUserItemDao::destroyInstance();
        ConfigJewelExchangeExchange::destroyInstance();
        PartsTest::TearDown();
    }
    // Calling this again for the same item replaces the count instead of adding to it. The bound
    // case relies on that when it goes from 200 to 50 and expects only two exchanges.
    static void hold(long long itemId, int num) {
        TUserItem row;
        row.accountId = scoremodetest::kMe;
        row.itemId = itemId;
        row.num = num;
        TUserItemDao::updateEntity(row);
    }
    // The outer list of needs has one entry per kind of jewel, and the inner list gives the cost
    // of each exchange in turn: {{10, 20, 30}} is one kind costing 10, then 20, then 30. A max of
    // 0 means no limit, and done counts against any other max.
    static JewelExchangePrize prize(int max, int done, std::vector<std::vector<int>> needs) {
        JewelExchangePrize p;
        p.maxExchangeCount = max;
        p.exchangeCount = done;
        JewelExchangePrizeDetail d;
        d.objectType = GameObjectType::Item;
        d.objectId = 2001;
        d.ammount = 1;
        p.prizeDetailDtoList.push_back(d);
        for (std::size_t i = 0; i < needs.size(); ++i) {
            JewelExchangeNeed n;
            n.itemId = kJewel + static_cast<long long>(i);
            n.needNums = needs[i];
            p.needItemList.push_back(n);
        }
        return p;
    }
    ReleaseConfirmationPopup* confirm(const JewelExchangePrize& p) {
        ReleaseConfirmationPopup* popup = ReleaseConfirmationPopup::createPopup();
        if (!popup) return nullptr;
        // The prize goes in before the popup joins the scene, because entering the scene is what
        // sets the popup up.
        popup->setDispInfo(p);
        scene->addChild(popup);
        popup->open();
        return popup;
    }
    // The enabled state sits on the control inside the press button, so two lookups are needed. A
    // member that is not found reads as disabled.
    static bool enabled(ReleaseConfirmationPopup* popup, const char* member) {
        auto* press = dynamic_cast<CommonPressButton*>(popup->getObject(member));
        auto* button = press ? dynamic_cast<engine::ControlButton*>(press->getObject("_button")) : nullptr;
        return button && button->isEnabled();
    }
    // Rows are numbered from 0 here, unlike the jewel bar's slots. The marker text makes a missing
    // row show up as a mismatch.
    static std::string after(ReleaseConfirmationPopup* popup, int row) {
        auto* item = dynamic_cast<JewelConsumptionItem*>(
            popup->getObject(("_consumption" + std::to_string(row)).c_str()));
        return item ? text(*item, "_txtAfter") : "<none>";
    }
    // Expected amounts pass through the game's own formatter, so a case states the number and not
    // the wording of the unit.
    static std::string units(std::int64_t n, long long itemId = kJewel) {
        return PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType::Item, n, itemId, true);
    }
};

TEST_F(JewelExchangePopupsTest, TheCountIsBoundByTheLimitAndByTheJewelsHeld) {
    // The maximum is the smallest of 99, what the limit leaves and what the jewels pay for.
    // Holding 50 against costs of 10, 20 and 30, two exchanges take 30 and a third would bring it
    // to 60, so the answer is 2. With a limit of 10 and 7 done, 3 are left however many jewels
    // there are. A cost list of {1} goes on applying past its end, which is how 200 jewels reach
    // the cap of 99.
    struct Case {
        const char* what;
        int max, done;
        std::vector<int> costs;
        int held;
        int maximum;
    } cases[] = {
        {"no limit, jewels for 200", 0, 0, {1}, 200, 99},
        {"exchanged out", 5, 5, {1}, 200, 0},
        {"rising costs", 0, 0, {10, 20, 30}, 50, 2},
        {"limit left below the jewels", 10, 7, {1}, 200, 3},
        {"not even one", 0, 0, {10}, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hold(kJewel, c.held);
        ReleaseConfirmationPopup* popup = confirm(prize(c.max, c.done, {c.costs}));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(testsupport::TestAccess::maximumOf(*popup), c.maximum);
        EXPECT_EQ(popup->getCount(), 1) << "one even when none may be taken";
        EXPECT_FALSE(enabled(popup, "_countDownButton"));
        // At a maximum of 0 or 1 the starting count of 1 is already as high as it goes, so plus
        // starts disabled.
        EXPECT_EQ(enabled(popup, "_countUpButton"), c.maximum > 1);
        // 1000 is beyond every maximum in the table, so the step has to be cut short. With a
        // maximum of 0 the count stays at 1 instead of following it down.
        popup->step(1000);
        EXPECT_EQ(popup->getCount(), std::max(1, c.maximum)) << "never 0, never past the maximum";
        EXPECT_FALSE(enabled(popup, "_countUpButton"));
        popup->step(-1000);
        EXPECT_EQ(popup->getCount(), 1);
    }
}

TEST_F(JewelExchangePopupsTest, TheFrameGrowsByOneIconHeightPerJewelKindPastTheFirst) {
    // One kind of jewel gives the size and positions that the larger popups are measured against.
    ReleaseConfirmationPopup* plain = confirm(prize(0, 0, {{1}}));
    ASSERT_NE(plain, nullptr);
    // The popup may have no frame of its own to return; the layout's node is measured in that
    // case.
    engine::Node* plainFrame =
        plain->getFrame() ? static_cast<engine::Node*>(plain->getFrame()) : plain->getObject("popupFrame");
    ASSERT_NE(plainFrame, nullptr);
    const float height = plainFrame->getContentSize().height;
    const float itemY = plain->getObject("_nodeItem")->getPositionY();
    const float buttonY = plain->getObject("_nodeBtn")->getPositionY();
    auto* first = dynamic_cast<JewelConsumptionItem*>(plain->getObject("_consumption0"));
    ASSERT_NE(first, nullptr);
    // The icon height of a consumption row is the unit of growth, read from the layout so that a
    // new icon size needs no change here.
    const float h = first->getNodeContentSizeHeight("_imgIcon");
    ASSERT_GT(h, 0);
    // Five kinds add 4 * h. Seven is more than the five rows the three-jewel case looks at, and
    // the frame must still grow by 6 * h.
    for (const std::size_t kinds : {2u, 5u, 7u}) {
        SCOPED_TRACE(kinds);
        ReleaseConfirmationPopup* popup = confirm(prize(0, 0, std::vector<std::vector<int>>(kinds, {1})));
        ASSERT_NE(popup, nullptr);
        engine::Node* frame = popup->getFrame() ? static_cast<engine::Node*>(popup->getFrame())
                                                : popup->getObject("popupFrame");
        const float grow = static_cast<float>(kinds - 1) * h;
        EXPECT_FLOAT_EQ(frame->getContentSize().height, height + grow);
        // The extra height is shared between both sides of the middle: with five kinds the item
        // moves up by 2 * h and the buttons move down by 2 * h.
        EXPECT_FLOAT_EQ(popup->getObject("_nodeItem")->getPositionY(), itemY + grow * 0.5f);
        EXPECT_FLOAT_EQ(popup->getObject("_nodeBtn")->getPositionY(), buttonY - grow * 0.5f);
        // Entering again sets the popup up again but grows nothing twice.
        engine::RefPtr<ReleaseConfirmationPopup> held(popup);
        // The reference taken above keeps the popup alive while it is off the scene.
        popup->removeFromParent();
        scene->addChild(popup);
        EXPECT_FLOAT_EQ(frame->getContentSize().height, height + grow);
        EXPECT_FLOAT_EQ(popup->getObject("_nodeItem")->getPositionY(), itemY + grow * 0.5f);
    }
}

TEST_F(JewelExchangePopupsTest, WhatIsLeftFollowsTheCountAndMayGoBelowZero) {
    hold(kJewel, 50);
    ReleaseConfirmationPopup* popup = confirm(prize(0, 0, {{10, 20, 30}}));
    ASSERT_NE(popup, nullptr);
    // One exchange costs 10 of the 50. Two cost 10 + 20 = 30 and leave 20, so the costs are summed
    // and the first is not simply doubled.
    EXPECT_EQ(after(popup, 0), units(40));
    popup->step(1);
    EXPECT_EQ(after(popup, 0), units(20));
    EXPECT_EQ(text(*popup, "_num"), PelmoraFormat::format(lang("02131"), 2));

    // The first popup is finished with, so the held count can be replaced for the second. Its
    // maximum is 0, but its count is still 1, and 5 - 10 gives the -5.
    hold(kJewel, 5);
    ReleaseConfirmationPopup* short_ = confirm(prize(0, 0, {{10}}));
    EXPECT_EQ(after(short_, 0), units(-5)) << "kept with its sign";
}

TEST_F(JewelExchangePopupsTest, HoldingPlusStepsByTenUpToTheMaximum) {
    hold(kJewel, 37);
    ReleaseConfirmationPopup* popup = confirm(prize(0, 0, {{1}}));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(testsupport::TestAccess::maximumOf(*popup), 37);
    auto* plus = dynamic_cast<CommonPressButton*>(popup->getObject("_countUpButton"));
    ASSERT_NE(plus, nullptr);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        // Calling the stored callback stands in for one repeat of a held press, without waiting
        // for real time to pass.
        plus->getCallbackPressButton()(plus);
        seen.push_back(popup->getCount());
    }
    // From 1 the steps lead to 11, 21 and 31; the fourth would be 41 and stops at the 37 jewels
    // held.
    EXPECT_EQ(seen, (std::vector<int>{11, 21, 31, 37}));
    EXPECT_FALSE(enabled(popup, "_countUpButton"));
}

TEST_F(JewelExchangePopupsTest, ThreeJewelsShowThreeRowsAndGrowTheFrame) {
    // Five digits on purpose: the icon's place depends on how long the number is.
    for (long long id : {kJewel, kJewel + 1, kJewel + 2})
        hold(id, 12345);
    ReleaseConfirmationPopup* popup = confirm(prize(0, 0, {{1}, {1}, {1}}));
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shown(*popup, ("_consumption" + std::to_string(i)).c_str()), i < 3) << i;
    auto* row = dynamic_cast<JewelConsumptionItem*>(popup->getObject("_consumption0"));
    EXPECT_FLOAT_EQ(row->getObject("_imgIcon")->getPositionX(), 62.5f) << "one digit past four";
    const float icon = row->getNodeContentSizeHeight("_imgIcon");
    // 320 is the frame's height with one jewel kind, and the two further kinds add an icon height
    // each.
    EXPECT_FLOAT_EQ(popup->getFrame()->getContentSize().height, 320 + 2 * icon);
}

TEST_F(JewelExchangePopupsTest, TheConfirmationAnswersOnceAndItsCountIsDeadAfter) {
    hold(kJewel, 10);
    ReleaseConfirmationPopup* popup = confirm(prize(0, 0, {{1}}));
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> answers;
    // The count is read inside the callback, so the answer records what the caller would get at
    // that moment.
    popup->setCallbackOnOk(
        [&](ReleaseConfirmationPopup* p) { answers.push_back("ok " + std::to_string(p->getCount())); });
    popup->setCallbackOnCancel([&](ReleaseConfirmationPopup*) { answers.push_back("cancel"); });
    popup->step(2);
    popup->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    popup->keyBackClicked();
    popup->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    // A count of 4 would still be within the 10 jewels held, so only the answer already given can
    // stop this step.
    popup->step(1);
    EXPECT_EQ(answers, std::vector<std::string>{"ok 3"});
    EXPECT_EQ(popup->getCount(), 3);
}

TEST_F(JewelExchangePopupsTest, AResultIsReadByTheFirstKeyOfItsMap) {
    // The type, id and amount expected from one reply. Amounts are num times the exchanges made,
    // as in 5 * 3 = 15 for the item, but a prince ignores its num of 9 and counts the 3 exchanges.
    // The style has no num and counts as 1. Gold and orb have no id of their own and give 0, and
    // an unknown key leaves all three values at 0.
    struct Case {
        const char* what;
        ValueMap reward;
        int count;
        int type;
        long long id, amount;
    } cases[] = {
        {"item before prince",
         {{"itemId", Value(2001)}, {"cardId", Value(20001)}, {"num", Value(5)}},
         3,
         2,
         2001,
         15},
        {"a prince counts exchanges", {{"cardId", Value(20001)}, {"num", Value(9)}}, 3, 1, 20001, 3},
        {"gold", {{"gold", Value(1)}, {"num", Value(500)}}, 2, 3, 0, 1000},
        {"orb", {{"orb", Value(1)}, {"num", Value(1)}}, 1, 7, 0, 1},
        {"style", {{"princeStyleId", Value(801)}}, 1, 15, 801, 1},
        {"nothing known", {{"foo", Value(1)}}, 4, 0, 0, 0},
        {"a reply's largest count, twice, stays at the largest",
         {{"itemId", Value(2001)}, {"num", Value("9223372036854775807")}},
         2,
         2,
         2001,
         9223372036854775807LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reading is tested apart from the display, so the table needs no popup and no
        // pictures.
        const auto r = testsupport::TestAccess::rewardOf<JewelExchangeResultPopup>(c.reward, c.count);
        EXPECT_EQ(r.objectType, c.type);
        EXPECT_EQ(r.objectId, c.id);
        EXPECT_EQ(r.amount, c.amount);
    }
    JewelExchangeResultPopup* popup = JewelExchangeResultPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    // This is a style, yet the label stays hidden, so the label depends on the picture having
    // loaded as well as on the kind of reward.
    popup->setDispInfo({{"princeStyleId", Value(801)}}, 1);
    EXPECT_FALSE(popup->getObject("imgLabStyle")->isVisible()) << "no picture loaded: no label";
    int oks = 0;
    popup->setCallbackOnOk([&](JewelExchangeResultPopup*) { ++oks; });
    popup->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    popup->keyBackClicked();
    EXPECT_EQ(oks, 1);
}

// A picture that loads takes the box the layout gives "_imgItem", whatever its own size; only
// a prince style shows its label.
TEST_F(JewelExchangePopupsTest, ALoadedPictureFillsTheLayoutBoxAndOnlyAStyleShowsItsLabel) {
    // The picture field is the cache key the popup is expected to ask for. The orb has a fixed
    // picture instead of one derived from an id.
    const struct {
        const char* what;
        ValueMap reward;
        std::string picture;
        bool label;
    } cases[] = {
        {"a style",
         {{"princeStyleId", Value(801)}},
         PelmoraResourceUtil::getObjectImagePath(GameObjectType::PrinceStyle, 801),
         true},
        {"an item",
         {{"itemId", Value(2001)}, {"num", Value(2)}},
         PelmoraResourceUtil::getObjectImagePath(GameObjectType::Item, 2001),
         false},
        {"an orb", {{"orb", Value(1)}, {"num", Value(1)}}, "images/ui/ite_94000033.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Four bytes for each pixel of a 20 by 10 picture. Unequal sides make a mix-up of width
        // and height visible in the scales.
        std::vector<unsigned char> rgba(20 * 10 * 4, 255);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), 20, 10));
        // Caching the picture under its path lets the popup find it without a file on disk.
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(&image, c.picture);
        ASSERT_NE(texture, nullptr);
        const engine::Size size = texture->getContentSize();
        JewelExchangeResultPopup* popup = JewelExchangeResultPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        auto* sprite = dynamic_cast<engine::Sprite*>(popup->getObject("_imgItem"));
        ASSERT_NE(sprite, nullptr);
        // The box has to be read before the reward is set, since a new picture may change the
        // sprite's own content size and the layout's box would be lost.
        const engine::Size box = sprite->getContentSize();
        popup->setDispInfo(c.reward, 1);
        EXPECT_EQ(sprite->getTexture(), texture);
        // The axes are scaled separately: in a square box this picture is stretched twice as far
        // in height as in width.
        EXPECT_FLOAT_EQ(sprite->getScaleX(), box.width / size.width);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), box.height / size.height);
        EXPECT_EQ(popup->getObject("imgLabStyle")->isVisible(), c.label);
        popup->removeFromParent();
    }
}

TEST_F(JewelExchangePopupsTest, ASetsLinesAreMergedAndScrollOnlyWhenTheyDoNotFit) {
    auto detail = [](int type, long long id, int n) {
        JewelExchangePrizeDetail d;
        d.objectType = static_cast<GameObjectType>(type);
        d.objectId = id;
        d.ammount = n;
        return d;
    };
    JewelExchangePrize set;
    set.parcelName = "Set";
    // The two entries for item 2001 are not neighbours, so merging has to match on type and id
    // across the whole list. Their 2 + 3 = 5 stays on the first line, and the gold makes the
    // second.
    set.prizeDetailDtoList = {detail(2, 2001, 2), detail(3, 0, 100), detail(2, 2001, 3)};
    JewelExchangeSetInfoPopup* popup = JewelExchangeSetInfoPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    popup->setDispInfo(set);
    scene->addChild(popup);
    ASSERT_EQ(popup->getLines().size(), 2u) << "the same item once";
    EXPECT_EQ(popup->getLines()[0].num, 5);
    EXPECT_EQ(popup->getScrollBar(), nullptr);
    EXPECT_FALSE(popup->getList()->isBounceable());

    JewelExchangePrize big;
    big.parcelName = "Big";
    // Eight different ids, so nothing merges and the lines outgrow the area.
    for (long long id = 1; id <= 8; ++id)
        big.prizeDetailDtoList.push_back(detail(16, 70000 + id, 1));
    JewelExchangeSetInfoPopup* scrolling = JewelExchangeSetInfoPopup::createPopup();
    scrolling->setDispInfo(big);
    scene->addChild(scrolling);
    ASSERT_EQ(scrolling->getLines().size(), 8u);
    ASSERT_NE(scrolling->getList(), nullptr);
    ASSERT_NE(scrolling->getScrollBar(), nullptr);
    EXPECT_TRUE(scrolling->getList()->isBounceable());
    scrolling->removeFromParent();
    scene->addChild(scrolling); // entering again builds one list and one bar
    // The list and its bar share a parent that holds nothing else; a third or fourth child would
    // mean that entering had built them again.
    EXPECT_EQ(scrolling->getList()->getParent()->getChildrenCount(), 2u);

    int closes = 0;
    // With no callback set yet, this press must not use up the answer: the next one, after the
    // callback is set, still counts.
    popup->keyBackClicked();
    popup->setCallbackOnClose([&](JewelExchangeSetListPopup*) { ++closes; });
    popup->keyBackClicked();
    EXPECT_EQ(closes, 1);
}

TEST_F(JewelExchangePopupsTest, ASetPictureIsReadOnlyUnderItsFolder) {
    // Puts a one-pixel picture into the texture cache under the given key and returns null if the
    // image cannot be made.
    auto seed = [](const std::string& key) {
        engine::Image image;
        const unsigned char pixel[] = {1, 2, 3, 255};
        return image.initWithRawData(pixel, 1, 1) ? engine::TextureCache::getInstance()->addImage(&image, key)
                                                  : nullptr;
    };
    auto picture = [](engine::Sprite* sprite) { return sprite ? sprite->getTexture() : nullptr; };
    engine::Texture2D* inside = seed("images/ui/parcel_1.png");
    // The key is exactly what joining the folder and the second name gives. The texture is
    // therefore there to be found, and a popup that joined the two without looking would show it.
    engine::Texture2D* outside = seed("images/ui/../secret.png");
    ASSERT_TRUE(inside && outside);
    for (const char* image : {"parcel_1.png", "../secret.png"}) {
        SCOPED_TRACE(image);
        // The leading dot is enough to tell the two names in this loop apart.
        const bool plain = image[0] != '.';
        JewelExchangePrize set = prize(0, 0, {{1}});
        set.parcelName = "Set";
        set.parcelImage = image;
        ReleaseConfirmationPopup* confirmation = confirm(set);
        ASSERT_NE(confirmation, nullptr);
        EXPECT_EQ(text(*confirmation, "_name"), "Set");
        // The name inside the folder must give its own texture. For the other name the check only
        // rules out the outside picture and leaves open what is shown in its place.
        if (plain)
            EXPECT_EQ(picture(dynamic_cast<engine::Sprite*>(confirmation->getObject("_itemSprite"))), inside);
        else
            EXPECT_NE(picture(dynamic_cast<engine::Sprite*>(confirmation->getObject("_itemSprite"))),
                      outside);

        // The set's contents popup picks its picture separately from the confirmation, so both
        // names are tried on it too.
        JewelExchangeSetInfoPopup* info = JewelExchangeSetInfoPopup::createPopup();
        ASSERT_NE(info, nullptr);
        info->setDispInfo(set);
        scene->addChild(info);
        if (plain)
            EXPECT_EQ(picture(info->getPicture()), inside);
        else
            EXPECT_NE(picture(info->getPicture()), outside);
    }
    // The texture cache outlives the case, so both entries are taken out again.
    for (const char* key : {"images/ui/parcel_1.png", "images/ui/../secret.png"})
        engine::TextureCache::getInstance()->removeTextureForKey(key);
}

TEST_F(JewelExchangePopupsTest, AnEmptySetResultShowsAnEmptyListAndItsOkStillAnswers) {
    JewelExchangeSetResultPopup* popup = JewelExchangeSetResultPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    // Called without a prize and with no result prepared, which is what makes the list empty.
    popup->setDispInfo();
    scene->addChild(popup);
    EXPECT_TRUE(popup->getLines().empty());
    EXPECT_EQ(popup->getScrollBar(), nullptr);
    int oks = 0;
    popup->setCallbackOnOk([&](JewelExchangeSetListPopup*) { ++oks; });
    // Unlike the confirmation and the single result, this popup lets both the button and the back
    // key through, so two calls give two answers.
    popup->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    popup->keyBackClicked();
    EXPECT_EQ(oks, 2) << "no guard: the caller closes it";
}

} // namespace

namespace {

// A tap outside the frame closes a set's contents but not a set's result, which only its OK
// or the back key answer (the player must see what was granted).
TEST_F(JewelExchangePopupsTest, ATapOutsideClosesTheSetsContentsButNotItsResult) {
    // make builds the popup and ties its closing callback to the counter it is given; closes is
    // how many calls the tap should cause.
    struct Case {
        const char* what;
        std::function<PelmoraPopupBase*(int&)> make;
        int closes;
    };
    const Case cases[] = {
        {"contents",
         [](int& n) -> PelmoraPopupBase* {
             JewelExchangeSetInfoPopup* p = JewelExchangeSetInfoPopup::createPopup();
             if (p) p->setCallbackOnClose([&n](JewelExchangeSetListPopup*) { ++n; });
             return p;
         },
         1},
        {"result",
         [](int& n) -> PelmoraPopupBase* {
             JewelExchangeSetResultPopup* p = JewelExchangeSetResultPopup::createPopup();
             if (p) {
                 p->setDispInfo();
                 p->setCallbackOnOk([&n](JewelExchangeSetListPopup*) { ++n; });
             }
             return p;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The callbacks capture this counter by reference, so it is declared before the popup, and
        // the popup leaves the scene before the loop body ends.
        int closes = 0;
        PelmoraPopupBase* popup = c.make(closes);
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        popup->open();
        // The popup gets frames to finish opening before it is tapped, and two more afterwards for
        // the tap to be handled.
        frames(30);
        engine::input::tap(2, 2); // a corner, outside any popup frame
        frames(2);
        EXPECT_EQ(closes, c.closes);
        // If this popup stayed on the scene, the next case's tap could land on it instead of on
        // the new one.
        popup->removeFromParent();
    }
}

} // namespace
