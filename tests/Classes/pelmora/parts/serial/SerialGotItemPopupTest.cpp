// The granted-presents popup: each object type's line (known, unknown and out-of-table types
// alike), counts with separators, and the icons laid out for one to five presents.
#include "Classes/pelmora/parts/serial/SerialGotItemPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/present/PresentPartsTestBase.h"

namespace {

using presentpartstest::PartsTest;

// Expected lines are put together from the same text table the popup reads, so a change of wording
// in that table does not break these tests.
std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

// Builds one granted present. `master` may be left out, as for the types whose line needs no name,
// and is otherwise moved into the entry.
ConfigSerial::ItemInfo present(int type, int count, engine::ValueMap master = {}) {
    ConfigSerial::ItemInfo info;
    info.objectType = type;
    info.count = count;
    info.master = std::move(master);
    return info;
}

// The master values of an item present. The name opens the line and `itemType` picks the suffix
// after the count.
engine::ValueMap item(const char* name, int itemType, const char* image = "ite_0001.png") {
    return {{"itemName", engine::Value(name)},
            {"itemType", engine::Value(itemType)},
            {"itemImageId", engine::Value(image)}};
}

// Separators begin at the fourth digit, so 999 stays plain and 1000 becomes "1,000". The minus
// sign must not be counted as a digit: a three-digit negative number would otherwise get a comma
// right behind its sign.
TEST(SerialGotItemPopupText, CountsGetThousandsSeparators) {
    struct Case {
        long long count;
        const char* text;
    } cases[] = {{0, "0"},
                 {100, "100"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1234, "1,234"},
                 {1000000, "1,000,000"},
                 {1234567, "1,234,567"},
                 {-1234, "-1,234"},
                 {2147483647, "2,147,483,647"}};
    for (const Case& c : cases)
        EXPECT_EQ(SerialGotItemPopup::countText(c.count), c.text) << c.count;
}

class SerialGotItemPopupTest : public PartsTest {
protected:
    SerialGotItemPopup* popup() {
        SerialGotItemPopup* made = SerialGotItemPopup::createPopup();
        addToScene(made);
        return made;
    }
    // `n` counts from 1, as the node names in the layout do.
    static engine::Node* slot(SerialGotItemPopup* p, int n) {
        return findNode(p, "_itemNode" + std::to_string(n));
    }
    // Searches depth first, so a child's whole subtree is looked through before its next sibling.
    // The start node itself is not compared, and null means that no descendant has the name.
    // Starting at a slot keeps the search to that slot, which matters for names such as
    // "_attrSprite".
    static engine::Node* findNode(engine::Node* node, const std::string& name) {
        for (engine::Node* child : node->getChildren()) {
            if (child->getName() == name) return child;
            if (engine::Node* found = findNode(child, name)) return found;
        }
        return nullptr;
    }
    static std::string names(SerialGotItemPopup* p) {
        auto* label = dynamic_cast<engine::Label*>(findNode(p, "_itemNames"));
        return label ? label->getString() : "<none>";
    }
};

// Type 2 looks at the item type as well: 1 ends with 02473 and 0 with 02478, while 29, 30 and -1
// have no suffix and end after the count. The types 5, 7 and 999 put a text in front of the count
// too. Negative and very large object types are included because the number must not be used as a
// table index without a range check.
TEST_F(SerialGotItemPopupTest, LineOfEachObjectType) {
    const engine::ValueMap card = {{"name", engine::Value("Alto")}, {"cardId", engine::Value(10001)}};
    struct Case {
        ConfigSerial::ItemInfo entry;
        std::string line;
    } cases[] = {
        {present(1, 2, card), "Alto2" + lang("02470")},
        {present(2, 3, item("Drop", 1)), "Drop3" + lang("02473")},
        {present(2, 1000, item("Key", 0)), "Key1,000" + lang("02478")},
        {present(2, 5, item("Odd", 29)), "Odd5"},
        {present(2, 5, item("Far", 30)), "Far5"},
        {present(2, 5, item("Neg", -1)), "Neg5"},
        {present(3, 1500, {}), "1,500" + lang("02471")},
        {present(5, 10, {}), lang("02472") + "10" + lang("02473")},
        {present(7, 1, {}), lang("02475") + "1" + lang("02473")},
        {present(9, 20, {}), "20" + lang("02477")},
        {present(999, 4, {}), lang("10308") + "4" + lang("10309")},
        // Types the table does not name: the count alone, whatever number the server sends.
        {present(4, 7, {}), "7"},
        {present(8, 7, {}), "7"},
        {present(31, 7, {}), "7"},
        {present(32, 7, {}), "7"},
        {present(-3, 7, {}), "7"},
        {present(1000000, 7, {}), "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SerialGotItemPopup::lineOf(c.entry), c.line) << c.entry.objectType;
}

// The shown slots are centred on x = 0, one spacing apart. With a spacing of 80, two presents
// stand at -40 and 40, and three at -80, 0 and 80. A list of five is cut to its first three, in
// the icons as well as in the text.
TEST_F(SerialGotItemPopupTest, LaysOutUpToThreePresents) {
    struct Case {
        int presents;
        std::vector<bool> shown;
        std::vector<float> x; // of the shown slots, as multiples of the laid-out spacing
        int lines;
    } cases[] = {
        {1, {true, false, false}, {0}, 1},
        {2, {true, true, false}, {-0.5f, 0.5f}, 2},
        {3, {true, true, true}, {-1, 0, 1}, 3},
        {5, {true, true, true}, {-1, 0, 1}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presents);
        SerialGotItemPopup* p = popup();
        ASSERT_NE(p, nullptr);
        // The spacing has to be measured before setItemList moves the slots. With two presents
        // shown, for instance, slot 2 no longer stands where the layout put it.
        const float spacing = slot(p, 2)->getPositionX() - slot(p, 1)->getPositionX();
        ASSERT_GT(spacing, 0.f);
        // Each present gets its own count, 100, 200 and so on, so the fourth would be recognised
        // in the text by its "400".
        std::vector<ConfigSerial::ItemInfo> items;
        for (int i = 0; i < c.presents; ++i)
            items.push_back(present(3, 100 * (i + 1)));
        p->setItemList(items);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(slot(p, n)->isVisible(), c.shown[n - 1]) << n;
        for (std::size_t i = 0; i < c.x.size(); ++i)
            EXPECT_FLOAT_EQ(slot(p, static_cast<int>(i) + 1)->getPositionX(), c.x[i] * spacing) << i;
        // Lines are joined by a newline with none at the end, so three lines contain two of them.
        const std::string text = names(p);
        EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\n')), c.lines - 1) << text;
        // The fourth and fifth presents are not mentioned.
        EXPECT_EQ(text.find("400"), std::string::npos);
        p->removeFromParent();
    }
}

// An empty list clears the icons only. The names label keeps whatever the layout wrote, so its
// text is taken before the call and compared afterwards.
TEST_F(SerialGotItemPopupTest, EmptyListHidesIconsAndKeepsTheLayoutText) {
    SerialGotItemPopup* p = popup();
    ASSERT_NE(p, nullptr);
    const std::string before = names(p);
    p->setItemList({});
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(slot(p, n)->isVisible()) << n;
    EXPECT_EQ(names(p), before);
}

TEST_F(SerialGotItemPopupTest, RankLineHiddenAndCardExtrasDroppedByTheNextPresent) {
    SerialGotItemPopup* p = popup();
    ASSERT_NE(p, nullptr);
    frames(1);
    engine::Node* rank = findNode(p, "titleLabel2");
    ASSERT_NE(rank, nullptr);
    EXPECT_FALSE(rank->isVisible());
    // A card entry turns on the attribute sprite and the rarity stars inside slot 1.
    p->setItemList({present(1, 1, {{"name", engine::Value("Alto")}, {"rare", engine::Value(4)}})});
    engine::Node* first = slot(p, 1);
    EXPECT_TRUE(findNode(first, "_attrSprite")->isVisible());
    EXPECT_TRUE(findNode(first, "_rarityStars")->isVisible());
    // Slot 1 is used again for a present that is not a card. Unless the popup hides the extras
    // itself, the stars of the earlier card would remain on the new icon.
    p->setItemList({present(4, 1)});
    EXPECT_FALSE(findNode(first, "_attrSprite")->isVisible());
    EXPECT_FALSE(findNode(first, "_rarityStars")->isVisible());
    bool ok = false;
    // The callback receives the popup it was set on, and the pointer comparison proves that it is
    // this one.
    p->setCallbackOnOk([&](SerialGotItemPopup* shown) { ok = shown == p; });
    p->onClickedOkButton(nullptr, 32);
    EXPECT_TRUE(ok);
}

} // namespace
