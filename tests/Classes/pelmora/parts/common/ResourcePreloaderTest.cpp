// A screen's preloader against the fixture server: missing files are fetched with
// progress up to 1, then bound for the screen and catalogued.
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaList.h"
#include "Classes/pelmora/Config/ConfigLogInBonus.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MKeyquest.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MObjectResourceVersionDao.h"
#include "Classes/pelmora/data/card/TResourceLogTargetAccountDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/parts/common/PelmoraLoading.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/pelmora/resource/ResourceLogger.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/Scene.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/Classes/pelmora/Config/ResourceLogFile.h"
#include "tests/Classes/pelmora/resource/ResourceTestSupport.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/TestAccess.h"

namespace {

using restest::card;

decltype(auto) targetsOf(const ResourcePreloader& p) {
    return testsupport::TestAccess::downloadTargetsOf(p);
}
decltype(auto) cardsOf(const ResourcePreloader& p) {
    return testsupport::TestAccess::cardInfosOf(p);
}

class ResourcePreloaderTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        server = std::make_unique<fixture::FixtureServer>();
        ASSERT_TRUE(server->start());
        std::filesystem::create_directories(path("served/prince/cpk"));
        server->mountFiles("/assets/", path("served"));
        ConfigEnvironment::Settings s;
        s.assetDownloadUrl = server->baseUrl() + "assets/";
        s.environmentName = "test";
        ConfigEnvironment::getInstance()->setSettings(s);
        fltest::writeFile(path("src/card.txt"), "card art");
        pack("src", "served/prince/cpk/pri_00042.cpk");
        pack("src", "served/prince/cpk/pri_00043.cpk");
        MemopiResourceManager::destroyInstance();
    }
    void TearDown() override {
        pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); });
        server->stop();
        MemopiResourceManager::destroyInstance();
        ResourceTest::TearDown();
    }
    int bindCount(const std::string& archive) {
        for (const auto& b : VireDarodAraCommon::getInstance()->getBinderInfoList())
            if (b.path == archive) return b.refCount;
        return 0;
    }
    // A running scene on which a download can show the tips loading part (its layout fixture).
    // The test ends with endLoadingScene().
    void loadingScene() {
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") +
                                                        "/tests/fixtures/Classes/parts/");
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        auto* director = engine::Director::getInstance();
        director->runWithScene(engine::Scene::create());
        director->stepFrames(1);
    }
    void endLoadingScene() {
        engine::shutdownEngine(); // the scene and the program states its labels made
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
    // The loading part the running scene holds, null when none is shown.
    static PelmoraLoading* overlay() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* loading = dynamic_cast<PelmoraLoading*>(child)) return loading;
        return nullptr;
    }
    // The loading scene; card 42 is on disk, 43 to fetch.
    void overlaySceneWithCards() {
        loadingScene();
        card(42, 1, 1);
        cardFile(42, CardResourceManager::CPK);
        card(43, 1, 1);
    }
    std::unique_ptr<fixture::FixtureServer> server;
};

