// The battle's option popup from its layout: which rows it keeps, what its switches and
// sliders store, and when the store is written.
#include "Classes/pelmora/parts/quest/QuestOptionPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlSlider.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/PressSelector.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Each test gets a fresh temporary file root and a newly built option manager, so a check for the
// store file tells exactly whether this test has written it. open() puts a popup into the scene
// and starts its opening, and the close callback counts in closes. The tests then press selectors
// by name, send keys or taps, and compare three places: the popup's own state, the option and
// sound managers, and the store on disk. Presses count only once the opening has run, so tests let
// 0.3 seconds pass first.
class QuestOptionPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        root = std::make_unique<testsupport::TempFileRoot>();
        // Dropped after the temporary root is in place, so the next getInstance() builds a manager
        // from this test's store and not from values an earlier test left in memory.
        PelmoraOptionManager::destroyInstance();
        // Without the variable the path becomes ./resources/, so the tests then have to run from
        // the source directory. The null check matters because a std::string can't be built from a
        // null pointer.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    void TearDown() override {
        // Goes in the opposite order to SetUp(): the manager first, the file root last, so the
        // root outlasts both the manager and the scene.
        PelmoraOptionManager::destroyInstance();
        CustomClassPartsFixture::TearDown();
        root.reset();
    }
    QuestOptionPopup* open(bool hideSpeed, bool showKeepScreen) {
        // The callback captures the fixture, so a popup made here must not report a close after
        // the test object is gone.
        QuestOptionPopup* popup = QuestOptionPopup::createPopup(
            hideSpeed, showKeepScreen, [this] { ++closes; }, false);
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->open();
        return popup;
    }
    std::unique_ptr<testsupport::TempFileRoot> root;
    // Neither SetUp() nor TearDown() touches this count; a test that runs them again within its
    // own body has to set it back to 0.
    int closes = 0;
};

float y(QuestOptionPopup* p, const char* member) {
    return p->getObject(member)->getPositionY();
}

TEST_F(QuestOptionPopupTest, HiddenRowsCloseTheirGap) {
    struct Case {
        const char* what;
        bool hideSpeed, showKeepScreen;
        bool speedShown, keepShown;
        // Distances from the popup with all rows. The Down values are plain minus popup and
        // buttonsUp is popup minus plain, so a positive number is a move towards the middle of the
        // frame.
        float frameHeight, soundDown, cutinDown, speedDown, titleDown, buttonsUp;
    };
    // Rows 40 high in a 340 frame: a hidden keep-screen row moves the rows above it 20 + 3
    // down, a hidden speed row moves its own rows above 20 + 5 down.
    const Case cases[] = {
        {"all rows", false, true, true, true, 340, 0, 0, 0, 0, 0},
        {"no automatic play", false, false, true, false, 300, 23, 23, 23, 20, 20},
        {"fixed speed", true, true, false, true, 300, 25, 25, 0, 20, 20},
        {"both removed", true, false, false, false, 260, 48, 48, 23, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reference with every row shown. Comparing against it keeps the layout's absolute
        // positions out of the table; in the first case both popups have the same settings, so
        // every distance is 0.
        QuestOptionPopup* plain = QuestOptionPopup::createPopup(false, true, nullptr, false);
        QuestOptionPopup* popup =
            QuestOptionPopup::createPopup(c.hideSpeed, c.showKeepScreen, nullptr, false);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getName(), "QuestOptionPopup");
        EXPECT_EQ(popup->getObject("nodeAnimationSpeed")->isVisible(), c.speedShown);
        EXPECT_EQ(popup->getObject("nodeKeepScreen")->isVisible(), c.keepShown);
        auto* frame = dynamic_cast<engine::Scale9Sprite*>(popup->getObject("frame"));
        ASSERT_NE(frame, nullptr);
        EXPECT_FLOAT_EQ(frame->getContentSize().height, c.frameHeight);
        EXPECT_FLOAT_EQ(y(plain, "nodeSound") - y(popup, "nodeSound"), c.soundDown);
        EXPECT_FLOAT_EQ(y(plain, "nodeCutin") - y(popup, "nodeCutin"), c.cutinDown);
        EXPECT_FLOAT_EQ(y(plain, "nodeAnimationSpeed") - y(popup, "nodeAnimationSpeed"), c.speedDown);
        EXPECT_FLOAT_EQ(y(plain, "labelTitle") - y(popup, "labelTitle"), c.titleDown);
        EXPECT_FLOAT_EQ(y(popup, "nodeButton") - y(plain, "nodeButton"), c.buttonsUp);
        // Fails only if the row is hidden and the option still reads as on. With the row shown,
        // either value passes.
        EXPECT_FALSE(popup->isKeepScreenOn() && !c.showKeepScreen);
        EXPECT_EQ(testsupport::TestAccess::hideAnimationSpeedOf(*popup), c.hideSpeed);
        EXPECT_EQ(testsupport::TestAccess::showKeepScreenOf(*popup), c.showKeepScreen);
    }
}

