// The general story list's road against the story-road scenario: a read one-day story opened
// from the list, its unit refused once and retried from the error popup (asked for once more,
// not twice), skipped to its end and reported once, back to the list and from there home.
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Scene/prince/story/PrinceGeneralStoryListLayer.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "tests/Classes/pelmora/Scene/scenario/ScenarioRoadFixture.h"

namespace {

using namespace std::chrono_literals;

class GeneralStoryListRoadTest : public ScenarioRoadFixture {
protected:
    void TearDown() override {
        ScenarioRoadFixture::TearDown();
        ConfigPrinceStory::destroyInstance();
    }
    // Story 7001 as the before-story of a one-day prince quest the player has read.
    static void readOneDayStory() {
        MQuestGroup group;
        group.questGroupId = 60;
        group.questGroupType = 13;
        MQuestGroupDao::updateEntity(group);
        MQuest quest;
        quest.questId = 601;
        quest.questGroupId = 60;
        quest.questBeforeStoryId = kStory;
        MQuestDao::updateEntity(quest);
        TStoryStatus read;
        read.accountId = 100001;
        read.storyId = kStory;
        read.playStatus = 2;
        TStoryStatusDao::updateEntity(read);
    }
    PrinceGeneralStoryListLayer* list() const { return top<PrinceGeneralStoryListLayer>(); }
    void openList() {
        ConfigPrinceStory::getInstance()->setGeneralStoryType(ConfigPrinceStory::STORY_TYPE_ONEDAY_PRINCE);
        app->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_GENERAL_STORY_LIST, nullptr));
    }
};

TEST_F(GeneralStoryListRoadTest, AStoryFromTheListSurvivesARefusedUnitAndComesBackToTheList) {
    startRoad();
    readOneDayStory();
    openList();
    ASSERT_TRUE(reach(SCENE_PRINCE_GENERAL_STORY_LIST, 10s));
    ASSERT_TRUE(pumpUntil([&] { return list() && list()->getTableView(); }, 10s));
    ASSERT_EQ(list()->numberOfCellsInTableView(list()->getTableView()), 1);

    // A unit of two lines and no choice, refused the first time it is asked for.
    server->setHandler(
        "load/data/storyText", [this](const fixture::RecordedRequest& r) -> std::optional<fixture::Reply> {
            const std::string unit = r.paramValue("unitId").value_or("");
            unitsAsked.push_back(unit);
            if (unitsAsked.size() == 1)
                return fixture::Reply::json(R"({"status":2,"result":{"errorCode":2,"retryAble":true,)"
                                            R"("closeAble":true,"loginAble":false}})");
            return fixture::Reply::json(R"({"status":0,"result":{"storyTextList":[)"
                                        R"({"unitId":"700101","seqNo":1,"textString":"a"},)"
                                        R"({"unitId":"700101","seqNo":2,"textString":"b"}]}})");
        });
    ASSERT_TRUE(list()->openStory(0));
    EXPECT_FALSE(list()->openStory(0)) << "a second touch while leaving";
    ASSERT_TRUE(pumpUntil(
        [&] { return top<ScenarioSecondLayer>() && top<ScenarioSecondLayer>()->getCurrentPopup(); }, 20s));
    PelmoraPopupBase* popup = top<ScenarioSecondLayer>()->getCurrentPopup();
    ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 5s));
    pressPopupButton(popup, "10076");
    ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->isLinePresented(); }, 30s));
    EXPECT_EQ(unitsAsked, (std::vector<std::string>{"700101", "700101"})) << "asked again once, not twice";
    EXPECT_EQ(text(), "a");

    // To the end: reported once, then back on the list the reader came from.
    ASSERT_TRUE(pumpUntil([&] { return reader()->isTouchEnabled() && reader()->isLinePresented(); }, 10s));
    reader()->onClickedSkipButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(reach(SCENE_PRINCE_GENERAL_STORY_LIST, 20s));
    EXPECT_EQ(count("quest/story/finish"), 1);
    const fixture::RecordedRequest finish = requestsTo("quest/story/finish").front();
    EXPECT_EQ(finish.paramValue("storyId"), "7001");

    // The list's back goes to the scene before it: home.
    ASSERT_TRUE(pumpUntil([&] { return list() != nullptr; }, 10s));
    frames(30);
    list()->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE, 15s));
}

} // namespace
