// The obtained-items popup from its layout: one line per reward with its name, grouped count
// and unit by kind of record, at most three icons centred on the popup, the rank's text by
// range, and an OK that only calls its owner back.
#include "Classes/CN/Ultimate/popup/UltimateSerialGotItemPopup.h"

#include <gtest/gtest.h>

#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"
#include "tests/support/NodeSearch.h"

namespace {

using engine::Value;
using engine::ValueMap;
using Score = ConfigScoreUltimate::ItemInfo;
using Serial = ConfigSerial::ItemInfo;

// Builds the popup from its real layout and checks it through its named nodes, or through lineOf()
// where only the text matters.
class UltimateSerialGotItemPopupTest : public scoremodetest::PartsTest {
protected:
    // A popup that could not be created is returned as null and is not added to the scene, so the
    // test's own assertion reports it.
    UltimateSerialGotItemPopup* open() {
        UltimateSerialGotItemPopup* popup = UltimateSerialGotItemPopup::createPopup();
        if (popup) scene->addChild(popup);
        return popup;
    }
    static engine::Node* findNamed(engine::Node* node, const std::string& name) {
        return testsupport::findNamed(node, name);
    }
    // Null both when no node has the name and when the node is not a label.
    static engine::Label* label(engine::Node* popup, const char* name) {
        return dynamic_cast<engine::Label*>(findNamed(popup, name));
    }
    // Slots are numbered from 1, as in the layout: "_itemNode1" to "_itemNode3".
    static engine::Node* slot(engine::Node* popup, int i) {
        return findNamed(popup, "_itemNode" + std::to_string(i));
    }
};

TEST_F(UltimateSerialGotItemPopupTest, ALineIsTheNameTheGroupedCountAndTheUnitOfItsKind) {
    // The name's key depends on the type of reward: type 1 reads "name" from its record, type 2
    // reads "itemName". For type 2 the itemType then picks the unit, but only in the serial form:
    // 0 and 2 each have one, 7 has none.
    const ValueMap prince{{"name", Value("Alto")}, {"cardId", Value(41LL)}};
    const ValueMap ticket{{"itemName", Value("Ticket")}, {"itemType", Value(0)}};
    const ValueMap ring{{"itemName", Value("Ring")}, {"itemType", Value(2)}};
    const ValueMap odd{{"itemName", Value("Odd")}, {"itemType", Value(7)}};
    struct Case {
        int type, count;
        ValueMap master;
        bool serial;
        std::string line;
    } cases[] = {
        {999, 3, {}, false, "妖精石3" + lang("10310")},
        {999, 3, {}, true, lang("10308") + "3" + lang("10309")},
        {1, 1, prince, false, "Alto1人"},
        {1, 1, prince, true, "Alto1" + lang("02470")},
        {2, 1234567, ticket, false, "Ticket1,234,567"}, // no unit for the challenge's items
        {2, 1000, ticket, true, "Ticket1,000" + lang("02478")},
        {2, 999, ring, true, "Ring999" + lang("02473")},
        {2, 5, odd, true, "Odd5"},
        {5, 10, {}, false, "妖精石10个"},
        {7, 2, {}, true, lang("02475") + "2" + lang("02473")},
        {9, 20, {}, false, "20友情币"},
        {9, -1500, {}, false, "-1,500友情币"}, // a negative count keeps its sign
        {4, 8, {}, false, "8"},                // a kind without a name or unit
        {8, 8, {}, true, "8"},
    };
    // The expected line is put into the trace, so a failure names its case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(UltimateSerialGotItemPopup::lineOf(c.type, c.count, c.master, c.serial), c.line);
    }
}

TEST_F(UltimateSerialGotItemPopupTest, AtMostThreeRewardsShowAndTheIconsAreCentred) {
    UltimateSerialGotItemPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(slot(popup, 1) && slot(popup, 2) && slot(popup, 3) && label(popup, "_itemNames"));
    // Measured from the layout before setItemList() moves the slots; afterwards the distance could
    // no longer be taken as the layout's own.
    const float spacing = slot(popup, 2)->getPositionX() - slot(popup, 1)->getPositionX();
    ASSERT_GT(spacing, 0);

    // Each reward's count is its place in the list, so the text shows which ones were kept: 1, 2
    // and 3 stay, 4 and 5 are dropped.
    std::vector<Score> five;
    for (int i = 1; i <= 5; ++i)
        five.push_back(Score{9, i, {}});
    popup->setItemList(five);
    EXPECT_EQ(label(popup, "_itemNames")->getString(), "1友情币\n2友情币\n3友情币");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(slot(popup, i)->isVisible());
        // With three icons the middle one sits at 0 and the others one spacing to either side:
        // slot 1 at -spacing, slot 3 at +spacing.
        EXPECT_FLOAT_EQ(slot(popup, i)->getPositionX(), static_cast<float>(i - 2) * spacing);
    }

    // The same popup is filled again with fewer rewards, so slot 3, visible a moment ago, has to
    // be hidden. Two icons sit half a spacing either side of the centre. The serial list takes its
    // unit from the language table where the challenge's uses its own text.
    popup->setItemList(std::vector<Serial>{Serial{9, 1, {}}, Serial{9, 2, {}}});
    EXPECT_EQ(label(popup, "_itemNames")->getString(), "1" + lang("02477") + "\n2" + lang("02477"));
    EXPECT_FLOAT_EQ(slot(popup, 1)->getPositionX(), -spacing / 2);
    EXPECT_FLOAT_EQ(slot(popup, 2)->getPositionX(), spacing / 2);
    EXPECT_FALSE(slot(popup, 3)->isVisible());

    popup->setItemList(std::vector<Score>{Score{9, 7, {}}});
    EXPECT_FLOAT_EQ(slot(popup, 1)->getPositionX(), 0);
    EXPECT_FALSE(slot(popup, 2)->isVisible());

    // Nothing received: the icons go, the lines stay as they were.
    popup->setItemList(std::vector<Score>{});
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(slot(popup, i)->isVisible());
    EXPECT_EQ(label(popup, "_itemNames")->getString(), "7友情币");
}

