// The draw confirmation's content from its layouts: the title by gacha mode, the cost icon by
// expend type (an item out of its period or unknown stands as the empty item), the priced
// message's special name, holdings split at the separator, the shrink, and the resizing.
#include "Classes/pelmora/parts/gacha/others/GachaPopupConfirm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// These tests write items and the current gacha mode into shared singletons, so what one test
// stores would be seen by the next unless it is reset.
class GachaPopupConfirmTest : public GachaFixture {
protected:
    // The item table and the gacha configuration are reset before the base takes its own state
    // down, the reverse of the order in which they came into use.
    void TearDown() override {
        MItemDao::getInstance()->resetEntities(nullptr, false, false);
        ConfigGacha::destroyInstance();
        GachaFixture::TearDown();
    }
    // The default is the usual layout; the shrink test passes the others, which must produce the
    // same class for the cast to hold.
    GachaPopupConfirm* load(const char* layout = GachaPopupConfirm::kLayout) {
        auto* confirm = dynamic_cast<GachaPopupConfirm*>(PartsBase::loadUI(layout));
        if (confirm) scene->addChild(confirm);
        return confirm;
    }
    // What a sprite shows: its picture's file, or the missing one's name.
    static std::string image(GachaPopupConfirm* confirm, const char* member) {
        // The order of the checks matters. A hidden sprite may still hold the layout's picture, so
        // visibility comes before the file name, and a missing picture is reported by its recorded
        // name before the texture is asked.
        auto* sprite = dynamic_cast<engine::Sprite*>(confirm->getObject(member));
        if (!sprite) return "?";
        if (!sprite->isVisible()) return "hidden";
        if (!sprite->getMissingArt().empty()) return sprite->getMissingArt();
        return engine::TextureCache::getInstance()->getTextureFilePath(sprite->getTexture());
    }
    // The image name is built from the id, so item 12 carries "it_12.png". The icon tests expect
    // "it_12_t.png", which shows that the part puts "_t" before the extension. Empty dates stand
    // for an item without a limit.
    static void item(std::int64_t id, int type, const std::string& start = "", const std::string& end = "") {
        MItem i;
        i.itemId = id;
        i.itemType = type;
        i.itemImageId = "it_" + std::to_string(id) + ".png";
        i.validStartDate = start;
        i.validEndDate = end;
        MItemDao::updateEntity(i);
    }
    // The message's pieces, each as "text:colour" with a for attention, b beige, m main.
    static std::vector<std::string> pieces(GachaPopupConfirm* confirm) {
        std::vector<std::string> out;
        PelmoraCustomLabelParts* label = confirm->getMessageLabel();
        if (!label) return out;
        for (engine::Label* piece : testsupport::TestAccess::piecesOf(*label)) {
            // Break markers are dropped, so comparisons of this list say nothing about where the
            // lines end.
            if (piece->getString() == "__NEWLINE__") continue;
            const engine::Color3B c = piece->getColor();
            // A colour outside the three known ones becomes "?", which no expected piece contains,
            // so a wrong colour fails the comparison instead of passing unnoticed.
            const char* colour = c == PartsBaseObj::_color3BAttention    ? "a"
                                 : c == PartsBaseObj::_color3BPopupBeige ? "b"
                                 : c == PartsBaseObj::_color3BMain       ? "m"
                                                                         : "?";
            out.push_back(piece->getString() + ":" + colour);
        }
        return out;
    }
    using Pieces = std::vector<std::string>;
    // A piece of the text of an id, in a colour.
    static std::string text(const char* id, const char* colour) {
        // Expected texts are read from the same language table by id, which keeps the tests
        // independent of the wording.
        return CCINIParserManager::getInstance()->getCNLang(id) + ":" + colour;
    }
};

