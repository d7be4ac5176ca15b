// The panel mission screen from its layout: an empty sheet's detail button leads to the
// detail screen with card 0; the back key closes the notice popup (its button on again),
// then an achievement popup, and only then leaves for home once the caption has closed; the
// reward detail screen shows the card of its parameter.
#include "Classes/pelmora/Scene/missionPanel/MissionPanelTopLayer.h"

#include "Classes/pelmora/Scene/missionPanel/MissionPanelRewardDetailLayer.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "engine/2d/Label.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigMissionPanel.h"
#include "Classes/pelmora/navigation/MissionPanelRewardDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelButton.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetHolders.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetParts.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/LayoutMemberNodes.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Drives the mission panel screen and its reward detail screen through their own handlers, and
// reads where they lead from the scene types that the fixture's manager records. Opening adds the
// layer to the scene and runs 30 frames, so a test starts from a settled screen. The mission data
// comes from the ConfigMissionPanel singleton, which a test fills before it opens the layer. The
// back key test then spends one key press per popup before the press that leaves. The reward
// detail test builds its own layers and leaves the layer member null.
class MissionPanelTopLayerTest
    : public screenrecord::RecordedScreenTest<MissionPanelRewardDetailLayerParameter> {
protected:
    void TearDown() override {
        // Null when the test never opened the screen or the load gave another class, so teardown
        // still works after a failed open.
        if (layer) layer->removeFromParent();
        RecordedScreenTest::TearDown();
    }
    MissionPanelTopLayer* open() {
        layer = dynamic_cast<MissionPanelTopLayer*>(PartsBase::loadUI(MissionPanelTopLayer::kLayout));
        if (!layer) return nullptr;
        addToScene(layer);
        frames(30);
        return layer;
    }
    // Finds the button by its class under the named host, so null means that either the host or
    // the button is missing.
    MissionPanelButton* sheetButton() {
        engine::Node* host = testsupport::findNamed(layer, "_buttonAddNode");
        return host ? testsupport::findOfClass<MissionPanelButton>(host) : nullptr;
    }
    MissionPanelTopLayer* layer = nullptr;
};

TEST_F(MissionPanelTopLayerTest, AnEmptySheetLeadsToTheDetailOfCardZero) {
    ASSERT_NE(open(), nullptr);
    MissionPanelTopParts* parts = testsupport::TestAccess::topPartsOf(*layer);
    ASSERT_NE(parts, nullptr);
    // The test sets up no missions, yet all nine places, 0 to 8, must hold a cell in the not
    // cleared state.
    for (int i = 0; i < 9; ++i) {
        engine::Node* host = parts->getSheetParts()->getPanelNode(i);
        ASSERT_NE(host, nullptr);
        auto* cell = dynamic_cast<MissionPanelParts*>(host->getChildByTag(MissionPanelSheetParts::kCellTag));
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->getState(), MissionPanelParts::PANEL_STATE_NOT_CLEAR);
    }
    parts->getRewardParts()->onClickedSoundButton(nullptr, 32); // no voice: nothing plays
    // Starts the recorded id at -1, so the 0 expected below can only have been written by the
    // detail button's transition.
    manager->last.rewardObjectId = -1;
    parts->getRewardParts()->onClickedDetailButton(nullptr, 32);
    EXPECT_EQ(manager->types, (std::vector<int>{157}));
    EXPECT_EQ(manager->last.rewardObjectId, 0);
}

