// The story release notice: a released story fills the level and the title from the layout's
// formats; a reward whose story is unknown leaves the layout as it was. Its sounds, and those of
// the fountain's notice, whose back key and outside touch are its OK.
#include "Classes/pelmora/Scene/hideout/popup/HideoutStoryReleasePopup.h"

#include <gtest/gtest.h>

#include <functional>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDearnessFountainFullPopup.h"
#include "Classes/pelmora/data/MDearnessStoryRewardDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "engine/2d/Label.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/EngineFixture.h"

namespace {

// Drives two notice popups built from their real layouts, with master data seeded straight into
// the DAOs. SetUp stores two rewards but a story for only one of them, so the same call,
// setStoryData, can be checked on both its filling and its leave-alone path. The first test reads
// the labels back through the layout's member names. The second puts each popup in the scene,
// opens it, leaves it one way and checks the single cue and the removal from the scene.
class HideoutStoryReleasePopupTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Layouts are looked up under resources/ of the source tree; with the variable unset, that
        // means the current directory, so the test must then be run from the source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        MDearnessStoryReward known;
        known.dearnessStoryRewardId = 1;
        known.needTotalDearnessLevel = 10;
        known.storyId = 9001;
        MDearnessStoryRewardDao::updateEntity(known);
        // The copy keeps the needed level of 10, so the two rewards differ only in their ids and
        // their story: 9001 gets a row below, 9999 gets none.
        MDearnessStoryReward unknown = known;
        unknown.dearnessStoryRewardId = 2;
        unknown.storyId = 9999;
        MDearnessStoryRewardDao::updateEntity(unknown);
        MStory story;
        story.storyId = 9001;
        story.storyTitle = "Rain";
        MStoryDao::updateEntity(story);
    }
    static std::string textOf(HideoutStoryReleasePopup* popup, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(popup->getObject(member));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(HideoutStoryReleasePopupTest, TheReleasedStoryFillsTheLayoutFormats) {
    engine::RefPtr<HideoutStoryReleasePopup> released(HideoutStoryReleasePopup::createFromCcb());
    ASSERT_NE(released.get(), nullptr);
    released->setStoryData(1);
    EXPECT_EQ(textOf(released.get(), "_levelLabel"), "Total dearness Lv.10");
    EXPECT_EQ(textOf(released.get(), "_storyLabel"), "\"Rain\" is open");
    EXPECT_TRUE(released->getObject("_itemSprite")->isVisible());

    engine::RefPtr<HideoutStoryReleasePopup> unknown(HideoutStoryReleasePopup::createFromCcb());
    ASSERT_NE(unknown.get(), nullptr);
    // Reward 2 exists and its level is known, yet its label must keep the raw "%d": nothing is
    // filled in unless the story is found too.
    unknown->setStoryData(2);
    unknown->setStoryData(77); // no such reward
    EXPECT_EQ(textOf(unknown.get(), "_levelLabel"), "Total dearness Lv.%d");
    EXPECT_FALSE(unknown->getObject("_itemSprite")->isVisible());
}

TEST_F(HideoutStoryReleasePopupTest, EachWayOutHasItsSound) {
    enum Way { OK, BACK_KEY, OUTSIDE };
    // Only the story notice tells the ways apart: its back key and outside touch give 11002, while
    // the fountain's give the same 11001 as its OK.
    const struct {
        const char* name;
        bool fountain;
        Way way;
        const char* cue;
    } cases[] = {
        {"story: OK", false, OK, "11001"},
        {"story: back key", false, BACK_KEY, "11002"},
        {"story: outside", false, OUTSIDE, "11002"},
        {"fountain: OK", true, OK, "11001"},
        {"fountain: back key", true, BACK_KEY, "11001"},
        {"fountain: outside", true, OUTSIDE, "11001"},
    };
    SoundCues cues;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This reference keeps the popup alive after closing takes it out of the scene, so that
        // getParent() can still be read at the end of the case.
        engine::RefPtr<AbstractPopupBase> popup;
        // pressedDecision is reached through the concrete type, so each branch wraps its own raw
        // pointer; the pointer stays valid as long as popup holds its reference.
        std::function<void()> ok;
        if (c.fountain) {
            HideoutDearnessFountainFullPopup* fountain = HideoutDearnessFountainFullPopup::createFromCcb();
            popup = fountain;
            ok = [fountain] { fountain->pressedDecision(nullptr, PartsBase::kTouchUpInside); };
        } else {
            HideoutStoryReleasePopup* story = HideoutStoryReleasePopup::createFromCcb();
            popup = story;
            ok = [story] { story->pressedDecision(nullptr, PartsBase::kTouchUpInside); };
        }
        ASSERT_NE(popup.get(), nullptr);
        scene->addChild(popup.get());
        popup->open();
        frames(60);
        // The result is thrown away on purpose: reading the cues here clears what opening played,
        // so the next read holds only the cue of the way out.
        cues.started();
        if (c.way == OK)
            ok();
        else if (c.way == BACK_KEY)
            popup->onKeyBackClicked(nullptr);
        else
            popup->onTouchedOutOfFrame();
        EXPECT_EQ(cues.started(), (std::vector<std::string>{c.cue}));
        frames(60);
        EXPECT_EQ(popup->getParent(), nullptr) << "closed";
    }
}

} // namespace