TEST_F(ResourcePreloaderTest, DownloadsWithProgressToTheEndThenBindsForTheScreen) {
    card(42, 1, 1); // archive only
    card(43, 1, 0); // voiced, but its voice files are not on the server (404: counted as done)
    auto* pre = new ResourcePreloader();
    EXPECT_TRUE(pre->isFinished());
    EXPECT_TRUE(pre->isInitial());
    pre->registerCard(42, ResourcePreloader::FLAG_ALL, false);
    pre->registerCard(43, ResourcePreloader::FLAG_ALL, false);
    pre->registerCard(0, ResourcePreloader::FLAG_ALL, false);
    EXPECT_EQ(cardsOf(*pre).size(), 2u);
    EXPECT_EQ(pre->getTargetNumAll(), 4);
    EXPECT_EQ(pre->getProgressAll(), 0.0f);

    int called = 0;
    pre->download([&] { ++called; }, false, true);
    EXPECT_FALSE(pre->isFinished());
    EXPECT_TRUE(targetsOf(*pre).empty());
    std::vector<float> progress;
    ASSERT_TRUE(pumpUntil([&] {
        progress.push_back(pre->getProgressAll());
        return pre->isFinished();
    }));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(pre->getProgressAll(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    const std::string archive = crm()->getFilename(42, CardResourceManager::CPK);
    EXPECT_EQ(bindCount(archive), 1);
    EXPECT_EQ(bindCount(crm()->getFilename(43, CardResourceManager::CPK)), 1);
    EXPECT_FALSE(onDisk(43, CardResourceManager::ACB));
    EXPECT_EQ(FileUtilsVireDarodAra::getOverride()->getStringFromFile("card.txt"), "card art");
    EXPECT_EQ(crm()->getCatalog().count("42"), 1u);
    EXPECT_TRUE(std::filesystem::exists(testsupport::TestAccess::catalogPathOf(*crm())));

    pre->release(); // the binds go with the preloader
    EXPECT_EQ(bindCount(archive), 0);
}

// Asked to show its loading, a download puts the tips loading part over the running
// scene while files arrive and takes it away when they are in place.
TEST_F(ResourcePreloaderTest, DownloadScreenCoversTheSceneWhileFilesArrive) {
    loadingScene();
    card(42, 1, 1);
    auto* pre = new ResourcePreloader();
    pre->registerCard(42, ResourcePreloader::FLAG_ALL, false);
    pre->download(nullptr, true, false);
    engine::Node* shown = overlay();
    ASSERT_TRUE(shown);
    EXPECT_EQ(2147483644, shown->getLocalZOrder());
    ASSERT_TRUE(pumpUntil([&] { return pre->isFinished(); }));
    engine::Director::getInstance()->stepFrames(1);
    EXPECT_FALSE(overlay());
    pre->release();
    endLoadingScene();
}

TEST_F(ResourcePreloaderTest, NothingToFetchFinishesInsideDownload) {
    card(42, 1, 1);
    cardFile(42, CardResourceManager::CPK);
    auto* pre = new ResourcePreloader();
    pre->registerCard(42, ResourcePreloader::FLAG_ALL, false);
    EXPECT_EQ(targetsOf(*pre).size(), 0u); // present: logged, not fetched
    bool called = false;
    pre->download([&] { called = true; }, false, false);
    EXPECT_TRUE(called);
    EXPECT_TRUE(pre->isFinished());
    EXPECT_FALSE(pre->isInitial());

    // With the overlay asked for, the finish waits a moment and no overlay is shown.
    loadingScene();
    bool shown = false;
    pre->download(nullptr, true, false);
    EXPECT_FALSE(pre->isFinished());
    ASSERT_TRUE(pumpUntil([&] {
        shown |= overlay() != nullptr;
        return pre->isFinished();
    }));
    EXPECT_FALSE(shown);
    pre->release();
    endLoadingScene();
}

// A completion run inside download (nothing to fetch) that lets go of the last outside
// reference: download returns without touching the freed preloader.
TEST_F(ResourcePreloaderTest, ACompletionInsideDownloadMayReleaseThePreloader) {
    card(42, 1, 1);
    cardFile(42, CardResourceManager::CPK);
    auto* pre = new ResourcePreloader();
    pre->registerCard(42, ResourcePreloader::FLAG_ALL, false);
    bool called = false;
    pre->download(
        [&] {
            called = true;
            pre->release();
        },
        false, false);
    EXPECT_TRUE(called);
}

// A download started while the finish of the one before is still waiting its moment is
// not ended by it: it stays unfinished until its own files are in.
TEST_F(ResourcePreloaderTest, AFinishStillWaitingDoesNotEndTheNextDownload) {
    card(42, 1, 1);
    cardFile(42, CardResourceManager::CPK);
    card(43, 1, 1);
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(500);
    server->setFault("/assets/prince/cpk/pri_00043.cpk", slow);
    auto* pre = new ResourcePreloader();
    pre->registerCard(42, ResourcePreloader::FLAG_ALL, false);
    pre->download(nullptr, true, false); // nothing to fetch: finishes after 0.1 s
    pre->registerCard(43, ResourcePreloader::FLAG_ALL, false);
    ASSERT_EQ(targetsOf(*pre).size(), 1u);
    bool called = false;
    pre->download([&] { called = true; }, false, false);
    engine::Director::getInstance()->stepFrames(10); // a third of a second
    EXPECT_FALSE(called);
    EXPECT_FALSE(pre->isFinished());
    ASSERT_TRUE(pumpUntil([&] { return pre->isFinished(); }));
    EXPECT_TRUE(called);
    EXPECT_TRUE(onDisk(43, CardResourceManager::CPK));
    pre->release();
}

// A download without the overlay, started in the moment the one before keeps its overlay
// up, takes that overlay away when it finishes.
TEST_F(ResourcePreloaderTest, ADownloadWithoutTheOverlayStillTakesAnEarlierOneAway) {
    overlaySceneWithCards();
    auto* pre = new ResourcePreloader();
    pre->registerCard(43, ResourcePreloader::FLAG_ALL, false);
    bool first = false;
    pre->download([&] { first = true; }, true, false);
    ASSERT_TRUE(overlay());
    ASSERT_TRUE(pumpUntil([&] { return first; }));
    ASSERT_TRUE(overlay()) << "the full bar stays a moment";
    pre->registerCard(42, ResourcePreloader::FLAG_ALL, false); // on disk: nothing to fetch
    pre->download(nullptr, false, false);
    ASSERT_TRUE(pumpUntil([&] { return pre->isFinished() && !overlay(); }));
    pre->release();
    endLoadingScene();
}

// Two downloads in flight: the first one's end does not finish the preloader while the
// second is still coming.
TEST_F(ResourcePreloaderTest, TheFirstOfTwoDownloadsDoesNotFinishThePreloader) {
    card(42, 1, 1);
    card(43, 1, 1);
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("/assets/prince/cpk/pri_00043.cpk", slow);
    auto* pre = new ResourcePreloader();
    std::vector<int> called;
    pre->registerCard(42, ResourcePreloader::FLAG_ALL, false);
    pre->download([&] { called.push_back(42); }, false, false);
    pre->registerCard(43, ResourcePreloader::FLAG_ALL, false);
    pre->download([&] { called.push_back(43); }, false, false);
    ASSERT_TRUE(pumpUntil([&] { return !called.empty(); }));
    EXPECT_EQ(called, std::vector<int>{42});
    EXPECT_FALSE(pre->isFinished());
    ASSERT_TRUE(pumpUntil([&] { return pre->isFinished(); }));
    EXPECT_EQ(called, (std::vector<int>{42, 43}));
    EXPECT_TRUE(onDisk(43, CardResourceManager::CPK));
    pre->release();
}

// A preloader freed while its work is pending leaves nothing that calls into it: an
// unfinished download's completion never runs, a finish still waiting its moment never fires
// (and the overlay goes with the preloader).
TEST_F(ResourcePreloaderTest, APreloaderFreedMidwayIsNeverCalledBack) {
    overlaySceneWithCards();
    auto* director = engine::Director::getInstance();
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(200);
    server->setFault("/assets/prince/cpk/pri_00043.cpk", slow);
    struct Case {
        const char* name;
        std::int64_t cardId; // 42 on disk (the 0.1 s finish waits), 43 fetched slowly
        bool calledBeforeFree;
    };
    for (const Case& c : {Case{"download unfinished", 43, false}, Case{"finish waiting", 42, true}}) {
        SCOPED_TRACE(c.name);
        auto* pre = new ResourcePreloader();
        pre->registerCard(c.cardId, ResourcePreloader::FLAG_ALL, false);
        int called = 0;
        pre->download([&] { ++called; }, true, false);
        EXPECT_EQ(c.calledBeforeFree ? 1 : 0, called);
        EXPECT_FALSE(pre->isFinished());
        pre->release();
        EXPECT_TRUE(director->getRunningScene()->getChildren().empty()) << "the overlay goes with it";
        ASSERT_TRUE(pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); }));
        director->stepFrames(10);
        EXPECT_EQ(c.calledBeforeFree ? 1 : 0, called);
    }
    endLoadingScene();
}

