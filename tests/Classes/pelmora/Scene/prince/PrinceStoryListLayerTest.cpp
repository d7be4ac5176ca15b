// A prince card's episode list: the rows built from the episodes, where a touch leads (the
// reader, the quest start checks), and the history cut back to the prince's detail.
#include "Classes/pelmora/Scene/prince/PrinceStoryListLayer.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// The fixture writes one card with four episodes into the shared data tables, loads the list
// screen from its layout, and drives it through TestAccess calls that stand for touches on a row.
// What the screen asks for is read from a recording scene manager, and which quest it chose from
// the ConfigQuest singleton. Rows and statuses are therefore written before open(), and the
// tables, the singletons and the recorder outlive any one screen, so a test that loops over cases
// resets what it checks at the start of each case.
constexpr std::int64_t kAccount = 100001;
constexpr std::int64_t kCard = 10001;
constexpr std::int64_t kUserCard = 5000001;

// Keeps the scene changes with the parameters handed on; pushes only grow the history.
class EpisodeSceneRecorder : public PelmoraSceneManager {
public:
    // Takes ownership of the parameter: its fields are copied out by dynamic type before the
    // delete, since a pointer kept past this call would dangle. A parameter of another type, or
    // null, leaves both copies as they were, and only the type is recorded.
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        if (auto* p = dynamic_cast<ScenarioSecondLayerParameter*>(parameter)) reader = *p;
        if (auto* p = dynamic_cast<QuestSupporterListParameter*>(parameter)) supporters = *p;
        delete parameter;
        return nullptr;
    }
    engine::Scene* pushScene(int, SceneParameter*) override {
        return engine::Director::getInstance()->getRunningScene();
    }
    std::vector<int> types;
    // These two copies hold the last parameter of their kind. Tests clear types between cases but
    // not these, so they mean something only once types shows that the matching scene was asked
    // for.
    ScenarioSecondLayerParameter reader;
    QuestSupporterListParameter supporters;
};

class PrinceStoryListLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    // The recorder goes in after the base set-up, and the user card and selection are in place
    // before any test calls open(). The card's level of 10 is the number the level limits of
    // episodes 3 and 4 are measured against.
    void SetUp() override {
        RecordedScreenTest::SetUp();
        recorder = new EpisodeSceneRecorder();
        ApplicationManager::getInstance()->setSceneManager(recorder);
        TUserCard card;
        card.userCardId = kUserCard;
        card.cardId = kCard;
        card.accountId = kAccount;
        card.cardLevel = 10;
        TUserCardDao::updateEntity(card);
        ConfigPrinceStory::getInstance()->setUserCardId(kUserCard);
        // The card story list's own selection names another prince: the episodes are not his.
        TUserCard other = card;
        other.userCardId = kUserCard + 1;
        other.cardId = kCard + 1;
        TUserCardDao::updateEntity(other);
        ConfigPrinceStory::getInstance()->setSelectUserCardId(other.userCardId);
        // 50 of 50 stamina is well above the chapter's cost of 10, so tests that are not about
        // stamina never meet its checks.
        account(50, 50);
        // 1 a story, 2 a quest chapter (its quest tells story 7102), 3 and 4 stories at levels 5, 30.
        episode(1, 0, 7001, 0);
        // The third argument depends on the second: for type 0 it is a story id, for type 1 a
        // quest group id, here 11. The chapter's story is reached only through that group's quest.
        episode(2, 1, 11, 0);
        episode(3, 0, 7003, 5);
        // No story row is written for 7004, and the fourth row is expected with an empty title and
        // summary.
        episode(4, 0, 7004, 30);
        story(7001, "S1");
        story(7102, "S2");
        story(7003, "S3");
        MQuestGroup group;
        group.questGroupId = 11;
        group.questGroupName = "Chapter";
        // The stamina cases sit right on this cost: 10 is enough, 9 is one short, and a limit of 9
        // can never hold it.
        group.playCost = 10;
        MQuestGroupDao::updateEntity(group);
        MQuest quest;
        quest.questId = 111;
        quest.questGroupId = 11;
        quest.questSeqNo = 1;
        // This link supplies the chapter row's summary, S2-text, while its title comes from the
        // group's name. It is also the story opened once the chapter is cleared.
        quest.questBeforeStoryId = 7102;
        MQuestDao::updateEntity(quest);
        // Status 2 counts as read and 0 as not yet read. Episodes 3 and 4 get no status row at
        // all, so the list also has to cope with episodes that were never touched.
        status(1, 2);
        status(2, 0);
    }
    // The screen leaves the scene before the base fixture shuts down, and the recorder's own
    // reference is given up only after that. Destroying both Config singletons keeps the chosen
    // card and quest from reaching the next test.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
        recorder->release();
        ConfigPrinceStory::destroyInstance();
        ConfigQuest::destroyInstance();
    }
    // Stamina and its limit are separate arguments because the screen checks the chapter's cost
    // against each of them. The date text needs 19 characters and a terminator, which fits the
    // 32-byte buffer.
    static void account(int stamina, int limit) {
        TAccount a;
        a.accountId = kAccount;
        a.stamina = stamina;
        a.staminaLimit = limit;
        a.cardLimit = 100;
        // Counted from now, so no stamina has come back since.
        const std::time_t now = static_cast<std::time_t>(TimeSyncLogic::getInstance()->getSyncedUnixTime());
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        a.lastStaminaUpdDate = text;
        TAccountDao::updateEntity(a);
    }
    // Both sequence numbers get the same value, so the display order and the episode's own number
    // agree, and row i can be checked against number i + 1.
    static void episode(int seqNo, int type, std::int64_t target, int level) {
        MCardStory s;
        s.cardId = kCard;
        s.cardStorySeqNo = seqNo;
        s.seqNo = seqNo;
        s.cardStoryType = type;
        s.cardStoryTypeParam = target;
        s.param = level;
        MCardStoryDao::updateEntity(s);
    }
    // Each text field gets its own suffix, so a row that took its summary from the wrong field
    // would show S1-sub instead of S1-text.
    static void story(std::int64_t id, const std::string& title) {
        MStory s;
        s.storyId = id;
        s.storyTitle = title;
        s.storySubtitle = title + "-sub";
        s.correlationStoryText = title + "-text";
        MStoryDao::updateEntity(s);
    }
    // Tests call this again before open() to change the state that SetUp gave an episode, for
    // example to turn the chapter from open into cleared.
    static void status(int seqNo, int playStatus) {
        TUserCardStoryStatus s;
        s.userCardId = kUserCard;
        s.cardId = kCard;
        s.cardStorySeqNo = seqNo;
        s.accountId = kAccount;
        s.playStatus = static_cast<PlayStatus>(playStatus);
        TUserCardStoryStatusDao::updateEntity(s);
    }
    // Each call builds a new screen from the layout and drops the one before it, so a loop starts
    // every case without the previous screen's leaving state. The two frames let it enter and
    // build its rows before a test touches it.
    void open() {
        if (layer) layer->removeFromParent();
        layer = dynamic_cast<PrinceStoryListLayer*>(PartsBase::loadUI(PrinceStoryListLayer::kLayout));
        ASSERT_NE(layer, nullptr);
        addToScene(layer);
        frames(2);
    }

    EpisodeSceneRecorder* recorder = nullptr;
    // Not an owning pointer: the running scene keeps the screen alive, so this is valid only until
    // the screen is removed.
    PrinceStoryListLayer* layer = nullptr;
};

