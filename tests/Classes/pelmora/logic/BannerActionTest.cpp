// Banner and notice links: which scene each action name opens with which arguments, how
// the parameters are read, what is decided when the action is built, and the actions that
// stay on the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMapLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/Scene/shop/ShopCoinLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TSelectedStoryPrinceChoiceDao.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/logic/IRewardAdBannerAction.h"
#include "Classes/pelmora/navigation/MissionTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/jni/JniRegistry.h"
#include "tests/Classes/pelmora/Scene/ScreenOnDisplay.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Builds banner actions through BannerLogic and runs them against a scene manager that records
// each requested scene instead of opening it, so the tests can compare scene numbers and argument
// objects. The fixture installs that recorder, reports the mission top as the scene on screen, and
// afterwards resets singletons and tables that would carry state into the next test. Some effects
// happen while an action is built and others when it is executed, so several tests look at the two
// steps separately. Tests that need a real screen add one to the fixture's scene and step frames
// so that popups and events can proceed.
constexpr const char* kReview = "com/kolvex/pelmora/android/ReviewInterface";

// Takes every scene change without building a screen and keeps its arguments.
class RecordingSceneManager : public PelmoraSceneManager {
public:
    // Wraps the raw pointer in a unique_ptr and so owns it from here on. An action must therefore
    // pass a new object on each call, or null: the same pointer recorded twice would be deleted
    // twice.
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        parameters.emplace_back(parameter);
        return nullptr;
    }
    // Makes `type` the scene on screen as far as the actions can tell.
    void showing(int type) { scenetest::showScreenType(*this, type); }
    // Looks only at the newest recorded arguments. Gives null when nothing was recorded, when the
    // change carried no arguments, or when they are of another type than T, so a wrong argument
    // class shows up as a null pointer.
    template <class T> T* last() const {
        return parameters.empty() ? nullptr : dynamic_cast<T*>(parameters.back().get());
    }
    // run() clears this list but not `parameters`, so the two stop matching by index once an
    // earlier change has been cleared. After a run that opens nothing, last() still finds the
    // arguments of an older change.
    std::vector<int> types;
    std::vector<std::unique_ptr<SceneParameter>> parameters;
};

class RewardAdScreen : public PelmoraCoreLayer, public IRewardAdBannerAction {
public:
    // Counts instead of setting a flag, so an ad started twice by one touch would be noticed.
    void startRewardAd() override { ++started; }
    int started = 0;
};

class BannerActionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Without the variable the path is relative to the working directory:
        // "./tests/fixtures/Classes/pelmora/". With "/src" it becomes
        // "/src/tests/fixtures/Classes/pelmora/".
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/pelmora/"});
        // The fixture keeps the reference that comes with new and gives it back with release() in
        // TearDown.
        manager = new RecordingSceneManager();
        ApplicationManager::getInstance()->setSceneManager(manager);
        // Some actions store the current scene as the place to return to. The tests below compare
        // those fields with SCENE_MISSION_TOP, which tells them apart from actions that always
        // return to SCENE_TOP_PAGE.
        manager->showing(SCENE_MISSION_TOP);
    }
    void TearDown() override {
        // Taken out before the release below, so the application manager is not left pointing at a
        // scene manager that may be gone.
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        manager->release();
        testsupport::TestAccess::destroy<ApplicationManager>();
        // Actions write to these singletons, for example the current event id or the gacha mode.
        // Dropping the instances keeps one test's choice from deciding the result of the next.
        ConfigEvent::destroyInstance();
        ConfigGacha::destroyInstance();
        ConfigNaviVoice::destroyInstance();
        ConfigQuest::destroyInstance();
        // The rows tests add with updateEntity live in shared tables. A left-over plan event 8,
        // for example, would send SCENE_JEWEL_EXCHANGE with "8" to the puzzle exchange in another
        // test.
        MGachaDao::getInstance()->resetEntities(nullptr, false, false);
        MPlanEventDao::getInstance()->resetEntities(nullptr, false, false);
        MAreaDao::getInstance()->resetEntities(nullptr, false, false);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        // A handler registered by the partner page test captures a local vector by reference, so
        // it must not stay registered for later tests.
        engine::JniRegistry::getInstance()->clear();
        PlatformUtils::resetForTests();
        EngineFixture::TearDown();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
    }
    // Takes over the caller's reference: once the scene holds the screen as a child, the creator's
    // reference is released. The returned pointer is only borrowed and must not be used after
    // removeChild.
    PelmoraCoreLayer* addScreen(PelmoraCoreLayer* screen) {
        EXPECT_TRUE(screen->init());
        scene->addChild(screen);
        screen->release();
        frames(1);
        return screen;
    }
    // Builds and runs the action once; the scene types it changed to.
    std::vector<int> run(const std::string& name, const std::string& param = "", int campaignId = 0) {
        // Cleared first, so the result holds only what this call opened and an empty vector means
        // that no scene was changed.
        manager->types.clear();
        // Runs without a screen, so this helper suits actions that change the scene by themselves.
        // Actions that show a popup need execute() with a real screen.
        BannerLogic::getBannerAction(name, param, campaignId).execute(nullptr);
        return manager->types;
    }
    RecordingSceneManager* manager = nullptr;
};

