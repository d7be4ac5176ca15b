// The edition exchange shop's parts from their layouts: the amount chooser bounded by the
// currency, the limit and 99, its OK once and never with nothing to take; the list cell's texts
// by offer; the release cell's dialogue, which ignores an offer without rewards and hands the
// exchange body over once.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/CN/Ultimate/GachaCellExchangeZaDu.h"
#include "Classes/CN/Ultimate/RingExchangePopupZaDu.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"
#include "tests/support/NodeSearch.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Drives three views, the amount chooser, the list cell and the release cell, by filling them with
// hand-built offers and calling their handlers directly. The helpers supply the input: row and
// item build an offer, holding stores the player's balance in ConfigGachaExchange, and chooser
// puts an amount popup on the scene. Texts are compared with what the language file gives for the
// same key and values, so SetUp has to read that file first. Cards and items are looked up in
// MCardDao and MItemDao, so a test stores its own rows before it fills a cell.
class EditionExchangePartsTest : public scoremodetest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    void TearDown() override {
        // The stored balance, cards and items live in singletons and would outlast the test; left
        // in place, they would answer the lookups of a later one.
        ConfigGachaExchange::destroyInstance();
        ConfigGacha::destroyInstance();
        MCardDao::destroyInstance();
        MItemDao::destroyInstance();
        PartsTest::TearDown();
    }
    RingExchangePopupZaDu* chooser(int price, int balance, int rewardCount, int limit, int exchanged) {
        RingExchangePopupZaDu* popup = RingExchangePopupZaDu::createFromFile();
        // Null is passed on so that the calling test can stop on an assertion.
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->setDispData(price, balance, GameObjectType::Item, 2001, rewardCount, limit, exchanged);
        popup->open();
        return popup;
    }
    static bool plusOn(RingExchangePopupZaDu* p) {
        return dynamic_cast<engine::ControlButton*>(findNamed(p, "_buttonPlus"))->isEnabled();
    }
    static engine::Node* findNamed(engine::Node* node, const std::string& name) {
        return testsupport::findNamed(node, name);
    }
    // An offer built here has used 2 of 5 exchanges, so 3 are left, and it carries an end date
    // with its display flag set. A test that expects no remaining count or no end date therefore
    // shows that the cell held them back.
    static ValueMap row(int objectExchangeId, int price, ValueVector items) {
        return {{"objectExchangeId", Value(objectExchangeId)},
                {"objectCount", Value(price)},
                {"maxExchangeCount", Value(5)},
                {"userExchangeCount", Value(2)},
                {"exchangeEndDate", Value("2030-01-01 00:00:00")},
                {"exchangeDateDispFlg", Value(1)},
                {"exchangeItems", Value(std::move(items))}};
    }
    static Value item(int type, long long id, int count) {
        return Value(ValueMap{{"objectType", Value(type)},
                              {"objectId", Value(id)},
                              {"rewardCount", Value(count)},
                              {"exchangeObjectId", Value(200000017LL)}});
    }
    static void holding(int count) {
        // The balance is wrapped as a reply with status 0 and an empty offer list, because setup
        // takes the whole reply. A later call replaces the balance, as the release test does when
        // it goes from 100 to 5 and back.
        ValueMap result{{"objectExchangeDtoList", Value(ValueVector{})},
                        {"userObjectDtoList", Value(ValueVector{Value(ValueMap{{"count", Value(count)}})})}};
        ConfigGachaExchange::getInstance()->setup(ValueMap{{"status", Value(0)}, {"result", Value(result)}});
    }
};

