// An entry of the prince story menu from its layout: the name of each story type and the
// background that tells an entry that opens from one that does not.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryItem.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Loads a story menu entry from its layout and checks the title and background it shows for a
// given type and state. The fixture writes numbered names into a temporary language file, makes
// the text parser start afresh, then loads the entry into the scene. Both tests drive that single
// entry through setItemDispData, and the second also through setDispData, then read it back with
// title() and background(). Because the entry is reused from case to case, anything left over from
// the previous call makes the next check fail.
class PrinceStoryListItemTest : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        std::string texts;
        // The ids have four digits, so the leading zero makes five-digit keys: 2368 becomes
        // "02368=name 2368". The name repeats its id, so a wrong lookup shows which text was
        // taken.
        for (int id = 2368; id <= 2376; ++id)
            texts += "0" + std::to_string(id) + "=name " + std::to_string(id) + "\n";
        lang.write("pelmora/data/appv6009/language_cn.ini", texts);
        engine::FileUtils::getInstance()->addSearchPath(lang.path() + "/", true);
        // Dropping the parser after the search path is added lets its next use read the names
        // written above.
        CCINIParserManager::destroyInstance();
        item = dynamic_cast<PrinceStoryListItem*>(PartsBase::loadUI(PrinceStoryListItem::kLayout));
        ASSERT_NE(item, nullptr);
        scene->addChild(item);
    }
    std::string title() const {
        auto* label = dynamic_cast<engine::Label*>(item->getObject("txt_title1"));
        // "?" keeps a missing label apart from an empty title, which is the expected result for
        // types 9 and -1.
        return label ? label->getString() : "?";
    }
    // The background's picture, or the missing picture's name standing in for it.
    std::string background() const {
        auto* sprite = dynamic_cast<engine::Sprite*>(item->getObject("img_bk"));
        if (!sprite) return "?";
        if (!sprite->getMissingArt().empty()) return sprite->getMissingArt();
        return engine::TextureCache::getInstance()->getTextureFilePath(sprite->getTexture());
    }

    testsupport::TempDir lang{"story-menu"};
    PrinceStoryListItem* item = nullptr;
};

TEST_F(PrinceStoryListItemTest, EachStoryTypeHasItsNameAndOthersNone) {
    // The names don't run in step with the types: type 5 takes 2373, but 6 takes 2375, 7 takes
    // 2376 and 8 goes back to 2374.
    struct Case {
        int type;
        const char* name;
    } cases[] = {
        {0, "name 2368"}, {1, "name 2369"}, {2, "name 2370"}, {3, "name 2371"},
        {4, "name 2372"}, {5, "name 2373"}, {6, "name 2375"}, {7, "name 2376"},
        {8, "name 2374"}, {9, ""},          {-1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrinceStoryListItem::getItemName(ConfigPrinceStory::StoryType(c.type)), c.name) << c.type;
        // Type 9 comes right after type 8, so its empty title also proves that "name 2374" was
        // cleared.
        item->setItemDispData(ConfigPrinceStory::StoryType(c.type), PrinceStoryListItem::STATE_OPEN);
        EXPECT_EQ(title(), c.name) << c.type;
        EXPECT_EQ(item->getStoryType(), c.type);
    }
}

TEST_F(PrinceStoryListItemTest, TheBackgroundFollowsTheStateAndAnEnabledTitleKeepsIt) {
    using S = PrinceStoryListItem::StoryListItemState;
    struct Case {
        S state;
        const char* background;
    } cases[] = {
        {PrinceStoryListItem::STATE_CLOSED, "images/ui/btn_00077.png"},
        {PrinceStoryListItem::STATE_OPEN, "images/ui/btn_00076.png"},
        {PrinceStoryListItem::STATE_NOT_LISTED, "images/ui/btn_00077.png"},
    };
    // Closed and not listed share a picture, so only the getItemState check tells them apart.
    for (const Case& c : cases) {
        item->setItemDispData(ConfigPrinceStory::STORY_TYPE_PRINCE, c.state);
        EXPECT_EQ(item->getItemState(), c.state);
        EXPECT_EQ(background(), c.background) << c.state;
    }
    // The main and area lists set their own titles; only a closed one changes the background.
    item->setItemDispData(ConfigPrinceStory::STORY_TYPE_PRINCE, PrinceStoryListItem::STATE_OPEN);
    item->setDispData("Chapter 1", true);
    EXPECT_EQ(title(), "Chapter 1");
    EXPECT_EQ(background(), "images/ui/btn_00076.png");
    item->setItemDispData(ConfigPrinceStory::STORY_TYPE_PRINCE, PrinceStoryListItem::STATE_CLOSED);
    item->setDispData("Chapter 2", true);
    EXPECT_EQ(background(), "images/ui/btn_00077.png") << "a reused entry keeps what it had";
    // Opening the entry first puts btn_00076 back, so the change to btn_00077 can only come from
    // the false passed next.
    item->setItemDispData(ConfigPrinceStory::STORY_TYPE_PRINCE, PrinceStoryListItem::STATE_OPEN);
    item->setDispData("Chapter 3", false);
    EXPECT_EQ(background(), "images/ui/btn_00077.png");
}

} // namespace