TEST_F(BannerActionTest, EveryNameOpensItsSceneWithTheRightKindOfAction) {
    // The scene numbers are written out rather than taken from the enum, so a renumbered scene
    // fails here. Two names can share a scene (both gacha names open 51), and one name can lead to
    // two: SCENE_EVENT_STORY opens 94 for "0" and 95 for "6".
    struct Row {
        const char* name;
        const char* param;
        int sceneType;
    };
    // The scene is not always the one the name says.
    const Row rows[] = {
        {"SCENE_TOP_PAGE", "", 9},
        {"SCENE_PRINCE_TOP", "", 70},
        {"SCENE_SHOP_TOP", "", 13},
        {"SCENE_SHOP_LIMITED_ITEM", "", 166},
        {"SCENE_SHOP_COIN", "7", 14},
        {"SCENE_FRIEND", "", 16},
        {"SCENE_EVENT_TOP", "3", 141},
        {"SCENE_QUEST_LIST", "1", 32},
        {"SCENE_KEYQUEST_AREA", "2", 46},
        {"SCENE_KEYQUEST_AREA_QUEST_TAB", "1", 46},
        {"SCENE_KEYQUEST_QUEST_LIST", "5", 47},
        {"SCENE_GACHA_TOP", "1", 51},
        {"SCENE_SERIAL_TOP", "", 25},
        {"SCENE_COLLABORATE_TOP", "", 30},
        {"SCENE_MAP_DETAIL", "4", 31},
        {"SCENE_AWARD_EVENT_TOP", "", 151},
        {"SCENE_TAKEOVER_INTEGRATED", "", 175},
        {"SCENE_JEWEL_EXCHANGE", "8", 186},
        {"SCENE_SUGGESTIONBOX_TOP", "", 188},
        {"SCENE_MOVIE", "op.usm", 194},
        {"SCENE_FAVORITE_PRINCE", "", 215},
        {"SCENE_EVENT_STORY", "0", 94},
        {"SCENE_EVENT_STORY", "6", 95},
        {"SCENE_ANIM_LIST", "", 195},
        {"SCENE_WEB_MOVIE", "https://example.invalid/m", 196},
        {"SCENE_BEGINNER_LESSON_TOP", "", 198},
        {"SCENE_NEW_STORY_LIST", "2", 192},
        {"SCENE_SCORE_MODE_TOP", "", 108},
        {"SCENE_QUEST_WORLDMAP", "", 10},
        {"SCENE_MISSION_TOP", "2", 200},
        {"SCENE_CELEBRATION_LAYER", "", 270},
        {"SCENE_RAFFLE_TOP", "", 204},
        {"SCENE_LV_FOUND_LAYER", "", 254},
        {"SCENE_SCENARIO_SECOND_TOP", "12", 22},
        {"SCENE_PUZZLE_MISSION_TOP", "2", 206},
        {"COMIC_ARCHIVE", "", 228},
        {"SCENE_PRINCE_TRAINING_TOP", "1", 71},
        {"SCENE_ARCHIVE_PRINCE_SELECT", "3", 210},
        {"SCENE_GACHA_TOP_BY_GACHA_ID", "", 51},
        {"SCENE_HIDEOUT", "", 255},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BannerLogic::getBannerAction(row.name, row.param, 0).type, BannerAction::SceneChange);
        // Comparing with a one-element vector also proves that the action changes the scene
        // exactly once.
        EXPECT_EQ(run(row.name, row.param), std::vector<int>{row.sceneType});
    }
    // Names are compared byte for byte.
    for (const char* name : {"scene_top_page", "Scene_Top_Page", "SCENE_TOP_PAGE ", "", "UNKNOWN"}) {
        SCOPED_TRACE(name);
        const BannerAction action = BannerLogic::getBannerAction(name, "", 0);
        EXPECT_EQ(action.type, BannerAction::Other);
        // An unknown name gives an action with an empty function, not an error. Wrong case, a
        // trailing space and the empty name all count as unknown.
        EXPECT_FALSE(action.function);
    }
}