// The card resources a screen asked for go to the resource log of a log-target account.
TEST_F(ResourcePreloaderTest, RequestedCardResourcesAreLogged) {
    PlatformUtils::set64AccoutId("77");
    MAppConfig enable;
    enable.name = "resource_log_acquisition_enable";
    enable.val = "1";
    MAppConfigDao::updateEntity(enable);
    MAppConfig size; // large enough that the log is kept, not sent at once
    size.name = "resource_log_max_size";
    size.val = "1000000";
    MAppConfigDao::updateEntity(size);
    TResourceLogTargetAccount target;
    target.accountId = 77;
    target.acquisitionEnable = 1;
    TResourceLogTargetAccountDao::updateEntity(target);
    ResourceLogger::getInstance()->removeLogData();

    card(42, 1, 1);
    cardFile(42, CardResourceManager::CPK);
    auto* pre = new ResourcePreloader();
    pre->registerCard(42, ResourcePreloader::FLAG_ALL, false);
    pre->download(nullptr, false, false);
    engine::ValueMap log = ResourceLogger::getInstance()->extractLogData();
    ASSERT_EQ(log.count("logList"), 1u);
    const engine::ValueVector& list = log.at("logList").asValueVector();
    ASSERT_FALSE(list.empty());
    bool found = false;
    for (const engine::Value& e : list)
        if (e.asValueMap().at("url").asString().find("pri_00042") != std::string::npos) found = true;
    EXPECT_TRUE(found);
    // Nothing asked for since: a second download logs nothing more.
    const std::size_t logged = list.size();
    pre->download(nullptr, false, false);
    EXPECT_EQ(ResourceLogger::getInstance()->extractLogData().at("logList").asValueVector().size(), logged);
    // With logging turned off, the next download removes the log, also with nothing to log.
    enable.val = "0";
    MAppConfigDao::updateEntity(enable);
    pre->download(nullptr, false, false);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(resourcelogtest::logFilePath()));
    pre->release();

    ResourceLogger::getInstance()->removeLogData();
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    TResourceLogTargetAccountDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(ResourcePreloaderTest, VoiceFilesOnlyForVoicedCardsOrWhenForced) {
    card(42, 1, 1);
    auto* pre = new ResourcePreloader();
    pre->registerCard(42, ResourcePreloader::FLAG_ALL, false);
    EXPECT_EQ(targetsOf(*pre).size(), 1u);
    pre->registerCard(42, ResourcePreloader::FLAG_ALL, true);
    EXPECT_EQ(targetsOf(*pre).size(), 4u);
    pre->registerCard(9999, ResourcePreloader::FLAG_CPK, false); // not in the master: archive all the same
    EXPECT_EQ(targetsOf(*pre).size(), 5u);
    EXPECT_TRUE(ResourcePreloader::isExcludedImage("excluded/"));
    EXPECT_EQ(ResourcePreloader::findExcludedPath("excluded/"), "");
    EXPECT_FALSE(ResourcePreloader::isExcludedImage("excluded"));
    EXPECT_EQ(ResourcePreloader::findExcludedPath("excluded/a.png"), "a.png");
    pre->release();
}

