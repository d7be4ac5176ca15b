// The story completion reward popup from its layout: the title by the kind of completion, a
// picture and a line per reward, the frame closing around missing slots and the caution,
// outfit names shrinking with their length, and the close callback on OK and back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryRewardPopup.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Builds the story reward popup from lists of rewards and checks its texts, pictures, layout and
// closing. The fixture supplies the shipped resources, a small language file and one item, "Tea"
// with id 3001, which the reward() helper refers to. The layout test compares a filled popup with
// a plain one loaded from the same layout, the text test calls the static helpers, and the last
// test opens popups and closes them by button and back key. The text parser is dropped in both
// SetUp and TearDown, so these texts stay within a single test.
class PrinceStoryRewardPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        auto* files = engine::FileUtils::getInstance();
        files->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // The line for 01983 is itself a format: %d takes the count and %% leaves one percent
        // sign, so 5 becomes "5% stones".
        texts.write(testsupport::kLanguageFile, "10475=Secret\n10476=Done\n02040=pcs\n02027=x\n"
                                                "01983=%d%% stones\n");
        files->addSearchPath(texts.path() + "/", true);
        CCINIParserManager::destroyInstance();
        MItem tea;
        tea.itemId = 3001;
        tea.itemName = "Tea";
        tea.itemImageId = "ite_3001.png";
        MItemDao::updateEntity(tea);
    }
    void TearDown() override {
        // The parser is dropped here so that the next test doesn't get texts from this temporary
        // directory.
        CCINIParserManager::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    static StoryCompleteRewardInfo reward(int type, int id, int num) {
        StoryCompleteRewardInfo r;
        r.type = type;
        r.id = id;
        r.num = num;
        return r;
    }
    testsupport::TempDir texts{"story-reward-texts"};
};

TEST_F(PrinceStoryRewardPopupTest, FewerRewardsCloseTheFrameAroundTheShownSlots) {
    struct Case {
        std::size_t rewards;
        bool outfit;
    };
    // The cases leave three, no and two slots empty, and only the last one has an outfit, which
    // shows the caution.
    for (const Case& c : {Case{1, false}, Case{4, false}, Case{2, true}}) {
        SCOPED_TRACE(c.rewards);
        std::vector<StoryCompleteRewardInfo> list(c.rewards, reward(2, 3001, 1));
        // The outfit replaces the last reward, so slot 1 is still tea and the "Tea1pcs" check
        // holds in every case.
        if (c.outfit) list.back() = reward(26, 1, 1);
        auto* plain =
            dynamic_cast<PrinceStoryRewardPopup*>(PartsBase::loadUI(PrinceStoryRewardPopup::kLayout));
        ASSERT_NE(plain, nullptr);
        // The plain popup is never added to the scene. The extra retain keeps it alive for the
        // comparisons, and the autorelease balances it, so it needs no release at the end of the
        // case.
        plain->retain();
        plain->autorelease();
        PrinceStoryRewardPopup* popup =
            PrinceStoryRewardPopup::createFromRewards(STORY_REWARD_SWEET, list, nullptr);
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        EXPECT_EQ(popup->getName(), "PrinceStoryRewardPopup");
        EXPECT_EQ(popup->getText("labelTitle"), "Done");
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(popup->getNodeVisible(PelmoraFormat::format("thumbnailPresent%d", n)),
                      n <= static_cast<int>(c.rewards));
        EXPECT_EQ(popup->getText("labelPresentDetail1"), "Tea1pcs");
        EXPECT_EQ(popup->getNodeVisible("nodeHideoutClothesRewardCaution"), c.outfit);
        const int k = 4 - static_cast<int>(c.rewards);
        // Without an outfit the caution's space closes up too, by the label's height cut to a
        // whole number: 24.6 would count as 24.
        const float h = c.outfit ? 0.f
                                 : static_cast<float>(static_cast<int>(
                                       plain->getNodeContentSizeHeight("labelReceiveDirectly")));
        // The frame loses 20 per empty slot plus h, and the title and buttons each move by half of
        // that. Two rewards with an outfit give k = 2 and h = 0: the frame loses 40, title and
        // buttons move 20 towards each other, and the pictures shift right by 70.
        const float d = (20.f * k + h) / 2.f;
        // With four rewards nothing moves, although there is no outfit and the caution is hidden:
        // its height is taken off only when a slot is empty as well.
        if (k == 0) {
            EXPECT_FLOAT_EQ(popup->getNodeContentSizeHeight("frame"),
                            plain->getNodeContentSizeHeight("frame"));
            EXPECT_FLOAT_EQ(popup->getNodePositionY("nodeButton"), plain->getNodePositionY("nodeButton"));
        } else {
            EXPECT_FLOAT_EQ(popup->getNodePositionX("nodePresentThumbnail"),
                            plain->getNodePositionX("nodePresentThumbnail") + 35.f * k);
            EXPECT_FLOAT_EQ(popup->getNodeContentSizeHeight("frame"),
                            plain->getNodeContentSizeHeight("frame") - (20.f * k + h));
            EXPECT_FLOAT_EQ(popup->getNodePositionY("labelTitle"), plain->getNodePositionY("labelTitle") - d);
            EXPECT_FLOAT_EQ(popup->getNodePositionY("nodeButton"), plain->getNodePositionY("nodeButton") + d);
        }
        popup->removeFromParent();
    }
}