// Follows a change through its stages: a switch reaches the option manager at once, a slider
// reaches the sound manager at once, but the store file appears only when the popup closes.
TEST_F(QuestOptionPopupTest, SwitchesAndVolumesAreStoredOnlyWhenClosed) {
    QuestOptionPopup* popup = open(false, true);
    ASSERT_NE(popup, nullptr);
    // Slot 0 drives the BGM volume and slot 2 the voice volume. Both are used without a further
    // check below, so the test stops here if either is missing.
    ASSERT_NE(testsupport::TestAccess::slidersOf(*popup)[0], nullptr);
    ASSERT_NE(testsupport::TestAccess::slidersOf(*popup)[2], nullptr);

    testsupport::pressSelector(popup, "onClickCutinOff", 32); // while opening: ignored
    EXPECT_TRUE(testsupport::TestAccess::cutinOnOf(*popup));
    seconds(0.3f);
    testsupport::pressSelector(popup, "onClickCutinOn", 32); // already on: nothing changes
    EXPECT_TRUE(testsupport::TestAccess::cutinOnOf(*popup));
    EXPECT_TRUE(PelmoraOptionManager::getInstance()->getSkillCutIn());
    testsupport::pressSelector(popup, "onClickCutinOff", 64); // not a touch-up-inside
    EXPECT_TRUE(testsupport::TestAccess::cutinOnOf(*popup));
    // The same button with event 32 now works, which shows that the press before it was turned
    // down for its event and not for its timing.
    testsupport::pressSelector(popup, "onClickCutinOff", 32);
    testsupport::pressSelector(popup, "onClickAnimationSpeedFast", 32);
    testsupport::pressSelector(popup, "onClickKeepScreenOn", 32);
    EXPECT_FALSE(PelmoraOptionManager::getInstance()->getSkillCutIn());
    EXPECT_TRUE(PelmoraOptionManager::getInstance()->getBattleSpeedFlag());
    EXPECT_TRUE(PelmoraOptionManager::getInstance()->getKeepScreenOn());

    // A slider at 0 mutes its channel at once.
    testsupport::TestAccess::slidersOf(*popup)[0]->setValue(0);
    testsupport::TestAccess::slidersOf(*popup)[2]->setValue(0.25f);
    EXPECT_FLOAT_EQ(PelmoraSoundManager::getInstance()->getBGMVolume(), 0);
    EXPECT_FLOAT_EQ(PelmoraSoundManager::getInstance()->getVoiceVolume(), 0.25f);

    // The back key closes it as the back button does: the store is written, once.
    EXPECT_EQ(closes, 0);
    // Checked right before the key, so neither the switches nor the sliders above can have written
    // the file.
    EXPECT_FALSE(engine::UserDefault::isXMLFileExist());
    engine::input::keyBack();
    EXPECT_TRUE(engine::UserDefault::isXMLFileExist());
    EXPECT_EQ(closes, 1);
    // No time has passed since the first key, so the closing is still under way; a second key in
    // that span must not report another close.
    engine::input::keyBack();
    EXPECT_EQ(closes, 1);
    seconds(0.3f);
    // Looked up by name because the popup may already be freed once it has left the scene.
    EXPECT_EQ(scene->getChildByName("QuestOptionPopup"), nullptr);
}