TEST_F(BannerActionTest, TheGuildBannerFollowsTheMembershipWhenTouched) {
    const BannerAction action = BannerLogic::getBannerAction("SCENE_GUILD_TOP", "", 0);
    EXPECT_EQ(action.type, BannerAction::SceneChange);
    // One action runs three times and must give entrance, guild top, entrance, so it has to read
    // the membership on execution. The last value is false because TearDown does not reset
    // GuildBelongingDao, and later tests then start without a guild.
    for (const bool joined : {false, true, false}) {
        SCOPED_TRACE(joined);
        GuildBelongingDao::getInstance()->setJoinedGuild(joined);
        manager->types.clear();
        action.execute(nullptr); // built before the membership changed
        EXPECT_EQ(manager->types, std::vector<int>{joined ? SCENE_GUILD_TOP : SCENE_GUILD_ENTRANCE});
    }
}

TEST_F(BannerActionTest, ParametersReadAsTheCLibraryReadsNumbersOrAsExactTexts) {
    struct MissionRow {
        const char* param;
        int listType;
    };
    // Numbers 1 to 4 become the zero-based list types 0 to 3, and everything else falls back to 4.
    // " 2x" reads as 2 and gives 1; "abc" and the empty text read as 0 and give 4.
    for (const MissionRow& row :
         {MissionRow{"1", 0}, MissionRow{"4", 3}, MissionRow{" 2x", 1}, MissionRow{"0", 4},
          MissionRow{"5", 4}, MissionRow{"-1", 4}, MissionRow{"abc", 4}, MissionRow{"", 4}}) {
        SCOPED_TRACE(row.param);
        run("SCENE_MISSION_TOP", row.param);
        ASSERT_NE(manager->last<MissionTopLayerParameter>(), nullptr);
        EXPECT_EQ(manager->last<MissionTopLayerParameter>()->listType, row.listType);
    }

    struct GachaRow {
        const char* param;
        ConfigGacha::GachaMode mode;
    };
    // Here the parameter is compared as text: "04" and " 4" would both read as the number 4, yet
    // they select the prince gacha like any unknown value. The rows go from prince to other modes
    // and back, so the voice flag is seen both switched off and switched on again.
    for (const GachaRow& row :
         {GachaRow{"1", ConfigGacha::GACHA_MODE_PRINCE}, GachaRow{"2", ConfigGacha::GACHA_MODE_MEMORY_PIECE},
          GachaRow{"3", ConfigGacha::GACHA_MODE_EVENT}, GachaRow{"4", ConfigGacha::GACHA_MODE_FRIEND_POINT},
          GachaRow{"04", ConfigGacha::GACHA_MODE_PRINCE}, GachaRow{" 4", ConfigGacha::GACHA_MODE_PRINCE},
          GachaRow{"5", ConfigGacha::GACHA_MODE_PRINCE}}) {
        SCOPED_TRACE(row.param);
        // Set to a value other than 0 each time, so the 0 expected below can only come from the
        // action.
        ConfigGacha::getInstance()->setReturnGachaId(9);
        run("SCENE_GACHA_TOP", row.param);
        EXPECT_EQ(ConfigGacha::getInstance()->getGachaMode(), row.mode);
        EXPECT_EQ(ConfigGacha::getInstance()->getReturnGachaId(), 0);
        // Only the prince gacha greets with its navigator voice.
        EXPECT_EQ(ConfigNaviVoice::getInstance()->getIsPlayNaviVoice(),
                  row.mode == ConfigGacha::GACHA_MODE_PRINCE);
        auto* gacha = manager->last<GachaLayerParameter>();
        ASSERT_NE(gacha, nullptr);
        EXPECT_EQ(gacha->backSceneType, SCENE_TOP_PAGE);
        EXPECT_FALSE(gacha->isPickupRegistered);
        EXPECT_TRUE(gacha->gachaIdList.empty());
    }

    struct TrainingRow {
        const char* param;
        bool princes;
    };
    // Zero asks for the prince mode, and the empty text counts as zero; 1 and 2 both ask for the
    // other mode. The mode is marked as requested in all four cases, even without a parameter.
    for (const TrainingRow& row :
         {TrainingRow{"0", true}, TrainingRow{"", true}, TrainingRow{"1", false}, TrainingRow{"2", false}}) {
        SCOPED_TRACE(row.param);
        run("SCENE_PRINCE_TRAINING_TOP", row.param);
        auto* training = manager->last<PrinceTrainingTopLayerParameter>();
        ASSERT_NE(training, nullptr);
        EXPECT_EQ(training->previousSceneType, SCENE_MISSION_TOP);
        EXPECT_TRUE(training->isModeRequested);
        EXPECT_EQ(training->requestedPrinceMode, row.princes);
        EXPECT_EQ(training->baseUserCardId, 0);
    }

    // "0" means that no start tab was given, while "2" is passed on unchanged, unlike the mission
    // list above, which subtracts one.
    run("SCENE_NEW_STORY_LIST", "0");
    ASSERT_NE(manager->last<NewStoryListLayerParameter>(), nullptr);
    EXPECT_FALSE(manager->last<NewStoryListLayerParameter>()->hasStartTab);
    EXPECT_EQ(manager->last<NewStoryListLayerParameter>()->beforeSceneId, SCENE_MISSION_TOP);
    run("SCENE_NEW_STORY_LIST", "2");
    EXPECT_TRUE(manager->last<NewStoryListLayerParameter>()->hasStartTab);
    EXPECT_EQ(manager->last<NewStoryListLayerParameter>()->startTab, 2);

    // A 64-bit story id keeps its width.
    run("SCENE_SCENARIO_SECOND_TOP", "4294967301");
    // 4294967301 is 2^32 + 5, so an id cut to 32 bits would arrive here as 5.
    ASSERT_NE(manager->last<ScenarioSecondLayerParameter>(), nullptr);
    EXPECT_EQ(manager->last<ScenarioSecondLayerParameter>()->storyId, 4294967301LL);
}