TEST_F(EditionExchangePartsTest, TheAmountIsBoundByTheCurrencyTheLimitAnd99) {
    // A limit of 0 means no limit. The reachable amount is the smallest of balance / price rounded
    // down, limit - exchanged and 99, but not less than the starting 1: 350 / 100 gives 3, and 5 -
    // 3 gives 2. In the last row adding even 1 to 2147483647 overflows an int, so a bound worked
    // out as exchanged plus amount would break there; the amount has to stay at 1.
    struct Case {
        const char* what;
        int price, balance, limit, exchanged;
        int reachable; // the largest amount the plus button leads to
    } cases[] = {
        {"the currency", 100, 350, 0, 0, 3},
        {"the limit", 1, 1000, 5, 3, 2},
        {"no limit", 1, 50, 0, 0, 50},
        {"99 at most", 1, 100000, 0, 0, 99},
        {"a count exchanged near the int limit", 1, 1000, 10, 2147483647, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RingExchangePopupZaDu* p = chooser(c.price, c.balance, 1, c.limit, c.exchanged);
        ASSERT_NE(p, nullptr);
        // The handler is called directly, so the loop looks at the button to stop where a player
        // would have to. The count of 120 lies above 99 and ends the loop even if the button stays
        // enabled.
        for (int i = 0; i < 120 && plusOn(p); ++i)
            p->onClickedPlusButton(nullptr, 0);
        EXPECT_EQ(p->getAmount(), c.reachable);
        p->onClickedPlusButton(nullptr, 0); // off, or at 99: nothing
        EXPECT_LE(p->getAmount(), 99);
        // From 99 down to 1 takes 98 presses, so 120 run into the lower bound in every case.
        for (int i = 0; i < 120; ++i)
            p->onClickedMinusButton(nullptr, 0);
        EXPECT_EQ(p->getAmount(), 1) << "never below 1";
    }
}

// OK answers once; an amount of 0 (a reward count of 0) is the caller's to refuse.
TEST_F(EditionExchangePartsTest, OkAnswersOnceAndLeavesAnAmountOfZeroToTheCaller) {
    // The balance would pay for 10 exchanges, so the amount of 0 comes from the reward count
    // alone.
    RingExchangePopupZaDu* none = chooser(10, 100, 0, 0, 0); // a reward count of 0
    ASSERT_NE(none, nullptr);
    ASSERT_EQ(none->getAmount(), 0);
    int oks = 0;
    none->setCallbackOnOkButton([&] { ++oks; });
    none->onClickedOkButton(nullptr, 0);
    EXPECT_EQ(oks, 1);
    // Both callbacks count into this variable, so it is cleared before the second popup is used.
    oks = 0;

    // The balance covers 10 exchanges and there is no limit, so the plus press below could raise
    // the amount to 2 if OK had not ended the input.
    RingExchangePopupZaDu* pack = chooser(10, 100, 3, 0, 0);
    pack->setCallbackOnOkButton([&] { ++oks; });
    EXPECT_EQ(pack->getAmount(), 1) << "a pack counts exchanges";
    pack->onClickedOkButton(nullptr, 0);
    pack->onClickedOkButton(nullptr, 0);
    pack->onClickedPlusButton(nullptr, 0);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(pack->getAmount(), 1) << "dead after OK";
}

// The currency before and after the exchange follow the amount; a pack counts exchanges.
TEST_F(EditionExchangePartsTest, TheCurrencyAfterFollowsTheAmount) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // A label that isn't found yields a marker text, so the comparison fails with a readable value
    // instead of a null access.
    const auto text = [](RingExchangePopupZaDu* p, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(findNamed(p, name));
        return label ? label->getString() : std::string("<none>");
    };
    RingExchangePopupZaDu* single = chooser(100, 350, 1, 0, 0);
    ASSERT_NE(single, nullptr);
    // In this file's getCNLang calls the second argument equals the number of values that follow
    // it, so this "1" is not the amount.
    EXPECT_EQ(text(single, "_txtRingBefore"), texts->getCNLang("10167", "1", "350"));
    EXPECT_EQ(text(single, "_txtRingAfter"), texts->getCNLang("10168", "1", "250"));
    single->onClickedPlusButton(nullptr, 0);
    single->onClickedPlusButton(nullptr, 0);
    ASSERT_EQ(single->getAmount(), 3);
    // Three exchanges at 100 leave 350 - 300 = 50.
    EXPECT_EQ(text(single, "_txtRingAfter"), texts->getCNLang("10168", "1", "50"));
    // The reward count of 3 must not show up in the number: the text starts at 1 and takes the
    // unit text 10166.
    RingExchangePopupZaDu* pack = chooser(100, 350, 3, 0, 0);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(text(pack, "_txtNum"), "1" + texts->getCNLang("10166"));
}

// A member the layout leaves out is reported once and stays empty; the chooser still works.
TEST_F(EditionExchangePartsTest, AChooserMemberLeftOutOfTheLayoutIsReported) {
    for (const char* member : {"_txtRingAfter", "_buttonPlus"}) {
        SCOPED_TRACE(member);
        const std::string doc = layoutWithoutMember(RingExchangePopupZaDu::kLayout, member);
        ASSERT_FALSE(doc.empty());
        // The collector has to exist before the layout is read, because the missing member is
        // reported during that read.
        LogLines asserts("Classes/CN/Ultimate/RingExchangePopupZaDu function:");
        auto* popup = dynamic_cast<RingExchangePopupZaDu*>(readLayoutText(doc));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(asserts.lines().size(), 1u);
        scene->addChild(popup);
        popup->setDispData(10, 100, GameObjectType::Item, 2001, 1, 0, 0);
        // Calling the handler works without the button, so the amount rises to 2 even in the round
        // that leaves out _buttonPlus. The chooser must therefore cope with a null button or label
        // when it refreshes.
        popup->onClickedPlusButton(nullptr, 0);
        EXPECT_EQ(popup->getAmount(), 2);
        popup->removeFromParent();
    }
}