// Each row is built by the screen's own cell function from the episode, the one before it and the
// user card, then compared field by field without going through the table view.
TEST_F(PrinceStoryListLayerTest, RowsShowReadOpenAndLockedEpisodesWithTheLevelStillMissing) {
    open();
    const auto& episodes = layer->getEpisodes();
    ASSERT_EQ(episodes.size(), 4u);
    const TUserCard& card = TUserCardDao::selectById(kUserCard);
    // The names say what the cell's flags mean here: first is openFlagSub, previousRead is
    // openFlagB and open is openFlagA. The first row has no predecessor yet counts as having a
    // read one, which is what lets the list begin. Row 3 stays closed although its level is met,
    // because the chapter before it is unread.
    struct Row {
        std::string title, summary;
        bool read, first, previousRead, open, quest;
        int requiredLevel;
    };
    const Row expected[] = {
        {"S1", "S1-text", true, true, true, true, false, 0},
        {"Chapter", "S2-text", false, false, true, true, true, 0},
        {"S3", "S3-text", false, false, false, false, false, 0}, // level 10 already meets 5
        {"", "", false, false, false, false, false, 30},
    };
    // A locked row carries the full level needed, not the difference: row 4 needs 30 against the
    // card's 10 and gives requiredLevel 30 with levelValue 10. Row 3 needs 5, already reached, and
    // gives 0.
    for (std::size_t i = 0; i < episodes.size(); ++i) {
        SCOPED_TRACE(i);
        const CellQuestStory cell = testsupport::TestAccess::buildCellFor<PrinceStoryListLayer>(
            episodes[i], i ? &episodes[i - 1] : nullptr, card);
        EXPECT_EQ(cell.dispType, CellQuestStory::DISP_PRINCE_DETAIL_STORY);
        EXPECT_EQ(cell.title, expected[i].title);
        EXPECT_EQ(cell.subtitle, expected[i].summary);
        EXPECT_EQ(cell.isRead, expected[i].read);
        EXPECT_EQ(cell.openFlagSub, expected[i].first);
        EXPECT_EQ(cell.openFlagB, expected[i].previousRead);
        EXPECT_EQ(cell.openFlagA, expected[i].open);
        EXPECT_EQ(cell.isQuestDisp, expected[i].quest);
        EXPECT_EQ(cell.requiredLevel, expected[i].requiredLevel);
        EXPECT_EQ(cell.levelValue, 10);
        EXPECT_EQ(cell.cardStorySeqNo, static_cast<int>(i) + 1);
        // The quest group was set up without dates, so the chapter row has no remaining time to
        // show.
        if (expected[i].quest) {
            EXPECT_EQ(cell.questGroupId, 11);
            EXPECT_TRUE(cell.remainTimeText.empty());
        }
    }
}

// A story already read is opened with user card id 0, one still open with the real id, so the two
// visits can be told apart by the reader's parameter alone.
TEST_F(PrinceStoryListLayerTest, AStoryPassesTheUserCardOnlyWhileOpenAndASecondTouchIsIgnored) {
    struct Case {
        const char* what;
        int playStatus;
        std::int64_t userCardId;
    };
    for (const Case& c : {Case{"read", 2, 0}, Case{"open", 0, kUserCard}}) {
        SCOPED_TRACE(c.what);
        recorder->types.clear();
        status(1, c.playStatus);
        open();
        ASSERT_TRUE(testsupport::TestAccess::openEpisodeOf(*layer, 0));
        // The first touch has already started the scene change, so the second returns false, and
        // the list of types below must still hold exactly one entry.
        EXPECT_FALSE(testsupport::TestAccess::openEpisodeOf(*layer, 0));
        ASSERT_EQ(recorder->types, (std::vector<int>{SCENE_SCENARIO_SECOND_TOP}));
        EXPECT_EQ(recorder->reader.userCardId, c.userCardId);
        EXPECT_EQ(recorder->reader.storyId, 7001);
        EXPECT_EQ(recorder->reader.nextSceneType, SCENE_PRINCE_STORY_LIST);
    }
}