TEST_F(BannerActionTest, GachaIdsKeepOnlyTheGachasThatExistInTheirOrder) {
    // 4294967297 exists beside 1: a cut id would look up 1 and drop the real gacha.
    for (std::int64_t id : {std::int64_t{0}, std::int64_t{7}, std::int64_t{3}, std::int64_t{4294967297}}) {
        MGacha gacha;
        gacha.gachaId = id;
        MGachaDao::updateEntity(gacha);
    }
    struct Row {
        const char* param;
        std::vector<std::int64_t> ids;
    };
    // Pieces that are empty or not numbers read as 0, and they stay in these lists only because a
    // gacha with id 0 was added above: "7,,3" gives 7, 0, 3. In the last row 4294967296 would
    // become 0 if cut to 32 bits and wrongly be found; uncut, neither it nor 1 exists.
    for (const Row& row : {Row{"5,6,7", {7}}, Row{"7,,3", {7, 0, 3}}, Row{"3,x,7", {3, 0, 7}}, Row{"8,9", {}},
                           Row{"", {0}}, Row{"4294967297,7", {4294967297, 7}}, Row{"4294967296,1", {}}}) {
        SCOPED_TRACE(row.param);
        run("SCENE_GACHA_TOP_BY_GACHA_ID", row.param);
        auto* gacha = manager->last<GachaLayerParameter>();
        // The scene opens with its arguments even when no id is left, as for "8,9"; the list is
        // then simply empty.
        ASSERT_NE(gacha, nullptr);
        EXPECT_EQ(gacha->gachaIdList, row.ids);
        EXPECT_EQ(ConfigGacha::getInstance()->getGachaMode(), ConfigGacha::GACHA_MODE_PRINCE);
    }
}

