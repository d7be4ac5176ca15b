// The support prince sort popup: switches, the sort keys, what counts as a change, the name
// search's answers (none found or an empty list leaves no name filter) and a name list that
// outlives its popup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/CN/support/SupportPrinceSortPopup.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "engine/actions/ActionInstant.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

class SupportPrinceSortPopupTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        EngineFixture::TearDown();
    }
    SupportPrinceSortPopup* open(const ConfigSortPrince* config) {
        SupportPrinceSortPopup* popup = SupportPrinceSortPopup::createFromFile();
        if (!popup) return nullptr;
        popup->initPopup(config);
        scene->addChild(popup);
        frames(1);
        return popup;
    }
    ConfigSortPrince config{ConfigSortPrince::SortType(0), false, true};
};

TEST_F(SupportPrinceSortPopupTest, SwitchesKeysAndChanges) {
    SupportPrinceSortPopup* popup = open(&config);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isDirty());
    EXPECT_EQ(popup->getButtonImage("_btnLevel"), SupportPrinceSortPopup::kKeySelected);

    popup->pressedRare6(nullptr, 0);
    popup->pressedRare6(nullptr, 0); // off twice: as it was
    EXPECT_TRUE(popup->getPrinceSortRareType().empty());
    EXPECT_EQ(popup->getButtonImage("_btnRare6"), SupportPrinceSortPopup::kOff);
    EXPECT_FALSE(popup->isDirty());
    popup->pressedRare3(nullptr, 0);
    popup->pressedRare5(nullptr, 0);
    EXPECT_EQ(popup->getPrinceSortRareType(), (std::vector<int>{3, 5}));
    EXPECT_TRUE(popup->isDirty());

    // The prince button's three switches.
    popup->pressedPrince(nullptr, 0);
    EXPECT_EQ(popup->getPrinceSortCardType(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(popup->getButtonImage("_princeBtn"), SupportPrinceSortPopup::kOn);

    popup->onClickedHP(nullptr, 0);
    EXPECT_EQ(popup->getPrinceSortType(), 3);
    EXPECT_EQ(popup->getButtonImage("_btnHP"), SupportPrinceSortPopup::kKeySelected);
    EXPECT_EQ(popup->getButtonImage("_btnLevel"), SupportPrinceSortPopup::kKeyOther);

    // Cancel: the default key, every filter off, the popup still open.
    popup->onClickedCancel(nullptr, 0);
    EXPECT_EQ(popup->getPrinceSortType(), 0);
    EXPECT_TRUE(popup->getPrinceSortRareType().empty());
    EXPECT_TRUE(popup->getPrinceSortCardType().empty());
    EXPECT_FALSE(popup->isDirty());
    EXPECT_TRUE(popup->getParent());

    // A key outside 1-9 shows the level button.
    popup->setupExclusiveButton(12);
    EXPECT_EQ(popup->getPrinceSortType(), 12);
    EXPECT_EQ(popup->getButtonImage("_btnLevel"), SupportPrinceSortPopup::kKeySelected);
}

TEST_F(SupportPrinceSortPopupTest, CloseRunsItsActionOnce) {
    SupportPrinceSortPopup* popup = open(nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isDirty()); // nothing to compare with
    int runs = 0;
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([&runs] { ++runs; }));
    popup->close();
    popup->close();
    EXPECT_EQ(runs, 1);
}

TEST_F(SupportPrinceSortPopupTest, NameAnswersWithoutAnEntryLeaveNoFilter) {
    SupportPrinceSortPopup* popup = open(&config);
    ASSERT_NE(popup, nullptr);
    // No princes owned: the name list is empty, and its answer is index 0.
    popup->pressedPrinceName(nullptr, 0);
    engine::Node* list = scene->getChildByName(SupportPrinceSortPopup::kNamePopupName);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(popup->isVisible());
    for (bool found : {false, true}) {
        popup->onPrinceNameChosen(0, found);
        EXPECT_EQ(popup->getBaseCardId(), 0);
        EXPECT_EQ(popup->getText("_txtPrinceName"), CCINIParserManager::getInstance()->getCNLang("10085"));
        EXPECT_TRUE(popup->isVisible());
    }
    EXPECT_EQ(scene->getChildByName(SupportPrinceSortPopup::kNamePopupName), nullptr);
}

TEST_F(SupportPrinceSortPopupTest, NameListGoesWithItsPopup) {
    SupportPrinceSortPopup* popup = open(&config);
    ASSERT_NE(popup, nullptr);
    popup->pressedPrinceName(nullptr, 0);
    ASSERT_NE(scene->getChildByName(SupportPrinceSortPopup::kNamePopupName), nullptr);
    // The back key's order: the name list first, then the popup.
    EXPECT_TRUE(popup->closeNameSearch());
    EXPECT_FALSE(popup->closeNameSearch());
    popup->pressedPrinceName(nullptr, 0);
    popup->removeFromParent(); // the owner drops the popup with its list open
    frames(1);
    EXPECT_EQ(scene->getChildByName(SupportPrinceSortPopup::kNamePopupName), nullptr);
}

} // namespace
