// The key-use popup from the app's layout: the time-only and the time-and-count forms.
#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/main/keyquest/UsingKeyPopup.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/parts/main/keyquest/KeyItemPopupFixture.h"

namespace {

using keyitemtest::kAccount;
using keyitemtest::text;

// The quest row from SetUp and the open item that each test builds share this id.
constexpr int kKeyquest = 42;

class UsingKeyPopupTest : public keyitemtest::KeyItemPopupFixture {
protected:
    // Item 700 gets a master row and an owned count of 5 for the test account. The open item is
    // left to the tests, because its play count and key item are what they vary.
    void SetUp() override {
        KeyItemPopupFixture::SetUp();
        MKeyquest k;
        k.keyquestId = kKeyquest;
        k.keyquestName = "Keyed";
        MKeyquestDao::updateEntity(k);
        MItem key;
        key.itemId = 700;
        key.itemName = "Red key";
        key.itemImageId = "ite_key.png";
        MItemDao::updateEntity(key);
        TUserItem owned;
        owned.accountId = kAccount;
        owned.itemId = 700;
        owned.num = 5;
        TUserItemDao::updateEntity(owned);
    }
};

TEST_F(UsingKeyPopupTest, APlayCountSwitchesToTheRowsThatNameIt) {
    // The border lies between 0 and 1: zero and negative counts both mean no play limit and give
    // the time-only form, while 1 is the smallest count that the popup names.
    struct Case {
        int playableCount;
        bool timeOnly;
    } cases[] = {{0, true}, {-1, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playableCount);
        MKeyquestOpenItem o;
        o.keyquestId = kKeyquest;
        o.needItemId = 700;
        o.needItemAmount = 2;
        o.openTimeMinutes = 60;
        o.playableCount = c.playableCount;
        // The same row is both stored and passed to setDispData, so the popup sees the same values
        // whichever of the two it reads.
        MKeyquestOpenItemDao::updateEntity(o);
        auto* popup = open<UsingKeyPopup>();
        ASSERT_NE(popup, nullptr);
        popup->setDispData(o);
        const auto m = members(popup);
        EXPECT_EQ(m.node("_nodeTimeOnly")->isVisible(), c.timeOnly);
        EXPECT_EQ(m.node("_nodeTimeAndCount")->isVisible(), !c.timeOnly);
        // The two forms use different labels: 1 to 3 for time only, 4 to 6 for time and count.
        // Only the labels of the visible form are checked.
        if (c.timeOnly) {
            EXPECT_EQ(m.label("_messageLabel1[0]")->getString(), "Red key");
            // The expected text goes through the app's own text table and formatter, so the test
            // pins the id and the number, not the wording. Here 2 is the amount of keys needed.
            EXPECT_EQ(m.label("_messageLabel1[2]")->getString(), PelmoraFormat::format(text("02181"), 2));
            EXPECT_EQ(m.label("_messageLabel2[1]")->getString(), "Keyed");
            EXPECT_EQ(m.label("_messageLabel3[1]")->getString(), PelmoraFormat::format(text("02182"), 60));
        } else {
            EXPECT_EQ(m.label("_messageLabel4[1]")->getString(), "Keyed");
            EXPECT_EQ(m.label("_messageLabel5[1]")->getString(), PelmoraFormat::format(text("02183"), 1));
            EXPECT_EQ(m.label("_messageLabel6[1]")->getString(), PelmoraFormat::format(text("02184"), 60));
        }
        // The notice gives the 5 keys owned, not the 2 needed, and is checked in both forms.
        EXPECT_EQ(m.label("_ownItemNoticeLabel")->getString(),
                  PelmoraFormat::format(text("02185"), "Red key", 5));
        // The row of the form shown is centred: its labels side by side from x 0.
        const std::string n = std::to_string(c.timeOnly ? 2 : 5);
        // The centred row is number 2 for time only and number 5 for time and count; its labels
        // carry the same number.
        engine::Node* node = m.node("_messageNode" + n);
        ASSERT_NE(node, nullptr);
        float width = 0;
        // A row may have fewer than three labels. A missing one comes back null and adds no width.
        for (int i = 0; i < 3; ++i)
            if (engine::Label* l = m.label("_messageLabel" + n + "[" + std::to_string(i) + "]"))
                width += l->getContentSize().width;
        // Moving the row left by half its width centres it on 0: labels of 40, 60 and 20 would
        // make 120 and put the node at -60.
        EXPECT_FLOAT_EQ(node->getPositionX(), -width / 2);
    }
}

// The key item's picture is the path its row gives; an item outside its validity window, or
// one without a row, shows the folder alone (drawn as the placeholder naming it), never the
// picture the sprite had.
TEST_F(UsingKeyPopupTest, TheKeyPictureIsTheItemsPathAndTheFolderAloneForAnAbsentItem) {
    // Item 701 has a row, a name and a picture, but its validity ended in 2000. It must therefore
    // look the same as 799, which has no row at all.
    MItem expired;
    expired.itemId = 701;
    expired.itemName = "Old key";
    expired.itemImageId = "ite_old.png";
    expired.validStartDate = "2000-01-01 00:00:00";
    expired.validEndDate = "2000-01-02 00:00:00";
    MItemDao::updateEntity(expired);
    // No owned count is stored for 701 or 799, so both notices expect an empty name and 0.
    const struct {
        std::int64_t itemId;
        const char* picture;
        const char* name; // in the owned-count notice
        int owned;
    } cases[] = {
        {700, "images/ui/ite_key.png", "Red key", 5}, {701, "images/ui/", "", 0}, {799, "images/ui/", "", 0}};
    auto* popup = open<UsingKeyPopup>();
    ASSERT_NE(popup, nullptr);
    // The nodes are looked up once, before any data is set. That works because setDispData updates
    // the popup's nodes in place and does not rebuild them.
    const auto m = members(popup);
    auto* sprite = dynamic_cast<engine::Sprite*>(m.node("_needItemSprite"));
    ASSERT_NE(sprite, nullptr);
    for (const auto& c : cases) { // one popup: each item replaces the picture of the one before
        SCOPED_TRACE(c.itemId);
        MKeyquestOpenItem o;
        o.keyquestId = kKeyquest;
        o.needItemId = c.itemId;
        MKeyquestOpenItemDao::updateEntity(o);
        popup->setDispData(o);
        EXPECT_EQ(sprite->getMissingArt(), c.picture);
        EXPECT_EQ(m.text("_ownItemNoticeLabel"),
                  PelmoraFormat::format(text("02185"), std::string(c.name), c.owned));
    }
}

} // namespace
