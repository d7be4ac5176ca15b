// The level-up popups: the reward popup shows exactly one picture for the reward's kind and
// plays "action" only for a hideout action; the level-up popup fills its formats.
#include "Classes/pelmora/Scene/hideout/popup/HideoutLevelUpRewardPopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/popup/HideoutLevelUpPopup.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

class HideoutLevelUpPopupsTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    static std::string text(PartsBaseObj* popup, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(popup->getObject(member));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(HideoutLevelUpPopupsTest, TheRewardsKindChoosesItsPictureAndTimeline) {
    // Type 21 is the one case that runs "action", though it shares its picture, _itemSprite, with
    // types 3 and 9. Picture and timeline are therefore separate choices, and a new kind needs
    // both.
    struct Case {
        int type; // 0: no reward
        const char* picture;
        const char* timeline; // run on entering
    } cases[] = {{1, "ccb_prince", "normal"},  {16, "ccb_memopi", "normal"}, {21, "_itemSprite", "action"},
                 {3, "_itemSprite", "normal"}, {9, "_itemSprite", "normal"}, {0, "", "normal"}};
    for (const Case& c : cases) {
        engine::RefPtr<HideoutLevelUpRewardPopup> popup(HideoutLevelUpRewardPopup::createFromCcb());
        ASSERT_NE(popup.get(), nullptr);
        // Stays null for type 0, so the popup must accept a null reward and still run "normal".
        std::shared_ptr<HideoutRewardDto> reward;
        if (c.type) {
            reward = std::make_shared<HideoutRewardDto>();
            reward->objectType = c.type;
            reward->objectId = 5;
            reward->rewardCount = 12345;
            reward->needDearnessLevel = 4;
        }
        // Must come before addToScene: the timeline is chosen as the popup enters, and the
        // reward's type has to be known by then.
        popup->setRewardData(reward);
        addToScene(popup.get());
        auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(popup->getUserObject());
        ASSERT_NE(manager, nullptr);
        // The name is null when nothing runs, and building a std::string from null is undefined,
        // hence the fallback text.
        const char* running = manager->getRunningSequenceName();
        EXPECT_EQ(std::string(running ? running : "<none>"), c.timeline) << c.type;
        // Without a reward the label keeps the layout's unfilled format, "%d" included; with one,
        // the needed level 4 takes its place.
        EXPECT_EQ(text(popup.get(), "_levelLabel"),
                  c.type ? "Dearness Lv.4 reward" : "Dearness Lv.%d reward");
        if (!c.type) continue;
        // Checks all three pictures each time, so one left visible beside the right one fails as
        // well. For type 16, ccb_memopi must be visible and the other two hidden.
        for (const char* member : {"_itemSprite", "ccb_prince", "ccb_memopi"})
            EXPECT_EQ(popup->getObject(member)->isVisible(), std::string(member) == c.picture)
                << c.type << member;
        // The count 12345 is written with a thousands separator, and "12,345" is the first six
        // characters; the wording after it is left unchecked.
        if (c.type == 3) {
            EXPECT_EQ(text(popup.get(), "_normalLabel").substr(0, 6), "12,345");
        }
        if (c.type == 9) {
            // "03068": the name and the count.
            const std::string normal = text(popup.get(), "_normalLabel");
            // " x12,345" is eight characters long. On a shorter text, size() - 8 would wrap round
            // to a huge unsigned value and substr would throw, so the length is asserted first.
            ASSERT_GE(normal.size(), 8u);
            EXPECT_EQ(normal.substr(normal.size() - 8), " x12,345");
        }
    }
}

TEST_F(HideoutLevelUpPopupsTest, TheLevelUpFillsItsFormats) {
    // No prince is set up here. The level and the bonus fall back to zero and the name to nothing,
    // which is why the annotation starts with a space.
    engine::RefPtr<HideoutLevelUpPopup> popup(HideoutLevelUpPopup::createFromCcb());
    ASSERT_NE(popup.get(), nullptr);
    EXPECT_EQ(text(popup.get(), "_levelLabel"), "0");
    EXPECT_EQ(text(popup.get(), "_bonusLabel"), "Quest bonus +0.00%");
    EXPECT_EQ(text(popup.get(), "_annotationLabel2"), " is closer to you");
}

// With a real current prince: his name, his level, the bonus of that level and the
// annotation with his name.
TEST_F(HideoutLevelUpPopupsTest, TheLevelUpNamesTheCurrentPrince) {
    // Takes the account id already in force instead of setting one, so the rows below are stored
    // under the id by which the popup looks them up.
    const long long account = PlatformUtils::getAccountId<long long>();
    MCharacter character;
    character.characterId = std::string("c001");
    character.characterName = std::string("Aster");
    MCharacterDao::updateEntity(character);
    TAccountHideout hideout;
    hideout.accountId = account;
    // Start of the chain the popup follows: the account's hideout names c001, that prince's row
    // gives level 4, and the level's row gives the bonus. A break at any link would bring back the
    // fallback values of the test above.
    hideout.setCharacterId = "c001";
    TAccountHideoutDao::updateEntity(hideout);
    TAccountHideoutPrince prince;
    prince.accountId = account;
    prince.characterId = "c001";
    prince.dearnessLevel = 4;
    TAccountHideoutPrinceDao::updateEntity(prince);
    MDearnessLevel level;
    level.dearnessLevelId = 4;
    level.dearnessLevel = 4;
    // The bonus is stored in hundredths of a percent: 1550 is shown as 15.50.
    level.dearnessQuestBonus = 1550;
    MDearnessLevelDao::updateEntity(level);
    // Created after every row is stored, because the labels are filled on creation; the popup is
    // neither opened nor given data afterwards.
    engine::RefPtr<HideoutLevelUpPopup> popup(HideoutLevelUpPopup::createFromCcb());
    ASSERT_NE(popup.get(), nullptr);
    EXPECT_EQ(text(popup.get(), "_nameLabel"), "Aster");
    EXPECT_EQ(text(popup.get(), "_levelLabel"), "4");
    EXPECT_EQ(text(popup.get(), "_bonusLabel"), "Quest bonus +15.50%");
    EXPECT_EQ(text(popup.get(), "_annotationLabel2"), "Aster is closer to you");
}

// The back key and a touch outside close it with "11001", each running its callback once.
TEST_F(HideoutLevelUpPopupsTest, TheBackKeyAndATouchOutsideCloseTheLevelUp) {
    SoundCues sound;
    // Each way gets a popup of its own, since the first one is gone once it has closed.
    for (bool backKey : {true, false}) {
        HideoutLevelUpPopup* popup = HideoutLevelUpPopup::createFromCcb();
        ASSERT_NE(popup, nullptr);
        addToScene(popup);
        popup->open();
        ASSERT_TRUE(
            pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                      std::chrono::seconds(2)));
        int closed = 0;
        popup->callbackOnClose = [&] { ++closed; };
        // Empties the record of cues, so the second round does not see the cue of the first.
        sound.started();
        if (backKey)
            popup->onKeyBackClicked(nullptr);
        else
            popup->onTouchedOutOfFrame();
        EXPECT_EQ(sound.started(), std::vector<std::string>{"11001"}) << backKey;
        ASSERT_TRUE(pumpUntil([&] { return closed > 0; }, std::chrono::seconds(2)));
        // Gives a second callback the time to show itself before the count is compared.
        frames(3);
        EXPECT_EQ(closed, 1) << backKey;
    }
}

} // namespace
