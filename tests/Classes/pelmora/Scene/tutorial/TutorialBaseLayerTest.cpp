// The tutorial base against the fixture server: which screen each row opens, the check
// points it reports itself (and those it leaves to the screens), and the last finish with
// the chosen prince, its failure, and the end of the tutorial.
#include "Classes/pelmora/Scene/tutorial/TutorialBaseLayer.h"

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/startup/LoadingLayer.h"
#include "Classes/pelmora/analytics/AdwareManager.h"
#include "Classes/pelmora/analytics/IAdwareObject.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
constexpr const char* kLayout = "ccbi/scene/tutorial/TutorialBaseLayer";

// The recorder is a free function writing to a file-level list, so the hook needs no fixture
// object. SetUp empties the list, otherwise loaders from an earlier test would fail the exact
// comparisons below.
std::vector<ConfigTutorialInfo::BattleLoader> s_loaders;
void recordLoader(ConfigTutorialInfo::BattleLoader which) {
    s_loaders.push_back(which);
}

// Counts the tutorial-end reports the analytics fan-out hands on.
class TutorialReports : public IAdwareObject {
public:
    int tutorials = 0;
    void setDebugMode(bool) override {}
    void appDidFinishLaunching() override {}
    void appDidEnterBackground() override {}
    void appWillEnterForeground() override {}
    void completeLogin() override {}
    void completeTutorial() override { ++tutorials; }
    void completePurchase(const char*, const char*, const char*, double, int, const char*) override {}
    void completeRankUp() override {}
    void completeFirstCoinPaidGacha() override {}
    void playGacha(const char*) override {}
    void playBeginnerGacha() override {}
    void playBeginnerGachaOnce() override {}
    void completePurchaseOnce(const char*, const char*, const char*, double, int, const char*) override {}
    void requestTrackingAuthorization(void (*)(int)) override {}
};