TEST_F(PrinceStoryListLayerTest, AnOpenChapterIsStartedOnlyWithinTheStaminaLimitAndWithEnoughStamina) {
    struct Case {
        const char* what;
        int stamina, limit;
        bool toSupporters, limitPopup, recoveryOffer;
    };
    // The cost is 10. With 10 of 10 the start goes through. With a limit of 9 the limit popup
    // comes even though the 10 stamina held would pay. With 9 of 50 the limit is fine but one
    // point is missing, so recovery is offered.
    const Case cases[] = {
        {"stamina = cost", 10, 10, true, false, false},
        {"limit below the cost", 10, 9, false, true, false},
        {"stamina one short, no item", 9, 50, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder->types.clear();
        // A fresh singleton for each case means that the ids checked below were set by this touch.
        // They are set before the stamina checks decide, so they hold in the two cases that stay
        // on the screen as well.
        ConfigQuest::destroyInstance();
        account(c.stamina, c.limit);
        open();
        ASSERT_TRUE(testsupport::TestAccess::openEpisodeOf(*layer, 1));
        EXPECT_EQ(ConfigQuest::getInstance()->questId, 111);
        EXPECT_EQ(ConfigQuest::getInstance()->questGroupId, 11);
        EXPECT_EQ(recorder->types.size(), c.toSupporters ? 1u : 0u);
        if (c.toSupporters) {
            EXPECT_EQ(recorder->types.front(), SCENE_SELECT_SUPPORTER);
            EXPECT_EQ(recorder->supporters.previousSceneId, SCENE_PRINCE_STORY_LIST);
            EXPECT_TRUE(recorder->supporters.isPrinceStory);
            EXPECT_EQ(ConfigQuest::getInstance()->returnSceneId, SCENE_PRINCE_STORY_LIST);
        }
        // The two refusals show up in different places: the limit popup is the screen's current
        // popup, the recovery offer a child found by its name. Checking both in every case proves
        // that one never comes with the other.
        EXPECT_EQ(layer->getCurrentPopup() != nullptr && layer->getCurrentPopup()->isOpen(), c.limitPopup);
        EXPECT_EQ(layer->getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName) != nullptr,
                  c.recoveryOffer);
        // Without leaving, the screen still takes the back key's popup close and stays.
        EXPECT_EQ(layer->getIsMovePage(), c.toSupporters);
    }
}

// Stamina bought with coins for a chapter: its reply leads to the supporters with the chapter's
// quest still set; a refused one is shown as an error and the screen stays.
TEST_F(PrinceStoryListLayerTest, StaminaBoughtForAChapterLeadsOnOnlyWhenTaken) {
    const struct {
        const char* name;
        const char* reply;
        bool taken;
    } cases[] = {
        {"taken", R"({"status":0,"result":{}})", true},
        {"refused",
         R"({"status":2,"result":{"errorCode":2,"retryAble":false,"closeAble":true,"loginAble":false}})",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->types.clear();
        // One point short of the cost of 10 brings up the recovery offer, and the five coins are
        // there to pay for it.
        account(9, 50);
        TCoin coins;
        coins.accountId = kAccount;
        coins.coin = 5;
        TCoinDao::updateEntity(coins);
        server->setReply("sales/shop/recover/stamina", c.reply);
        // Requests from the case before are forgotten here, so that the count of 1 below belongs
        // to this purchase.
        server->clearRequests();
        open();
        ASSERT_TRUE(testsupport::TestAccess::openEpisodeOf(*layer, 1));
        auto* confirm = dynamic_cast<QuestStaminaRecoverConfirmPopup*>(
            layer->getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName));
        ASSERT_NE(confirm, nullptr);
        frames(30);
        confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
        CommonRemindPopup* remind = nullptr;
        // Accepting the offer opens a second question, which is searched for from the running
        // scene downwards because it is not looked up as the screen's child. Only its own OK
        // button sends the request.
        ASSERT_TRUE(pumpUntil(
            [&] {
                remind = dynamic_cast<CommonRemindPopup*>(testsupport::findNamed(
                    engine::Director::getInstance()->getRunningScene(), "pelmora-popup-CommonRemindPopup"));
                return remind != nullptr;
            },
            std::chrono::seconds(3)));
        frames(30);
        remind->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
        // First the request has to be seen, then waitIdle() lets its reply be handled. The count
        // is checked again afterwards, so a purchase sent twice would show.
        ASSERT_TRUE(
            pumpUntil([&] { return count("sales/shop/recover/stamina") == 1; }, std::chrono::seconds(5)));
        waitIdle();
        frames(30);
        EXPECT_EQ(count("sales/shop/recover/stamina"), 1);
        // The quest chosen before the purchase is still set after either reply, since the start
        // carries on from it without a second touch on the row.
        EXPECT_EQ(ConfigQuest::getInstance()->questId, 111);
        if (c.taken) {
            EXPECT_EQ(recorder->types, std::vector<int>{SCENE_SELECT_SUPPORTER});
            EXPECT_TRUE(layer->getIsMovePage());
        } else {
            EXPECT_TRUE(recorder->types.empty());
            EXPECT_FALSE(layer->getIsMovePage());
            EXPECT_NE(layer->getCurrentPopup(), nullptr) << "the refusal is shown";
        }
    }
}

