// The name editor read from its layout: the counter counts UTF-16 units against the
// maximum the app settings give on entering, and the buttons only tell the owner.
#include "Classes/pelmora/parts/prince/DeckNameEditPopup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "engine/2d/Label.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Opens the deck name popup from its real layout inside a live scene and checks its counter and
// its two buttons. SetUp prepares what the popup depends on first: the resource path, the class
// loader, a language file with one entry and an app setting of 8. Only then does it create the
// popup and add it to the scene. TearDown removes the popup before it clears the settings, loaders
// and parser, which are singletons shared with other tests.
class DeckNameEditPopupTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        tmp = std::make_unique<testsupport::TempDir>("deck-name");
        const std::string dir = tmp->path() + "/lang/pelmora/data/appv6009";
        std::filesystem::create_directories(dir);
        // The stream is a temporary, so the file is written and closed before the next statement
        // adds its folder to the search paths.
        std::ofstream(dir + "/language_cn.ini") << "02310=%d/%d\n";
        engine::FileUtils::getInstance()->addSearchPath(tmp->path() + "/lang/", true);
        CCINIParserManager::destroyInstance();
        MAppConfig c;
        c.name = "card_deck_name_max_length";
        c.val = "8";
        MAppConfigDao::updateEntity(c);
        popup = DeckNameEditPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        popup->setMaxInputLength(20); // entering the scene sets the app's maximum
        scene->addChild(popup, 2147483647);
        frames(1);
    }
    void TearDown() override {
        // TearDown also runs when the assertion in SetUp fails, and popup is then still null.
        if (popup) popup->removeFromParent();
        frames(1);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        EngineFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
    }
    std::unique_ptr<testsupport::TempDir> tmp;
    DeckNameEditPopup* popup = nullptr; // the scene holds it
};

TEST_F(DeckNameEditPopupTest, TheCounterCountsUtf16UnitsAgainstTheAppsMaximum) {
    EXPECT_EQ(popup->getMaxInputLength(), 8);
    ASSERT_NE(popup->getInputLengthLabel(), nullptr);
    // The emoji takes two UTF-16 units, so the count is 1 + 1 + 2 = 4. Counting code points would
    // give 3, and counting UTF-8 bytes 6.
    popup->setText("ab\xF0\x9F\x98\x80"); // a, b and one emoji
    EXPECT_EQ(popup->getInputLengthLabel()->getString(), "4/8");
    popup->setText("abc");
    EXPECT_EQ(popup->getText(), "abc");
    EXPECT_EQ(popup->getInputLengthLabel()->getString(), "3/8");
    popup->setMaxInputLength(12); // once entered, the owner's maximum holds
    EXPECT_EQ(popup->getInputLengthLabel()->getString(), "3/12");
}

TEST_F(DeckNameEditPopupTest, TheButtonsOnlyTellTheOwner) {
    popup->open();
    frames(20);
    popup->onClickedOkButton(nullptr, 0);
    popup->onClickedCancelButton(nullptr, 0);
    EXPECT_TRUE(popup->isOpen()) << "without callbacks nothing happens";
    int ok = 0, cancel = 0;
    popup->setCallbackOnOk([&](DeckNameEditPopup* p) {
        EXPECT_EQ(p, popup);
        ++ok;
    });
    popup->setCallbackOnCancel([&](DeckNameEditPopup*) { ++cancel; });
    popup->onClickedOkButton(nullptr, 0);
    popup->onClickedCancelButton(nullptr, 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
    // Both callbacks have run by now, and neither click has closed the popup; closing is left to
    // the owner.
    EXPECT_TRUE(popup->isOpen());
}

} // namespace