TEST_F(PrinceStoryRewardPopupTest, RewardTextsByTypeAndOutfitNamesShrinkWithTheirLength) {
    EXPECT_EQ(PrinceStoryRewardPopup::getRewardDetailText(reward(3, 0, 5)), "5% stones")
        << "a percent sign in the count's text is no format";
    EXPECT_EQ(PrinceStoryRewardPopup::getThumbnailPath(reward(2, 3001, 1)), "images/ui/ite_3001.png");
    EXPECT_EQ(PrinceStoryRewardPopup::getThumbnailPath(reward(2, 9999, 1)), "")
        << "an unknown item has no picture";
    // The collector starts after the unknown item was looked up, so the two lines it expects come
    // from the unknown type 77, one from each helper.
    LogLines errors("Invalid reward type detected");
    EXPECT_EQ(PrinceStoryRewardPopup::getThumbnailPath(reward(77, 1, 1)), "");
    EXPECT_EQ(PrinceStoryRewardPopup::getRewardDetailText(reward(77, 1, 1)), "");
    EXPECT_EQ(errors.lines().size(), 2u);
    struct Case {
        std::string name;
        float size;
    };
    // The lengths sit on both sides of each limit: 40 characters still get size 11, 41 to 48 get
    // 10, and 49 gets 9. The last name mixes a written backslash and n, a real line break and a
    // carriage return.
    const Case cases[] = {{std::string(48, 'a'), 10.f},
                          {std::string(41, 'a'), 10.f},
                          {std::string(40, 'a'), 11.f},
                          {std::string(49, 'a'), 9.f},
                          {"ab\\ncd\nef\r", 11.f}};
    for (const Case& c : cases) {
        MHideoutClothesGroup g;
        g.hideoutClothesGroupId = 1;
        g.displayClothesName = c.name;
        // The same group id is written again each time, so the last name is still stored after the
        // loop. The final check relies on that and expects its three kinds of break to be gone.
        MHideoutClothesGroupDao::updateEntity(g);
        EXPECT_FLOAT_EQ(testsupport::TestAccess::detailFontSizeOf<PrinceStoryRewardPopup>(reward(26, 1, 1)),
                        c.size)
            << c.name.size();
    }
    EXPECT_EQ(PrinceStoryRewardPopup::getRewardDetailText(reward(26, 1, 1)), "abcdef");
}

TEST_F(PrinceStoryRewardPopupTest, OkAndBackRunTheCloseCallbackOnceAReleaseInsideAllows) {
    int closed = 0;
    PrinceStoryRewardPopup* popup = PrinceStoryRewardPopup::createFromRewards(
        STORY_REWARD_SECRET, {reward(2, 3001, 2)}, [&] { ++closed; });
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    EXPECT_EQ(popup->getText("labelTitle"), "Secret");
    popup->open();
    frames(15);
    popup->onClickButtonOk(nullptr, PartsBase::kTouchUpOutside);
    EXPECT_EQ(closed, 0) << "a release outside the button";
    // This press still counts, so the release outside before it did not begin a close.
    popup->onClickButtonOk(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(closed, 1);
    frames(15);
    // The popup is looked up by name because its pointer may no longer be valid once it has
    // removed itself.
    EXPECT_EQ(scene->getChildByName(PrinceStoryRewardPopup::POPUP_NAME), nullptr) << "gone after its close";

    PrinceStoryRewardPopup* second = PrinceStoryRewardPopup::createFromRewards(
        STORY_REWARD_SECRET, {reward(2, 3001, 2)}, [&] { ++closed; });
    scene->addChild(second);
    second->open();
    frames(15);
    // The first popup has closed, so the back key gets a popup of its own. The counter is shared:
    // 2 means one run for each.
    second->onKeyBackClicked(nullptr);
    EXPECT_EQ(closed, 2);
}

} // namespace