TEST_F(MissionPanelTopLayerTest, TheBackKeyClosesPopupsFirstThenLeavesForHome) {
    ConfigMissionPanel::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":[{"missionList":[{"clearStatus":"1","missionLink":"NONE"}]}]})"));
    ASSERT_NE(open(), nullptr);
    MissionPanelButton* button = sheetButton();
    ASSERT_NE(button, nullptr);
    button->onClickedButtonParts(button->getButtonObj(), 32);
    EXPECT_FALSE(button->getButtonObj()->isEnabled());
    ASSERT_NE(testsupport::findNamed(layer, "pelmora-popup-MissionPanelAttensionPopup"), nullptr);
    layer->keyBackClicked(nullptr);
    // The button is on again within the key call itself; the popup's node is only expected gone
    // after the 30 frames that follow.
    EXPECT_TRUE(button->getButtonObj()->isEnabled());
    frames(30);
    EXPECT_EQ(testsupport::findNamed(layer, "pelmora-popup-MissionPanelAttensionPopup"), nullptr);

    // An achievement popup closes before the screen is left.
    engine::Node* host = testsupport::TestAccess::topPartsOf(*layer)->getSheetParts()->getPanelNode(0);
    auto* cell = dynamic_cast<MissionPanelParts*>(host->getChildByTag(MissionPanelSheetParts::kCellTag));
    ASSERT_NE(cell, nullptr);
    // Cell 0 shows the one mission set up above; selecting it opens the popup looked for below.
    cell->onClickedSelectButton(nullptr, 32);
    frames(30);
    ASSERT_NE(testsupport::findNamed(layer, MissionPanelSheetParts::kPopupName), nullptr);
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(testsupport::findNamed(layer, MissionPanelSheetParts::kPopupName), nullptr);
    // Two back presses are used up by now, one per popup, and neither has recorded a scene change.
    EXPECT_TRUE(manager->types.empty());

    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(manager->types.empty()); // waits for the caption to close
    frames(30);
    EXPECT_EQ(manager->types, (std::vector<int>{9}));
    // The mark is kept on the config singleton, not on the layer, so it can still be read after
    // the screen has been left.
    EXPECT_TRUE(testsupport::TestAccess::returnPanelOf(*ConfigMissionPanel::getInstance()));
}

// An open notice closes first on the back key; one present but closed lets the key go on.
TEST_F(MissionPanelTopLayerTest, TheBackKeyClosesAnOpenNoticeAndPassesAClosedOne) {
    ASSERT_NE(open(), nullptr);
    InformationPopup* notice = InformationPopup::createFromFile();
    ASSERT_NE(notice, nullptr);
    notice->setName("InformationPopup");
    layer->addChild(notice);
    notice->openPopup();
    frames(30);
    ASSERT_TRUE(notice->isOpen());
    layer->keyBackClicked(nullptr);
    frames(30);
    // The notice ends in a closed state rather than being taken away: the same pointer is read
    // after the 30 frames, and the next key press meets it closed.
    EXPECT_EQ(notice->getPopupStatus(), InformationPopup::CLOSED);
    EXPECT_TRUE(manager->types.empty());
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(manager->types, (std::vector<int>{9}));
}

TEST_F(MissionPanelTopLayerTest, TheRewardDetailShowsTheCardOfItsParameter) {
    MCard card;
    card.cardId = 321;
    card.name = "Prince";
    MCardDao::updateEntity(card);
    // Card 321 is the one stored above and gives its name; for 0 the test stores no card, and the
    // label falls back to a dash.
    for (const std::int64_t id : {std::int64_t{321}, std::int64_t{0}}) {
        auto* detail = dynamic_cast<MissionPanelRewardDetailLayer*>(
            PartsBase::loadUI(MissionPanelRewardDetailLayer::kLayout));
        ASSERT_NE(detail, nullptr);
        // A local of one pass, so the layer has to take the id during the call: the pointer is
        // replaced by null straight after, and the id is still expected once the layer is in the
        // scene.
        MissionPanelRewardDetailLayerParameter parameter(id);
        detail->setSceneParameter(&parameter);
        detail->setSceneParameter(nullptr); // keeps the card
        addToScene(detail);
        frames(2);
        ASSERT_NE(testsupport::TestAccess::detailPartsOf(*detail), nullptr);
        EXPECT_EQ(testsupport::TestAccess::rewardObjectIdOf(*detail), id);
        EXPECT_EQ(testsupport::LayoutMemberNodes(testsupport::TestAccess::detailPartsOf(*detail),
                                                 "ccbi/parts/missionPanel/MissionPanelRewardDetailParts")
                      .text("_princeNameLabel"),
                  id ? "Prince" : "-");
        auto* sound =
            testsupport::findOfClass<MissionPanelSoundParts>(testsupport::TestAccess::detailPartsOf(*detail));
        ASSERT_NE(sound, nullptr);
        sound->onClickedSoundButton(nullptr, 32); // no voice: nothing
        // Removed here because teardown only takes out the layer member, which this test does not
        // use.
        detail->removeFromParent();
    }
    // The DAO is shared by the whole process, so the instance that took card 321 is ended with the
    // test.
    MCardDao::destroyInstance();
}

} // namespace