// Puts account 100001 into an unfinished tutorial (registerStatus 0) with a server that accepts
// every check point. A test then picks a row, overrides a reply if it wants a refusal, and calls
// enter().
class TutorialBaseLayerTest : public screenfixture::ScreenRequestTest {
protected:
    // Handed to AdwareManager by address, so it has to outlive the manager's use of it. TearDown
    // destroys the manager while this member still exists.
    TutorialReports reports;
    void SetUp() override {
        ScreenRequestTest::SetUp();
        AdwareManager::getInstance()->addAdware(&reports);
        PlatformUtils::set64AccoutId("100001");
        // Has to run before the account is written, because it also drops the TAccountDao instance
        // that will hold the row.
        clear();
        TAccount me;
        me.accountId = 100001;
        // The starting value the tests measure against: 0 means still in the tutorial, 1 is what
        // the end of the tutorial must write.
        me.registerStatus = 0;
        TAccountDao::updateEntity(me);
        s_loaders.clear();
        ConfigTutorialInfo::setBattleLoaderHook(&recordLoader);
        // Both calls succeed by default. A test that wants a refusal replaces one of the replies
        // before enter(), since the request goes out while enter() is pumping.
        server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
        server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    }
    void TearDown() override {
        AdwareManager::destroyInstance();
        ConfigTutorialInfo::setBattleLoaderHook(nullptr);
        ConfigSectionTutorial::destroyInstance();
        // Drops the row index and the chosen prince, which would otherwise leak into the next
        // test. The test without a chosen prince depends on this.
        testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
        clear();
        ScreenRequestTest::TearDown();
    }
    // Runs before and after each test, as the DAOs are shared by the whole process. The user card
    // and deck tables are emptied in place, the others are destroyed with their instance.
    static void clear() {
        TAccountDao::destroyInstance();
        TTutorialDao::destroyInstance();
        MCardDao::destroyInstance();
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // The tutorial requests the server got, as "start 3" and "finish 2 card 0".
    std::vector<std::string> tutorialRequests() {
        std::vector<std::string> out;
        for (const fixture::RecordedRequest& r : server->requests()) {
            // Other API calls are skipped, so the exact comparisons see check points alone, in the
            // order the server received them.
            if (r.apiPath != ConfigSectionTutorial::kStartPath &&
                r.apiPath != ConfigSectionTutorial::kFinishPath)
                continue;
            std::string line = r.apiPath == ConfigSectionTutorial::kStartPath ? "start " : "finish ";
            // The request's own fields follow the verb as JSON, so a line reads: start
            // {"tutorialId":2}.
            line += requestfixture::ownFields(r);
            out.push_back(line);
        }
        return out;
    }
    // Opens the base at the row and runs until it changes scene (or gives up).
    TutorialBaseLayer* enter(int row) {
        // The row must be set before the screen opens, because the base takes its step from this
        // index.
        ConfigTutorialInfo::getInstance()->setNextTutorialIndex(row);
        TutorialBaseLayer* base = openScreen<TutorialBaseLayer>(kLayout);
        // The timeout is not an error here. Where nothing is expected to open, the full three
        // seconds pass and the base is still returned for the test to inspect. A leftover entry in
        // manager->types would end the wait at once.
        if (base) pumpUntil([&] { return !manager->types.empty(); }, 3s);
        return base;
    }
};

// Each case gives a row, the scene it must open and the exact requests sent before that. An empty
// list means the base itself must report nothing. Where both are sent, the start of the new step
// comes before the finish of the previous one: row 4 sends start 2, then finish 1 with card 0.
TEST_F(TutorialBaseLayerTest, EachRowOpensItsScreenAfterTheCheckPointsTheBaseReports) {
    struct Case {
        int row;
        int scene;
        std::vector<std::string> requests;
    };
    const Case cases[] = {
        {0, SCENE_SCENARIO_PLAY_TOP, {}},
        {1, SCENE_LOADING_QUEST_BATTLE, {}},
        {2, SCENE_SCENARIO_PLAY_TOP, {R"(start {"tutorialId":1})"}},
        {3, SCENE_TUTORIAL_REGIST_NAME, {}},
        {4, SCENE_SCENARIO_PLAY_TOP, {R"(start {"tutorialId":2})", R"(finish {"cardId":0,"tutorialId":1})"}},
        {5, SCENE_QUEST_MAP_DETAIL, {}}, // the map reports its own
        {8, SCENE_QUEST_RESULT, {R"(start {"tutorialId":4})", R"(finish {"cardId":0,"tutorialId":3})"}},
        {14, SCENE_DECK_TOP, {}}, // so does the deck screen
        {21,
         SCENE_PRINCE_TRAINING_TOP,
         {R"(start {"tutorialId":8})", R"(finish {"cardId":0,"tutorialId":7})"}},
        {24,
         SCENE_TUTORIAL_PRINCE_SELECT,
         {R"(start {"tutorialId":10})", R"(finish {"cardId":0,"tutorialId":9})"}},
    };
    for (const Case& c : cases) {
        // Requests and scene types pile up over the loop, so both are emptied for each row. With
        // old types left in, enter() would return without waiting.
        server->clearRequests();
        manager->types.clear();
        TutorialBaseLayer* base = enter(c.row);
        ASSERT_NE(base, nullptr);
        ASSERT_EQ(manager->types.size(), 1u) << "row " << c.row;
        EXPECT_EQ(manager->types[0], c.scene) << "row " << c.row;
        EXPECT_EQ(tutorialRequests(), c.requests) << "row " << c.row;
        // Opening a row moves the index on by one, so after row 4 it stands at 5 and the next
        // visit to the base continues there.
        EXPECT_EQ(ConfigTutorialInfo::getInstance()->getTutorialIndex(), c.row + 1);
        // A battle is opened through the loading scene, so the real destination is found in the
        // scene parameter. back() is the newest one, the list not being emptied between rows.
        if (c.scene == SCENE_LOADING_QUEST_BATTLE) {
            auto* loading = dynamic_cast<LoadingLayerParameter*>(manager->parameters.back().get());
            ASSERT_NE(loading, nullptr);
            EXPECT_EQ(loading->nextSceneType, SCENE_TUTORIAL_QUEST_BATTLE);
        }
        // Takes the old base off the scene before the next row opens its own.
        base->removeFromParent();
    }
    // Checked once after the loop, and s_loaders is not emptied between rows. So of the ten rows
    // only row 1, the battle, may have registered a loader, and only once.
    EXPECT_EQ(s_loaders,
              std::vector<ConfigTutorialInfo::BattleLoader>{ConfigTutorialInfo::BattleLoader::First});
}

TEST_F(TutorialBaseLayerTest, AFailedCheckPointHoldsTheRowUntilItGoesThrough) {
    // Only the start is refused. Row 4 would send finish 1 after it, so the single recorded
    // request shows that the finish waits for the start to be accepted.
    server->setReply("tutorial/exec/start", R"({"status":2})");
    TutorialBaseLayer* base = enter(4);
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(manager->types.empty()) << "the story waits for its check point";
    EXPECT_EQ(base->getPhase(), TutorialBaseLayer::Phase::CheckPointStart);
    EXPECT_EQ(tutorialRequests(), std::vector<std::string>{R"(start {"tutorialId":2})"});
}

TEST_F(TutorialBaseLayerTest, AnUnacceptedLastFinishKeepsTheTutorial) {
    MCard chosen;
    chosen.cardId = 700;
    chosen.maxCardLevel = 10;
    MCardDao::updateEntity(chosen);
    ConfigTutorialInfo::getInstance()->setSelectPrinceCardId(700);
    // A last finish the server does not accept (a status of its own, no failure of the
    // transfer): the account stays in the tutorial, nothing opens.
    server->setReply("tutorial/exec/finish", R"({"status":4})");
    TutorialBaseLayer* base = enter(25);
    ASSERT_NE(base, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !tutorialRequests().empty(); }, 3s));
    // The checks below are mostly about what did not happen, so they count only once the refusal
    // has had time to be handled.
    waitIdle();
    EXPECT_EQ(tutorialRequests(), std::vector<std::string>{R"(finish {"cardId":700,"tutorialId":10})"});
    EXPECT_EQ(base->getPhase(), TutorialBaseLayer::Phase::LastFinish);
    EXPECT_TRUE(manager->types.empty());
    // The ordinary loader and the user card with id 4 are already in place although the finish was
    // refused. Only the registration and the analytics report wait for the server.
    EXPECT_EQ(s_loaders,
              std::vector<ConfigTutorialInfo::BattleLoader>{ConfigTutorialInfo::BattleLoader::Ordinary});
    EXPECT_EQ(TUserCardDao::selectById(4).cardId, 700);
    EXPECT_EQ(TAccountDao::selectById(100001).registerStatus, 0) << "not taken as registered meanwhile";
    EXPECT_EQ(reports.tutorials, 0);
}