TEST_F(ResourcePreloaderTest, QuestMonstersRegisterThePrincesTheirPicturesAndEffectsName) {
    for (std::int64_t id : {42, 43, 44, 45, 46})
        card(id);
    ConfigQuest* quest = ConfigQuest::getInstance();
    auto monster = [](std::int64_t id, const char* image, const char* transformation = "") {
        MMonster m;
        m.monsterId = id;
        m.monsterImageId = image;
        m.transformationEffectFile = transformation;
        return m;
    };
    quest->monsterList = {
        monster(42, "mon_01_RE_01"),                     // a monster id that meets a card id: nothing
        monster(9001, "43"),                             // a card by its picture
        monster(9002, "mon_02_BL_01", "eff_tr_a_b_44"),  // the fifth part of its transformation
        monster(9003, "mon_03_GR_01", "eff_tr_a_46"),    // four parts: nothing
        monster(9004, "mon_04_YE_01", "eff_tr_a_b_777"), // no card
    };
    auto entry = [](const char* id) {
        return engine::Value(engine::ValueMap{{"monsterId", engine::Value(id)}});
    };
    quest->stageList = {
        engine::Value(engine::ValueMap{{"monsterList", engine::Value(engine::ValueVector{entry("42")})}}),
        engine::Value(engine::ValueMap{
            {"monsterList", engine::Value(engine::ValueVector{entry("9001"), entry("9002"), entry("9003"),
                                                              entry("9004")})}}),
    };
    auto action = [](const char* file) {
        return engine::Value(engine::ValueMap{{"skillEffectFile", engine::Value(file)}});
    };
    quest->setupMonsterActionInfo(engine::ValueMap{
        {"monsterActionPriorityList",
         engine::Value(engine::ValueVector{action("sk_45_x"), action(""), action("sk"), action("sk_x")})}});
    auto* pre = new ResourcePreloader();
    pre->registerQuestMonster(ResourcePreloader::FLAG_CPK);
    std::vector<std::int64_t> ids;
    for (const auto& info : cardsOf(*pre))
        ids.push_back(info.cardId);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{43, 44, 45}));
    pre->release();
    ConfigQuest::destroyInstance();
}

} // namespace

