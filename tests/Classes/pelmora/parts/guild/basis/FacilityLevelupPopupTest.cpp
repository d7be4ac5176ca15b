// The level-up popup from its layout: the level green once at the top, the info line laid
// side by side and centred, the notice by the number of the new level's bonuses.
#include "Classes/pelmora/parts/guild/basis/FacilityLevelupPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MFacilityBonusDao.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/data/guild/FacilityLevelupStatus.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/NewVisitorPopup.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/FramePump.h"

namespace {

// Checks what the level-up popup shows for a given FacilityLevelupStatus, and how it and the
// new-visitor popup behave on entry and on OK. The fixture stores one facility whose levels carry
// different numbers of bonuses, so the level reached alone selects the case. The entry and OK
// checks are shared by both popup classes through one template.
class FacilityLevelupPopupTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        MFacility master;
        master.facilityId = 1;
        master.facilityName = "Library";
        MFacilityDao::updateEntity(master);
        // Level 3 is the highest row. It supplies the maximum in the info line and is the one
        // level at which the number turns green.
        for (int level : {0, 1, 2, 3}) {
            MFacilityLevel row;
            row.facilityId = 1;
            row.facilityLevel = level;
            row.investPoint = level * 100;
            MFacilityLevelDao::updateEntity(row);
        }
        // Level 2 brings two bonuses, level 3 one.
        for (auto [level, type] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{3, 2}}) {
            MFacilityBonus bonus;
            bonus.facilityId = 1;
            bonus.facilityLevel = level;
            bonus.bonusType = static_cast<FacilityBonusType>(type);
            bonus.bonusParam1 = 10;
            MFacilityBonusDao::updateEntity(bonus);
        }
    }
    engine::Label* label(engine::Node* root, const std::string& name) {
        return dynamic_cast<engine::Label*>(guildscreen::find(root, name));
    }
};

TEST_F(FacilityLevelupPopupTest, TheLevelLineAndTheNoticeOfTheNewLevel) {
    struct Case {
        int after;
        bool green;
        int bonuses;
    };
    // Each level stands for one form of the notice: level 1 has no bonus and an empty text, level
    // 2 has two and a fixed text, level 3 has one and a text of its own.
    const Case cases[] = {{1, false, 0}, {2, false, 2}, {3, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        engine::RefPtr<FacilityLevelupPopup> popup(FacilityLevelupPopup::createFromFile());
        ASSERT_NE(popup, nullptr);
        FacilityLevelupStatus status;
        status.facilityId = 1;
        status.beforeLevel = c.after - 1;
        status.afterLevel = c.after;
        popup->setDispData(status);
        ASSERT_NE(label(popup.get(), "_facilityInfoLabel[2]"), nullptr);
        EXPECT_EQ(label(popup.get(), "_facilityInfoLabel[0]")->getString(), "Library");
        EXPECT_EQ(label(popup.get(), "_facilityInfoLabel[2]")->getString(), std::to_string(c.after));
        EXPECT_EQ(label(popup.get(), "_facilityInfoLabel[4]")->getString(), "3");
        EXPECT_EQ(label(popup.get(), "_facilityInfoLabel[2]")->getColor() == PartsBaseObj::_color3BGreen,
                  c.green);
        // Side by side from 0, the line centred on its node.
        float x = 0;
        // x runs along the line as the sum of the widths so far: parts 40 and 10 wide put the
        // third at 50. After the loop x is the full width, and half of it to the left is where the
        // node must stand to centre the line.
        for (int i = 0; i < 6; ++i) {
            engine::Label* part = label(popup.get(), "_facilityInfoLabel[" + std::to_string(i) + "]");
            ASSERT_NE(part, nullptr) << i;
            EXPECT_FLOAT_EQ(part->getPositionX(), x) << i;
            x += part->getContentSize().width;
        }
        EXPECT_FLOAT_EQ(guildscreen::find(popup.get(), "_facilityInfoNode")->getPositionX(), -x / 2);
        const std::string notice = label(popup.get(), "_noticeLabel")->getString();
        // For a single bonus the test asks only for some text, as the wording depends on the
        // bonus. For none or several the text is known and compared exactly.
        if (c.bonuses == 1) {
            EXPECT_FALSE(notice.empty());
        } else {
            EXPECT_EQ(notice, c.bonuses ? CCINIParserManager::getInstance()->getCNLang("02097") : "");
        }
    }
}

// Both follow-up popups of a level-up: the cue as each enters, and OK (its button or the back
// key's call) running the callback once, never while the popup closes.
template <class Popup> void cueAndOkOnce(const char* trace) {
    // Popup may be any class with createFromFile(), the OK callback, open(), close(), getState()
    // and the two OK entry points used below.
    SCOPED_TRACE(trace);
    // Set up before the popup enters the scene, because the cue is expected as soon as addChild()
    // returns.
    SoundCues sound({{1, "13013", 500, false, 1, 0}});
    engine::RefPtr<Popup> popup(Popup::createFromFile());
    ASSERT_NE(popup.get(), nullptr);
    int called = 0;
    // The callback closes the popup itself, which puts it into its closing state before the second
    // OK arrives.
    popup->setCallbackOnOk([&] {
        ++called;
        popup->close();
    });
    engine::Director::getInstance()->getRunningScene()->addChild(popup.get());
    EXPECT_EQ(sound.started(), std::vector<std::string>{"13013"});
    popup->open();
    // Waits for the opening to finish, with a bound on the frames, so that the first OK meets a
    // fully open popup. A popup that never opens then fails the count below instead of hanging the
    // test.
    testsupport::runFramesUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; },
                                testsupport::framesIn(3));
    // The two OK paths are called back to back with no frame between them, so the second one
    // reaches a popup that is still closing and must leave the count at 1.
    popup->onClickedOkButton(nullptr, 32);
    popup->invokeEventOkButton(); // closing now: nothing more
    EXPECT_EQ(called, 1);
    popup->removeFromParent();
}

TEST_F(FacilityLevelupPopupTest, EachFollowUpPopupCuesOnEntryAndCallsItsOkOnce) {
    cueAndOkOnce<FacilityLevelupPopup>("level-up");
    cueAndOkOnce<NewVisitorPopup>("new visitor");
}

} // namespace