TEST_F(TutorialBaseLayerTest, TheLastFinishThroughRegistersTheAccount) {
    ConfigTutorialInfo::getInstance()->setSelectPrinceCardId(700);
    TutorialBaseLayer* base = enter(25);
    ASSERT_NE(base, nullptr);
    // Success is awaited by phase, because the base goes on to reload instead of being judged by a
    // scene change.
    ASSERT_TRUE(pumpUntil([&] { return base->getPhase() == TutorialBaseLayer::Phase::Reloading; }, 3s));
    EXPECT_EQ(tutorialRequests(), std::vector<std::string>{R"(finish {"cardId":700,"tutorialId":10})"});
    EXPECT_EQ(TAccountDao::selectById(100001).registerStatus, 1);
    EXPECT_EQ(reports.tutorials, 1) << "the analytics hear of the end once";
}

TEST_F(TutorialBaseLayerTest, WithoutAChosenPrinceTheChoiceComesBack) {
    TutorialBaseLayer* base = enter(25);
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(manager->types.size(), 1u);
    EXPECT_EQ(manager->types[0], SCENE_TUTORIAL_PRINCE_SELECT);
    // Other check points may be sent on this path. Only a finish of tutorial 10 with card 0 is
    // ruled out.
    for (const std::string& r : tutorialRequests())
        EXPECT_EQ(r.find(R"("cardId":0,"tutorialId":10)"), std::string::npos)
            << "never a last finish without a prince";
}

// Row 26 lies one past the last finish at row 25. The base sends nothing, yet still moves the
// account from 0 to 1 and goes on to reload.
TEST_F(TutorialBaseLayerTest, ComingBackPastTheLastRowEndsTheTutorial) {
    TutorialBaseLayer* base = enter(26);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getPhase(), TutorialBaseLayer::Phase::Reloading);
    EXPECT_TRUE(tutorialRequests().empty());
    EXPECT_EQ(TAccountDao::selectById(100001).registerStatus, 1);
    EXPECT_EQ(reports.tutorials, 0) << "this end was reported when the server took it";
}

} // namespace
