// The memory-mode search popup: rarity switches, the reset that keeps the lead rarity, the
// prince list's answer and the answer once closing.
#include "Classes/pelmora/parts/memopi/MemopiModeSearchPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Drives the popup by sending its named buttons the control event of a finished tap, and reads the
// outcome from getSearchParameter and the two callbacks. setDispData comes before the presses,
// because the buttons change the parameter it handed over. The rarity switches and the reset act
// on the popup itself, while the prince is chosen in a second popup whose answer comes back into
// the condition. Closing takes time, so the last test lets half a second pass before it looks for
// the result.
class MemopiModeSearchPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    // The assertion leaves only this helper: after a missing button the test is marked as failed
    // but runs on.
    static void press(PartsBaseObj* obj, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
};

TEST_F(MemopiModeSearchPopupTest, RaritiesFlipAloneAndTheResetKeepsTheLeadRarity) {
    MemopiModeSearchPopup* popup = MemopiModeSearchPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    MemopiModeSearchParameter parameter;
    parameter.leadRarity = 5;
    parameter.currentPage = 3;
    parameter.isAscending = false;
    parameter.condition.label = "Someone";
    popup->setDispData(parameter);
    press(popup, "_btnRarity4");
    press(popup, "_btnRarity5");
    press(popup, "_btnRarity5");
    // Rarity 4 was pressed once and is on, rarity 5 twice and is off again. The untouched rarity 3
    // has its entry in the map too.
    EXPECT_EQ(popup->getSearchParameter().rarityFlags,
              (std::map<MemoryPieceRarityType, bool>{{MEMORY_PIECE_RARITY_3, false},
                                                     {MEMORY_PIECE_RARITY_4, true},
                                                     {MEMORY_PIECE_RARITY_5, false}}));
    // The page, order and label were all set away from their reset values (3, descending,
    // "Someone"), so each one shows that the reset reached it.
    press(popup, "_btnReset");
    const MemopiModeSearchParameter& reset = popup->getSearchParameter();
    EXPECT_EQ(reset.leadRarity, 5);
    EXPECT_EQ(reset.currentPage, 0);
    EXPECT_TRUE(reset.isAscending);
    EXPECT_EQ(reset.condition.label, CardSelectLogic::kPrinceNameCaption);
    EXPECT_FALSE(reset.rarityFlags.at(MEMORY_PIECE_RARITY_4));
}

TEST_F(MemopiModeSearchPopupTest, AnEmptyAnswerOfThePrinceListPutsTheDefaultBack) {
    MemopiModeSearchPopup* popup = MemopiModeSearchPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    MemopiModeSearchParameter parameter;
    parameter.condition.label = "Gone";
    popup->setDispData(parameter);
    press(popup, "btn_prince");
    auto* list =
        dynamic_cast<PrinceGallerySelectPopup*>(scene->getChildByName(PrinceGallerySelectPopup::kNodeName));
    ASSERT_NE(list, nullptr) << "the list sits beside the popup";
    press(list, "_btnOk"); // "Gone" is no listed prince: nothing is highlighted
    // An OK with nothing highlighted counts as no prince, so the label falls back to the caption
    // instead of keeping "Gone".
    EXPECT_EQ(popup->getSearchParameter().condition.label, CardSelectLogic::kPrinceNameCaption);
}

TEST_F(MemopiModeSearchPopupTest, OkAnswersOnceAndTheBackgroundClosesWithoutAnswer) {
    for (const char* how : {"_btnSearch", "btn_dummy"}) {
        SCOPED_TRACE(how);
        MemopiModeSearchPopup* popup = MemopiModeSearchPopup::createFromFile();
        ASSERT_NE(popup, nullptr);
        engine::RefPtr<MemopiModeSearchPopup> keep(popup); // read after it leaves the scene
        scene->addChild(popup);
        int oks = 0;
        int closes = 0;
        popup->setCallbackOnOK([&](MemopiModeSearchPopup* p) {
            ++oks;
            p->setIsMovePage(true); // as the mode screen does
        });
        popup->setCallbackOnClose([&](MemopiModeSearchPopup*) { ++closes; });
        press(popup, how);
        // This press lands while the popup is already closing. After "_btnSearch" it would be a
        // second answer, after "btn_dummy" a late first one, and neither may get through.
        press(popup, "_btnSearch");
        seconds(0.5f);
        // The background gives no answer, but the close callback comes exactly once either way.
        EXPECT_EQ(oks, std::string(how) == "_btnSearch" ? 1 : 0);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

} // namespace
