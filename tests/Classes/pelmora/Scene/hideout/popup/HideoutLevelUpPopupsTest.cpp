// The level-up popups: the reward popup shows exactly one picture for the reward's kind and
// plays "action" only for a hideout action; the level-up popup fills its formats.
#include "Classes/pelmora/Scene/hideout/popup/HideoutLevelUpRewardPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/pelmora/Scene/hideout/popup/HideoutLevelUpPopup.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "engine/2d/Label.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

class HideoutLevelUpPopupsTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    static std::string text(PartsBaseObj* popup, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(popup->getObject(member));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(HideoutLevelUpPopupsTest, TheRewardsKindChoosesItsPictureAndTimeline) {
    struct Case {
        int type; // 0: no reward
        const char* picture;
        int mode;
    } cases[] = {{1, "ccb_prince", 0},
                 {16, "ccb_memopi", 0},
                 {21, "_itemSprite", 1},
                 {3, "_itemSprite", 0},
                 {0, "", 0}};
    for (const Case& c : cases) {
        engine::RefPtr<HideoutLevelUpRewardPopup> popup(HideoutLevelUpRewardPopup::createFromCcb());
        ASSERT_NE(popup.get(), nullptr);
        std::shared_ptr<HideoutRewardDto> reward;
        if (c.type) {
            reward = std::make_shared<HideoutRewardDto>();
            reward->objectType = c.type;
            reward->objectId = 5;
            reward->rewardCount = 12345;
            reward->needDearnessLevel = 4;
        }
        popup->setRewardData(reward);
        EXPECT_EQ(popup->getDisplayMode(), c.mode) << c.type;
        EXPECT_EQ(text(popup.get(), "_levelLabel"),
                  c.type ? "Dearness Lv.4 reward" : "Dearness Lv.%d reward");
        if (!c.type) continue;
        for (const char* member : {"_itemSprite", "ccb_prince", "ccb_memopi"})
            EXPECT_EQ(popup->getObject(member)->isVisible(), std::string(member) == c.picture)
                << c.type << member;
        if (c.type == 3) {
            EXPECT_EQ(text(popup.get(), "_normalLabel").substr(0, 6), "12,345");
        }
    }
}

TEST_F(HideoutLevelUpPopupsTest, TheLevelUpFillsItsFormats) {
    engine::RefPtr<HideoutLevelUpPopup> popup(HideoutLevelUpPopup::createFromCcb());
    ASSERT_NE(popup.get(), nullptr);
    EXPECT_EQ(text(popup.get(), "_levelLabel"), "0");
    EXPECT_EQ(text(popup.get(), "_bonusLabel"), "Quest bonus +0.00%");
    EXPECT_EQ(text(popup.get(), "_annotationLabel2"), " is closer to you");
}

} // namespace
