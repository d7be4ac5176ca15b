// The reward notice from the app's layout: where the reward went by its kind and points, the
// point group hidden (and the reward moved to the middle) without points, and the OK reported
// once whether it comes from the button or a tap outside the frame.
#include "Classes/pelmora/parts/mission/MissionClearPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TempDir.h"

namespace {

class MissionClearPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // The clear message is the title set between these two values, so "Daily" reads "Cleared
        // [Daily]!" below.
        tmp.write(testsupport::kLanguageFile, "02189=Cleared [\n02190=]!\n");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The temporary directory is listed ahead of resources/, which holds the layouts. Without
        // PELMORA_SOURCE_DIR the resources are looked for under the working directory.
        engine::FileUtils::getInstance()->setSearchPaths(
            {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
        // Takes no path, so the file must be written and the search paths set before this call.
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    void TearDown() override {
        CustomClassPartsFixture::TearDown();
        CCINIParserManager::destroyInstance();
    }
    static engine::Node* named(engine::Node* root, const char* name) {
        return testsupport::findNamed(root, name);
    }
    // A node missing from the layout counts as not shown, so an expectation of false does not
    // prove that the node exists.
    static bool shown(engine::Node* root, const char* name) {
        engine::Node* node = named(root, name);
        return node && node->isVisible();
    }
    static std::string text(MissionClearPopup* popup, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(popup->getObject(member));
        return label ? label->getString() : "<none>";
    }
    testsupport::TempDir tmp{"pelmora-mission-clear"};
};

TEST_F(MissionClearPopupTest, WhereTheRewardWentFollowsItsKindAndPoints) {
    // Type 4 is received directly and the other kinds come from the present box. The separate line
    // for points appears only when the two part ways: 2 with 30 points shows it, while 4 with 30
    // does not, as everything there arrives directly. Points of 0 and -1 both count as none.
    const struct {
        int type;
        int points;
        bool fromPresent, directly, pointsDirectly, pointGroup, itemCentred;
    } cases[] = {
        {4, 30, false, true, false, true, false}, // a direct reward with points
        {2, 30, true, false, true, true, false},
        {2, 0, true, false, false, false, true},
        {15, -1, true, false, false, false, true},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh popup, since setDispData hides nodes and moves node_item, and
        // that would carry over into the next case.
        MissionClearPopup* popup = MissionClearPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        popup->setDispData("Daily", "", "Stone x3", static_cast<GameObjectType>(c.type), c.points);
        EXPECT_EQ(shown(popup, "receiveFromPresentLabel"), c.fromPresent) << c.type << "/" << c.points;
        EXPECT_EQ(shown(popup, "receiveDirectlyLabel"), c.directly) << c.type << "/" << c.points;
        EXPECT_EQ(shown(popup, "receivePointDirectlyLabel"), c.pointsDirectly) << c.type << "/" << c.points;
        EXPECT_EQ(shown(popup, "node_mission_point"), c.pointGroup) << c.type << "/" << c.points;
        EXPECT_EQ(named(popup, "node_item")->getPositionX() == 0, c.itemCentred) << c.type << "/" << c.points;
        EXPECT_EQ(shown(popup, "imgLabStyle"), c.type == 15);
        EXPECT_EQ(text(popup, "itemNameLabel"), "Stone x3");
        EXPECT_EQ(text(popup, "clearMessageLabel"), "Cleared [Daily]!");
        if (c.points > 0) {
            EXPECT_EQ(text(popup, "missionPointLabel"), "30pt");
        }
    }
    MissionClearPopup* stamp = MissionClearPopup::createPopup();
    ASSERT_NE(stamp, nullptr);
    // The stamp variant shows its message as given, "Stamp 3", without the language lines around
    // it, and takes no points, so the point group stays hidden.
    stamp->setDispDataForStampReward("Stamp 3", "", "Ring", GameObjectType::Item);
    EXPECT_EQ(text(stamp, "clearMessageLabel"), "Stamp 3");
    EXPECT_TRUE(shown(stamp, "receiveDirectlyLabel"));
    EXPECT_FALSE(shown(stamp, "receiveFromPresentLabel") || shown(stamp, "node_mission_point"));
}

TEST_F(MissionClearPopupTest, TheOkIsReportedOnceAndATapInsideTheFrameIsNone) {
    MissionClearPopup* popup = MissionClearPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    int answered = 0;
    popup->setCallbackOnOk([&answered](MissionClearPopup*) { ++answered; });
    popup->setPosition(engine::Vec2(160, 284));
    scene->addChild(popup);
    frames(1);
    engine::input::tap(160, 300); // inside the frame, off the button
    EXPECT_EQ(answered, 0);
    // This tap gives the one answer. The button tap and the direct handler call after it must add
    // nothing, so the count stays at 1.
    engine::input::tap(160, 20);  // outside
    engine::input::tap(160, 189); // the button
    popup->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(answered, 1);
    // The stored callback is empty once it has answered, so a later press has nothing left to
    // call.
    EXPECT_FALSE(popup->getCallbackOnOk());
}

} // namespace
