// The item-receive popup from the app's layout: the enter reply's items grouped by how
// much of each came, and the tutorial form that hands a section tutorial's rewards to the
// player's items.
#include <limits>
#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestItemReceivePopup.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestPopupSupport.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "tests/Classes/pelmora/parts/main/keyquest/KeyItemPopupFixture.h"
#include "tests/support/EditedLayout.h"

namespace {

using keyitemtest::kAccount;
using keyitemtest::text;

// Builds one entry the way the popup reads it, with the id as text and the type and count as
// numbers. The tests pass type 2 for items and type 1 for a card.
engine::Value received(int objectType, const char* id, int count) {
    return engine::Value(engine::ValueMap{
        {"o", engine::Value(objectType)}, {"i", engine::Value(id)}, {"c", engine::Value(count)}});
}

// Both items exist in the master data, while the player holds neither until a test or the popup
// writes a row. The tests compare what the popup shows through its bound nodes and what it stores
// through held().
class KeyquestItemReceivePopupTest : public keyitemtest::KeyItemPopupFixture {
protected:
    void SetUp() override {
        KeyItemPopupFixture::SetUp();
        // The names tell the items apart in the list text. Both use one picture, given as a bare
        // file name that the popup places under images/ui/.
        for (auto [id, name] : {std::pair<std::int64_t, const char*>{701, "Red key"}, {702, "Blue key"}}) {
            MItem item;
            item.itemId = id;
            item.itemName = name;
            item.itemImageId = "ite_key.png";
            MItemDao::updateEntity(item);
        }
    }
    // This name hides the template of the base class, so the call has to name the base to reach
    // it.
    KeyquestItemReceivePopup* open() { return KeyItemPopupFixture::open<KeyquestItemReceivePopup>(); }
    // Reads the stored row anew at each call, so it sees what the popup has written since.
    static int held(std::int64_t itemId) { return TUserItemDao::selectById(kAccount, itemId).num; }
};

TEST_F(KeyquestItemReceivePopupTest, TheTutorialFormAddsEveryRewardButNamesTheLowestItemOnly) {
    TUserItem owned;
    owned.accountId = kAccount;
    owned.itemId = 702;
    owned.num = 4;
    TUserItemDao::updateEntity(owned);
    KeyquestItemReceivePopup* popup = open();
    ASSERT_NE(popup, nullptr);
    engine::Node* info = members(popup).node("_infoButton");
    ASSERT_NE(info, nullptr);

    // Item 702 goes from 4 to 4 + 2 = 6, and 701 has no row yet and gets 1 + 2 = 3. 702 is listed
    // first, so the order of the rewards cannot be what picks 701 for the text. The card and the
    // entry that is no map have to be passed over.
    popup->setTutorialDispData({received(2, "702", 2), received(2, "701", 1), received(2, "701", 2),
                                received(1, "10", 1) /* a card: not an item */, engine::Value("junk")});
    EXPECT_EQ(held(701), 3) << "a new row for an item the player did not hold";
    EXPECT_EQ(held(702), 6) << "added to the held count";
    // Looking up an item without a row gives one with account 0, so this says that the card's id
    // 10 was not stored as an item.
    EXPECT_EQ(TUserItemDao::selectById(kAccount, 10).accountId, 0);
    engine::Label* label = members(popup).label("_receivedItemLabel");
    ASSERT_NE(label, nullptr);
    // Names 701, the lowest id, with the sum of its two entries and not the count of either.
    EXPECT_EQ(label->getString(), PelmoraFormat::format(text("02160"), std::string("Red key"), 3));
    EXPECT_FLOAT_EQ(label->getPositionY(), -30.f);
    EXPECT_TRUE(members(popup).node("_itemImageSprite")->isVisible());
    // The button is taken away by a scale of 0 on both axes, so its visibility flag would not
    // tell.
    EXPECT_FLOAT_EQ(info->getScaleX(), 0.f) << "no info button in the tutorial form";
    EXPECT_FLOAT_EQ(info->getScaleY(), 0.f);
}

TEST_F(KeyquestItemReceivePopupTest, CountsAtTheEndOfTheRangeAreAddedWithoutWrapping) {
    TUserItem owned;
    owned.accountId = kAccount;
    owned.itemId = 701;
    // One below the largest int, so adding even 2 to the held count would wrap.
    owned.num = std::numeric_limits<int>::max() - 1;
    TUserItemDao::updateEntity(owned);
    KeyquestItemReceivePopup* popup = open();
    ASSERT_NE(popup, nullptr);
    const int top = std::numeric_limits<int>::max();
    // The two entries already pass the range of int when summed, before the held count is added.
    // Both additions have to stop at the largest value.
    popup->setTutorialDispData({received(2, "701", top), received(2, "701", top)});
    EXPECT_EQ(held(701), top);
}

TEST_F(KeyquestItemReceivePopupTest, ATutorialWithoutItemRewardsChangesNoItemAndNoText) {
    KeyquestItemReceivePopup* popup = open();
    ASSERT_NE(popup, nullptr);
    engine::Label* label = members(popup).label("_receivedItemLabel");
    ASSERT_NE(label, nullptr);
    // The layout's own position, noted first: without an item to name, the label must stay there
    // and not move to the tutorial form's -30.
    const float y = label->getPositionY();
    popup->setTutorialDispData({received(1, "10", 1)});
    EXPECT_EQ(label->getString(), "");
    EXPECT_FLOAT_EQ(label->getPositionY(), y);
    EXPECT_FALSE(members(popup).node("_itemImageSprite")->isVisible());
    EXPECT_FLOAT_EQ(members(popup).node("_infoButton")->getScaleX(), 0.f);
}

TEST_F(KeyquestItemReceivePopupTest, EnterItemsListNothingReceivedFirstThenPartlyThenInFull) {
    KeyquestItemReceivePopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // 702 is reserved with 2 but does not come, so it is the item of which nothing was received.
    // 701 comes as 1 + 2 = 3 and is listed in full.
    const engine::ValueVector reserved{
        engine::Value(engine::ValueMap{{"itemId", engine::Value("702")}, {"amount", engine::Value(2)}})};
    popup->setDispData({received(2, "701", 1), received(2, "701", 2)}, reserved);
    // The player has no item rows and this form adds none, so both entries end with a held count
    // of 0, also the one that tells of 3 received.
    const std::string heldLine = PelmoraFormat::format(text("02154"), 0);
    // 702 stands before 701 despite its higher id: how much came decides the order first.
    const std::string expected =
        PelmoraFormat::format(text("02158"), std::string("Blue key")) + text("02159") + heldLine + "\n" +
        PelmoraFormat::format(text("02155"), std::string("Red key"), 3) + heldLine + "\n";
    EXPECT_EQ(members(popup).label("_receivedItemLabel")->getString(), expected);
}

// Each listed item in turn is pictured, so the highest id is the one shown; outside its
// validity window it shows the folder alone (drawn as the placeholder naming it), not the
// picture of the item before.
TEST_F(KeyquestItemReceivePopupTest, TheHighestItemIsPicturedAndAnExpiredOneShowsNoOtherPicture) {
    // Its validity ended in the year 2000, long before any clock the test runs on, so the popup
    // has no picture name for it.
    MItem expired;
    expired.itemId = 703;
    expired.itemImageId = "ite_old.png";
    expired.validStartDate = "2000-01-01 00:00:00";
    expired.validEndDate = "2000-01-02 00:00:00";
    MItemDao::updateEntity(expired);
    const struct {
        engine::ValueVector items;
        const char* picture;
    } cases[] = {{{received(2, "702", 1), received(2, "701", 1)}, "images/ui/ite_key.png"},
                 {{received(2, "701", 1), received(2, "703", 1)}, "images/ui/"}};
    for (const auto& c : cases) {
        KeyquestItemReceivePopup* popup = open();
        ASSERT_NE(popup, nullptr);
        // In the second case 701 is pictured first and 703 after it. With no name for 703 the path
        // is the folder alone, and the picture of 701 must not remain.
        popup->setDispData(c.items, {});
        auto* sprite = dynamic_cast<engine::Sprite*>(members(popup).node("_itemImageSprite"));
        ASSERT_NE(sprite, nullptr);
        // The sprite reports the path it was asked for when there is no such file, so the choice
        // of picture can be read without the art.
        EXPECT_EQ(sprite->getMissingArt(), c.picture);
        EXPECT_TRUE(sprite->isVisible());
    }
}

// A layout whose list label is some other node binds it as none: the tutorial form then moves
// no node of another kind.
TEST_F(KeyquestItemReceivePopupTest, AListLabelOfAnotherKindIsNeitherFilledNorMoved) {
    // Turns the node bound as the list label into a sprite; this has to be in place before open()
    // reads the layout.
    testsupport::EditedLayout edited(
        KeyquestItemReceivePopup::kLayout,
        testsupport::EditedLayout::memberAsClass("_receivedItemLabel", "Sprite"));
    ASSERT_TRUE(edited.ok());
    KeyquestItemReceivePopup* popup = open();
    ASSERT_NE(popup, nullptr);
    engine::Node* node = members(popup).node("_receivedItemLabel");
    ASSERT_NE(node, nullptr);
    // Makes sure the edit took effect; with a real label the check below would test the ordinary
    // case.
    ASSERT_EQ(dynamic_cast<engine::Label*>(node), nullptr);
    const float y = node->getPositionY();
    popup->setTutorialDispData({received(2, "701", 1)});
    EXPECT_FLOAT_EQ(node->getPositionY(), y);
    // The rewards are handed over all the same: they do not depend on a label to name them.
    EXPECT_EQ(held(701), 1);
}

} // namespace

// A picture whose file is missing must not leave the sprite showing the item it showed before.
TEST(KeyquestPopupPicture, AMissingFileLeavesNoEarlierPicture) {
    // 4 x 4 pixels with 4 bytes each, 64 zero bytes, serve as the picture of an item shown before.
    unsigned char rgba[4 * 4 * 4] = {};
    auto* still = new engine::Texture2D();
    ASSERT_TRUE(still->initWithData(rgba, sizeof rgba, engine::Texture2D::PixelFormat::RGBA8888, 4, 4,
                                    engine::Size(4, 4)));
    // Hands the reference from new to the pool; the sprite made next keeps one of its own, so the
    // texture lives as long as it is shown.
    still->autorelease();
    engine::Sprite* sprite = engine::Sprite::createWithTexture(still);
    ASSERT_NE(sprite, nullptr);
    keyquestpopup::setPicture(sprite, "images/ui/no_such_item.png");
    // The old texture has to be replaced although the new file cannot be loaded, and the sprite
    // then names the path that was missing.
    EXPECT_NE(sprite->getTexture(), still);
    EXPECT_EQ(sprite->getMissingArt(), "images/ui/no_such_item.png");
}