namespace {

TEST_F(ResourcePreloaderTest, LooseImagesAreQueuedUnderTheCacheAndUnsafeNamesRefused) {
    auto* pre = new ResourcePreloader();
    pre->registerBackgroundImage("bg_01.png");
    pre->registerBackgroundImage("bg_01.png"); // no deduplication
    pre->registerForegroundImage("fg.png");
    pre->registerMissionBanner("m/banner.png");
    struct Case {
        const char* name;
    } refused[] = {{"../escape.png"}, {"/abs.png"}, {"a\\b.png"}, {""}, {"a/../../x.png"}};
    for (const Case& c : refused)
        pre->registerBackgroundImage(c.name);
    const auto& t = targetsOf(*pre);
    ASSERT_EQ(t.size(), 4u);
    const std::string cache = root + "/pelmora/cache/volatile/";
    EXPECT_EQ(t.front().path, cache + "images/backgrounds/bg_01.png");
    EXPECT_EQ(t.front().url, ConfigEnvironment::getInstance()->getConnectedAssetDownloadUrl() +
                                 "volatile/images/backgrounds/bg_01.png");
    EXPECT_EQ(std::next(t.begin(), 2)->path, cache + "pelmora/foregrounds/fg.png");
    EXPECT_EQ(t.back().path, cache + "pelmora/ui/m/banner.png");

    // One queue per hideout character.
    MCharacter ch;
    ch.characterId = "c001";
    MCharacterDao::updateEntity(ch);
    pre->registerHideoutPrince("c001");
    pre->registerHideoutPrince("c001");
    pre->registerHideoutPrince("unknown");
    EXPECT_EQ(targetsOf(*pre).size(), 5u);
    const std::string joined = targetsOf(*pre).back().path;
    EXPECT_NE(joined.find("pelmora/hideout/prince/hideout_pri_c001.cpk"), std::string::npos) << joined;
    // Character ids of the table whose archive name would leave the folder queue nothing.
    for (const char* id : {"x/../y", "x\\y", "x//y"}) {
        SCOPED_TRACE(id);
        MCharacter bad;
        bad.characterId = id;
        MCharacterDao::updateEntity(bad);
        pre->registerHideoutPrince(id);
        EXPECT_EQ(targetsOf(*pre).size(), 5u);
        MCharacterDao::deleteEntity(bad);
    }

    // A stamp by the table's file name; an unknown stamp queues nothing.
    MPhotoStamp stamp;
    stamp.photoStampId = 12;
    stamp.imageFile = "stamp_12.png";
    MPhotoStampDao::updateEntity(stamp);
    pre->registerPhotoStamp(12);
    pre->registerPhotoStamp(13);
    ASSERT_EQ(targetsOf(*pre).size(), 6u);
    EXPECT_EQ(targetsOf(*pre).back().path, cache + "pelmora/stamp/stamp_12.png");
    EXPECT_EQ(targetsOf(*pre).back().url, ConfigEnvironment::getInstance()->getConnectedAssetDownloadUrl() +
                                              "volatile/images/stamp/stamp_12.png");
    MPhotoStampDao::deleteEntity(stamp);
    pre->release();
}

// Key-quest pictures: backgrounds of the story and event tabs only, a quest's banner
// image when its group has no banner, each path once and in order; a plan event's two.
TEST_F(ResourcePreloaderTest, KeyQuestAndEventImagesAreQueuedOnceInOrder) {
    MKeyquest story, daily, again;
    story.keyquestId = 1, story.backgroundImageFile = "bg_k1.png", story.bannerImage = "images/ui/b1.png";
    again.keyquestId = 2, again.backgroundImageFile = "images/backgrounds/bg_k1.png";
    daily.keyquestId = 3, daily.backgroundImageFile = "bg_daily.png", daily.bannerImage = "images/ui/a0.png";
    auto* pre = new ResourcePreloader();
    pre->registerKeyQuestImages({{KEYQUEST_TAB_MAIN, {story, again}}, {KEYQUEST_TAB_DAILY, {daily}}});
    const std::string cache = root + "/pelmora/cache/volatile/";
    std::vector<std::string> paths;
    for (const auto& t : targetsOf(*pre))
        paths.push_back(t.path.substr(cache.size()));
    EXPECT_EQ(paths, (std::vector<std::string>{"images/backgrounds/bg_k1.png", "images/ui/a0.png",
                                               "images/ui/b1.png"}));

    MPlanEvent event;
    event.planEventId = 9, event.backgroundImgFile = "ev_bg.png", event.introductionFile = "ev_intro.png";
    MPlanEventDao::updateEntity(event);
    pre->registerEventImages(9);
    pre->registerEventImages(10); // no such event: nothing
    ASSERT_EQ(targetsOf(*pre).size(), 5u);
    EXPECT_EQ(targetsOf(*pre).back().path, cache + "images/ui/ev_intro.png");
    // File names that would leave their folder queue nothing, not the bare cache folder.
    MPlanEvent unsafe;
    unsafe.planEventId = 11, unsafe.backgroundImgFile = "../bg.png",
    unsafe.introductionFile = "a/../../b.png";
    MPlanEventDao::updateEntity(unsafe);
    pre->registerEventImages(11);
    EXPECT_EQ(targetsOf(*pre).size(), 5u);
    MPlanEventDao::deleteEntity(unsafe);
    MPlanEventDao::deleteEntity(event);
    pre->release();
}

// A tab's gacha pictures: the master row's and the list entry's, each path once and sorted,
// with the pickup frame pictures; a server id that would leave its folder is refused.
TEST_F(ResourcePreloaderTest, GachaPicturesOfOneTabAreQueuedOnceAndUnsafeIdsRefused) {
    MGacha master;
    master.gachaId = 1101;
    master.headerImageId = "gacha_head.png";
    master.backgroundImageId = "gacha_bg.png";
    master.eventImageId = "gacha_ev.png";
    MGachaDao::updateEntity(master);
    ASSERT_TRUE(ConfigGachaList::getInstance()->fromJSON(
        R"({"status":0,"result":{"princeGachaListDto":{"gachaList":[)"
        R"({"gachaId":"1101","gachaParentId":1,"displayPriority":1,"eventImageId":"gacha_ev.png",)"
        R"("stepUpBackgroundImageId":"../../escape.png","stepUpHeaderImageId":"step_head.png"},)"
        R"({"gachaId":"1102","gachaParentId":1,"displayPriority":1,"stepUpHeaderImageId":"step_head.png",)"
        R"("pickupCustomGachaDto":{"mPickupCustomGacha":{"selectedFrameImageId":"pick_frame.png"},)"
        R"("pickupCustomGachaPrinceList":[]}}]},)"
        R"("memoryPieceGachaListDto":{"gachaList":[{"gachaId":"2001","gachaParentId":2,)"
        R"("displayPriority":1,"eventImageId":"memory_only.png"}]},)"
        R"("friendPointGachaListDto":{"gachaList":[]},"eventGachaListDto":{"gachaList":[]},)"
        R"("userGachaDto":{"coin":0,"fCoin":0}}})"));
    auto* pre = new ResourcePreloader();
    pre->registerGachaImages(ConfigGacha::GACHA_MODE_PRINCE);
    const std::string cache = root + "/pelmora/cache/volatile/";
    std::vector<std::string> paths;
    for (const auto& t : targetsOf(*pre))
        paths.push_back(t.path.substr(cache.size()));
    EXPECT_EQ(paths, (std::vector<std::string>{"images/backgrounds/gacha_bg.png", "images/ui/gacha_ev.png",
                                               "images/ui/gacha_head.png", "images/ui/pick_frame.png",
                                               "images/ui/step_head.png"}));
    pre->release();
    MGachaDao::deleteEntity(master);
    ConfigGachaList::destroyInstance();
}

// Login bonus: the two blocks' princes, each event's princes (its style only behind the
// switch), and the pictures under "excluded/" fetched by the path after the prefix.
TEST_F(ResourcePreloaderTest, LoginBonusFetchesItsExcludedPicturesAndItsPrinces) {
    LogInBonusInfo info;
    info.beginner.cardId = 1;
    info.normal.cardId = 2;
    EventLoginBonusData event;
    event.listCardId = 3, event.cardId = 4, event.adventCardId = 0, event.gratefulAdventCardId = 5;
    event.listPrinceStyleId = 6;
    event.eventImageId = "excluded/images/ui/lb_event.png";
    event.windowImageId = "images/ui/lb_window.png"; // ships with the app
    event.titleImageId = "excluded/images/ui/lb_title.png";
    event.dayBgImageId = "excluded/../../escape.png";
    event.adventDayBgImageId = "excluded/images/ui/lb_title.png"; // not deduplicated
    info.events.push_back(event);
    const LogInBonusParameter parameter(0, info);
    struct Case {
        const char* switchValue;
        std::vector<std::int64_t> cards;
    };
    const Case cases[] = {{nullptr, {1, 2, 3, 4, 5}}, {"0", {1, 2, 3, 4, 5}}, {"1", {1, 2, 3, 4, 5, 6}}};
    const std::string cache = root + "/pelmora/cache/volatile/";
    const std::string server = ConfigEnvironment::getInstance()->getConnectedAssetDownloadUrl() + "volatile/";
    for (const Case& c : cases) {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        if (c.switchValue) {
            MAppConfig on;
            on.name = "qoro_login_bonus_op_switch";
            on.val = c.switchValue;
            MAppConfigDao::updateEntity(on);
        }
        auto* pre = new ResourcePreloader();
        pre->registerLoginBonusResource(&parameter);
        std::vector<std::int64_t> ids;
        for (const auto& i : cardsOf(*pre))
            ids.push_back(i.cardId);
        EXPECT_EQ(ids, c.cards) << (c.switchValue ? c.switchValue : "none");
        std::vector<std::string> paths;
        for (const auto& t : targetsOf(*pre))
            if (t.reserved1 == 0) {
                paths.push_back(t.path.substr(cache.size()));
                EXPECT_EQ(t.url, server + paths.back());
            }
        EXPECT_EQ(paths, (std::vector<std::string>{"images/ui/lb_event.png", "images/ui/lb_title.png",
                                                   "images/ui/lb_title.png"}));
        pre->release();
    }
    auto* none = new ResourcePreloader();
    none->registerLoginBonusResource(nullptr);
    EXPECT_TRUE(targetsOf(*none).empty());
    none->release();
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
}

// The event's princes, then the prince its next reward names.
std::vector<std::int64_t> registered(const ResourcePreloader* pre) {
    std::vector<std::int64_t> ids;
    for (const auto& i : cardsOf(*pre))
        ids.push_back(i.cardId);
    return ids;
}

// Each bulk registration takes the displayed cards once, in ascending order, only cards of
// the table; the main deck in its slot order; none where there is nothing to take.
TEST_F(ResourcePreloaderTest, BulkRegistrationsTakeEachCardOnceInOrder) {
    for (std::int64_t id : {42, 43, 44})
        card(id, 1, 1);
    for (std::int64_t id : {44, 42, 77}) // 77 is not in the card table
        restest::preload(id);
    restest::owned(5001, 44);
    restest::owned(5002, 42);
    restest::owned(5003, 43);
    auto deck = [](int no, std::vector<std::int64_t> userCards, int main) {
        TUserDeck d;
        d.accountId = 1;
        d.deckNo = no;
        d.mainDeckFlg = main;
        for (std::size_t i = 0; i < userCards.size(); ++i) {
            TUserDeckCard slot;
            slot.slotNo = static_cast<int>(i) + 1;
            slot.userCardId = userCards[i];
            d.deckCardList.push_back(slot);
        }
        TUserDeckDao::updateEntity(d);
    };
    deck(1, {5001, 5002}, 0);
    deck(2, {5001, 5003}, 0);
    const unsigned kFlags = ResourcePreloader::FLAG_CPK;
    struct Case {
        const char* name;
        void (ResourcePreloader::*registerAll)(unsigned);
        std::vector<std::int64_t> cards;
    } cases[] = {
        {"the preload table", &ResourcePreloader::registerUserCardAll, {42, 44}},
        {"every deck", &ResourcePreloader::registerDeckMemberAll, {42, 43, 44}},
        {"no main deck", &ResourcePreloader::registerMainDeckCard, {}},
        {"no favourites", &ResourcePreloader::registerFavoriteCard, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* pre = new ResourcePreloader();
        (pre->*c.registerAll)(kFlags);
        EXPECT_EQ(registered(pre), c.cards);
        pre->release();
    }
    deck(2, {5001, 5003}, 1);
    auto* pre = new ResourcePreloader();
    pre->registerMainDeckCard(kFlags);
    EXPECT_EQ(registered(pre), (std::vector<std::int64_t>{44, 43})) << "the main deck in slot order";
    pre->release();

    // The quest's deck in slot order, then the supporter; a card registered again is queued
    // again.
    PlatformUtils::set64AccoutId("1");
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->deckNo = 2;
    quest->configSupporter.supportCardDto.cardId = 42;
    auto* questPre = new ResourcePreloader();
    questPre->registerQuestMember(kFlags);
    EXPECT_EQ(registered(questPre), (std::vector<std::int64_t>{44, 43, 42}));
    const std::size_t targets = targetsOf(*questPre).size();
    ASSERT_GT(targets, 0u);
    const std::string lastPath = targetsOf(*questPre).back().path;
    questPre->registerCard(42, kFlags, false);
    EXPECT_EQ(registered(questPre), (std::vector<std::int64_t>{44, 43, 42, 42}));
    EXPECT_EQ(targetsOf(*questPre).size(), targets + 1);
    EXPECT_EQ(targetsOf(*questPre).back().path, lastPath);
    questPre->release();
    ConfigQuest::destroyInstance();
    PlatformUtils::set64AccoutId("");
}

// A memory piece is fetched only when the table knows it and its picture is out of date;
// once fetched it is current, so the next screen does not fetch it again.
TEST_F(ResourcePreloaderTest, AMemoryPieceIsFetchedWhenOutdatedAndIsCurrentAfterwards) {
    MMemoryPiece piece;
    piece.memoryPieceId = 81;
    MMemoryPieceDao::updateEntity(piece);
    MObjectResourceVersion version;
    version.objectId = 81;
    version.objectType = GameObjectType::MemoryPiece;
    version.imageResourceVersion = 2;
    MObjectResourceVersionDao::updateEntity(version);
    fltest::writeFile(path("served/volatile/images/mp/mp_00081.png"), "piece art");

    auto* pre = new ResourcePreloader();
    pre->registerMemopi(99); // not in the table
    EXPECT_TRUE(targetsOf(*pre).empty());
    pre->registerMemopi(81);
    ASSERT_EQ(targetsOf(*pre).size(), 1u);
    pre->download(nullptr, false, true);
    ASSERT_TRUE(pumpUntil([&] { return pre->isFinished(); }));
    EXPECT_TRUE(std::filesystem::exists(MemopiResourceManager::getInstance()->getMemopiImagePath(81)));
    pre->registerMemopi(81);
    EXPECT_TRUE(targetsOf(*pre).empty()) << "current after its download";
    pre->release();

    MemopiResourceManager::destroyInstance(); // read back from the stored catalogue
    auto* next = new ResourcePreloader();
    next->registerMemopi(81);
    EXPECT_TRUE(targetsOf(*next).empty()) << "the catalogue was saved";
    next->release();
}

TEST_F(ResourcePreloaderTest, EventCardsAndTheNextRewardPrince) {
    MEventCard a;
    a.planEventId = 3000000001LL, a.cardId = 42;
    MEventCardDao::updateEntity(a);
    struct Case {
        int nextType;
        std::vector<std::int64_t> cards;
    };
    for (const Case& c : {Case{1, {42, 9000}}, Case{2, {42}}}) {
        ConfigEvent::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
            (R"({"result":{"eventId":"3000000001","nextObjectId":"9000","nextObjectType":)" +
             std::to_string(c.nextType) + "}}")
                .c_str()));
        auto* pre = new ResourcePreloader();
        pre->registerEventCard();
        std::vector<std::int64_t> ids;
        for (const auto& i : cardsOf(*pre))
            ids.push_back(i.cardId);
        EXPECT_EQ(ids, c.cards) << c.nextType;
        pre->release();
    }
    MEventCardDao::deleteEntity(a);
    ConfigEvent::destroyInstance();
}