TEST_F(BannerActionTest, TheActionsArgumentsAndTheStateTheySet) {
    MArea area;
    area.areaId = 5000000001LL;
    area.areaGroupId = 12;
    MAreaDao::updateEntity(area);
    run("SCENE_QUEST_LIST", "5000000001");
    // The link names only the area. Group 12 comes from the MArea row stored above, which is
    // looked up by the full 64-bit id.
    EXPECT_EQ(ConfigQuest::getInstance()->areaGroupId, 12);
    EXPECT_EQ(ConfigQuest::getInstance()->areaId, 5000000001LL);
    auto* list = manager->last<QuestListLayerParameter>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->beforeSceneId, SCENE_MISSION_TOP);
    EXPECT_EQ(list->pageState, 0);
    EXPECT_FALSE(list->keepFlag);

    run("SCENE_KEYQUEST_AREA", "3");
    auto* area3 = manager->last<KeyquestAreaLayerParameter>();
    ASSERT_NE(area3, nullptr);
    // The two names put the same number in different fields: SCENE_KEYQUEST_AREA fills the area id
    // and leaves the tab at 0, and the quest tab variant below does the reverse. Both fields are
    // checked each time so a swap is noticed.
    EXPECT_EQ(area3->keyquestAreaId, 3);
    // A fixed return scene: the mission top is on screen, but the top page is stored.
    EXPECT_EQ(area3->previousSceneId, SCENE_TOP_PAGE);
    EXPECT_EQ(area3->keyquestTabType, 0);
    run("SCENE_KEYQUEST_AREA_QUEST_TAB", "2");
    auto* tab = manager->last<KeyquestAreaLayerParameter>();
    EXPECT_EQ(tab->keyquestAreaId, 0);
    EXPECT_EQ(tab->keyquestTabType, 2);

    run("SCENE_KEYQUEST_QUEST_LIST", "44");
    EXPECT_EQ(ConfigQuest::getInstance()->keyquestId, 44);

    run("SCENE_MAP_DETAIL", "-3");
    // Negative numbers pass through unchecked by the link and replace the group 12 left by the
    // quest list above.
    EXPECT_EQ(ConfigQuest::getInstance()->areaGroupId, -3);
    auto* map = manager->last<QuestMapLayerParameter>();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->_fromCountryMap);
    EXPECT_TRUE(map->_enterWithFocusInAndOut);

    run("SCENE_MOVIE", "cm.usm", 3);
    auto* movie = manager->last<MovieLayerParameter>();
    ASSERT_NE(movie, nullptr);
    // The campaign id given to getBannerAction fills both kind and campaignId, while the parameter
    // supplies only the movie name.
    EXPECT_EQ(movie->kind, 3);
    EXPECT_EQ(movie->movieName, "cm.usm");
    EXPECT_EQ(movie->campaignId, 3);
    EXPECT_TRUE(movie->flag);

    run("COMIC_ARCHIVE");
    ASSERT_NE(manager->last<ComicArchiveLayerParameter>(), nullptr);
    EXPECT_EQ(manager->last<ComicArchiveLayerParameter>()->returnSceneName, "SCENE_MISSION_TOP");

    run("SCENE_SHOP_COIN", "  42abc");
    // Leading spaces are skipped and reading stops at the first character that is not a digit, so
    // "  42abc" is 42.
    EXPECT_EQ(manager->last<ShopCoinLayerParameter>()->value, 42);
    run("SCENE_EVENT_STORY", "6");
    EXPECT_EQ(manager->last<PrinceEventStoryDetailLayerParameter>()->eventId, 6);
    run("SCENE_WEB_MOVIE", "https://example.invalid/m");
    EXPECT_EQ(manager->last<WebMovieLayerParameter>()->url, "https://example.invalid/m");
    run("SCENE_ARCHIVE_PRINCE_SELECT", "3");
    EXPECT_EQ(manager->last<ArchivePrinceSelectLayerParameter>()->value, 3);
    run("SCENE_PUZZLE_MISSION_TOP", "2");
    EXPECT_TRUE(manager->last<EventPuzzleMissionTopLayerParameter>()->scanPending);

    // Hidden first, so that the visible menu expected below must be the action's work.
    ConfigSuggestionboxTop::getInstance()->setIsVisibleMenu(false);
    run("SCENE_SUGGESTIONBOX_TOP");
    EXPECT_EQ(ConfigSuggestionboxTop::getInstance()->getReturnSceneType(), SCENE_TOP_PAGE);
    EXPECT_TRUE(ConfigSuggestionboxTop::getInstance()->getIsVisibleMenu());
    // TearDown does not drop this singleton, so the test does it itself.
    ConfigSuggestionboxTop::destroyInstance();

    // The plan event's kind picks the exchange screen.
    MPlanEvent puzzle;
    puzzle.planEventId = 8;
    puzzle.planEventType = 6;
    MPlanEventDao::updateEntity(puzzle);
    // Event 8 has a stored row of type 6 and goes to the puzzle exchange. Event 9 has no row and
    // falls back to the jewel exchange, still carrying its id.
    EXPECT_EQ(run("SCENE_JEWEL_EXCHANGE", "8"), std::vector<int>{SCENE_PUZZLE_MISSION_EXCHANGE});
    auto* exchange = manager->last<EventPuzzleMissionExchangeLayerParameter>();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->eventId, 8);
    EXPECT_TRUE(exchange->flag && exchange->resetTab);
    EXPECT_EQ(run("SCENE_JEWEL_EXCHANGE", "9"), std::vector<int>{SCENE_JEWEL_EXCHANGE});
    EXPECT_EQ(manager->last<JewelExchangeLayerParameter>()->eventId, 9);
}