// Both ways out store the options once and close once: the back button and the back key.
TEST_F(QuestOptionPopupTest, EveryWayOutStoresTheOptionsOnce) {
    struct Case {
        const char* name;
        // Called twice on the same popup in each pass, so the second call has to be harmless. Only
        // the back button needs the pointer; the other ways go through the input.
        std::function<void(QuestOptionPopup*)> leave;
    } cases[] = {
        {"the back button", [](QuestOptionPopup* p) { p->onClickBack(p, 32); }},
        {"the back key", [](QuestOptionPopup*) { engine::input::keyBack(); }},
        {"a tap outside the frame", [](QuestOptionPopup*) { engine::input::tap(315, 560); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp() once, so each pass first ends the earlier
        // state and then starts its own. The framework's final TearDown() ends the last pass.
        TearDown();
        SetUp(); // a store not written yet
        // Otherwise the 1 from the pass before would remain and the next close would make it 2.
        closes = 0;
        QuestOptionPopup* popup = open(false, true);
        ASSERT_NE(popup, nullptr);
        // A press during the opening is ignored; the cut-in would stay on and the last check of
        // the pass would fail.
        seconds(0.3f);
        testsupport::pressSelector(popup, "onClickCutinOff", 32);
        EXPECT_FALSE(engine::UserDefault::isXMLFileExist());
        c.leave(popup);
        EXPECT_TRUE(engine::UserDefault::isXMLFileExist());
        EXPECT_EQ(closes, 1);
        c.leave(popup);
        EXPECT_EQ(closes, 1);
        seconds(0.3f);
        EXPECT_EQ(scene->getChildByName("QuestOptionPopup"), nullptr);
        // Without this the next line would read the value the press left in memory, which proves
        // nothing about the file.
        PelmoraOptionManager::destroyInstance();
        EXPECT_FALSE(PelmoraOptionManager::getInstance()->getSkillCutIn()); // read back from the store
    }
}

// A slider member of another kind is reported and gets no slider; the others still do.
TEST_F(QuestOptionPopupTest, ASliderMemberOfAnotherKindIsReportedAndGetsNoSlider) {
    for (const char* layout :
         {"ccbi/parts/quest/QuestOptionPopup", "ccbi/parts/quest/date/DateQuestOptionPopup"}) {
        SCOPED_TRACE(layout);
        const std::string doc = layoutWithMemberAs(layout, "sliderSe", "Node");
        ASSERT_FALSE(doc.empty());
        // Has to exist before the layout is read, because the members are assigned, and the wrong
        // one reported, during that read.
        LogLines asserts(
            "Classes/pelmora/parts/quest/QuestOptionPopup function:onAssignCCBMemberVariable line:");
        // This popup is never added to a scene, so the RefPtr is what keeps it alive for the
        // checks.
        engine::RefPtr<QuestOptionPopup> popup(dynamic_cast<QuestOptionPopup*>(readLayoutText(doc)));
        ASSERT_TRUE(popup);
        EXPECT_EQ(asserts.lines().size(), 1u);
        EXPECT_NE(testsupport::TestAccess::slidersOf(*popup)[0], nullptr);
        // Slot 1 belongs to sliderSe. It stays null while its neighbours are filled, so one bad
        // member does not stop the assignment of the rest.
        EXPECT_EQ(testsupport::TestAccess::slidersOf(*popup)[1], nullptr);
        EXPECT_NE(testsupport::TestAccess::slidersOf(*popup)[2], nullptr);
    }
}

} // namespace