// The header of the gacha top: the first gacha's covers of the prince, friend-point, event
// and memory-piece tabs, in that order; a prince with its evolution family (sorted, once
// each, only cards of the table), a memory piece by its picture.
TEST_F(ResourcePreloaderTest, GachaHeaderRegistersTheCoversOfEachTabInOrder) {
    for (std::int64_t id : {42, 43, 44})
        card(id);
    // 42 evolves into 44, 43, a card missing from the table, and 43 once more.
    restest::evolution(42, 44, 1);
    restest::evolution(42, 43, 2);
    restest::evolution(42, 99, 3);
    restest::evolution(42, 43, 4);
    for (std::int64_t id : {301, 302}) {
        MMemoryPiece piece;
        piece.memoryPieceId = id;
        MMemoryPieceDao::updateEntity(piece);
    }
    auto list = [](const char* covers) {
        return std::string(R"({"gachaList":[{"gachaId":"1","gachaParentId":1,"displayPriority":1,)") +
               R"("mGachaCoverList":[)" + covers + "]}]}";
    };
    struct Case {
        const char* name;
        std::string princeList;
        std::vector<std::pair<std::int64_t, unsigned>> cards;
    } cases[] = {
        {"prince tab first", list(R"({"cardId":43})"), {{43, 7}, {43, 1}, {44, 1}, {50, 7}}},
        {"no prince gacha", R"({"gachaList":[]})", {{50, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ConfigGachaList::getInstance()->fromJSON(
            std::string(R"({"status":0,"result":{"princeGachaListDto":)") + c.princeList +
            R"(,"friendPointGachaListDto":)" + list(R"({"cardId":50})") + R"(,"eventGachaListDto":)" +
            list(R"({"memoryPieceId":301})") + R"(,"memoryPieceGachaListDto":)" +
            list(R"({"memoryPieceId":302},{"memoryPieceId":777})") +
            R"(,"userGachaDto":{"coin":0,"fCoin":0}}})"));
        auto* pre = new ResourcePreloader();
        pre->registerGachaHeader();
        std::vector<std::pair<std::int64_t, unsigned>> cards;
        for (const auto& i : cardsOf(*pre))
            cards.emplace_back(i.cardId, i.flags);
        EXPECT_EQ(cards, c.cards);
        std::vector<std::int64_t> pieces;
        for (const auto& t : targetsOf(*pre))
            if (t.reserved2 != 0) pieces.push_back(t.reserved2);
        EXPECT_EQ(pieces, (std::vector<std::int64_t>{301, 302}));
        pre->release();
        ConfigGachaList::destroyInstance();
    }
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
    MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(ResourcePreloaderTest, AModeWithoutAGachaListHasNoGachas) {
    ASSERT_TRUE(ConfigGachaList::getInstance()->fromJSON(
        R"({"status":0,"result":{"princeGachaListDto":{"gachaList":[)"
        R"({"gachaId":"1101","gachaParentId":1,"displayPriority":1,"eventImageId":"gacha_ev.png"}]},)"
        R"("memoryPieceGachaListDto":{"gachaList":[]},"friendPointGachaListDto":{"gachaList":[]},)"
        R"("eventGachaListDto":{"gachaList":[]},"userGachaDto":{"coin":0,"fCoin":0}}})"));
    EXPECT_FALSE(getGachaList(ConfigGacha::GACHA_MODE_PRINCE).empty());
    EXPECT_TRUE(getGachaList(static_cast<ConfigGacha::GachaMode>(4)).empty());
    EXPECT_TRUE(getGachaList(static_cast<ConfigGacha::GachaMode>(-1)).empty());
    auto* pre = new ResourcePreloader();
    pre->registerGachaImages(static_cast<ConfigGacha::GachaMode>(4));
    EXPECT_TRUE(targetsOf(*pre).empty());
    pre->release();
    ConfigGachaList::destroyInstance();
}

} // namespace