// A story that continues a prince choice opens only once the player has made that choice.
TEST_F(BannerActionTest, AChoiceBasedStoryOpensOnlyAfterItsChoice) {
    MStory story;
    story.storyId = 70;
    // The story waits for a choice whose textUnitId is 300. A stored choice for 301 must not open
    // it, and only the row with 300 further down does.
    story.choiceReferUnitId = 300;
    MStoryDao::updateEntity(story);
    EXPECT_EQ(run("CHOICE_BASED_SCENARIO", "70"), std::vector<int>{});
    TSelectedStoryPrinceChoice other;
    other.textUnitId = 301;
    TSelectedStoryPrinceChoiceDao::updateEntity(other);
    EXPECT_EQ(run("CHOICE_BASED_SCENARIO", "70"), std::vector<int>{}) << "another choice";
    TSelectedStoryPrinceChoice made;
    made.textUnitId = 300;
    made.choicePrinceStoryId = 1;
    TSelectedStoryPrinceChoiceDao::updateEntity(made);
    EXPECT_EQ(run("CHOICE_BASED_SCENARIO", "70"), std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
    auto* opened = manager->last<ScenarioSecondLayerParameter>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->storyId, 70);
    // These two tables are not among those TearDown resets. A left-over choice would open story 70
    // too early on another pass.
    MStoryDao::getInstance()->resetEntities(nullptr, false, false);
    TSelectedStoryPrinceChoiceDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(BannerActionTest, BuildingDecidesSomeThingsAndEachRunMakesItsOwnArguments) {
    // Building alone makes the event current.
    BannerLogic::getBannerAction("SCENE_EVENT_TOP", "12", 0);
    EXPECT_EQ(ConfigEvent::getInstance()->getEventId(), 12);
    BannerLogic::getBannerAction("SCENE_PUZZLE_MISSION_TOP", "13", 0);
    EXPECT_EQ(ConfigEvent::getInstance()->getEventId(), 13);
    // Both calls above only built actions, so the event id changed without any scene being opened.
    EXPECT_TRUE(manager->types.empty());

    // Starts opposite to the first expected value, and each later call has to flip it again, so
    // every call is shown to write the flag. The last name differs only in its first letter and no
    // longer counts as the popup.
    bool keeps = true;
    BannerLogic::getBannerAction("SCENE_TOP_PAGE", "", 0, keeps);
    EXPECT_FALSE(keeps);
    BannerLogic::getBannerAction("InformationDetailPopup", "3", 0, keeps);
    EXPECT_TRUE(keeps);
    BannerLogic::getBannerAction("informationDetailPopup", "3", 0, keeps);
    EXPECT_FALSE(keeps);

    // The action outlives the strings it was built from and runs more than once.
    BannerAction action;
    {
        std::string name = "SCENE_WEB_MOVIE";
        std::string param = "https://example.invalid/again";
        action = BannerLogic::getBannerAction(name, param, 0);
    }
    manager->types.clear();
    action.execute(nullptr);
    action.execute(nullptr);
    // Asserted before indexing the list below. The count is 2 because nothing was executed earlier
    // in this test, and run(), which would add to it, was not used.
    ASSERT_EQ(manager->parameters.size(), 2u);
    ASSERT_EQ(manager->types, (std::vector<int>{SCENE_WEB_MOVIE, SCENE_WEB_MOVIE}));
    // The scene manager takes ownership of each object, so two runs sharing one would end in a
    // double delete.
    EXPECT_NE(manager->parameters[0].get(), manager->parameters[1].get());
    EXPECT_EQ(manager->last<WebMovieLayerParameter>()->url, "https://example.invalid/again");

    MBanner banner;
    banner.actionUrl = "SCENE_MISSION_TOP";
    banner.actionParam = "3";
    // This overload takes the name from actionUrl and the parameter from actionParam; "3" becomes
    // list type 2, as it does with plain strings.
    BannerLogic::getBannerAction(banner, 0).execute(nullptr);
    EXPECT_EQ(manager->last<MissionTopLayerParameter>()->listType, 2);
}

TEST_F(BannerActionTest, ScreenActionsNeedAScreenAndDoNothingWithoutOne) {
    struct Row {
        const char* name;
        BannerAction::ActionType type;
    };
    for (const Row& row :
         {Row{"InformationDetailPopup", BannerAction::Popup}, Row{"FriendReviewPopup", BannerAction::Popup},
          Row{"SingleButtonPopup", BannerAction::Popup},
          Row{"SCENE_FAVORITE_PRINCE_STUDIO", BannerAction::Popup}, Row{"REWARD_AD", BannerAction::Other}}) {
        SCOPED_TRACE(row.name);
        const BannerAction action = BannerLogic::getBannerAction(row.name, "hello", 0);
        EXPECT_EQ(action.type, row.type);
        // The type is already known when the action is built, but showing anything needs the
        // screen. With null, execute() must return quietly without crashing or opening a scene.
        action.execute(nullptr);
        EXPECT_TRUE(manager->types.empty());
    }

    auto* screen = new RewardAdScreen();
    addScreen(screen);
    BannerLogic::getBannerAction("REWARD_AD", "", 0).execute(screen);
    EXPECT_EQ(screen->started, 1);

    BannerLogic::getBannerAction("SingleButtonPopup", "Come back tomorrow", 0).execute(screen);
    ASSERT_NE(screen->getCurrentPopup(), nullptr);
    EXPECT_EQ(screen->getCurrentPopup()->getButtonLabels().size(), 1u);
    // The popup gets frames to open before the press and more to close after it, since it is
    // expected to be gone only after the second wait.
    frames(10);
    screen->getCurrentPopup()->pressButton(0);
    frames(10);
    EXPECT_EQ(screen->getCurrentPopup(), nullptr);
    EXPECT_TRUE(manager->types.empty());
}

TEST_F(BannerActionTest, ThePhotoStudioOpensAtItsLevel) {
    // The same id as in the account and favourite rows below, here as text and there as a number.
    // They must agree for the studio check to find this player's data.
    PlatformUtils::set64AccoutId("100001");
    MAppConfig level;
    level.name = "favorite_prince_open_level";
    level.val = "20";
    MAppConfigDao::updateEntity(level);
    TAccount account;
    account.accountId = 100001;
    struct Row {
        int lv;
        bool open;
    };
    // The rows sit around the configured level 20, which itself already counts as open.
    for (const Row& row : {Row{19, false}, Row{20, true}, Row{21, true}}) {
        SCOPED_TRACE(row.lv);
        account.lv = row.lv;
        TAccountDao::updateEntity(account);
        PelmoraCoreLayer* screen = addScreen(new PelmoraCoreLayer());
        manager->types.clear();
        const BannerAction action = BannerLogic::getBannerAction("SCENE_FAVORITE_PRINCE_STUDIO", "", 0);
        // Still a popup even when the level is reached, because no favourite prince is stored yet.
        // With one stored, the same name builds a SceneChange action further down.
        EXPECT_EQ(action.type, BannerAction::Popup);
        action.execute(screen);
        ASSERT_NE(screen->getCurrentPopup(), nullptr);
        frames(10);
        // A closed studio only says from which level; an open one without a favourite
        // prince sends the player to choose one.
        screen->getCurrentPopup()->pressButton(0);
        frames(10);
        EXPECT_EQ(manager->types, row.open ? std::vector<int>{SCENE_FAVORITE_PRINCE} : std::vector<int>{});
        // Removed after each row, so the next one starts with a fresh screen that has no popup.
        scene->removeChild(screen);
    }

    // Open, with a favourite prince: the device turns, and once it has the studio opens, to
    // come back to the home screen.
    TUserFavoritePrince favourite;
    favourite.accountId = 100001;
    favourite.seqNo = 1;
    TUserFavoritePrinceDao::updateEntity(favourite);
    PelmoraCoreLayer* screen = addScreen(new PelmoraCoreLayer());
    manager->types.clear();
    const BannerAction action = BannerLogic::getBannerAction("SCENE_FAVORITE_PRINCE_STUDIO", "", 0);
    EXPECT_EQ(action.type, BannerAction::SceneChange);
    action.execute(screen);
    EXPECT_EQ(screen->getCurrentPopup(), nullptr);
    // The screen is hidden at once, but the scene must not change until the turn is reported.
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(manager->types.empty());
    // Sent by hand in place of a real rotation; the waiting action reacts to this event name, and
    // the scene change is expected within one frame.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ROTATED");
    frames(1);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_FAVORITE_PRINCE_STUDIO});
    ASSERT_NE(manager->last<FavoritePrinceStudioLayerParameter>(), nullptr);
    EXPECT_EQ(manager->last<FavoritePrinceStudioLayerParameter>()->returnScene, SCENE_TOP_PAGE);
    scene->removeChild(screen);
    // TearDown leaves this table alone. The stored favourite would make the action a SceneChange
    // where other tests expect a popup.
    TUserFavoritePrinceDao::destroyInstance();
}