// Status 2 turns the chapter into a plain story: the touch skips the supporters and stamina and
// goes to the reader with 7102, the quest's opening story, and the same id 0 as a read story.
TEST_F(PrinceStoryListLayerTest, AClearedChapterOpensOnlyItsStoryWithoutTheUserCard) {
    status(2, 2);
    open();
    ASSERT_TRUE(testsupport::TestAccess::openEpisodeOf(*layer, 1));
    ASSERT_EQ(recorder->types, (std::vector<int>{SCENE_SCENARIO_SECOND_TOP}));
    EXPECT_EQ(recorder->reader.userCardId, 0);
    EXPECT_EQ(recorder->reader.storyId, 7102);
}

TEST_F(PrinceStoryListLayerTest, EnteringCutsTheHistoryBackToThePrinceDetailOrEmptiesIt) {
    struct Case {
        const char* what;
        std::vector<int> behind; // oldest first
        int previousAfter;
    };
    // Entering drops the screens between the list and the detail or evolution screen, so in the
    // first case two entries go and the detail becomes the previous scene. In the last case no
    // entry matches, all three go, and the previous id reads 0.
    const Case cases[] = {
        {"detail behind two screens", {SCENE_PRINCE_TOP, SCENE_PRINCE_DETAIL, 90, 92}, SCENE_PRINCE_DETAIL},
        {"evolution right behind", {SCENE_PRINCE_EVOLUTION_SHOW}, SCENE_PRINCE_EVOLUTION_SHOW},
        {"neither: nothing is left", {SCENE_TOP_PAGE, 91, 92}, 0},
    };
    ApplicationManager* app = ApplicationManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app->clearSceneHistory();
        for (int type : c.behind)
            app->pushSceneExec(SceneBuildInfo(type, nullptr));
        // The list itself is pushed last, as the newest entry, because the cut must keep it at the
        // front and only remove what lies behind it.
        app->pushSceneExec(SceneBuildInfo(SCENE_PRINCE_STORY_LIST, nullptr));
        open();
        EXPECT_EQ(app->getPreviousSceneId(), c.previousAfter);
        EXPECT_EQ(app->getSceneHistory().front().sceneType, SCENE_PRINCE_STORY_LIST);
    }
    // With nothing behind, back leads to the prince top.
    recorder->types.clear();
    // The last case left an empty history, so this screen is the one to test the fallback on. Both
    // calls are needed: the press chooses the way back, and the end of the caption's hiding lets
    // the scene change happen.
    layer->pressedBack(nullptr);
    layer->notifyCaptionEndComplete(nullptr);
    EXPECT_EQ(recorder->types, (std::vector<int>{SCENE_PRINCE_TOP}));
    app->clearSceneHistory();
}

} // namespace

// The card-limit, warehouse and mission notices come with the screen, before it enters.
TEST_F(PrinceStoryListLayerTest, TheThreeModulesComeWithTheScreenItself) {
    // Made with create() alone, without the layout and without being added to a scene, so modules
    // found here can only come from the screen's own creation.
    auto* bare = PrinceStoryListLayer::create();
    ASSERT_NE(bare, nullptr);
    for (const char* name : {"ExpandCardLimit", "PrinceWarehouseModule", "MissionClearNotification"}) {
        auto it = bare->layerModules.find(name);
        ASSERT_NE(it, bare->layerModules.end()) << name;
        EXPECT_NE(it->second, nullptr) << name;
    }
}
