// The challenge's supporter choice reports a layout member that is missing or of another kind
// under its own source, as the quest's supporter choice does under its own, and keeps it empty;
// its list keeps its full height when an NPC lets others join.
// The shipped layouts hold the update frame as a part with its button and slides.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Classes/CN/Ultimate/QuestSupporterList_Ultimate2.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRestrictionDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/NodeSearch.h"

namespace {

class QuestSupporterList_Ultimate2Test : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        oldPaths = files->getSearchPaths();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        files->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
        engine::NodeLoaderLibrary::destroyInstance();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        EngineFixture::TearDown();
    }
    std::vector<std::string> oldPaths;
};

using testsupport::findNamed;

// Both shipped supporter choices hold the update frame as a part of its own: a button that asks
// the update, and the timelines that slide it in and out.
TEST_F(QuestSupporterList_Ultimate2Test, TheShippedUpdateFrameHasItsButtonAndItsSlides) {
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    for (const char* path : {"ccbi/scene/quest/QuestSupporterList3", QuestSupporterList_Ultimate2::kLayout}) {
        SCOPED_TRACE(path);
        engine::RefPtr<engine::Node> screen(PartsBase::loadUI(path));
        ASSERT_NE(dynamic_cast<QuestSupporterList*>(screen.get()), nullptr);
        auto* frame = dynamic_cast<PartsBase*>(findNamed(screen.get(), "update_supporter_frame"));
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(dynamic_cast<engine::ControlButton*>(frame->getObject("btn_update")), nullptr);
        engine::LayoutAnimationManager* timelines = frame->getAnimationManager();
        ASSERT_NE(timelines, nullptr);
        EXPECT_TRUE(timelines->hasSequenceNamed("show"));
        EXPECT_TRUE(timelines->hasSequenceNamed("hide"));
    }
}

TEST_F(QuestSupporterList_Ultimate2Test, ABadMemberIsReportedUnderTheScreensOwnSource) {
    struct Case {
        const char* name;
        std::function<QuestSupporterList*()> make;
        const char* member;
        engine::Node* node;
        const char* source;
    };
    const Case cases[] = {
        {"a frame that is no part", [] { return QuestSupporterList_Ultimate2::create(); },
         "update_supporter_frame", engine::Node::create(),
         "Classes/CN/Ultimate/QuestSupporterList_Ultimate2"},
        {"no list node", [] { return QuestSupporterList_Ultimate2::create(); }, "node_list", nullptr,
         "Classes/CN/Ultimate/QuestSupporterList_Ultimate2"},
        {"the quest's own screen", [] { return QuestSupporterList::create(); }, "node_list", nullptr,
         "Classes/pelmora/Scene/quest/QuestSupporterList"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ErrorLines errors;
        QuestSupporterList* screen = c.make();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->onAssignCCBMemberVariable(screen, c.member, c.node));
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], c.source)) << errors.lines[0];
    }
}

// The list of a quest with a restriction is sized for the restriction message above it, unless
// an NPC supporter among those shown lets others join.
TEST_F(QuestSupporterList_Ultimate2Test, AnNpcThatLetsOthersJoinLeavesTheListItsFullHeight) {
    struct Exposed : QuestSupporterList_Ultimate2 {
        using QuestSupporterList_Ultimate2::listIsRestricted;
    };
    MQuest quest;
    quest.questId = 3001;
    quest.questGroupId = 301;
    MQuestDao::updateEntity(quest);
    MQuestGroup group;
    group.questGroupId = 301;
    group.restrictionId = 7;
    MQuestGroupDao::updateEntity(group);
    ConfigQuest::getInstance()->questId = 3001;
    engine::RefPtr<ConfigSupporter> npc(engine::createAutoreleased<ConfigSupporter>());
    npc->isNpc = true;
    engine::RefPtr<ConfigSupporter> player(engine::createAutoreleased<ConfigSupporter>());
    player->isOtherFriendList = true;
    struct Case {
        const char* what;
        int restrictionType; // 0: none
        bool npcLetsOthers;
        bool restricted;
    };
    const Case cases[] = {
        {"no restriction", 0, false, false},
        {"a restriction", 3, false, true},
        {"a restriction, an NPC letting others join", 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MQuestRestriction rule;
        rule.restrictionId = 7;
        rule.restrictionType = c.restrictionType;
        MQuestRestrictionDao::updateEntity(rule);
        npc->isOtherFriendList = c.npcLetsOthers;
        Exposed screen;
        EXPECT_EQ(screen.listIsRestricted({player.get(), npc.get()}), c.restricted);
    }
    ConfigQuest::destroyInstance();
    MQuestRestrictionDao::destroyInstance();
    MQuestGroupDao::destroyInstance();
    MQuestDao::destroyInstance();
}

} // namespace
