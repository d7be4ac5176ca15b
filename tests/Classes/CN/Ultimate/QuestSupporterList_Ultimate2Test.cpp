// The challenge's supporter choice reports a layout member that is missing or of another kind
// under its own source, as the quest's supporter choice does under its own, and keeps it empty;
// its list keeps its full height when an NPC lets others join.
// The shipped layouts hold the update frame as a part with its button and slides. On a running
// screen: the group's event ids are noted by the entry's request only, a choice leads to the
// challenge's party screen whatever puzzle mission was left set, and the back button leaves at once.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Classes/CN/Ultimate/QuestSupporterList_Ultimate2.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRestrictionDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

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

class QuestSupporterList_Ultimate2Screen : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        MQuest quest;
        quest.questId = 3001;
        quest.questGroupId = 301;
        MQuestDao::updateEntity(quest);
        MQuestGroup group;
        group.questGroupId = 301;
        group.planEventId = 5;
        group.eventCoinId = 6;
        MQuestGroupDao::updateEntity(group);
        ConfigQuest* q = ConfigQuest::getInstance();
        q->questId = 3001;
        q->questGroupId = 301;
        server->setReply(
            "quest/play/support",
            R"({"status":0,"result":{"attributeSupportList":[{"attributeSupportTab":5,)"
            R"("supporterList":[],"friendList":[{"supportUserDto":{"accountId":"200001",)"
            R"("nickname":"f","lv":10},"supportCardDto":{"userCardId":"9","cardId":"11"}}]}]}})");
    }
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(1);
        ConfigSupporterList::destroyInstance();
        ConfigQuest::destroyInstance();
        MQuestGroupDao::destroyInstance();
        MQuestDao::destroyInstance();
        ScreenRequestTest::TearDown();
    }
    // The screen with the flags of a parameter, its list reply (if any) in and shown.
    QuestSupporterList_Ultimate2* open(bool puzzleMission = false) {
        screen = dynamic_cast<QuestSupporterList_Ultimate2*>(
            PartsBase::loadUI(QuestSupporterList_Ultimate2::kLayout));
        if (!screen) return nullptr;
        QuestSupporterList_UltimateParameter2 parameter;
        parameter.isPuzzleMission = puzzleMission;
        screen->setSceneParameter(&parameter);
        screen->setSceneParameter(nullptr); // the parameter goes with the change
        engine::Director::getInstance()->getRunningScene()->addChild(screen);
        waitIdle();
        frames(60);
        return screen;
    }
    int asked() const {
        int n = 0;
        for (const fixture::RecordedRequest& r : server->requests())
            n += r.apiPath == "quest/play/support";
        return n;
    }
    QuestSupporterList_Ultimate2* screen = nullptr;
};

// The entry's request notes the group's event ids and its reply writes them to the list; the
// update frame's request notes nothing, so its reply writes what the entry noted (none when
// the entry showed the kept list).
TEST_F(QuestSupporterList_Ultimate2Screen, OnlyTheEntrysRequestNotesTheEventIds) {
    ConfigSupporterList* list = ConfigSupporterList::getInstance();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(asked(), 1) << "a new event asks";
    EXPECT_EQ(list->_planEventId, 5);
    EXPECT_EQ(list->_eventCoinId, 6);
    screen->removeFromParent();
    frames(2);

    list->_intervalApplies = false; // back from a supporter's details: the kept list shows
    server->clearRequests();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(asked(), 0);
    screen->updateSupport();
    PelmoraPopupBase* confirm = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            confirm = screen->getCurrentPopup();
            return confirm && confirm->getState() == PelmoraPopupBase::kOpen;
        },
        std::chrono::seconds(2)));
    confirm->pressButton(1);
    ASSERT_TRUE(pumpUntil([&] { return screen->isButtonEnable() && asked() == 1; }, std::chrono::seconds(5)));
    waitIdle();
    frames(60);
    EXPECT_EQ(list->_planEventId, 0);
    EXPECT_EQ(list->_eventCoinId, 0);
}

