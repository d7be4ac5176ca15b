// The panel reward popup from the app's layout: the name-and-count text by reward kind, an
// item outside its dates shown as the empty item, the wrapping text checked as a format
// (a downloaded text with other conversions is shown as it is), and OK pressed once until
// the screen enables it again.
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardGetPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TempDir.h"

namespace {

// Each test runs with item and card rows stored by SetUp and a language file written to a temp
// folder, so the expected strings rest on formats given here and not on shipped wording. The
// popup's text is checked both through the static string functions and through the label that
// setRewardInfo fills.
class MissionPanelRewardGetPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        language("02200=You got %s!\n");
        MItem item;
        item.itemId = 7;
        item.itemName = "Potion";
        item.itemType = 1;
        MItemDao::updateEntity(item);
        // The same object is reused, so item 8 keeps itemType 1 from item 7; only its id, name and
        // dates differ.
        item.itemId = 8;
        item.itemName = "Old ticket";
        // The one-day window lies in the past, which puts the item outside its dates whenever the
        // test runs.
        item.validStartDate = "2000-01-01 00:00:00";
        item.validEndDate = "2000-01-02 00:00:00";
        MItemDao::updateEntity(item);
        MCard card;
        card.cardId = 10001;
        card.name = "Alto";
        card.attr = 1;
        card.rare = 3;
        MCardDao::updateEntity(card);
    }
    // The daos and the language parser are singletons, so rows or texts left in them would reach
    // the next test.
    void TearDown() override {
        MItemDao::destroyInstance();
        MCardDao::destroyInstance();
        CCINIParserManager::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    // Writes the fixed texts plus the given wrapping line and reads them in again; a test may call
    // it a second time to change the wrapping text midway.
    void language(const std::string& wrap) {
        tmp.write(testsupport::kLanguageFile, "02201=Gold\n02206=%s x%d\n02207=%s (%d)\n02208=%s x%d\n"
                                              "02209=%d %s\n10323=Points {0}\n" +
                                                  wrap);
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The temp folder comes first so that its language file is found ahead of one under
        // resources, while layouts still come from resources.
        engine::FileUtils::getInstance()->setSearchPaths(
            {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
        // The old parser is dropped first, so the file is read into a fresh instance with no texts
        // from an earlier call.
        CCINIParserManager::destroyInstance();
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    testsupport::TempDir tmp{"pelmora-panel-reward"};
};

TEST_F(MissionPanelRewardGetPopupTest, TheRewardTextByKind) {
    using P = MissionPanelRewardGetPopup;
    EXPECT_EQ(P::getRewardCountString(10001, GameObjectType(1), 1), "Alto x1");
    EXPECT_EQ(P::getRewardCountString(7, GameObjectType(2), 3), "Potion x3");
    // The empty item has no name, so "%s (%d)" with a count of 3 gives a space and "(3)"; the
    // stored name "Old ticket" must not show.
    EXPECT_EQ(P::getRewardCountString(8, GameObjectType(2), 3), " (3)"); // outside its dates: the empty item
    // Text 02209 takes the count before the name, so 500 and "Gold" give "500 Gold".
    EXPECT_EQ(P::getRewardCountString(0, GameObjectType(3), 500), "500 Gold");
    // This text marks its place with {0} and not with a printf conversion, so it needs another way
    // of filling in.
    EXPECT_EQ(P::getRewardCountString(0, GameObjectType(999), 30), "Points 30");
    EXPECT_EQ(P::getRewardCountString(0, GameObjectType(4), 1), "");
    // A kind without a text gives an empty string, and the wrapping text is still put around it.
    EXPECT_EQ(P::getRewardString(0, GameObjectType(4), 1), "You got !");
    EXPECT_EQ(P::getRewardString(7, GameObjectType(2), 2), "You got Potion x2!");
    const std::string longName(400, 'a');
    MItem item;
    item.itemId = 9;
    item.itemName = longName;
    item.itemType = 1;
    MItemDao::updateEntity(item);
    EXPECT_EQ(P::getRewardString(9, GameObjectType(2), 1), "You got " + longName + " x1!"); // never cut short

    // A string argument does not fit %d, and %n would write through it as a pointer, so this text
    // must come back untouched and not be run as a format.
    language("02200=%d%n\n"); // a downloaded text with other conversions
    EXPECT_EQ(P::getRewardString(7, GameObjectType(2), 2), "%d%n");
}

TEST_F(MissionPanelRewardGetPopupTest, OkIsPressedOnceUntilEnabledAgain) {
    MissionPanelRewardGetPopup* popup = MissionPanelRewardGetPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    int presses = 0;
    popup->setCallbackOnOk([&](MissionPanelRewardGetPopup*) { ++presses; });
    auto* ok = dynamic_cast<engine::ControlButton*>(testsupport::findNamed(popup, "_okButton"));
    ASSERT_NE(ok, nullptr);
    // The press runs the callback and disables the button in the same call, so a second tap can't
    // get through before the screen enables it again.
    popup->onClickedOkButton(ok, 32);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(ok->isEnabled());
    popup->setOkButtonEnable(true);
    EXPECT_TRUE(ok->isEnabled());
    popup->setRewardInfo(7, GameObjectType(2), 2);
    auto* text = dynamic_cast<engine::Label*>(testsupport::findNamed(popup, "_presentDetailLabel"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "You got Potion x2!");
}

// A prince reward adds its attribute icon and, right of it, its stars; the next reward of
// another kind on the same popup takes them away.
TEST_F(MissionPanelRewardGetPopupTest, APrincesIconAndStarsGoWithTheNextReward) {
    MissionPanelRewardGetPopup* popup = MissionPanelRewardGetPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    engine::Node* added = testsupport::findNamed(popup, "_cardPartsAddNode");
    ASSERT_NE(added, nullptr);
    // 12 x 10 pixels at four bytes each make 480 bytes, all 255.
    std::vector<unsigned char> pixels(12 * 10 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), 12, 10));
    // The picture is put in the texture cache under the path the popup is expected to ask for, so
    // no image file is needed; the first 1 matches the card's attr.
    ASSERT_NE(engine::TextureCache::getInstance()->addImage(&image,
                                                            PelmoraResourceUtil::getCardAttrImagePath(1, 1)),
              nullptr);
    popup->setRewardInfo(10001, GameObjectType(1), 1);
    ASSERT_EQ(added->getChildrenCount(), 2u);
    engine::Node* icon = added->getChildren()[0];
    engine::Node* stars = added->getChildren()[1];
    EXPECT_EQ(icon->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(icon->getContentSize().width, 12);
    // The stars begin where the icon ends, at x = 12 for this picture.
    EXPECT_EQ(stars->getPosition(), engine::Vec2(icon->getContentSize().width, 0));
    popup->setRewardInfo(10001, GameObjectType(1), 1);
    EXPECT_EQ(added->getChildrenCount(), 2u) << "the same prince again: one icon and one set of stars";
    popup->setRewardInfo(7, GameObjectType(2), 2);
    EXPECT_EQ(added->getChildrenCount(), 0u);
}

} // namespace
