// The shortage popup from the app's layout: the buttons by where the keys come from.
#include <string>

#include "Classes/pelmora/parts/main/keyquest/KeyquestItemShortagePopup.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/parts/main/keyquest/KeyItemPopupFixture.h"

namespace {

using keyitemtest::text;

// The shared id joins the open-item row written in SetUp with the MKeyquest row that each button
// case writes, since the popup is handed nothing but this id.
constexpr int kKeyquest = 41;

class KeyquestItemShortagePopupTest : public keyitemtest::KeyItemPopupFixture {
protected:
    // The base set-up has to run first. The row then asks for 3 of item 700, but no MItem row is
    // written for 700 here, so the icon test adds its own.
    void SetUp() override {
        KeyItemPopupFixture::SetUp();
        MKeyquestOpenItem item;
        item.keyquestId = kKeyquest;
        item.needItemId = 700;
        item.needItemAmount = 3;
        MKeyquestOpenItemDao::updateEntity(item);
    }
};

TEST_F(KeyquestItemShortagePopupTest, ADestinationSplitsTheButtonsAndNamesTheWayToTheKeys) {
    // This popup never gets setDispData, so its positions and OK text are the layout's own. The
    // cases compare against them instead of fixed coordinates, and a moved button in the layout
    // does not break the test.
    auto* layout = open<KeyquestItemShortagePopup>();
    ASSERT_NE(layout, nullptr);
    engine::Node* cancel0 = members(layout).node("_nodeCancelButton");
    engine::Node* ok0 = members(layout).node("_nodeOkButton");
    engine::Label* okLabel0 = members(layout).label("_okButtonLabel");
    ASSERT_TRUE(cancel0 && ok0 && okLabel0);
    const float cancelX = cancel0->getPositionX(), okX = ok0->getPositionX();
    const std::string okText = okLabel0->getString();

    struct Case {
        int destination;
        bool cancelShown;
        float shift;        // the cancel button moves left and OK right by this much
        const char* okText; // null: the layout's own
    } cases[] = {{0, false, 0.f, nullptr}, {1, true, 75.f, "02163"}, {2, true, 75.f, "02164"}};
    // For destination 1 the cancel button is expected at cancelX - 75 and OK at okX + 75, so the
    // two end up 150 further apart. Destination 0 hides cancel and leaves both where the layout
    // put them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        MKeyquest k;
        k.keyquestId = kKeyquest;
        k.keyquestName = "Locked";
        k.howToObtainKey = "From the shop";
        k.purchaseDestType = c.destination;
        MKeyquestDao::updateEntity(k);
        // A new popup for each destination means the shift is measured from the laid-out
        // positions, not from where the case before left the buttons.
        auto* popup = open<KeyquestItemShortagePopup>();
        ASSERT_NE(popup, nullptr);
        popup->setDispData(kKeyquest);
        const auto m = members(popup);
        EXPECT_EQ(m.node("_nodeCancelButton")->isVisible(), c.cancelShown);
        EXPECT_FLOAT_EQ(m.node("_nodeCancelButton")->getPositionX(), cancelX - c.shift);
        EXPECT_FLOAT_EQ(m.node("_nodeOkButton")->getPositionX(), okX + c.shift);
        EXPECT_EQ(m.label("_okButtonLabel")->getString(), c.okText ? text(c.okText) : okText);
        EXPECT_EQ(m.label("_messageLabel1[1]")->getString(), "Locked");
        EXPECT_EQ(m.label("_bottomLabel")->getString(), "From the shop");
    }
}

// The key's icon is its image id with "ite_" made "ico_"; without an item row the folder alone
// (drawn as the placeholder naming it), never the picture the sprite had.
TEST_F(KeyquestItemShortagePopupTest, TheIconIsTheKeysIconPathAndTheFolderAloneWithoutAnItem) {
    MItem key;
    key.itemId = 700;
    key.itemImageId = "ite_key.png";
    MItemDao::updateEntity(key);
    // Both cases share one popup, so the second has to replace the picture path that the first one
    // set.
    auto* popup = open<KeyquestItemShortagePopup>();
    ASSERT_NE(popup, nullptr);
    auto* sprite = dynamic_cast<engine::Sprite*>(members(popup).node("_needItemSprite"));
    ASSERT_NE(sprite, nullptr);
    const struct {
        std::int64_t itemId;
        const char* icon;
    } cases[] = {{700, "images/ui/ico_key.png"}, {799, "images/ui/"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemId);
        MKeyquestOpenItem item;
        item.keyquestId = kKeyquest;
        item.needItemId = c.itemId;
        MKeyquestOpenItemDao::updateEntity(item);
        popup->setDispData(kKeyquest);
        // The sprite reports the path it could not load, so the test needs no picture file, and it
        // holds only while the resources have no file at that path.
        EXPECT_EQ(sprite->getMissingArt(), c.icon);
    }
}

} // namespace