// The entry asks for the list when it is forced, when the quest's event is another, or when the
// interval has passed (strictly) or a battle came between while the interval applies; else it
// shows the kept list and asks nothing.
TEST_F(QuestSupporterList_Ultimate2Screen, TheEntryAsksForTheListOnlyWhenItIsStale) {
    config("interval_get_support", "600");
    struct Case {
        const char* what;
        double age; // seconds since the kept list was fetched
        bool forced, afterBattle, otherEvent, intervalApplies;
        int asked;
    };
    const Case cases[] = {
        {"fresh", 10, false, false, false, true, 0},
        {"forced", 10, true, false, false, true, 1},
        {"another event", 10, false, false, true, true, 1},
        {"past the interval", 700, false, false, false, true, 1},
        {"after a battle", 10, false, true, false, true, 1},
        {"past the interval, not applying", 700, false, false, false, false, 0},
        {"after a battle, not applying", 10, false, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigSupporterList* list = ConfigSupporterList::getInstance();
        list->_planEventId = c.otherEvent ? 4 : 5;
        list->_eventCoinId = 6;
        list->_commonListTime = TimeUtil::getTime() - c.age;
        list->_forceRefresh = c.forced;
        list->_refreshAfterBattle = c.afterBattle;
        list->_intervalApplies = c.intervalApplies;
        server->clearRequests();
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(asked(), c.asked);
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

// A wrapper of a layout the base layer read itself is not the screen: its entry builds no list,
// takes no supporter list and asks nothing; the quest's own choice builds its list all the same.
TEST_F(QuestSupporterList_Ultimate2Screen, AWrappedLayoutBuildsNothingOnEntry) {
    struct WrappedChallenge : QuestSupporterList_Ultimate2 {
        using CoreLayer::setRootNode;
    };
    struct WrappedQuest : QuestSupporterList {
        using CoreLayer::setRootNode;
    };
    engine::RefPtr<WrappedChallenge> challenge(engine::createAutoreleased<WrappedChallenge>());
    engine::RefPtr<WrappedQuest> quest(engine::createAutoreleased<WrappedQuest>());
    ASSERT_NE(challenge, nullptr);
    ASSERT_NE(quest, nullptr);
    engine::Node* running = engine::Director::getInstance()->getRunningScene();

    challenge->setRootNode(engine::Node::create(), CoreLayer::kLayoutStudio);
    running->addChild(challenge.get());
    frames(10);
    EXPECT_EQ(challenge->getListView(), nullptr);
    EXPECT_NE(ConfigSupporterList::getInstance()->getDelegate(), challenge.get());
    EXPECT_EQ(asked(), 0);
    challenge->removeFromParent();
    frames(2);

    quest->setRootNode(engine::Node::create(), CoreLayer::kLayoutStudio);
    running->addChild(quest.get());
    frames(2);
    EXPECT_NE(quest->getListView(), nullptr);
    quest->removeFromParent();
    frames(2);
}

// A puzzle mission left set before the entry does not lead on: a choice goes to the challenge's
// party screen once the caption has closed; a row without a card only sounds.
TEST_F(QuestSupporterList_Ultimate2Screen, AChoiceLeadsToTheChallengesPartyScreen) {
    ConfigQuest::getInstance()->isPuzzleMission = true;
    ASSERT_NE(open(true), nullptr);
    EXPECT_FALSE(ConfigQuest::getInstance()->isPuzzleMission);
    engine::RefPtr<ConfigSupporter> blank(engine::createAutoreleased<ConfigSupporter>());
    screen->selectSupporter(blank.get());
    frames(60);
    EXPECT_TRUE(manager->types.empty());
    engine::RefPtr<ConfigSupporter> chosen(engine::createAutoreleased<ConfigSupporter>());
    chosen->supportCardDto.cardId = 11;
    screen->selectSupporter(chosen.get());
    EXPECT_TRUE(manager->types.empty()) << "not before the caption has closed";
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_QUEST_MEMBER_ULTIMATE});
    EXPECT_EQ(ConfigQuest::getInstance()->configSupporter.supportCardDto.cardId, 11);
}

// The caption's back button goes to the challenge's top at once, before the caption has closed.
TEST_F(QuestSupporterList_Ultimate2Screen, TheBackButtonLeavesAtOnce) {
    ASSERT_NE(open(), nullptr);
    screen->pressedBack(nullptr);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCORE_MODE_ULTIMATE_MAIN});
}

// The update frame follows a finger on the list that moves more than 6 points: up hides it,
// down shows it; exactly 6 leaves it.
TEST_F(QuestSupporterList_Ultimate2Screen, TheUpdateFrameFollowsADragOfMoreThanSixPoints) {
    ASSERT_NE(open(), nullptr);
    AbstractListboxView* view = screen->getListView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getParent(), nullptr);
    const engine::Vec2 origin = view->getParent()->convertToWorldSpace(view->getPosition());
    const engine::Vec2 start(std::round(origin.x + view->getViewSize().width / 2),
                             std::round(origin.y + view->getViewSize().height / 2));
    auto drag = [&](float dy) {
        engine::Touch touch;
        touch.setTouchInfo(0, start);
        screen->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(0, engine::Vec2(start.x, start.y + dy));
        screen->onTouchMoved(&touch, nullptr);
        screen->onTouchEnded(&touch, nullptr);
    };
    struct Step {
        float dy; // up is positive
        bool shown;
    };
    const bool before = testsupport::TestAccess::updateFrameShownOf(*screen);
    const Step steps[] = {{before ? 6.0f : -6.0f, before},
                          {before ? 7.0f : -7.0f, !before},
                          {before ? -7.0f : 7.0f, before},
                          {before ? -6.0f : 6.0f, before}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dy);
        drag(step.dy);
        EXPECT_EQ(testsupport::TestAccess::updateFrameShownOf(*screen), step.shown);
    }
}

// Each supporter choice keeps the tab offsets of its own list: an offset the challenge's choice
// keeps for a tab does not move the quest's choice on that tab, nor the other way round.
TEST_F(QuestSupporterList_Ultimate2Test, EachSupporterChoiceKeepsItsOwnTabOffsets) {
    struct Quest : QuestSupporterList {
        using QuestSupporterList::scrollOffsetYList;
    };
    struct Challenge : QuestSupporterList_Ultimate2 {
        using QuestSupporterList_Ultimate2::scrollOffsetYList;
    };
    Quest quest;
    Challenge challenge;
    QuestSupporterList::_scrollOffsetYList.fill(0);
    QuestSupporterList_Ultimate2::_scrollOffsetYList.fill(0);
    challenge.scrollOffsetYList()[2] = 120.f;
    EXPECT_EQ(quest.scrollOffsetYList()[2], 0.f);
    quest.scrollOffsetYList()[5] = 40.f;
    EXPECT_EQ(challenge.scrollOffsetYList()[5], 0.f);
    EXPECT_EQ(challenge.scrollOffsetYList()[2], 120.f);
    QuestSupporterList::_scrollOffsetYList.fill(0);
    QuestSupporterList_Ultimate2::_scrollOffsetYList.fill(0);
}

} // namespace