TEST_F(BannerActionTest, ThePartnerPageSaysWhetherThePartnerAppIsInstalled) {
    PlatformUtils::set64AccoutId("100001");
    std::vector<std::string> opened;
    auto* jni = engine::JniRegistry::getInstance();
    // Takes the place of the Java method and keeps the address it was asked to open. The signature
    // means one String argument and no result.
    jni->registerStaticMethod(kReview, "openWebView", "(Ljava/lang/String;)V",
                              [&opened](const engine::JniCall& c) {
                                  opened.push_back(c.arg(0).asString());
                                  return engine::JniValue();
                              });
    for (bool installed : {true, false}) {
        // Registered again in each round, and the newer answer counts, so the first page is built
        // with the app installed and the second without it.
        jni->registerStaticMethod(
            "com.kolvex.zelklib.Installed", "isInstalled", "(Ljava/lang/String;)Z",
            [installed](const engine::JniCall&) { return engine::JniValue(installed); });
        BannerLogic::getBannerAction("COLLABORATE_MERLOWIN", "https://partner.invalid/p", 0).execute(nullptr);
    }
    ASSERT_EQ(opened.size(), 2u);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
    // campaign and advertising id values are left unchecked, while the player id and the final ins
    // flag are fixed.
    EXPECT_EQ(opened[0].rfind("https://partner.invalid/p?campaign=", 0), 0u);
    EXPECT_NE(opened[0].find("&playerid=100001&gps_adid="), std::string::npos);
    EXPECT_TRUE(opened[0].ends_with("&ins=1"));
    EXPECT_TRUE(opened[1].ends_with("&ins=0"));
}

} // namespace