TEST_F(EditionExchangePartsTest, TheListCellShowsWhatIsLeftAndWhenAClosedOfferOpens) {
    // Stored first so that the closed offers below, whose reward is card 20001, can find their
    // card.
    MCard prince;
    prince.cardId = 20001;
    MCardDao::updateEntity(prince);
    auto* open = load<GachaCellExchangeStoryZaDu>(GachaCellExchangeStoryZaDu::kLayout);
    ASSERT_NE(open, nullptr);
    // Read before setDispData, which moves the text down by 5; read afterwards, the moved position
    // would be compared with itself.
    const float exchangeY = open->getObject("txt_exchange")->getPositionY();
    open->setDispData(row(1, 10, {item(3, 0, 12345)}), true);
    EXPECT_EQ(text(*open, "txt_remain"), CCINIParserManager::getInstance()->getCNLang("10227", "1", "3"));
    EXPECT_FLOAT_EQ(open->getObject("txt_exchange")->getPositionY(), exchangeY - 5);
    EXPECT_EQ(text(*open, "txt_num"), CCINIParserManager::getInstance()->getCNLang("10232", "1", "12,345"));
    EXPECT_FALSE(shown(*open, "img_attr"));

    // One line per quest, an empty text an empty line.
    const struct {
        std::vector<const char*> quests;
        const char* shown;
    } conditions[] = {{{"Q1", "Q2"}, "Q1\nQ2"}, {{"", "Q2"}, "\nQ2"}, {{"Q1", "", "Q3"}, "Q1\n\nQ3"}};
    for (const auto& c : conditions) {
        SCOPED_TRACE(c.shown);
        // The offer starts without rewards and gets its reward further down, because item has no
        // parameter for needClearList.
        ValueMap closedPrince = row(2, 10, {});
        ValueMap p = item(1, 20001, 1).asValueMap();
        ValueVector quests;
        for (const char* q : c.quests)
            quests.push_back(Value(ValueMap{{"needClearQuestText", Value(q)}}));
        p["needClearList"] = Value(quests);
        closedPrince["exchangeItems"] = Value(ValueVector{Value(p)});
        auto* locked = load<GachaCellExchangeStoryZaDu>(GachaCellExchangeStoryZaDu::kLayout);
        locked->setDispData(closedPrince, false);
        EXPECT_EQ(text(*locked, "txt_condition"), c.shown);
    }

    ValueMap closedItem = row(3, 10, {});
    ValueMap i = item(2, 2001, 1).asValueMap();
    i["nextReleaseDate"] = Value("2024-01-02 03:04:05");
    closedItem["exchangeItems"] = Value(ValueVector{Value(i)});
    auto* later = load<GachaCellExchangeStoryZaDu>(GachaCellExchangeStoryZaDu::kLayout);
    later->setDispData(closedItem, false);
    // The seconds are cut off: 03:04:05 is shown as 03:04.
    EXPECT_EQ(text(*later, "txt_release_date"), "2024-01-02 03:04");
    // The offer does have an end date and its display flag is 1, so the node is hidden because the
    // offer is closed.
    EXPECT_FALSE(shown(*later, "node_end_date"));

    auto* empty = load<GachaCellExchangeStoryZaDu>(GachaCellExchangeStoryZaDu::kLayout);
    // The counts in this offer would give 3 left; the empty text shows that the cell writes no
    // remaining count when there is no reward.
    empty->setDispData(row(4, 10, {}), true);
    EXPECT_EQ(text(*empty, "txt_remain"), "") << "no rewards: the layout's look";
}

// An item offer names its count with the unit of its item type; the release cell names a deck
// prince apart from any other reward.
TEST_F(EditionExchangePartsTest, AnItemsUnitFollowsItsTypeAndTheReleaseNamesADeckPrince) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // Types 0, 12 and 14 share a unit text, while 13 and 5 each take another.
    const struct {
        int itemType;
        const char* unit;
    } units[] = {{0, "10234"}, {12, "10234"}, {14, "10234"}, {13, "10235"}, {5, "10233"}};
    for (const auto& c : units) {
        SCOPED_TRACE(c.itemType);
        MItem rose;
        rose.itemId = 2001;
        rose.itemName = "Rose";
        rose.itemType = c.itemType;
        // The same id is stored again with a new type in each round, so this has to come before
        // the cell is filled.
        MItemDao::updateEntity(rose);
        auto* cell = load<GachaCellExchangeStoryZaDu>(GachaCellExchangeStoryZaDu::kLayout);
        ASSERT_NE(cell, nullptr);
        cell->setDispData(row(1, 10, {item(2, 2001, 3)}), true);
        EXPECT_EQ(text(*cell, "txt_title"),
                  PelmoraFormat::format(texts->getCNLang("10236"), std::string("Rose"), "3",
                                        texts->getCNLang(c.unit)));
    }
    MCard deck;
    deck.cardId = 20001;
    deck.deckAssignType = 1;
    MCardDao::updateEntity(deck);
    MCard other;
    other.cardId = 20002;
    MCardDao::updateEntity(other);
    // Label 10092 needs a card whose deckAssignType is 1. Card 20002 leaves that field at its
    // default, and the last row uses item 2001, still stored from the loop above.
    const struct {
        int type;
        long long id;
        const char* label;
    } releases[] = {{1, 20001, "10092"}, {1, 20002, "10093"}, {2, 2001, "10093"}};
    for (const auto& c : releases) {
        SCOPED_TRACE(c.id);
        auto* cell = load<GachaCellExchangeZaDu>("ccbi/cn/GachaCellExchangeZaDu.ccbi");
        ASSERT_NE(cell, nullptr);
        cell->setDispData(row(1, 10, {item(c.type, c.id, 1)}), true);
        EXPECT_EQ(text(*cell, "txt_release"),
                  texts->getCNLang("10094", "2", "10", texts->getCNLang(c.label).c_str()));
    }
}