TEST_F(UltimateSerialGotItemPopupTest, TheRankShowsByRangeAndOkOnlyCallsTheOwnerBack) {
    UltimateSerialGotItemPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    engine::Label* rank = label(popup, "titleLabel2");
    ASSERT_NE(rank, nullptr);
    EXPECT_FALSE(rank->isVisible()) << "no rank yet on entering";
    // Ranks 1 to 5000 share one text with two numbers, the first fixed at 1 here and the second
    // the rank; from 5001 on another text without the number takes over.
    const std::string r5000 = CCINIParserManager::getInstance()->getCNLang("10312", "1", "5000");
    const std::pair<int, std::string> cases[] = {
        {1, CCINIParserManager::getInstance()->getCNLang("10312", "1", "1")},
        {5000, r5000},
        {5001, lang("10311")}};
    for (const auto& [value, shown] : cases) {
        popup->setRank_CN(value);
        EXPECT_TRUE(rank->isVisible()) << value;
        EXPECT_EQ(rank->getString(), shown) << value;
    }
    // Zero and below mean no rank. The label is still visible from the 5001 case, so setRank_CN()
    // has to hide it actively.
    for (int hidden : {0, -3}) {
        popup->setRank_CN(hidden);
        EXPECT_FALSE(rank->isVisible()) << hidden;
    }

    popup->open();
    // The owner may not have set a callback yet; the press must then pass without a call.
    popup->onClickedOkButton(nullptr, 0); // no callback: nothing
    int called = 0;
    popup->setCallbackOnOk([&](UltimateSerialGotItemPopup* p) {
        EXPECT_EQ(p, popup);
        ++called;
    });
    popup->onClickedOkButton(nullptr, 0);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(popup->isOpen()) << "closing is the owner's business";
}

TEST_F(UltimateSerialGotItemPopupTest, AMemberOfAnotherKindIsReportedAndTheRestIsFilled) {
    const std::string doc = layoutWithMemberAs(UltimateSerialGotItemPopup::kLayout, "_itemNames", "Sprite");
    ASSERT_FALSE(doc.empty());
    // Set up before the layout is read, because the report is written while the members are being
    // assigned.
    LogLines asserts("Classes/CN/Ultimate/popup/UltimateSerialGotItemPopup function:");
    auto* popup = dynamic_cast<UltimateSerialGotItemPopup*>(readLayoutText(doc));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(asserts.lines().size(), 1u);
    scene->addChild(popup);
    // The label for the lines was never assigned, so setItemList() has to pass over the text, and
    // the rank set after it must still show.
    popup->setItemList(std::vector<Score>{Score{3, 1000, {}}});
    popup->setRank_CN(12);
    ASSERT_NE(label(popup, "titleLabel2"), nullptr);
    EXPECT_TRUE(label(popup, "titleLabel2")->isVisible());
}

// A member the layout leaves out is reported once, as one of another kind is, and stays
// empty; the popup still fills what it has.
TEST_F(UltimateSerialGotItemPopupTest, AMemberLeftOutOfTheLayoutIsReported) {
    // The third case reads the layout of a single item, which gives a different class; the casts
    // below choose the calls that suit each node.
    const struct {
        const char* layout;
        const char* member;
    } cases[] = {
        {UltimateSerialGotItemPopup::kLayout, "titleLabel2"},
        {UltimateSerialGotItemPopup::kLayout, "_itemNode2"},
        {"ccbi/cn/parts/Ultimate/UltimateSerialPopupItem", "_rarityStars"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const std::string doc = layoutWithoutMember(c.layout, c.member);
        ASSERT_FALSE(doc.empty());
        LogLines asserts("Classes/CN/Ultimate/popup/UltimateSerialGotItemPopup function:");
        engine::Node* node = readLayoutText(doc);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(asserts.lines().size(), 1u);
        scene->addChild(node);
        if (auto* popup = dynamic_cast<UltimateSerialGotItemPopup*>(node)) {
            // Two rewards are given so that the second one meets the missing "_itemNode2". The
            // 1,000 in the first line shows that the text was still written.
            popup->setItemList(std::vector<Score>{Score{3, 1000, {}}, Score{5, 2, {}}});
            popup->setRank_CN(12);
            ASSERT_NE(label(popup, "_itemNames"), nullptr);
            EXPECT_NE(label(popup, "_itemNames")->getString().find("1,000"), std::string::npos);
        } else if (auto* item = dynamic_cast<UltimateSerialPopupItem*>(node)) {
            // A type 1 record with a rarity, so the item is filled with a star value while the
            // node for the stars is absent.
            item->setItem(Score{1, 1, {{"cardId", Value(41LL)}, {"rare", Value(4)}}});
        }
        // Taken out of the scene so the next case does not run beside this one's node.
        node->removeFromParent();
    }
}

} // namespace
