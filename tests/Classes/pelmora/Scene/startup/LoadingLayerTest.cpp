// The loading scene between two screens, entered as the app enters it: with nothing to fetch
// and nothing to preload it finishes after its first poll, shows a full gauge during its last
// second and then opens the next scene.
#include "Classes/pelmora/Scene/startup/LoadingLayer.h"

#include <set>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraLoading.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/resource/CardResourceManager.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

class LoadingSceneTest : public StartupRoadFixture {
protected:
    LoadingLayer* loading() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<LoadingLayer*>(child)) return l;
        return nullptr;
    }
    int framesFor(float seconds) const {
        return static_cast<int>(seconds / engine::Director::getInstance()->getAnimationInterval());
    }
};

TEST_F(LoadingSceneTest, AFinishedPreloadShowsAFullGaugeForASecondThenOpensTheNextScene) {
    startServer("startup");
    recordScreen(SCENE_TOP_PAGE);
    app->runWithSceneExec(
        SceneBuildInfo(SCENE_LOADING_QUEST_BATTLE, new LoadingLayerParameter(0, "", SCENE_TOP_PAGE)));
    ASSERT_TRUE(pumpUntil([&] { return loading() && idle(); }, 5s));
    LoadingLayer* layer = loading();
    ASSERT_TRUE(pumpUntil(
        [&] { return testsupport::TestAccess::loadingStateOf(*layer) == LoadingLayer::PRELOADING; }, 5s));
    EXPECT_LE(layer->getProgress(), 0.5f);
    // The first poll finds the preload done.
    ASSERT_TRUE(pumpUntil(
        [&] { return testsupport::TestAccess::loadingStateOf(*layer) == LoadingLayer::FINISHED; }, 3s));
    EXPECT_FLOAT_EQ(layer->getProgress(), 1.0f);
    frames(framesFor(0.8f));
    EXPECT_TRUE(opened.empty()) << "the full gauge stays a second";
    EXPECT_FLOAT_EQ(layer->getProgress(), 1.0f);
    ASSERT_TRUE(reach(SCENE_TOP_PAGE, 3s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_TOP_PAGE});
}

// The cover by the next scene: the two tutorial battles show the tips of category 0 whatever
// the place type; another scene shows the prince loading of its place type, which without a
// tip of that place is the plain connecting cover.
TEST_F(LoadingSceneTest, TheTutorialBattlesGetTheTipsCoverAndOtherScenesThePrinceCover) {
    startServer("startup");
    struct Case {
        int next;
        bool tips;
    };
    for (const Case& c : {Case{SCENE_TUTORIAL_QUEST_BATTLE, true},
                          Case{SCENE_TUTORIAL_SECOND_QUEST_BATTLE, true}, Case{SCENE_TOP_PAGE, false}}) {
        SCOPED_TRACE(c.next);
        recordScreen(c.next);
        if (c.next == SCENE_TUTORIAL_QUEST_BATTLE)
            app->runWithSceneExec(
                SceneBuildInfo(SCENE_LOADING_QUEST_BATTLE, new LoadingLayerParameter(3, "", c.next)));
        else
            app->changeSceneExec(
                SceneBuildInfo(SCENE_LOADING_QUEST_BATTLE, new LoadingLayerParameter(3, "", c.next)));
        ASSERT_TRUE(pumpUntil([&] { return loading() && idle(); }, 5s));
        LoadingLayerModule* module = loading()->getLoadingLayerModule();
        ASSERT_NE(module, nullptr);
        ASSERT_NE(module->getLoadingPart(), nullptr);
        EXPECT_EQ(dynamic_cast<PelmoraLoading*>(module->getLoadingPart()) != nullptr, c.tips);
        ASSERT_TRUE(reach(c.next, 5s));
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
    }
}

// Only a battle registers its princes, the chosen deck's cards and the supporter's, for their
// archives and voice cue sheets. While they download the gauge is half the download's
// progress.
TEST_F(LoadingSceneTest, OnlyABattleFetchesItsDeckAndSupporterAndTheGaugeIsHalfTheDownload) {
    startServer("startup");
    CardResourceManager::destroyInstance(); // its folder is this test's
    PlatformUtils::set64AccoutId("100001");
    // The deck's prince is an enhanced card (no voice), the supporter a voiced one.
    for (std::int64_t id : {42, 43}) {
        MCard card;
        card.cardId = id;
        card.enhanceType = id == 42 ? 1 : 0;
        MCardDao::updateEntity(card);
    }
    TUserCard owned;
    owned.userCardId = 900;
    owned.cardId = 42;
    TUserCardDao::updateEntity(owned);
    TUserDeck deck;
    deck.accountId = 100001;
    deck.deckNo = 2;
    TUserDeckCard slot;
    slot.slotNo = 1;
    slot.userCardId = 900;
    deck.deckCardList = {slot};
    TUserDeckDao::updateEntity(deck);
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->deckNo = 2;
    quest->configSupporter.supportCardDto.cardId = 43;
    // The supporter's archive is served late; its cue sheet is not on the server (done as well).
    const std::string served = dir + "served";
    fltest::writeFile(dir + "src/card.txt", "card art");
    std::filesystem::create_directories(served + "/prince/cpk");
    for (const char* name : {"pri_00042.cpk", "pri_00043.cpk"})
        ASSERT_TRUE(fltest::packArchive(dir + "src", served + "/prince/cpk/" + name));
    server->mountFiles("/cdn/", served);
    fixture::Fault late;
    late.delay = 1500ms;
    server->setFault("/cdn/prince/cpk/pri_00043.cpk", late);
    auto fetched = [&] {
        std::set<std::string> paths;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.path.rfind("/cdn/prince/", 0) == 0) paths.insert(r.path);
        return paths;
    };

    struct Case {
        int next;
        std::set<std::string> files;
    };
    const std::set<std::string> battle = {"/cdn/prince/cpk/pri_00042.cpk", "/cdn/prince/cpk/pri_00043.cpk",
                                          "/cdn/prince/sounds/android/pri_00043.acb"};
    // The battle last: its downloads leave the files in place.
    for (const Case& c : {Case{SCENE_TUTORIAL_QUEST_BATTLE, {}}, Case{SCENE_TOP_PAGE, {}},
                          Case{SCENE_QUEST_BATTLE, battle}}) {
        SCOPED_TRACE(c.next);
        recordScreen(c.next);
        server->clearRequests();
        const SceneBuildInfo info(SCENE_LOADING_QUEST_BATTLE, new LoadingLayerParameter(3, "", c.next));
        if (c.next == SCENE_TUTORIAL_QUEST_BATTLE)
            app->runWithSceneExec(info);
        else
            app->changeSceneExec(info);
        ASSERT_TRUE(pumpUntil([&] { return loading() && idle(); }, 5s));
        LoadingLayer* layer = loading();
        if (!c.files.empty()) {
            ResourcePreloader* preloader = layer->getResourcePreloader();
            ASSERT_TRUE(pumpUntil([&] { return preloader->getProgressAll() > 0.6f; }, 5s));
            ASSERT_EQ(testsupport::TestAccess::loadingStateOf(*layer), LoadingLayer::DOWNLOADING)
                << "the supporter's is on its way";
            EXPECT_FLOAT_EQ(preloader->getProgressAll(), 2.0f / 3.0f);
            EXPECT_FLOAT_EQ(layer->getProgress(), 1.0f / 3.0f);
        }
        ASSERT_TRUE(reach(c.next, 10s));
        EXPECT_EQ(fetched(), c.files);
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
    }
    ConfigQuest::destroyInstance();
    CardResourceManager::destroyInstance();
}

} // namespace
