// The facility information popup from its layouts: the points to the next level or the
// highest level reached, the level's bonus, and the visiting princes (at most five shown,
// those of a later level darkened with their level).
#include "Classes/pelmora/parts/guild/basis/FacilityInfoPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/MFacilityBonusDao.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/data/MFacilityVisitCardDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

// Depth-first search by node name: a node is tested before its children, and children are tried in
// list order, so with duplicate names the first in that order wins. A null node yields null, which
// lets the tests nest calls, as in searching for "_openLevelNode" inside one "_visitPrince" slot
// instead of the whole popup.
engine::Node* find(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = find(child, name)) return found;
    return nullptr;
}

std::string textOf(engine::Node* root, const char* name) {
    auto* label = dynamic_cast<engine::Label*>(find(root, name));
    return label ? label->getString() : "<none>";
}

// Holds the master rows of one facility and puts the popup on the running scene, so that each test
// only chooses a level and a number of points.
class FacilityInfoPopupTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        MFacility master;
        master.facilityId = 1;
        master.facilityName = "Library";
        MFacilityDao::updateEntity(master);
        // The points are totals, not steps: level 2 stands at 100 and level 3 at 300. A facility
        // at level 2 with 150 points therefore lacks 300 - 150 = 150.
        for (auto [level, point] :
             {std::pair{0, 0}, std::pair{1, 10}, std::pair{2, 100}, std::pair{3, 300}}) {
            MFacilityLevel row;
            row.facilityId = 1;
            row.facilityLevel = level;
            row.investPoint = point;
            MFacilityLevelDao::updateEntity(row);
        }
        // Cards 1 and 2 visit from level 1, cards 3 to 7 from level 3. Level 0 thus has no
        // visitor, levels 1 and 2 have two, and level 3 has all seven, more than the five the
        // popup shows.
        for (int seq = 1; seq <= 7; ++seq) {
            MFacilityVisitCard card;
            card.facilityId = 1;
            card.facilityLevel = seq <= 2 ? 1 : 3;
            card.seq = seq;
            card.cardId = 1000 + seq;
            MFacilityVisitCardDao::updateEntity(card);
        }
        // Two bonus rows on level 2 and none on the other levels, so the cases cover both the text
        // for several bonuses and the empty one.
        for (int type : {1, 2}) {
            MFacilityBonus bonus;
            bonus.facilityId = 1;
            bonus.facilityLevel = 2;
            bonus.bonusType = static_cast<FacilityBonusType>(type);
            MFacilityBonusDao::updateEntity(bonus);
        }
    }
    // Returns null when the layout gives no popup, so callers assert on it first. The scene holds
    // the popup once it is added; the plain pointer is good until removeFromParent().
    FacilityInfoPopup* show(int level, int point) {
        FacilityInfoPopup* popup = FacilityInfoPopup::createFromFile(true);
        if (!popup) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(popup);
        TGuildFacility facility;
        facility.facilityId = 1;
        facility.facilityLevel = level;
        facility.investPoint = point;
        popup->setDispData(facility);
        return popup;
    }
};

TEST_F(FacilityInfoPopupTest, NextLevelBonusAndVisitors) {
    struct Case {
        int level, point;
        const char* next;
        bool okEnabled;
        const char* bonusValue;
        const char* visiting;
    };
    // Level 0 with 4 points lacks 10 - 4 = 6. Level 3 has no next level, so the points read "--"
    // and OK is disabled; its seven visitors count as 5, while the maximum label stays at 7.
    const Case cases[] = {{0, 4, "6", true, "", "0"},
                          {2, 150, "150", true, "Several bonuses", "2"}, // two bonus rows
                          {3, 300, "--", false, "", "5"}}; // the highest level; five shown at most
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        FacilityInfoPopup* popup = show(c.level, c.point);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textOf(popup, "_titleLabel[0]"), "Library");
        EXPECT_EQ(textOf(popup, "_titleLabel[4]"), "3");
        EXPECT_EQ(textOf(popup, "_nextLevelUpLabel"), c.next);
        EXPECT_EQ(dynamic_cast<engine::ControlButton*>(find(popup, "_okButton"))->isEnabled(), c.okEnabled);
        EXPECT_EQ(textOf(popup, "_bonusValueLabel"), c.bonusValue);
        EXPECT_EQ(textOf(popup, "_currentVisitCardNumLabel"), c.visiting);
        EXPECT_EQ(textOf(popup, "_maxVisitCardNumLabel"), "7");
        // Takes the popup off the scene before the next case adds its own.
        popup->removeFromParent();
    }
    // At level 1 the first slot holds card 1, which already visits, so its level node is hidden.
    // The third slot holds card 3, which comes at level 3, so the node is visible and names that
    // level.
    FacilityInfoPopup* popup = show(1, 10);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(find(find(popup, "_visitPrince[0]"), "_openLevelNode")->isVisible());
    EXPECT_TRUE(find(find(popup, "_visitPrince[2]"), "_openLevelNode")->isVisible());
    EXPECT_EQ(textOf(find(popup, "_visitPrince[2]"), "_openLevelLabel"), "Lv:3");
    popup->removeFromParent();
}

// Both layouts: OK and cancel only call back, the popup stays for its opener to close; the
// layout without princes shows the facility all the same.
TEST_F(FacilityInfoPopupTest, BothLayoutsButtonsOnlyCallBack) {
    for (bool withPrinces : {true, false}) {
        SCOPED_TRACE(withPrinces);
        // The reference keeps the popup alive on its own, so its parent can still be asked for
        // after the buttons have been pressed, whatever the scene does.
        engine::RefPtr<FacilityInfoPopup> popup(FacilityInfoPopup::createFromFile(withPrinces));
        ASSERT_NE(popup.get(), nullptr);
        engine::Director::getInstance()->getRunningScene()->addChild(popup.get());
        TGuildFacility facility;
        facility.facilityId = 1;
        facility.facilityLevel = 1;
        facility.investPoint = 10;
        popup->setDispData(facility);
        EXPECT_EQ(textOf(popup.get(), "_titleLabel[0]"), "Library");
        EXPECT_EQ(find(popup.get(), "_visitPrince[0]") != nullptr, withPrinces);
        // Both callbacks append to one string, so the final comparison checks the order and the
        // number of calls as well as which callback belongs to which button.
        std::string called;
        popup->setCallbackOnOk([&] { called += "ok "; });
        popup->setCallbackOnCancel([&] { called += "cancel "; });
        for (const char* button : {"_okButton", "btn_cancel"}) {
            auto* control = dynamic_cast<engine::ControlButton*>(find(popup.get(), button));
            ASSERT_NE(control, nullptr) << button;
            // The event goes through the control itself, so the test covers the link from the
            // button to the callback and not just the popup's handler.
            control->sendActionsForControlEvents(32u);
        }
        EXPECT_EQ(called, "ok cancel ");
        // The parent is still set after both presses, so neither button has removed the popup.
        EXPECT_NE(popup->getParent(), nullptr);
        popup->removeFromParent();
    }
}

} // namespace