TEST_F(GachaPopupConfirmTest, TheTitleFollowsTheModeAndEightTakesTheScreensMode) {
    // The current mode counts only when the argument is 8: with 2 it gives the pictures of
    // dec_00044, with 1 those of dec_00081. In the row for 4 the current mode is 0, yet the title
    // is that of 4.
    struct Case {
        int mode, current;
        const char* background;
        const char* title;
    } cases[] = {
        {0, 0, "images/ui/dec_00007.png", "ico_00048.png"},
        {4, 0, "images/ui/dec_00024.png", "images/ui/ico_00166.png"},
        {8, 2, "images/ui/dec_00044.png", "images/ui/ico_00215.png"},
        {8, 1, "images/ui/dec_00081.png", "images/ui/ico_00372.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The cast takes its type from the getter, so the table can hold plain integers. The mode
        // has to be in place before setTitle, which reads it when asked for 8.
        ConfigGacha::getInstance()->setGachaMode(
            static_cast<decltype(ConfigGacha::getInstance()->getGachaMode())>(c.current));
        GachaPopupConfirm* confirm = load();
        ASSERT_NE(confirm, nullptr);
        confirm->setTitle(c.mode);
        EXPECT_EQ(image(confirm, "img_bkTitle"), c.background);
        EXPECT_EQ(image(confirm, "img_title"), c.title);
    }
    // A mode without images, or eight standing for one, leaves the layout's own.
    for (int mode : {5, -1, 8}) {
        // Mode 6 has no title pictures either, so 8 resolves to a mode that leaves the layout
        // alone, just as 5 and -1 do directly.
        ConfigGacha::getInstance()->setGachaMode(
            static_cast<decltype(ConfigGacha::getInstance()->getGachaMode())>(6));
        GachaPopupConfirm* confirm = load();
        // Both pictures are read from this same part before setTitle, since the layout's own are
        // the expected result.
        const std::string background = image(confirm, "img_bkTitle");
        const std::string title = image(confirm, "img_title");
        confirm->setTitle(mode);
        EXPECT_EQ(image(confirm, "img_bkTitle"), background) << mode;
        EXPECT_EQ(image(confirm, "img_title"), title) << mode;
    }
}

TEST_F(GachaPopupConfirmTest, TheCostIconFollowsTheExpendTypeAndAnItemOutOfItsPeriodIsTheEmptyOne) {
    // The items must be in the table before setIconImage looks them up. Their types steer expend
    // type 1: type 3 has a fixed icon, type 6 shows the item's own picture and type 2 hides the
    // icon.
    item(11, 3);
    item(12, 6);
    item(13, 2);                                               // a type without a picture here
    item(14, 3, "2000-01-01 00:00:00", "2000-12-31 00:00:00"); // over
    item(15, 7);
    item(16, 7, "2999-01-01 00:00:00", "2999-12-31 00:00:00"); // not yet
    // Types 2, 4, 6 and 8 have fixed icons and need no item, while 7 and 13 build the path from
    // the item's image name. For item 16, whose period has not begun, the empty item supplies no
    // name and just the folder is left.
    struct Case {
        int type;
        std::int64_t id;
        const char* icon;
    } cases[] = {
        {1, 11, "images/ui/ico_00254.png"},
        {1, 12, "images/ui/it_12_t.png"},
        {1, 13, "hidden"},
        {1, 14, "images/ui/ico_00258.png"}, // the empty item's type 0
        {1, 99, "images/ui/ico_00258.png"}, // not in the table
        {2, 0, "images/ui/ico_00257.png"},
        {8, 0, "images/ui/ico_00257.png"},
        {4, 0, "images/ui/ico_00256.png"},
        {6, 0, "images/ui/ico_00336.png"},
        {7, 15, "images/ui/it_15_t.png"},
        {13, 15, "images/ui/it_15_t.png"},
        {7, 16, "images/ui/"}, // the empty item has no picture of its own
        {3, 0, "hidden"},
        {5, 0, "hidden"},
        {14, 0, "hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.id);
        // A part that has hidden its icon or changed its picture would carry that into the next
        // row, so each row loads its own.
        GachaPopupConfirm* confirm = load();
        ASSERT_NE(confirm, nullptr);
        confirm->setIconImage(c.type, c.id);
        EXPECT_EQ(image(confirm, "img_icon"), c.icon);
    }
}

TEST_F(GachaPopupConfirmTest, ThePricedMessageNamesTheSpecialGachaAndSplitsTheHoldings) {
    // Holdings are split at the slash: "a/b" gives two pieces with the text of 02013 between them,
    // "ab" gives one, and an empty string adds nothing after the question. The special name is
    // recognised by its displayed text, not by an id, and is replaced by the text of 10301.
    struct Case {
        const char* what;
        std::string name, holdings;
        Pieces tail; // the pieces after the question
        std::string shownName;
    } cases[] = {
        {"a name and two holdings", "Gold", "a/b", {"a:m", text("02013", "a"), "b:m"}, "Gold:a"},
        {"one holding", "Gold", "ab", {"ab:m"}, "Gold:a"},
        {"no holdings", "Gold", "", {}, "Gold:a"},
        {"the special name",
         CCINIParserManager::getInstance()->getCNLang("10300"),
         "x",
         {"x:m"},
         text("10301", "a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GachaPopupConfirm* confirm = load();
        ASSERT_NE(confirm, nullptr);
        confirm->setDispData("10 draws", "300", " stones ", c.name, c.holdings, 2, 0, 0, false);
        // The arguments come as draws, cost and unit, but the message names the cost and unit
        // before the draws. The unit keeps the spaces it was passed with, since the pieces are
        // joined without any.
        Pieces expected = {text("10299", "b"), c.shownName,  text("02007", "b"), text("10302", "b"), "300:a",
                           " stones :b",       "10 draws:a", text("02008", "b")};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(pieces(confirm), expected);
        EXPECT_EQ(confirm->getMessageLabel()->alignment, 1);
        // The first number after the holdings is the expend type: 2 gives the same icon here as in
        // the icon test.
        EXPECT_EQ(image(confirm, "img_icon"), "images/ui/ico_00257.png");
    }
}

TEST_F(GachaPopupConfirmTest, TheShrunkMessageIsSmallerAndHigherAndTheFreeDrawHasNoIcon) {
    for (const char* layout :
         {GachaPopupConfirm::kLayout, GachaPopupConfirm::kCustomLayout, GachaPopupConfirm::kNoGaugeLayout}) {
        SCOPED_TRACE(layout);
        // Two parts from the same layout, one of them shrunk, are compared with each other. The
        // label's own place in each layout cancels out and only the scale of 0.8 and the rise of
        // 13 remain.
        GachaPopupConfirm* plain = load(layout);
        GachaPopupConfirm* shrunk = load(layout);
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(shrunk, nullptr);
        plain->setDispData("1", "2", "3", "G", "", 4, 0, 0, false);
        shrunk->setDispData("1", "2", "3", "G", "", 4, 0, 0, true);
        EXPECT_FLOAT_EQ(shrunk->getMessageLabel()->getScale(), 0.8f);
        EXPECT_FLOAT_EQ(shrunk->getMessageLabel()->getPositionY(),
                        plain->getMessageLabel()->getPositionY() + 13);
        EXPECT_FLOAT_EQ(plain->getMessageLabel()->getScale(), 1.0f);

        GachaPopupConfirm* free = load(layout);
        // The short form is the free draw. Its message has no cost, unit or holdings, and the icon
        // is hidden instead of being chosen by an expend type.
        free->setDispData("Daily", 0);
        EXPECT_EQ(image(free, "img_icon"), "hidden");
        EXPECT_EQ(pieces(free), (Pieces{text("02005", "a"), text("02006", "b"), text("10298", "b"), "Daily:a",
                                        text("02007", "b"), text("02008", "b")}));
    }
}

TEST_F(GachaPopupConfirmTest, ResizingKeepsTheHeadersShareOfTheBaseAndRaisesItByTheExtra) {
    for (float extra : {0.0f, 20.0f}) {
        SCOPED_TRACE(extra);
        GachaPopupConfirm* confirm = load();
        ASSERT_NE(confirm, nullptr);
        // The message is set first because its height goes into the new size.
        confirm->setDispData("1", "2", "3", "G", "a/b", 2, 0, 0, false);
        // All three measures are taken before the reset, which overwrites every one of them.
        const float base = confirm->getNodeContentSizeHeight("node_base");
        const float header = confirm->getNodePositionY("node_header");
        const float content = confirm->getNodePositionY("node_content");
        ASSERT_GT(base, 0);
        const engine::Size size = confirm->resetContentSize(extra);
        // The new height is the title background plus the message and does not include the extra,
        // which only lifts the header and content.
        const float height =
            confirm->getNodeContentSizeHeight("img_bkTitle") + confirm->getMessageLabel()->getMessageHeight();
        EXPECT_FLOAT_EQ(size.height, height);
        EXPECT_EQ(confirm->getContentSize(), size);
        EXPECT_EQ(confirm->getNodeContentSize("node_base"), size);
        EXPECT_FLOAT_EQ(confirm->getNodePositionY("node_base"), height * 0.5f);
        // The header keeps its share of the base and is then raised. With a base of 200, a header
        // at 150, a new height of 300 and an extra of 20, it goes to 300 * 0.75 + 20 = 245. The
        // content is not scaled; it moves by the same 95.
        const float movedHeader = height * (header / base) + extra;
        EXPECT_FLOAT_EQ(confirm->getNodePositionY("node_header"), movedHeader);
        EXPECT_FLOAT_EQ(confirm->getNodePositionY("node_content"), content + (movedHeader - header));
    }
}

} // namespace
