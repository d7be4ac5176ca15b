// The investment confirmation and animation from their layouts: the points shown never pass
// what the facility's highest level needs (a facility without levels takes none), the
// notice says when some would be lost, and the animation ends once, on its own timeline.
#include "Classes/pelmora/parts/guild/basis/FacilityInvestParts.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"

namespace {

// Covers the two steps of an investment: the confirmation popup, fed by a
// FacilityMaterialCounterModel, and the animation that follows. The fixture stores two facilities,
// one with levels and one without, because the cap on the points is taken from the level rows. The
// animation is tested once with timeline ends reported by hand and once on the stage with real
// frames.
class FacilityInvestPartsTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        for (int id : {1, 2}) {
            MFacility master;
            master.facilityId = id;
            master.facilityName = id == 1 ? "Library" : "Garden";
            MFacilityDao::updateEntity(master);
        }
        // Facility 1 tops out at 1,000 points; facility 2 has no level rows.
        for (auto [level, point] : {std::pair{0, 0}, std::pair{1, 10}, std::pair{2, 1000}}) {
            MFacilityLevel row;
            row.facilityId = 1;
            row.facilityLevel = level;
            row.investPoint = point;
            MFacilityLevelDao::updateEntity(row);
        }
    }
    std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(guildscreen::find(root, name));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(FacilityInvestPartsTest, TheConfirmationCapsThePointsAtTheTopLevelAndSaysSo) {
    struct Case {
        int facilityId;
        int own;
        int counted;
        std::string shown;
        bool notice;
        std::string owned;
    };
    // The cap applies to the points counted, not to the material owned: 1,200 counted shows as
    // 1,000, while the 1,500 owned appears in full. The notice needs a real loss, so exactly 1,000
    // leaves it hidden, and with no level rows even a single point is lost.
    const Case cases[] = {
        {1, 1500, 1200, "1,000", true, "1,500"},  // 200 would be lost
        {1, 1500, 1000, "1,000", false, "1,500"}, // exactly the top
        {1, 1234567, 5, "5", false, "1,234,567"},
        {2, 50, 1, "0", true, "50"}, // no level rows: nothing counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.facilityId) + "/" + std::to_string(c.counted));
        FacilityMaterialCounterModel model;
        TGuildFacility facility;
        facility.facilityId = c.facilityId;
        model.setFacility(facility);
        model.setOwnMaterialCount(c.own);
        model.addMaterial(c.counted);
        // The popup is given the model's address. The model is declared first and so is destroyed
        // after this reference, which keeps it valid for as long as the reference holds the popup.
        engine::RefPtr<FacilityInvestConfirmPopup> popup(FacilityInvestConfirmPopup::createFromFile());
        ASSERT_NE(popup, nullptr);
        popup->setModel(&model);
        EXPECT_EQ(text(popup.get(), "_investPointLabel"), c.shown);
        EXPECT_EQ(text(popup.get(), "_ownItemCountLabel"), c.owned);
        engine::Node* notice = guildscreen::find(popup.get(), "_noticeMessageNode");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->isVisible(), c.notice);
        const std::string message = text(popup.get(), "_confirmMessageLabel");
        // The message is only searched for the facility's name, so its other wording can change
        // without touching the test.
        EXPECT_NE(message.find(c.facilityId == 1 ? "Library" : "Garden"), std::string::npos) << message;
    }
}

TEST_F(FacilityInvestPartsTest, TheAnimationFollowsTheLevelReachedAndEndsOnceOnItsStart) {
    struct Case {
        int before, after;
        const char* layout;
    };
    // An unchanged level plays the plain action. Otherwise the level reached decides: 4 to 6 takes
    // the layout for 5 to 9 although it starts below 5, and 1 to 5 still belongs to the layout for
    // 1 to 5.
    const Case cases[] = {
        {3, 3, "ccbi/parts/anim/guild/InstitutionAction"}, {0, 1, "ccbi/parts/anim/guild/InstitutionLv0to1"},
        {1, 5, "ccbi/parts/anim/guild/InstitutionLv1to5"}, {4, 6, "ccbi/parts/anim/guild/InstitutionLv5to9"},
        {9, 10, "ccbi/parts/anim/guild/InstitutionLv10"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(FacilityInvestAnimation::layoutFor(c.before, c.after), c.layout)
            << c.before << "->" << c.after;

    // This animation is never added to a scene, so the timeline ends come solely from the calls
    // below and the count can't change in between.
    engine::RefPtr<FacilityInvestAnimation> animation(FacilityInvestAnimation::createFromFile(1, 0, 1));
    ASSERT_NE(animation, nullptr);
    int ended = 0;
    animation->runAnimation([&] { ++ended; });
    animation->completedAnimationSequenceNamed("loop");
    EXPECT_EQ(ended, 0) << "another timeline ends nothing";
    // The end of "start" is reported twice; the callback must run for the first report and not for
    // the second.
    animation->completedAnimationSequenceNamed("start");
    animation->completedAnimationSequenceNamed("start");
    EXPECT_EQ(ended, 1);
}

// The shipped layouts play their "start" on their own once on the stage; the end comes with it.
TEST_F(FacilityInvestPartsTest, TheShippedAnimationEndsWithItsStartTimeline) {
    // One pair without a level gained and one with, so two different layouts are played.
    for (auto [before, after] : {std::pair{3, 3}, std::pair{4, 6}}) {
        FacilityInvestAnimation* animation = FacilityInvestAnimation::createFromFile(1, before, after);
        ASSERT_NE(animation, nullptr);
        int ended = 0;
        // The callback is set before the animation goes on the stage, where its timeline starts by
        // itself, so the end can't come before there is something to receive it.
        animation->runAnimation([&] { ++ended; });
        engine::Director::getInstance()->getRunningScene()->addChild(animation);
        // Three frames are too few for the timeline to end; the thirty that follow must be enough.
        // A layout with a much longer or shorter "start" needs other frame counts here.
        frames(3);
        EXPECT_EQ(ended, 0) << "not before the timeline has run";
        frames(30);
        EXPECT_EQ(ended, 1);
        animation->removeFromParent();
    }
}

} // namespace