TEST_F(EditionExchangePartsTest, AReleasePressIgnoresAnOfferWithoutRewardsAndHandsTheBodyOverOnce) {
    auto* cell = load<GachaCellExchangeZaDu>("ccbi/cn/GachaCellExchangeZaDu.ccbi");
    ASSERT_NE(cell, nullptr);
    auto* release = dynamic_cast<engine::ControlButton*>(cell->getObject("btn_release"));
    ASSERT_NE(release, nullptr);
    // A balance of 100 covers the price of 10, so only the missing rewards can keep the popup
    // away.
    holding(100);
    cell->setDispData(row(7, 10, {}), true);
    cell->btnEvent(release, PartsBase::kTouchUpInside);
    EXPECT_EQ(scene->getChildByName(GachaCellExchangeZaDu::kPopupName), nullptr) << "nothing to take";

    // Now there is a reward, but 5 is less than the price of 10.
    holding(5);
    cell->setDispData(row(7, 10, {item(2, 2001, 1)}), true);
    cell->btnEvent(release, PartsBase::kTouchUpInside);
    EXPECT_NE(dynamic_cast<GachaPopupBase*>(scene->getChildByName(GachaCellExchangeZaDu::kPopupName)),
              nullptr)
        << "the shortage message";
    // The shortage message and the amount chooser use the same node name, so a leftover would be
    // found by the next lookup.
    scene->removeChildByName(GachaCellExchangeZaDu::kPopupName);

    // The offer is not set again after this, so the balance must be read at the press: with the
    // earlier 5 the chooser could not open and reach 2.
    holding(100);
    bool checked = false;
    // The callback captures the flag by reference, so setting it to true later lets the next press
    // through without a new callback.
    cell->setCbBeforeCheck([&] { return checked; });
    cell->btnEvent(release, PartsBase::kTouchUpInside);
    EXPECT_EQ(scene->getChildByName(GachaCellExchangeZaDu::kPopupName), nullptr) << "the check said no";
    checked = true;
    std::vector<ValueMap> bodies;
    EXPECT_FALSE(cell->handOver(1)) << "no owner: the confirmation stays";
    cell->setCbGacha([&](ValueMap body, GachaCellExchangeZaDu*) { bodies.push_back(std::move(body)); });
    cell->btnEvent(release, PartsBase::kTouchUpInside);
    auto* amount =
        dynamic_cast<RingExchangePopupZaDu*>(scene->getChildByName(GachaCellExchangeZaDu::kPopupName));
    ASSERT_NE(amount, nullptr);
    // Two exchanges fit both bounds: they cost 20 of 100, and 3 are left under the limit.
    amount->onClickedPlusButton(nullptr, 0);
    EXPECT_EQ(amount->getAmount(), 2);
    // The final confirmation's OK.
    EXPECT_TRUE(cell->handOver(amount->getAmount()));
    EXPECT_FALSE(cell->handOver(amount->getAmount())) << "a second OK sends nothing";
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].at("objectExchangeId").asInt(), 7);
    EXPECT_EQ(bodies[0].at("count").asInt(), 2);

    // The owner's exchange was refused: a new press leads to a confirmation that sends again.
    scene->removeChildByName(GachaCellExchangeZaDu::kPopupName);
    // The press makes the cell ready to send again; without it, handOver would keep returning
    // false as it did for the second OK.
    cell->btnEvent(release, PartsBase::kTouchUpInside);
    ASSERT_NE(scene->getChildByName(GachaCellExchangeZaDu::kPopupName), nullptr);
    EXPECT_TRUE(cell->handOver(1)) << "the release button is not dead after an error";
    EXPECT_EQ(bodies.size(), 2u);
}

} // namespace
