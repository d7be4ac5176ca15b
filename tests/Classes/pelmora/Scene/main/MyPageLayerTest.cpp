// The home screen after the login road, against the fixture server: the entry chain's
// requests and lock, the app-config switch of the shop gift pack, a failed home request
// and the quest button of the global menu; the entry queue on its own.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/Config/ConfigLoginJack.h"
#include "Classes/pelmora/Config/ConfigMyPageShopSale.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigMypageAction.h"
#include "Classes/pelmora/Config/ConfigPlayMovieGet.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestRoadBonus.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MTopBackgroundDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MOpenConditionDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/logic/SpecialEffectLogic.h"
#include "Classes/pelmora/navigation/MemopiModeLayerParameter.h"
#include "Classes/pelmora/navigation/PresentSceneParameter.h"
#include "Classes/pelmora/navigation/StartPelmoraLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraLoadingConnect.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageBanner.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageLeftButtons.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialFinishReply.h"
#include "tests/support/TutorialRows.h"

namespace {

using testsupport::TestAccess;
constexpr int kEntryStepCount = 28; // the steps the home screen runs on entering

using namespace std::chrono_literals;

std::vector<std::string> homeCalls(const fixture::FixtureServer& server) {
    // The calls after the login road: from the home request on.
    std::vector<std::string> out;
    bool home = false;
    for (const std::string& p : server.apiPaths()) {
        home = home || p == "top";
        if (home && !p.empty()) out.push_back(p);
    }
    return out;
}

void collectButtons(engine::Node* node, std::vector<PopupButton*>& out) {
    if (auto* b = dynamic_cast<PopupButton*>(node)) out.push_back(b);
    for (engine::Node* child : node->getChildren())
        collectButtons(child, out);
}

using testsupport::findNamed;

// The world rectangle of a node, as the arrows measure their targets.
engine::Rect worldRect(engine::Node* node) {
    const engine::Vec2 origin = node->convertToWorldSpace(engine::Vec2(0, 0));
    return engine::Rect(origin.x, origin.y, node->getContentSize().width, node->getContentSize().height);
}

engine::Vec2 arrowPoint(TutorialMessageParts* parts) {
    engine::Node* arrow = parts->getGuideArrow(0);
    return arrow->getParent()->convertToWorldSpace(arrow->getPosition());
}

TutorialMessageParts* overlayWithArrow(engine::Node* layer) {
    for (engine::Node* child : layer->getChildren())
        if (auto* parts = dynamic_cast<TutorialMessageParts*>(child); parts && parts->getGuideArrow(0))
            return parts;
    return nullptr;
}

class MyPageLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registered.push_back(SCENE_TOP_PAGE); // unregistered by the fixture
    }
    void TearDown() override {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        StartupRoadFixture::TearDown();
        ConfigMypage::destroyInstance();
    }

    MyPageLayer* home() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<MyPageLayer*>(child)) return layer;
        return nullptr;
    }
    void reachHome() {
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        ASSERT_TRUE(pumpUntil([&] { return home() && idle(); }, 10s));
    }
    // A finger down and up on the named node's centre.
    bool tapNode(const std::string& name) {
        engine::Node* node = findNamed(engine::Director::getInstance()->getRunningScene(), name);
        if (!node || !node->getParent()) return false;
        const engine::Size size = node->getContentSize();
        const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::input::tap(centre.x, centre.y);
        frames(2);
        return true;
    }
    // The home screen with the special-effect banner 3 of effect 12 tapped, its reply given.
    void tapSpecialEffectBanner(const char* reply) {
        startServer("startup");
        server->setReply("event/banner/specialEffect", reply);
        recordScreen(SCENE_SPECIAL_EFFECT);
        reachHome();
        ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked; }, 10s));
        MBanner banner;
        banner.bannerId = 3;
        banner.actionUrl = "SCENE_SPECIAL_EFFECT";
        banner.actionParam = "12";
        TestAccess::bannerTouched(*home(), banner);
    }
};

TEST_F(MyPageLayerTest, EntryChainRunsItsRequestsThenUnlocksAndTheQuestButtonLeaves) {
    startServer("startup");
    recordScreen(SCENE_KEYQUEST_AREA);
    fixture::Fault slow;
    slow.delay = 1500ms; // holds the chain at its third step
    server->setFault("sales/shop/list", slow);
    reachHome();
    MyPageLayer* layer = home();
    ASSERT_NE(layer->uiManager, nullptr);
    ASSERT_TRUE(pumpUntil(
        [&] {
            const std::vector<std::string> paths = server->apiPaths();
            return std::count(paths.begin(), paths.end(), "sales/shop/list") == 1;
        },
        5s));

    // Waiting for the sale list: locked, and the quest button does nothing.
    EXPECT_TRUE(layer->uiLocked);
    EXPECT_FALSE(layer->entrySteps.empty());
    EXPECT_TRUE(tapNode("btn_quest"));
    frames(5);
    EXPECT_EQ(currentType(), SCENE_TOP_PAGE);
    EXPECT_TRUE(opened.empty());

    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked; }, 10s));
    EXPECT_TRUE(home()->entrySteps.empty());
    EXPECT_EQ(homeCalls(*server), (std::vector<std::string>{"top", "sales/shop/list"}));
    EXPECT_TRUE(TestAccess::normalViewShownOf(*home()->uiManager));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(myPageShopSale::kSaleKey, true));

    EXPECT_TRUE(tapNode("btn_quest"));
    ASSERT_TRUE(reach(SCENE_KEYQUEST_AREA));
    EXPECT_EQ(opened, std::vector<int>{SCENE_KEYQUEST_AREA});
}

TEST_F(MyPageLayerTest, WithTheShopSaleSwitchOnBothHomeRepliesComeBeforeTheSaleList) {
    startServer("startup");
    fixture::Fault slow;
    slow.delay = 1500ms; // time to turn the switch on once the master data is in
    server->setFault("top", slow);
    reachHome();
    MAppConfig on;
    on.name = "cn_shop_top_mypage_sale";
    on.val = "1";
    MAppConfigDao::updateEntity(on);
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked; }, 10s));
    EXPECT_EQ(homeCalls(*server),
              (std::vector<std::string>{"top", "mypage/top/shopgiftpack", "sales/shop/list"}));
}

TEST_F(MyPageLayerTest, ANewPlayersLessonIntroductionStartsAndOneWithoutAStoryLetsTheHomeGoOn) {
    startServer("startup");
    // Only the home screen's own tutorial is finished: the lesson introduction is due.
    server->setReply(
        "load/data/user/account",
        R"({"status":0,"result":"{\"user\":{\"TAccount\":{\"meta\":[\"accountId\",\"registerStatus\",\"tutorial\",)"
        R"(\"cardLimit\",\"nickname\"],\"records\":[[\"100001\",\"1\",26,100,\"fx\"]]},\"TTutorial\":{\"meta\":)"
        R"([\"accountId\",\"tutorialId\",\"tutorialStatus\"],\"records\":[[\"100001\",101,\"1\"]]}}}"})");
    server->setReply("tutorial/exec/start",
                     R"({"status":0,"result":{"tTutorialDto":{"tutorialId":"123","tutorialStatus":"0"}}})");
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && home()->entrySteps.empty() && !home()->uiLocked; }, 10s));
    const std::vector<std::string> calls = homeCalls(*server);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "tutorial/exec/start"), 1);
    EXPECT_FALSE(ConfigTutorialState::getInstance()->notStartedSectionTutorial(SCENE_BEGINNER_LESSON_TOP, 0));
    // The introduction has no story here: its overlay went and the home screen is free.
    EXPECT_EQ(home()->getChildByTag(101), nullptr);
}

TEST_F(MyPageLayerTest, AFailedHomeRequestUnlocksUnderItsPopupAndTheRetryGoesOn) {
    startServer("startup");
    fixture::Fault fault;
    fault.replyStatus = 2;
    fault.result = R"({"errorCode":105,"errorMsg":"x","retryAble":true,"closeAble":true,"loginAble":true})";
    fault.count = 1;
    server->setFault("top", fault);
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && home()->getCurrentPopup() != nullptr; }, 10s));
    frames(10);
    EXPECT_FALSE(home()->uiLocked);
    EXPECT_EQ(homeCalls(*server), std::vector<std::string>{"top"});
    EXPECT_EQ(home()->entrySteps.size(), static_cast<std::size_t>(kEntryStepCount - 2));

    std::vector<PopupButton*> buttons;
    collectButtons(home()->getCurrentPopup(), buttons);
    ASSERT_FALSE(buttons.empty());
    buttons.back()->pressedButton(nullptr, 0); // retry
    ASSERT_TRUE(pumpUntil([&] { return home() && home()->entrySteps.empty(); }, 10s));
    EXPECT_EQ(homeCalls(*server), (std::vector<std::string>{"top", "top", "sales/shop/list"}));
    EXPECT_FALSE(home()->uiLocked);
}

// An entry step whose screen is refused opens nothing that would take over: the entry steps
// go on to unlock home instead of stopping there. A cleared lesson asks for the lesson top, a
// screen that is not in the program; an interstitial whose layout cannot be read.
TEST_F(MyPageLayerTest, ARefusedEntryScreenLetsTheEntryStepsGoOn) {
    struct Case {
        const char* what;
        const char* topResult;
        const char* cut; // a layout made unreadable first
        int refused;
    };
    const Case cases[] = {
        {"the lesson top", R"("topMissionDto":{"lessonClearFlag":true})", nullptr, SCENE_BEGINNER_LESSON_TOP},
        {"the interstitial", R"("loginjackDto":{"loginjackList":[{"loginjackId":10,"priority":1}]})",
         "ccbi/scene/loginJack/loginJackLayer.ccbi", SCENE_LOGIN_JACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        startServer("startup");
        server->setReply("top",
                         std::string(R"({"status":0,"result":{"restrictFunctionList":[],"mBannerIdList":[],)"
                                     R"("popupInformationIdList":[],)") +
                             c.topResult + "}}");
        if (c.cut) cutLayout(c.cut);
        const int refusedBefore = PelmoraSceneManager::getUnbuiltSceneCount();
        reachHome();
        ASSERT_TRUE(
            pumpUntil([&] { return home() && home()->entrySteps.empty() && !home()->uiLocked; }, 10s));
        EXPECT_EQ(PelmoraSceneManager::getUnbuiltSceneCount(), refusedBefore + 1);
        EXPECT_EQ(PelmoraSceneManager::getUnbuiltSceneType(), c.refused);
        EXPECT_EQ(currentType(), SCENE_TOP_PAGE);
        EXPECT_TRUE(home()->isVisible());
    }
}

// The quest button's double arrow: none once the world map's own tutorial is over, else
// one at the middle of the quest button's top edge.
TEST_F(MyPageLayerTest, TheDoubleArrowPointsAtTheQuestButtonUntilTheMapsTutorialIsOver) {
    startServer("startup");
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked && idle(); }, 10s));
    MyPageLayer* layer = home();
    ConfigTutorialState* tutorial = ConfigTutorialState::getInstance();
    const bool before = tutorial->isSectionTutorialFinished(SCENE_QUEST_WORLDMAP, 0);
    engine::Node* quest = findNamed(engine::Director::getInstance()->getRunningScene(), "btn_quest");
    ASSERT_NE(quest, nullptr);
    for (bool mapDone : {true, false}) {
        SCOPED_TRACE(mapDone);
        fixture::setSectionTutorialFinished(SCENE_QUEST_WORLDMAP, 0, mapDone);
        layer->setupSectionTutorialDoubleArrow();
        frames(2);
        TutorialMessageParts* parts = overlayWithArrow(layer);
        if (mapDone) {
            EXPECT_EQ(parts, nullptr);
            continue;
        }
        ASSERT_NE(parts, nullptr);
        const engine::Rect target = worldRect(quest);
        const engine::Vec2 at = arrowPoint(parts);
        EXPECT_NEAR(at.x, target.getMidX(), 1.0f);
        EXPECT_NEAR(at.y, target.getMaxY(), 1.0f);
        EXPECT_TRUE(parts->getGuideArrow(0)->isVisible());
        parts->removeFromParent();
    }
    fixture::setSectionTutorialFinished(SCENE_QUEST_WORLDMAP, 0, before);
}

// Beginner-lesson guides on the home: an arrow step per lesson, a lesson the home does not
// guide, and a two-line story that records its step only after its last line.
TEST_F(MyPageLayerTest, LessonGuidesPointOrTellByTheirLesson) {
    startServer("startup");
    server->setReply("load/data/storyText",
                     R"({"status":0,"result":{"storyTextList":[{"unitId":7001,"seqNo":1,"textString":"one"},)"
                     R"({"unitId":7001,"seqNo":2,"textString":"two"}]}})");
    server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{}})");
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked && idle(); }, 10s));
    MyPageLayer* layer = home();
    auto step = [](int lesson, int seq, int type, std::int64_t param) {
        MBeginnerLessonGuide row;
        row.beginnerLessonId = lesson;
        row.seq = seq;
        row.sceneId = "SCENE_TOP_PAGE";
        row.guideType = type;
        row.guideParam = param;
        return row;
    };
    auto lesson = [&](int id, const std::vector<MBeginnerLessonGuide>& steps) {
        MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
        BeginnerLessonInfoRepository::destroyInstance();
        for (const MBeginnerLessonGuide& row : steps)
            MBeginnerLessonGuideDao::updateEntity(row);
        BeginnerLessonInfoRepository* repository = BeginnerLessonInfoRepository::getInstance();
        TestAccess::setLesson(*repository, id, 0);
        repository->updateGuideInfo();
        repository->setNowGuidingFlg(true);
    };
    auto guideSeqs = [&] {
        const std::vector<std::string> paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), "mission/beginner-lesson/guideSeq");
    };
    auto lessonOverlay = [&]() -> TutorialMessageParts* {
        return dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(102));
    };
    engine::Node* present = findNamed(engine::Director::getInstance()->getRunningScene(), "_presentButton");
    ASSERT_NE(present, nullptr);
    ASSERT_NE(present->getParent(), nullptr);

    struct Case {
        int lesson;
        bool guided;
    };
    for (const Case& c : {Case{3, true}, Case{2, false}}) {
        SCOPED_TRACE(c.lesson);
        lesson(c.lesson, {step(c.lesson, 1, 2, 0), step(c.lesson, 2, 2, 0)});
        const auto sentBefore = guideSeqs();
        EXPECT_EQ(layer->showBeginnerLessonGuide(), c.guided);
        frames(2);
        TutorialMessageParts* parts = lessonOverlay();
        if (!c.guided) {
            EXPECT_EQ(parts, nullptr);
            continue;
        }
        ASSERT_NE(parts, nullptr);
        ASSERT_NE(parts->getGuideArrow(0), nullptr);
        EXPECT_EQ(parts->getGuideArrow(0)->getRotation(), -90.0f);
        EXPECT_EQ(parts->getLocalZOrder(), INT_MAX - 1);
        EXPECT_EQ(BeginnerLessonInfoRepository::getInstance()->getGuidedSeq(), 1) << "one step at a time";
        const engine::Rect story = layer->uiManager->getButtonRectPrinceStoryButton();
        const engine::Vec2 at = arrowPoint(parts);
        EXPECT_NEAR(at.x, story.getMidX(), 1.0f);
        EXPECT_NEAR(at.y, story.getMaxY(), 1.0f);
        ASSERT_TRUE(pumpUntil([&] { return guideSeqs() == sentBefore + 1; }, 3s));
        parts->removeFromParent();
    }

    // Lesson 5: the present button's own arrow at once, then the story of the next step;
    // its second line takes the arrow away and the last one records the step.
    lesson(5, {step(5, 1, 2, 0), step(5, 2, 1, 7001)});
    const auto sentBefore = guideSeqs();
    EXPECT_TRUE(layer->showBeginnerLessonGuide());
    EXPECT_NE(present->getParent()->getChildByTag(100), nullptr);
    TutorialMessageParts* story = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            story = lessonOverlay();
            return story != nullptr;
        },
        5s));
    EXPECT_EQ(story->getLocalZOrder(), INT_MAX - 4);
    EXPECT_EQ(story->getGuideArrow(0), nullptr);
    EXPECT_EQ(BeginnerLessonInfoRepository::getInstance()->getGuidedSeq(), 2);
    // A tap first shows the whole line, the next one goes on.
    for (int i = 0; i < 4 && present->getParent()->getChildByTag(100); ++i) {
        story->advanceMessage();
        frames(2);
    }
    EXPECT_EQ(present->getParent()->getChildByTag(100), nullptr);
    frames(10);
    EXPECT_EQ(guideSeqs(), sentBefore) << "one line is left";
    // The last line's end takes the overlay away with the next guide step.
    for (int i = 0; i < 4 && lessonOverlay() == story; ++i) {
        story->advanceMessage();
        frames(5);
    }
    EXPECT_EQ(lessonOverlay(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return guideSeqs() == sentBefore + 1; }, 3s));
    MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
    BeginnerLessonInfoRepository::destroyInstance();
}

// The memory-piece tutorial of a player whose lesson introduction is under way: with a piece
// owned its overlay ends on the memory-mode button and holds the entry queue; without one
// the introduction plays and its end is reported.
TEST_F(MyPageLayerTest, TheMemoryPieceTutorialWaitsForItsButtonAndWithoutAPieceTheIntroductionRuns) {
    startServer("startup");
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":7001,"seqNo":1,"textString":"one"}]}})");
    server->setReply("tutorial/exec/finish",
                     R"({"status":0,"result":{"tTutorialDto":{"tutorialId":"123","tutorialStatus":"1"}}})");
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked && idle(); }, 10s));
    MyPageLayer* layer = home();
    for (int id : {123, 137}) {
        MTutorial row;
        row.tutorialId = id;
        row.storyUnitId = 7001;
        MTutorialDao::updateEntity(row);
    }
    MMemoryPiece kind;
    kind.memoryPieceId = 40;
    kind.deckAssignType = 1;
    MMemoryPieceDao::updateEntity(kind);
    auto finishes = [&] {
        const std::vector<std::string> paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), "tutorial/exec/finish");
    };

    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        if (owned) {
            TUserMemoryPiece piece;
            piece.userMemoryPieceId = 1;
            piece.memoryPieceId = 40;
            piece.memoryPieceCount = 1;
            TUserMemoryPieceDao::updateEntity(piece);
        }
        fixture::setSectionTutorialStatus(123, ConfigTutorialState::kStatusStarted);
        fixture::setSectionTutorialFinished(SCENE_TOP_PAGE, 2, false);
        layer->memopiModePending = false;
        layer->memoryModeButtonArmed = false;
        int next = 0;
        layer->entrySteps = {[&next] {
            ++next;
            return true;
        }};
        const auto finishedBefore = finishes();
        ASSERT_TRUE(layer->checkSectionTutorial());
        TutorialMessageParts* parts = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                parts = dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(101));
                return parts && parts->isWindowVisible();
            },
            5s));
        EXPECT_EQ(parts->getSectionTutorialId(), owned ? 137 : 123);
        engine::RefPtr<TutorialMessageParts> keep(parts);
        for (int i = 0; i < 4 && parts->isWindowVisible(); ++i) {
            parts->advanceMessage();
            frames(2);
        }
        EXPECT_FALSE(parts->isWindowVisible());
        EXPECT_EQ(layer->memopiModePending, owned);
        EXPECT_EQ(layer->memoryModeButtonArmed, owned);
        if (owned) {
            EXPECT_NE(parts->getGuideArrow(0), nullptr);
            frames(20);
            EXPECT_EQ(finishes(), finishedBefore) << "only the memory-mode button goes on";
            EXPECT_EQ(next, 0);
        } else {
            EXPECT_TRUE(pumpUntil([&] { return finishes() == finishedBefore + 1; }, 3s));
        }
        parts->removeFromParent();
        layer->entrySteps.clear();
    }
    layer->memopiModePending = false;
    layer->memoryModeButtonArmed = false;
    TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    MTutorialDao::getInstance()->resetEntities(nullptr, false, false);
}

// A guide that ends on a HUD button the home's layout lacks: nothing would call back and the
// overlay would take every touch, so the home stayed locked after the message. Its end now
// points no arrow, the overlay lets touches through and the entry goes on at once.
class MyPageGuideWithoutItsButtonTest : public MyPageLayerTest {
protected:
    // member: the HUD part the layout leaves out; guide: the tutorial shown; state: puts the
    // tutorials and rows so that the home's check shows that guide.
    void run(const char* member, int guide, const std::function<void()>& state) {
        testsupport::EditedLayout layout("ccbi/parts/main/Mypage/MyPageUiManager",
                                         testsupport::EditedLayout::withoutMember(member));
        ASSERT_TRUE(layout.ok());
        startServer("startup");
        server->setReply(
            "load/data/storyText",
            R"({"status":0,"result":{"storyTextList":[{"unitId":7001,"seqNo":1,"textString":"one"}]}})");
        reachHome();
        ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked && idle(); }, 10s));
        MyPageLayer* layer = home();
        MTutorial row;
        row.tutorialId = guide;
        row.storyUnitId = 7001;
        MTutorialDao::updateEntity(row);
        state();
        fixture::setSectionTutorialStatus(guide, ConfigTutorialState::kStatusStarted);
        int next = 0;
        layer->entrySteps = {[&next] {
            ++next;
            return true;
        }};
        server->clearRequests();
        ASSERT_TRUE(layer->checkSectionTutorial());
        TutorialMessageParts* parts = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                parts = dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(101));
                return parts && parts->isWindowVisible();
            },
            5s));
        EXPECT_EQ(parts->getSectionTutorialId(), guide);
        engine::RefPtr<TutorialMessageParts> keep(parts);
        for (int i = 0; i < 4 && parts->isWindowVisible(); ++i) {
            parts->advanceMessage();
            frames(2);
        }
        EXPECT_FALSE(parts->isWindowVisible());
        EXPECT_EQ(next, 1) << "the entry goes on";
        EXPECT_EQ(parts->getGuideArrow(0), nullptr) << "no button to point at";
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        EXPECT_TRUE(parts->isTouchEnableArea(engine::Vec2(win.width / 2, win.height / 2)))
            << "the overlay lets the home take its touches";
        EXPECT_FALSE(layer->memoryModeButtonArmed);
        frames(10);
        const std::vector<std::string> paths = server->apiPaths();
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "tutorial/exec/finish"), 0)
            << "no tutorial is reported finished";
        parts->removeFromParent();
        layer->entrySteps.clear();
        MTutorialDao::getInstance()->resetEntities(nullptr, false, false);
    }
};

// The go-to-party guide, the welcome party under way, on a home without the left column.
TEST_F(MyPageGuideWithoutItsButtonTest, TheGoToPartyGuideWithoutTheLeftColumn) {
    run("ccb_MyPageLeftButtons", ConfigTutorialState::getTutorialIdBySceneType(SCENE_TOP_PAGE, 1), [] {
        fixture::setSectionTutorialFinished(SCENE_BEGINNER_LESSON_TOP, 0, true);
        fixture::setSectionTutorialFinished(SCENE_TOP_PAGE, 0, true);
        fixture::setSectionTutorialFinished(SCENE_TOP_PAGE, 3, true);
        fixture::setSectionTutorialStatus(ConfigTutorialState::getTutorialIdBySceneType(SCENE_PARTY_ANIM, 0),
                                          ConfigTutorialState::kStatusStarted);
    });
    EXPECT_TRUE(home()->lessonArrowPending);
}

// The memory-mode guide of a player who owns a piece, on a home without the right column.
TEST_F(MyPageGuideWithoutItsButtonTest, TheMemoryModeGuideWithoutTheRightColumn) {
    run("ccb_MyPageRightButtons", ConfigTutorialState::getTutorialIdBySceneType(SCENE_TOP_PAGE, 2), [] {
        MMemoryPiece kind;
        kind.memoryPieceId = 40;
        kind.deckAssignType = 1;
        MMemoryPieceDao::updateEntity(kind);
        TUserMemoryPiece piece;
        piece.userMemoryPieceId = 1;
        piece.memoryPieceId = 40;
        piece.memoryPieceCount = 1;
        TUserMemoryPieceDao::updateEntity(piece);
        fixture::setSectionTutorialFinished(SCENE_BEGINNER_LESSON_TOP, 0, true);
        fixture::setSectionTutorialFinished(SCENE_TOP_PAGE, 0, true);
        fixture::setSectionTutorialFinished(SCENE_TOP_PAGE, 3, true);
        fixture::setSectionTutorialFinished(SCENE_TOP_PAGE, 2, false);
    });
    EXPECT_FALSE(home()->memopiModePending);
    TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
}

// A section tutorial that cannot start (its table row is missing) takes its overlay away and
// lets the entry go on, whichever guide it was.
TEST_F(MyPageLayerTest, AGuideThatCannotStartLeavesNoOverlayAndTheEntryGoesOn) {
    startServer("startup");
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked && idle(); }, 10s));
    MyPageLayer* layer = home();
    MTutorialDao::getInstance()->resetEntities(nullptr, false, false);
    MMemoryPiece kind;
    kind.memoryPieceId = 40;
    kind.deckAssignType = 1;
    MMemoryPieceDao::updateEntity(kind);
    const int party = ConfigTutorialState::getTutorialIdBySceneType(SCENE_PARTY_ANIM, 0);
    const struct {
        const char* what;
        bool partyUnderWay;
        bool ownsPiece;
    } cases[] = {
        {"the lesson introduction", false, false},
        {"the memory-mode guide", false, true},
        {"the go-to-party guide", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        if (c.ownsPiece) {
            TUserMemoryPiece piece;
            piece.userMemoryPieceId = 1;
            piece.memoryPieceId = 40;
            piece.memoryPieceCount = 1;
            TUserMemoryPieceDao::updateEntity(piece);
        }
        fixture::setSectionTutorialStatus(
            ConfigTutorialState::getTutorialIdBySceneType(SCENE_BEGINNER_LESSON_TOP, 0),
            ConfigTutorialState::kStatusStarted);
        fixture::setSectionTutorialFinished(SCENE_TOP_PAGE, 2, false);
        if (c.partyUnderWay)
            fixture::setSectionTutorialStatus(party, ConfigTutorialState::kStatusStarted);
        else
            fixture::setSectionTutorialFinished(party, true);
        int next = 0;
        layer->entrySteps = {[&next] {
            ++next;
            return true;
        }};
        ASSERT_TRUE(layer->checkSectionTutorial());
        EXPECT_TRUE(pumpUntil([&] { return next == 1; }, 3s)) << "the entry goes on";
        EXPECT_EQ(layer->getChildByTag(101), nullptr) << "the overlay goes";
        layer->entrySteps.clear();
    }
    TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
}

// A request whose delegate is still the home when the home is destroyed (sent as it left) finds
// no delegate when its reply comes: the destruction lets go of all three.
TEST_F(MyPageLayerTest, TheDestroyedHomeIsNoRequestsDelegate) {
    startServer("startup");
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked && idle(); }, 10s));
    engine::RefPtr<MyPageLayer> layer(home());
    layer->removeFromParent();
    ConfigBase* const requests[] = {ConfigSectionTutorial::getInstance(), ConfigMypage::getInstance(),
                                    ConfigMyPageShopSale::getInstance()};
    for (ConfigBase* request : requests)
        request->setDelegate(layer.get());
    layer = nullptr;
    const char* const names[] = {"section tutorial", "home", "top sale"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(requests[i]->getDelegate(), nullptr) << names[i];
}

// A new player's first home: the lesson introduction, its finish, the home's own finish, the
// mission pass with the mission button's arrow, its finish, then the rest of the entry.
TEST_F(MyPageLayerTest, ANewPlayersTutorialsRunInTurnAndLeaveTheMissionArrow) {
    startServer("startup");
    server->setReply(
        "load/data/user/account",
        R"({"status":0,"result":"{\"user\":{\"TAccount\":{\"meta\":[\"accountId\",\"registerStatus\",\"tutorial\",)"
        R"(\"cardLimit\",\"nickname\"],\"records\":[[\"100001\",\"1\",26,100,\"fx\"]]},\"TTutorial\":{\"meta\":)"
        R"([\"accountId\",\"tutorialId\",\"tutorialStatus\"],\"records\":[]}}}"})");
    server->setReply("tutorial/exec/start",
                     R"({"status":0,"result":{"tTutorialDto":{"tutorialId":"123","tutorialStatus":"0"}}})");
    fixture::Fault slow;
    slow.delay = 1000ms; // the tutorial rows go in meanwhile
    server->setFault("tutorial/exec/start", slow);
    server->setHandler("tutorial/exec/finish", fixture::tutorialFinishNamingItsRow());
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":7001,"seqNo":1,"textString":"one"}]}})");
    reachHome();
    for (int id : {123, 161}) {
        MTutorial row;
        row.tutorialId = id;
        row.storyUnitId = 7001;
        MTutorialDao::updateEntity(row);
    }
    MyPageLayer* layer = home();
    auto finished = [&] {
        std::vector<int> ids;
        const std::regex id(R"re("tutorialId"\s*:\s*"?(\d+))re");
        for (const fixture::RecordedRequest& r : server->requests()) {
            std::smatch m;
            if (r.apiPath == "tutorial/exec/finish" && std::regex_search(r.paramText, m, id))
                ids.push_back(std::stoi(m[1].str()));
        }
        return ids;
    };
    // Plays the overlay's message of the given tutorial to its end.
    auto playThrough = [&](int tutorialId) {
        TutorialMessageParts* parts = nullptr;
        EXPECT_TRUE(pumpUntil(
            [&] {
                parts = dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(101));
                return parts && parts->isWindowVisible() && parts->getSectionTutorialId() == tutorialId;
            },
            5s))
            << tutorialId;
        if (!parts) return;
        EXPECT_TRUE(layer->uiLocked);
        engine::RefPtr<TutorialMessageParts> keep(parts);
        for (int i = 0; i < 4 && parts->isWindowVisible(); ++i) {
            parts->advanceMessage();
            frames(2);
        }
    };
    playThrough(123);
    ASSERT_TRUE(pumpUntil([&] { return finished().size() == 2; }, 5s));
    EXPECT_EQ(finished(), (std::vector<int>{123, 101})) << "the home's own finish follows the introduction's";
    engine::Node* missions = findNamed(engine::Director::getInstance()->getRunningScene(), "node_missions");
    ASSERT_NE(missions, nullptr);
    playThrough(161);
    EXPECT_NE(missions->getChildByTag(100), nullptr) << "the mission button's arrow comes with the pass";
    ASSERT_TRUE(pumpUntil([&] { return !layer->uiLocked && layer->entrySteps.empty(); }, 10s));
    EXPECT_EQ(finished(), (std::vector<int>{123, 101, 161}));
    EXPECT_NE(missions->getChildByTag(100), nullptr) << "kept once the entry goes on";
    MTutorialDao::getInstance()->resetEntities(nullptr, false, false);
}

// The switch to the memory-piece mode: the left tab locked, then the carousel and
// the HUD run their memory-mode timelines, and the screen leaves only once the HUD's ends.
TEST_F(MyPageLayerTest, TheSwitchToMemoryModeLeavesWhenTheHudsTimelineEnds) {
    startServer("startup");
    int returnScene = -1;
    recordScreen(SCENE_MEMORY_MODE, [&returnScene](SceneParameter* p) {
        if (auto* memory = dynamic_cast<MemopiModeLayerParameter*>(p)) returnScene = memory->returnSceneType;
    });
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked && idle(); }, 10s));
    MyPageLayer* layer = home();
    MyPageUiManager* ui = layer->uiManager;
    auto* left = testsupport::findOfClass<MyPageLeftButtons>(ui);
    auto* carousel = ui->banner();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(carousel, nullptr);
    auto running = [](PartsBase* part) {
        engine::LayoutAnimationManager* timelines = part ? part->getAnimationManager() : nullptr;
        const char* name = timelines ? timelines->getRunningSequenceName() : nullptr;
        return std::string(name ? name : "");
    };
    // A carousel that is out closes with the HUD.
    carousel->runAnimation(MyPageBanner::DefaultTimeline);
    ASSERT_TRUE(pumpUntil([&] { return carousel->getState() == MyPageBanner::Opened; }, 5s));
    layer->addChild(engine::Node::create(), 0, 101); // a section tutorial's overlay
    server->clearRequests();
    layer->moveToMemopiMode();
    EXPECT_EQ(layer->getChildByTag(101), nullptr) << "the overlay goes at once";
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*left), MyPageLeftButtons::Locked);
    EXPECT_TRUE(layer->uiLocked);
    // (The bars' layouts have no memory-mode timeline to watch.)
    ASSERT_TRUE(pumpUntil([&] { return running(ui) == "MemoryModeOpen"; }, 5s));
    EXPECT_EQ(carousel->getState(), MyPageBanner::Closing);
    EXPECT_TRUE(opened.empty()) << "nothing leaves before the HUD's timeline ends";
    ASSERT_TRUE(reach(SCENE_MEMORY_MODE));
    EXPECT_EQ(opened, std::vector<int>{SCENE_MEMORY_MODE});
    EXPECT_EQ(returnScene, SCENE_TOP_PAGE);
    // The switch is recorded in the action history once the change is under way.
    const std::string action = CCINIParserManager::getInstance()->getCNLang("00741");
    const std::string param = CCINIParserManager::getInstance()->getCNLang("00742");
    EXPECT_TRUE(pumpUntil(
        [&] {
            for (const fixture::RecordedRequest& r : server->requests())
                if (r.apiPath == "history/register/registerActionHistory" &&
                    r.paramValue("action") == action && r.paramValue("param") == param)
                    return true;
            return false;
        },
        5s));
}

// A home action naming a campaign the client does not know asks for the campaigns and waits.
TEST_F(MyPageLayerTest, AnUnknownCampaignActionAsksForTheCampaignsFirst) {
    startServer("startup");
    reachHome();
    MyPageLayer* layer = home();
    ConfigMypageAction::getInstance()->setMypageActionList(
        {engine::Value(engine::ValueMap{{"actionUrl", engine::Value("SCENE_CAMPAIGN_TOP")},
                                        {"actionParam", engine::Value("987654")},
                                        {"mypageActionId", engine::Value(5)}})});
    EXPECT_TRUE(layer->checkMypageAction());
    EXPECT_EQ(ConfigCampaign::getInstance()->getExecuteCampaignId(), 987654);
    EXPECT_EQ(ConfigCampaign::getInstance()->getDelegate(), static_cast<INetworkManager*>(layer));
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
}

// The id reported as taken is the action's own: one beyond the request field's range is not
// sent at all (kept at the limit it would mark another action), and said.
TEST_F(MyPageLayerTest, AnActionIdBeyondTheFieldsRangeIsNotReported) {
    startServer("startup");
    reachHome();
    MyPageLayer* layer = home();
    const struct {
        const char* name;
        engine::Value id;
        std::vector<std::string> reported;
        bool logged;
    } cases[] = {
        {"an id in range", engine::Value(5), {"5"}, false},
        {"an id as text", engine::Value("6"), {"6"}, false},
        {"past the int's limit", engine::Value(3000000000LL), {}, true},
        {"past it as text", engine::Value("3000000000"), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        ErrorLines errors;
        ConfigMypageAction::getInstance()->setMypageActionList(
            {engine::Value(engine::ValueMap{{"actionUrl", engine::Value("SCENE_CAMPAIGN_TOP")},
                                            {"actionParam", engine::Value("987654")},
                                            {"mypageActionId", c.id}})});
        EXPECT_TRUE(layer->checkMypageAction());
        auto reported = [this] {
            std::vector<std::string> ids;
            for (const fixture::RecordedRequest& r : server->requests())
                if (r.apiPath == ConfigMypageAction::API_UPDATE)
                    ids.push_back(r.paramValue("actionId").value_or("?"));
            return ids;
        };
        // The report is sent without waiting for its answer.
        pumpUntil([&] { return !reported().empty(); }, 2s);
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
        EXPECT_EQ(reported(), c.reported);
        bool said = false;
        for (const std::string& line : errors.lines)
            said = said || line.find("mypageActionId") != std::string::npos;
        EXPECT_EQ(said, c.logged);
    }
}

// The two story links are never reported as taken; every other link is, once, before it runs.
TEST_F(MyPageLayerTest, StoryLinksGoUnreported) {
    recordScreen(SCENE_SCENARIO_SECOND_TOP);
    startServer("startup");
    reachHome();
    MyPageLayer* layer = home();
    auto reported = [this] {
        std::vector<std::string> ids;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath == ConfigMypageAction::API_UPDATE)
                ids.push_back(r.paramValue("actionId").value_or("?"));
        return ids;
    };
    server->clearRequests();
    // No prince choice made: the choice story is no action at all, and stays unreported.
    ConfigMypageAction::getInstance()->setMypageActionList(
        {engine::Value(engine::ValueMap{{"actionUrl", engine::Value("CHOICE_BASED_SCENARIO")},
                                        {"actionParam", engine::Value("77")},
                                        {"mypageActionId", engine::Value(21)}}),
         engine::Value(engine::ValueMap{{"actionUrl", engine::Value("SCENE_SCENARIO_SECOND_TOP")},
                                        {"actionParam", engine::Value("78")},
                                        {"mypageActionId", engine::Value(22)}})});
    layer->entrySteps.clear();
    EXPECT_FALSE(layer->checkMypageAction());
    layer->executeNextAsyncFunction(); // the second, put in front
    ASSERT_TRUE(reach(SCENE_SCENARIO_SECOND_TOP));
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
    EXPECT_TRUE(reported().empty());
}

// A special-effect home action opens the effect it carries itself, back to the home screen
// afterwards, once it has been reported.
TEST_F(MyPageLayerTest, AnEffectHomeActionOpensTheEffectItCarries) {
    std::unique_ptr<SpecialEffectLayerParameter> seen;
    recordScreen(SCENE_SPECIAL_EFFECT, [&seen](SceneParameter* p) {
        if (auto* e = dynamic_cast<SpecialEffectLayerParameter*>(p))
            seen = std::make_unique<SpecialEffectLayerParameter>(*e);
    });
    startServer("startup");
    reachHome();
    MyPageLayer* layer = home();
    server->clearRequests();
    ConfigMypageAction::getInstance()->setMypageActionList({engine::Value(engine::ValueMap{
        {"actionUrl", engine::Value("SCENE_SPECIAL_EFFECT")},
        {"mypageActionId", engine::Value(23)},
        {"specialEffect", engine::Value(engine::ValueMap{
                              {"commonCcbFile", engine::Value("ccbi/c")},
                              {"baseCcbFile", engine::Value("ccbi/b")},
                              {"cardList", engine::Value(engine::ValueVector{engine::Value(engine::ValueMap{
                                               {"cardId", engine::Value(5)},
                                               {"voiceId", engine::Value("7")},
                                               {"voiceText", engine::Value("hi")}})})}})}})});
    EXPECT_TRUE(layer->checkMypageAction());
    ASSERT_TRUE(reach(SCENE_SPECIAL_EFFECT));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->commonCcbFile, "ccbi/c");
    EXPECT_EQ(seen->baseCcbFile, "ccbi/b");
    ASSERT_EQ(seen->cardList.size(), 1u);
    EXPECT_EQ(seen->cardList[0].voiceId, 7);
    EXPECT_EQ(seen->returnKind, SpecialEffectLayerParameter::kReturnHome);
    std::vector<std::string> ids;
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == ConfigMypageAction::API_UPDATE)
            ids.push_back(r.paramValue("actionId").value_or("?"));
    EXPECT_EQ(ids, std::vector<std::string>{"23"});
}

// Home actions whose screen the manager refuses (the movie and the collaboration top are not
// in the program): the step hands on, and home stays shown and usable.
TEST_F(MyPageLayerTest, AHomeActionWhoseScreenIsRefusedLeavesHomeUsable) {
    startServer("startup");
    reachHome();
    MyPageLayer* layer = home();
    const struct {
        const char* name;
        engine::ValueMap action;
        int screen;
    } cases[] = {
        {"a movie", {{"processType", engine::Value(1)}, {"mypageActionId", engine::Value(7)}}, SCENE_MOVIE},
        {"a link to a screen not built",
         {{"actionUrl", engine::Value("SCENE_COLLABORATE_TOP")}, {"mypageActionId", engine::Value(8)}},
         SCENE_COLLABORATE_TOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int refusedBefore = PelmoraSceneManager::getUnbuiltSceneCount();
        ConfigMypageAction::getInstance()->setMypageActionList({engine::Value(c.action)});
        layer->checkMypageAction();
        // A link's change waits for the report of the action taken, then is refused.
        ASSERT_TRUE(
            pumpUntil([&] { return PelmoraSceneManager::getUnbuiltSceneCount() != refusedBefore; }, 5s));
        frames(2);
        EXPECT_EQ(PelmoraSceneManager::getUnbuiltSceneCount(), refusedBefore + 1);
        EXPECT_EQ(PelmoraSceneManager::getUnbuiltSceneType(), c.screen);
        EXPECT_FALSE(layer->uiLocked);
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(currentType(), SCENE_TOP_PAGE);
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
    }
}

// A home action that is not a map is skipped without a report, and the next one runs.
TEST_F(MyPageLayerTest, AHomeActionThatIsNoMapIsSkippedUnreported) {
    startServer("startup");
    reachHome();
    MyPageLayer* layer = home();
    server->clearRequests();
    ConfigMypageAction::getInstance()->setMypageActionList(
        {engine::Value("broken"),
         engine::Value(engine::ValueMap{{"actionUrl", engine::Value("SCENE_CAMPAIGN_TOP")},
                                        {"actionParam", engine::Value("987654")},
                                        {"mypageActionId", engine::Value(5)}})});
    EXPECT_FALSE(layer->checkMypageAction());
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
    EXPECT_TRUE(server->apiPaths().empty());
    EXPECT_TRUE(layer->checkMypageAction()); // the next entry step: the real action
    EXPECT_EQ(ConfigCampaign::getInstance()->getExecuteCampaignId(), 987654);
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
}

// The home theme of the moment is the layer's: its music, background and effect read it.
TEST_F(MyPageLayerTest, TheLayerKeepsTheThemeOfTheMoment) {
    startServer("startup");
    reachHome();
    MTopBackground theme;
    theme.topBackgroundId = 77;
    theme.scene = 1; // the home screen
    theme.showStartTime = "12:00:00 AM";
    theme.showEndTime = "11:59:59 PM";
    theme.bgm = "00077";
    theme.themeId = "no_such_theme"; // no folder: the plain layouts are read
    MTopBackgroundDao::updateEntity(theme);
    MyPageLayer* layer = MyPageLayer::createWithSpriteBuilderFile(
        MyPageLayer::kLayout, nullptr, engine::Director::getInstance()->getWinSize(), nullptr);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->topBackground.topBackgroundId, 77);
    EXPECT_EQ(std::string(layer->topBackground.bgm), "00077");
    MTopBackgroundDao::getInstance()->resetEntities(nullptr, false, false);
}

// A reply without its effect still leads to the effect screen, which hands back itself.
TEST_F(MyPageLayerTest, ASpecialEffectReplyWithoutItsEffectStillOpensTheEffectScreen) {
    tapSpecialEffectBanner(R"({"status":0,"result":{}})");
    EXPECT_TRUE(reach(SCENE_SPECIAL_EFFECT));
}

TEST_F(MyPageLayerTest, ASpecialEffectBannerAsksForItsEffectThenOpensTheEffectScreen) {
    tapSpecialEffectBanner(
        R"({"status":0,"result":{"specialEffect":{"commonCcbFile":"c","baseCcbFile":"b","cardList":[{"cardId":5,"voiceId":"7","voiceText":"hi"}]}}})");
    ASSERT_TRUE(reach(SCENE_SPECIAL_EFFECT));
    std::optional<std::string> sent;
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "event/banner/specialEffect") sent = r.paramValue("specialEffectId");
    EXPECT_EQ(sent, std::optional<std::string>("12"));
    // The id goes as text.
    for (const fixture::RecordedRequest& r : server->requests()) {
        if (r.apiPath == "event/banner/specialEffect") {
            EXPECT_NE(r.paramText.find("\"specialEffectId\":\"12\""), std::string::npos) << r.paramText;
        }
    }
    // The tap itself is recorded under the banner's id.
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (const fixture::RecordedRequest& r : server->requests())
                if (r.apiPath == "history/register/registerActionHistory" && r.paramValue("param") == "3")
                    return true;
            return false;
        },
        5s));
}

TEST_F(MyPageLayerTest, BackKeyClosesThePopupOnTopOrAsksForTheTitle) {
    startServer("startup");
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked; }, 10s));
    MyPageLayer* layer = home();

    // An entry popup: closing it lets the chain go on.
    int ran = 0;
    layer->entrySteps.push_back([&ran] {
        ++ran;
        return true;
    });
    layer->viewSingleButtonPopup("t", "m", "OK", nullptr, "GetFriendCoinPopup", engine::Color3B(0, 0, 0));
    frames(2);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(ran, 1);
    frames(30);
    // Another popup closes without moving the chain.
    layer->entrySteps.push_back([&ran] {
        ++ran;
        return true;
    });
    layer->viewSingleButtonPopup("t", "m", "OK", nullptr, "SomeErrorPopup", engine::Color3B(0, 0, 0));
    frames(2);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(layer->entrySteps.size(), 1u);
    layer->entrySteps.clear();
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 5s));

    // A message of the screen's purchases is answered with its own button: the key does not
    // press it, and with nothing else open it asks for the title as ever.
    int answered = 0;
    layer->createSinglePopup("m", [&answered](CommonSingleButtonPopup*) { ++answered; });
    frames(2);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(answered, 0);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(layer->getCurrentPopup()->getName(), "returnTitle");
    frames(30);
    layer->keyBackClicked(nullptr); // closes the question
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 5s));
    layer->getParent()->removeChildByName(CommonSingleButtonPopup::kNodeName);
    EXPECT_EQ(answered, 0);

    // While leaving for another screen the key does nothing.
    layer->touchBlocked = true;
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getCurrentPopup(), nullptr);
    layer->touchBlocked = false;

    // Nothing open: the question; its first button stays, its second goes to the title.
    layer->keyBackClicked(nullptr);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(layer->getCurrentPopup()->getName(), "returnTitle");
    frames(30); // opened
    std::vector<PopupButton*> buttons;
    collectButtons(layer->getCurrentPopup(), buttons);
    ASSERT_EQ(buttons.size(), 2u);
    buttons[0]->pressedButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 5s));
    EXPECT_EQ(currentType(), SCENE_TOP_PAGE);
    layer->keyBackClicked(nullptr);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    frames(30);
    buttons.clear();
    collectButtons(layer->getCurrentPopup(), buttons);
    ASSERT_EQ(buttons.size(), 2u);
    buttons[1]->pressedButton(nullptr, 0);
    ASSERT_TRUE(reach(SCENE_APP_TOP));
}

// The mission-clear notice takes the key before the notice board: one press, one closes.
TEST_F(MyPageLayerTest, TheBackKeyClosesTheMissionNoticeBeforeTheNoticeBoard) {
    startServer("startup");
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked && idle(); }, 10s));
    MyPageLayer* layer = home();
    ASSERT_NE(layer->informationPopup, nullptr);
    layer->informationPopup->openPopup();
    ASSERT_TRUE(pumpUntil([&] { return layer->informationPopup->isOpen(); }, 5s));
    ConfigReward::getInstance()->setMeetPrinceCompFlg(true);
    int next = 0;
    ASSERT_TRUE(MissionClearNotification::showAnyOn(layer, [&next] { ++next; }));
    ASSERT_NE(layer->getChildByName(MissionClearNotification::kPopupName), nullptr);
    frames(30);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(next, 1);
    EXPECT_TRUE(layer->informationPopup->isOpen());
    ASSERT_TRUE(pumpUntil(
        [&] { return layer->getChildByName(MissionClearNotification::kPopupName) == nullptr; }, 5s));
    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(layer->informationPopup->isOpen());
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
}

// With the quest reward effect shown, the key takes it the way its button does, and asks
// nothing about the title.
TEST_F(MyPageLayerTest, TheBackKeyTakesTheQuestRewardEffect) {
    startServer("startup");
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked && idle(); }, 10s));
    MyPageLayer* layer = home();
    int next = 0;
    layer->entrySteps = {[&next] {
        ++next;
        return true;
    }};
    engine::ValueMap gold{{"o", engine::Value(3)}, {"i", engine::Value(0)}, {"c", engine::Value(50)}};
    ASSERT_TRUE(layer->showQuestRewardEffectPopup(
        {{"rewardDtoList", engine::Value(engine::ValueVector{engine::Value(gold)})}}));
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(findNamed(scene, "pelmora-popup-QuestRewardEffect"), nullptr);
    frames(120); // opened
    layer->keyBackClicked(nullptr);
    frames(2);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(findNamed(scene, "pelmora-popup-QuestRewardEffect"), nullptr);
    EXPECT_EQ(layer->getCurrentPopup(), nullptr);
}

// A battle resumed at the title before the login steps: the home's first step hides it and
// sends the player back to the title to run them, with the flag spent.
TEST_F(MyPageLayerTest, AResumedBattleSendsTheHomeBackToTheTitleFirst) {
    startServer("startup");
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked && idle(); }, 10s));
    std::optional<StartPelmoraLayerParameter> seen;
    recordScreen(SCENE_APP_TOP, [&seen](SceneParameter* p) {
        if (auto* start = dynamic_cast<StartPelmoraLayerParameter*>(p)) seen = *start;
    });
    MyPageLayer* layer = home();
    EXPECT_FALSE(layer->checkRestartTopPage()); // nothing resumed
    ConfigQuest::getInstance()->isResumedFromSaveData = true;
    EXPECT_TRUE(layer->checkRestartTopPage());
    EXPECT_FALSE(ConfigQuest::getInstance()->isResumedFromSaveData);
    EXPECT_TRUE(layer->uiLocked);
    EXPECT_FALSE(layer->isVisible());
    ASSERT_TRUE(reach(SCENE_APP_TOP));
    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(seen->isAutoLogin);
    EXPECT_TRUE(seen->isSkipLoadData);
    EXPECT_TRUE(seen->isReloadUserData);
    EXPECT_TRUE(seen->isShowLoadingTips);
    EXPECT_EQ(seen->bindResourcesTiming, 1);
    EXPECT_FALSE(seen->isCheckSdkLoginOnEnter);
}

TEST_F(MyPageLayerTest, ClosedFunctionsExplainThemselvesAndAGuardedButtonActsOnce) {
    startServer("startup");
    recordScreen(SCENE_FRIEND);
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked; }, 10s));
    MyPageLayer* layer = home();
    // The home reply opened nothing: guild and hideout answer with the server's note.
    EXPECT_TRUE(TestAccess::homeButtonPressed(*layer, "community"));
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_FALSE(layer->uiLocked);
    layer->hidePopup(false);
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 5s));
    EXPECT_TRUE(TestAccess::homeButtonPressed(*layer, "hideout"));
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_FALSE(layer->uiLocked);
    EXPECT_FALSE(layer->touchBlocked);
    layer->hidePopup(false);
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 5s));

    EXPECT_TRUE(TestAccess::homeButtonPressed(*layer, "friend"));
    EXPECT_TRUE(layer->uiLocked);
    EXPECT_TRUE(
        TestAccess::homeButtonPressed(*layer, "friend")); // a second press before the change does nothing
    EXPECT_TRUE(TestAccess::homeButtonPressed(*layer, "mission"));
    ASSERT_TRUE(reach(SCENE_FRIEND));
    frames(10);
    EXPECT_EQ(opened, std::vector<int>{SCENE_FRIEND});
}

// A screen that home leaves for and that cannot be read gives home back, unlocked, with the
// error; the next button leaves again.
TEST_F(MyPageLayerTest, AScreenThatCannotBeReadGivesHomeBackWithTheError) {
    startServer("startup");
    recordScreen(SCENE_MISSION_TOP);
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked; }, 10s));
    MyPageLayer* layer = home();
    cutLayout("ccbi/scene/friend/FriendLayer2.ccbi");
    EXPECT_TRUE(TestAccess::homeButtonPressed(*layer, "friend"));
    EXPECT_TRUE(layer->uiLocked);
    ASSERT_TRUE(pumpUntil(
        [&] {
            return layer->getCurrentPopup() && layer->getCurrentPopup()->getName() == "PopupSceneNotOpened";
        },
        5s));
    EXPECT_FALSE(layer->uiLocked);
    EXPECT_EQ(currentType(), SCENE_TOP_PAGE);
    layer->hidePopup(false);
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 5s));
    EXPECT_TRUE(TestAccess::homeButtonPressed(*layer, "mission"));
    ASSERT_TRUE(reach(SCENE_MISSION_TOP));
}

// The notice board opens at the first home entry of a run and holds the entry steps until
// it closes; a later entry skips it unless the movie screen asked for it again.
TEST_F(MyPageLayerTest, TheNoticeBoardOpensAtTheFirstHomeEntryAndHoldsTheEntrySteps) {
    startServer("startup");
    ConfigMypage::getInstance()->informationPopupShown = false;
    reachHome();
    ASSERT_TRUE(pumpUntil(
        [&] { return home() && home()->informationPopup && home()->informationPopup->isOpen(); }, 10s));
    MyPageLayer* layer = home();
    const std::vector<std::string> paths = server->apiPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "account/information/list"), 1);
    frames(30);
    EXPECT_TRUE(layer->uiLocked); // the steps after the board wait for it
    EXPECT_TRUE(ConfigMypage::getInstance()->informationPopupShown);
    layer->keyBackClicked(nullptr); // the key closes the board as its button does
    ASSERT_TRUE(pumpUntil([&] { return !layer->uiLocked; }, 10s));
    EXPECT_FALSE(layer->informationPopup->isOpen());

    // A reopening from the button leaves the finished queue alone.
    layer->entrySteps.push_back([] { return true; });
    layer->informationPopup->showInformationPopup();
    layer->informationPopup->setCallbackOnClosed(nullptr);
    layer->informationPopup->openPopup();
    frames(30);
    layer->informationPopup->closePopup();
    frames(30);
    EXPECT_EQ(layer->entrySteps.size(), 1u);
    layer->entrySteps.clear();

    // Later entries: skipped, unless asked for.
    EXPECT_FALSE(layer->openInformationPopup());
    ConfigMypage::getInstance()->informationPopupRequested = true;
    EXPECT_TRUE(layer->openInformationPopup());
    EXPECT_FALSE(ConfigMypage::getInstance()->informationPopupRequested);
}

// Attention notices open one after another, each marked read as it leaves the queue; the
// entry steps go on after the last.
TEST_F(MyPageLayerTest, AttentionNoticesFollowOneAnotherThenTheQueueGoesOn) {
    startServer("startup");
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/tests/fixtures/server/startup/api/top.json");
    std::string top((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string empty = "\"popupInformationIdList\": []";
    ASSERT_NE(top.find(empty), std::string::npos);
    top.replace(top.find(empty), empty.size(), "\"popupInformationIdList\": [201, 202]");
    server->setReply("top", top);
    server->setReply("account/information/mark", R"({"status":0,"result":{}})");
    server->setReply("account/information/detail", R"({"status":0,"result":{"informationId":201,"title":"t",)"
                                                   R"("body":"<p>b</p>","zoomFlg":false}})");
    reachHome();
    auto marks = [&] {
        std::vector<std::string> ids;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath == "account/information/mark") ids.push_back(r.paramText);
        return ids;
    };
    for (int expected = 1; expected <= 2; ++expected) {
        ASSERT_TRUE(pumpUntil([&] { return home() && home()->informationPopup->isOpen(); }, 10s)) << expected;
        ASSERT_TRUE(pumpUntil([&] { return static_cast<int>(marks().size()) == expected; }, 5s)) << expected;
        EXPECT_NE(marks().back().find(expected == 1 ? "201" : "202"), std::string::npos) << marks().back();
        EXPECT_TRUE(home()->uiLocked);
        home()->informationPopup->closePopup();
        ASSERT_TRUE(pumpUntil([&] { return !home()->informationPopup->isOpen(); }, 5s));
    }
    ASSERT_TRUE(pumpUntil([&] { return !home()->uiLocked; }, 10s));
    EXPECT_EQ(marks().size(), 2u);
    EXPECT_TRUE(ConfigMypage::getInstance()->attentionInformationIds.empty());
}

// The entry notices of a released hideout and a released guild: shown once, the mark
// cleared, the button going on with the queue. A waiting interstitial leaves for its screen.
TEST_F(MyPageLayerTest, ReleaseNoticesShowOnceAndTheirButtonGoesOn) {
    startServer("startup");
    recordScreen(SCENE_LOGIN_JACK);
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked && idle(); }, 10s));
    MyPageLayer* layer = home();
    ConfigMypage* mypage = ConfigMypage::getInstance();
    const struct {
        const char* name;
        std::function<void()> mark;
        std::function<bool()> step;
        std::function<bool()> marked;
    } cases[] = {
        {"HideoutOpen", [mypage] { mypage->setIsHideoutNewFlg(true); },
         [layer] { return layer->openReleasedHideoutPopup(); },
         [mypage] { return mypage->getIsHideoutNewFlg(); }},
        {"ReleasedCommunityPopup",
         [mypage] {
             mypage->getRestrictFunctionList().push_back(
                 engine::Value(engine::ValueMap{{"functionType", engine::Value(FUNCTION_TYPE_COMMUNITY)},
                                                {"playStatus", engine::Value(2)},
                                                {"newFlg", engine::Value(1)}}));
         },
         [layer] { return layer->openReleasedCommunityPopup(); },
         [mypage] {
             return PartsBaseReader::getDataInt(mypage->getRestrictFunctionData(FUNCTION_TYPE_COMMUNITY),
                                                "newFlg") != 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.step()) << "nothing released yet";
        c.mark();
        int next = 0;
        layer->entrySteps = {[&next] {
            ++next;
            return true;
        }};
        ASSERT_TRUE(c.step());
        EXPECT_FALSE(c.marked());
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        EXPECT_EQ(layer->getCurrentPopup()->getName(), c.name);
        frames(30);
        std::vector<PopupButton*> buttons;
        collectButtons(layer->getCurrentPopup(), buttons);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(next, 0);
        buttons[0]->pressedButton(nullptr, 0);
        EXPECT_TRUE(pumpUntil([&] { return next == 1; }, 3s));
        EXPECT_EQ(next, 1);
        EXPECT_FALSE(c.step()) << "shown once";
    }

    EXPECT_FALSE(layer->checkLoginJack());
    ConfigLoginJack::getInstance()->loginjackList.emplace_back();
    EXPECT_TRUE(layer->checkLoginJack());
    ASSERT_TRUE(reach(SCENE_LOGIN_JACK));
}

// The date check of the entry: nothing before the home's first section tutorial; a change
// seen while the entering transition runs waits for its end, and a change gone by then lets
// the queue go on.
TEST_F(MyPageLayerTest, TheDateCheckWaitsForTheTransitionAndThenGoesOn) {
    startServer("startup");
    reachHome();
    ASSERT_TRUE(pumpUntil([&] { return home() && !home()->uiLocked && idle(); }, 10s));
    MyPageLayer* layer = home();
    ConfigTutorialState* tutorial = ConfigTutorialState::getInstance();
    const bool finished = tutorial->isSectionTutorialFinished(SCENE_TOP_PAGE, 0);
    const long yesterday = static_cast<long>(TimeSyncLogic::getInstance()->getSyncedUnixTime() - 2 * 86400);
    DateBoundaryLogic::setPreviousCheckTime(yesterday);
    fixture::setSectionTutorialFinished(SCENE_TOP_PAGE, 0, false);
    EXPECT_FALSE(layer->checkDateChanged());
    fixture::setSectionTutorialFinished(SCENE_TOP_PAGE, 0, true);

    int next = 0;
    layer->entrySteps = {[&next] {
        ++next;
        return true;
    }};
    // Back on the stage with its entering transition still running (the engine node's record).
    layer->engine::Node::onExit();
    layer->engine::Node::onEnter();
    ASSERT_FALSE(layer->isEnterTransitionFinished());
    EXPECT_TRUE(layer->checkDateChanged());
    frames(10);
    EXPECT_EQ(next, 0) << "waits for the transition";
    // The date was taken in meanwhile: no change any more when the transition ends.
    DateBoundaryLogic::setPreviousCheckTime(
        static_cast<long>(TimeSyncLogic::getInstance()->getSyncedUnixTime()));
    layer->engine::Node::onEnterTransitionDidFinish();
    frames(2);
    EXPECT_EQ(next, 1);
    frames(10);
    EXPECT_EQ(next, 1) << "the wait has ended";
    fixture::setSectionTutorialFinished(SCENE_TOP_PAGE, 0, finished);
    DateBoundaryLogic::setPreviousCheckTime(0);
}

// The queue alone: a layer that never enters the scene.
class MyPageEntryQueueTest : public EngineFixture {};

TEST_F(MyPageEntryQueueTest, StepsRunFromTheFrontUntilOneWaits) {
    MyPageLayer* layer = MyPageLayer::create();
    ASSERT_NE(layer, nullptr);
    layer->retain();
    std::vector<int> ran;
    auto step = [&](int id, bool waits) {
        return [&ran, id, waits] {
            ran.push_back(id);
            return waits;
        };
    };
    layer->entrySteps = {step(1, false), step(2, true), step(3, false), step(4, false)};
    layer->executeNextAsyncFunction();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(layer->entrySteps.size(), 2u);
    // A step put in front runs next.
    layer->entrySteps.push_front(step(9, false));
    layer->executeNextAsyncFunction();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 9, 3, 4}));
    EXPECT_TRUE(layer->entrySteps.empty());
    layer->executeNextAsyncFunction(); // an empty queue does nothing
    EXPECT_EQ(ran.size(), 5u);

    layer->setupAsyncFunctions();
    EXPECT_EQ(layer->entrySteps.size(), static_cast<std::size_t>(kEntryStepCount));
    layer->release();
}

// Entering twice gives two layers, each resetting the top-sale flag.
TEST_F(MyPageEntryQueueTest, EveryConstructionClearsTheTopSaleFlag) {
    for (int i = 0; i < 2; ++i) {
        engine::UserDefault::getInstance()->setBoolForKey(myPageShopSale::kSaleKey, true);
        MyPageLayer* layer = MyPageLayer::create();
        ASSERT_NE(layer, nullptr);
        EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(myPageShopSale::kSaleKey, true));
        EXPECT_TRUE(layer->uiLocked);
        layer->retain();
        layer->release();
    }
}

// Named members of the wrong class stay empty with the engine's assertion line; plain nodes
// and the names the layer does not bind go where they belong.
// A theme brings its own home layout in a folder it names, and only a plain folder name is
// taken: a name that leads outside the resources (absolute, "..") reads the plain layout.
TEST_F(MyPageEntryQueueTest, AThemeFolderIsTakenOnlyAsAPlainName) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string resources = std::string(src ? src : ".") + "/resources/";
    testsupport::TempDir tmp("pelmora-theme");
    const std::string themes = tmp.path() + "/themes/";
    std::ifstream in(resources + MyPageLayer::kLayout);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t children = text.find("\"children\": [");
    ASSERT_NE(children, std::string::npos);
    text.insert(children + 13, R"({"class": "Node", "id": 99999, "properties": {"name": "themed_marker"}},)");
    std::filesystem::create_directories(themes + "good/ccbi/scene/main");
    std::filesystem::create_directories(themes + "other");
    std::ofstream(themes + "good/" + MyPageLayer::kLayout) << text;
    engine::FileUtils::getInstance()->setSearchPaths({resources, themes});
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    struct Case {
        const char* name;
        std::string themeId;
        bool themed;
    } cases[] = {
        {"a plain folder", "good", true},
        {"an absolute folder", themes + "good", false},
        {"through ..", "other/../good", false},
        {"none", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MTopBackgroundDao::getInstance()->resetEntities(nullptr, false, false);
        MTopBackground theme;
        theme.topBackgroundId = 78;
        theme.scene = 1; // the home screen
        theme.showStartTime = "12:00:00 AM";
        theme.showEndTime = "11:59:59 PM";
        theme.themeId = c.themeId;
        MTopBackgroundDao::updateEntity(theme);
        MyPageLayer* layer = MyPageLayer::createWithSpriteBuilderFile(
            MyPageLayer::kLayout, nullptr, engine::Director::getInstance()->getWinSize(), nullptr);
        ASSERT_NE(layer, nullptr);
        layer->retain();
        EXPECT_EQ(findNamed(layer, "themed_marker") != nullptr, c.themed);
        layer->release();
    }
    MTopBackgroundDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(MyPageEntryQueueTest, MembersOfTheWrongClassStayEmptyAndAreReported) {
    MyPageLayer* layer = MyPageLayer::create();
    ASSERT_NE(layer, nullptr);
    layer->retain();
    std::vector<std::string> asserts;
    const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        if (line.find(kMemberAssertion) != std::string::npos) asserts.push_back(line);
    });
    engine::Node* plain = engine::Node::create();
    EXPECT_TRUE(layer->onAssignCCBMemberVariable(layer, "_nodeMyPageUis", plain));
    EXPECT_TRUE(layer->onAssignCCBMemberVariable(layer, "node_swipe_right", plain));
    EXPECT_TRUE(layer->onAssignCCBMemberVariable(layer, "node_cutin", plain));
    layer->onAssignCCBMemberVariable(layer, "node_mypage_banner", plain);
    engine::removeLogSink(sink);
    EXPECT_EQ(layer->uiManager, nullptr);
    EXPECT_EQ(layer->swipeRightPart, nullptr);
    EXPECT_EQ(layer->cutinNode, plain);
    EXPECT_EQ(layer->getObject("node_mypage_banner"), plain);
    ASSERT_EQ(asserts.size(), 2u);
    for (const std::string& line : asserts)
        EXPECT_NE(line.find(MyPageLayer::kSource), std::string::npos) << line;
    layer->release();
}

TEST_F(MyPageEntryQueueTest, EachCoverAddsOneLayerAndEachRemovalTakesOne) {
    MyPageLayer* layer = MyPageLayer::create();
    layer->retain();
    layer->setGrayedOut(false); // no cover: nothing
    layer->setGrayedOut(true);
    layer->setGrayedOut(true);
    int covers = 0;
    for (engine::Node* child : layer->getChildren())
        covers += child->getTag() == MyPageLayer::kCoverTag ? 1 : 0;
    EXPECT_EQ(covers, 2);
    layer->setGrayedOut(false);
    EXPECT_NE(layer->getChildByTag(MyPageLayer::kCoverTag), nullptr);
    layer->setGrayedOut(false);
    EXPECT_EQ(layer->getChildByTag(MyPageLayer::kCoverTag), nullptr);
    layer->release();
}

// The treasure of a newly opened road: shown over the whole scene for the first reward only,
// taken only once its opening has played; taking it lets the entry chain go on.
TEST_F(MyPageEntryQueueTest, TheQuestRewardEffectShowsTheFirstRewardAndGoesOnWhenTaken) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    MyPageLayer* layer = MyPageLayer::create();
    ASSERT_NE(layer, nullptr);
    auto* holder = engine::Node::create();
    scene->addChild(holder);
    holder->addChild(layer);
    int ran = 0;
    layer->entrySteps = {[&ran] {
        ++ran;
        return true;
    }};
    EXPECT_FALSE(layer->showQuestRewardEffectPopup({}));
    EXPECT_FALSE(
        layer->showQuestRewardEffectPopup({{"rewardDtoList", engine::Value(engine::ValueVector{})}}));

    ConfigQuest::getInstance()->isOpenedRoadNow = true;
    ConfigQuestRoadBonus::getInstance()->isOpenedRoadNow = true;
    engine::ValueMap gold{{"o", engine::Value(3)}, {"i", engine::Value(0)}, {"c", engine::Value(50)}};
    engine::ValueMap item{{"o", engine::Value(15)}, {"i", engine::Value(10001)}, {"c", engine::Value(1)}};
    ASSERT_TRUE(layer->showQuestRewardEffectPopup(
        {{"rewardDtoList", engine::Value(engine::ValueVector{engine::Value(gold), engine::Value(item)})}}));
    EXPECT_FALSE(ConfigQuest::getInstance()->isOpenedRoadNow) << "the quest map must not play it again";
    EXPECT_FALSE(ConfigQuestRoadBonus::getInstance()->isOpenedRoadNow);
    std::size_t effects = 0;
    QuestRoadBonus* effect = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (child->getName() == "pelmora-popup-QuestRewardEffect") {
            ++effects;
            effect = dynamic_cast<QuestRoadBonus*>(child);
        }
    EXPECT_EQ(effects, 1u) << "one effect, on the scene itself";
    ASSERT_NE(effect, nullptr);

    effect->pressedBonus(nullptr, PartsBase::kTouchUpInside); // still opening
    frames(1);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(scene->getChildByName("pelmora-popup-QuestRewardEffect"), effect);
    frames(120);
    effect->pressedBonus(nullptr, PartsBase::kTouchUpInside);
    frames(2);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(scene->getChildByName("pelmora-popup-QuestRewardEffect"), nullptr);
    holder->removeFromParent();
    ConfigQuest::destroyInstance();
    ConfigQuestRoadBonus::destroyInstance();
}

// The princes of the favourite set: none, one or three. The shown one is drawn from the
// shared generator whenever there is one to draw (with none there is nothing to draw
// from); exactly one turns swiping off (with none a swipe finds no prince to change).
TEST_F(MyPageEntryQueueTest, TheShownPrinceIsDrawnAndExactlyOneDisablesTheSwipe) {
    struct Case {
        std::size_t count;
        bool swipe;
        int draws;
    };
    for (const Case c : {Case{0, true, 0}, Case{1, false, 1}, Case{3, true, 1}}) {
        SCOPED_TRACE(c.count);
        TUserFavoritePrince favourite;
        favourite.accountId = 1;
        favourite.seqNo = 1;
        for (std::size_t i = 0; i < c.count; ++i) {
            TUserFavoritePrinceCard card;
            card.userCardId = static_cast<std::int64_t>(7 + i);
            favourite.cardJson.push_back(card);
        }
        TUserFavoritePrinceDao::updateEntity(favourite);
        engine::random::seed(7);
        const int first = engine::random::rand();
        const int after = c.draws ? engine::random::rand() : first;
        MyPageLayer* layer = MyPageLayer::create();
        layer->retain();
        engine::random::seed(7);
        layer->startPreloadResource();
        EXPECT_EQ(layer->shownUserCardIds.size(), c.count);
        EXPECT_EQ(layer->swipeEnabled, c.swipe);
        EXPECT_EQ(layer->shownIndex, c.count ? static_cast<int>(static_cast<unsigned>(first) % c.count) : 0);
        EXPECT_EQ(engine::random::rand(), after);
        layer->release();
    }
    TUserFavoritePrinceDao::destroyInstance();
}

// Takes every scene change without building a screen.
class ChangeRecorder : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        delete parameter;
        return nullptr;
    }
    std::vector<int> types;
};

// Keeps what each scene change was given, building nothing.
class ParameterRecorder : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        parameters.emplace_back(parameter);
        return nullptr;
    }
    template <class T> T* last() const {
        return parameters.empty() ? nullptr : dynamic_cast<T*>(parameters.back().get());
    }
    std::vector<int> types;
    std::vector<std::unique_ptr<SceneParameter>> parameters;
};

// What the HUD's buttons hand to the screens they open; a closed hideout or guild says so
// instead, the hideout with the confirm sound.
TEST_F(MyPageEntryQueueTest, TheHudButtonsOpenTheirScreensWithTheirArgumentsOrSayTheyAreClosed) {
    SoundCues cues;
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    auto* recorder = new ParameterRecorder();
    ApplicationManager::getInstance()->setSceneManager(recorder);
    MyPageLayer* layer = MyPageLayer::create();
    layer->retain(); // off the stage: its entry would send the home's requests
    layer->uiLocked = false;
    EXPECT_TRUE(TestAccess::homeButtonPressed(*layer, "story"));
    ASSERT_FALSE(recorder->types.empty());
    ASSERT_EQ(recorder->types.back(), SCENE_NEW_STORY_LIST);
    ASSERT_NE(recorder->last<NewStoryListLayerParameter>(), nullptr);
    EXPECT_EQ(recorder->last<NewStoryListLayerParameter>()->beforeSceneId, SCENE_TOP_PAGE);
    EXPECT_TRUE(recorder->last<NewStoryListLayerParameter>()->hasStartTab);
    EXPECT_EQ(recorder->last<NewStoryListLayerParameter>()->startTab, 1);

    layer->uiLocked = false;
    layer->addChild(engine::Node::create(), 0, 101); // a section tutorial's overlay
    EXPECT_TRUE(TestAccess::homeButtonPressed(*layer, "party"));
    EXPECT_EQ(layer->getChildByTag(101), nullptr);
    ASSERT_EQ(recorder->types.size(), 2u);
    ASSERT_EQ(recorder->types.back(), SCENE_PARTY_TOP);
    auto* party = recorder->last<ImprovePartyLayerParameter>();
    ASSERT_NE(party, nullptr);
    EXPECT_TRUE(party->playVoice);
    EXPECT_EQ(party->tabType, 2);
    EXPECT_EQ(party->dispType, 0);
    EXPECT_FLOAT_EQ(party->scrollOffset, 0.0f);

    layer->uiLocked = false;
    EXPECT_TRUE(TestAccess::homeButtonPressed(*layer, "present"));
    ASSERT_EQ(recorder->types.size(), 3u);
    ASSERT_EQ(recorder->types.back(), SCENE_PRESENT_TOP);
    auto* present = recorder->last<PresentSceneParameter>();
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(present->tab, 0);
    EXPECT_EQ(present->resumeMode, 0);
    EXPECT_EQ(present->returnSceneType, SCENE_TOP_PAGE);

    // Nothing opened by the server: both are closed.
    const std::size_t changes = recorder->types.size();
    cues.started();
    const struct {
        const char* name;
        std::function<void()> press;
        std::string title;
        std::string button;
        std::vector<std::string> sounds;
    } closed[] = {
        {"hideout",
         [layer] { EXPECT_TRUE(TestAccess::homeButtonPressed(*layer, "hideout")); },
         CCINIParserManager::getInstance()->getCNLang("03004"),
         "OK",
         {"11001"}},
        {"guild",
         [layer] { EXPECT_TRUE(TestAccess::homeButtonPressed(*layer, "community")); },
         CCINIParserManager::getInstance()->getCNLang("00738"),
         CCINIParserManager::getInstance()->getCNLang("10001"),
         {}},
    };
    for (const auto& c : closed) {
        SCOPED_TRACE(c.name);
        layer->uiLocked = false;
        c.press();
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        const std::vector<std::string> texts = layer->getCurrentPopup()->getTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.title), texts.end());
        EXPECT_EQ(layer->getCurrentPopup()->getButtonLabels(), std::vector<std::string>{c.button});
        EXPECT_EQ(cues.started(), c.sounds);
        layer->hidePopup(false);
        frames(30);
    }
    EXPECT_EQ(recorder->types.size(), changes);
    layer->release();
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    recorder->release();
    TestAccess::destroy<ApplicationManager>();
    CCINIParserManager::destroyInstance();
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
}

// A failed movie request lets the chain go on; a failed tutorial end takes the overlay away
// without an error popup; the fetched campaign opens when the client now knows it, else the
// chain goes on. Every failure frees the screen's touches.
TEST_F(MyPageEntryQueueTest, FailedMovieAndTutorialEndAndTheFetchedCampaign) {
    auto* recorder = new ChangeRecorder();
    ApplicationManager::getInstance()->setSceneManager(recorder);
    MyPageLayer* layer = MyPageLayer::create();
    layer->retain();
    int ran = 0;
    auto waitingStep = [&ran] {
        ++ran;
        return true;
    };
    layer->entrySteps = {waitingStep};
    layer->uiLocked = true;
    layer->eventConnectionError(ConfigPlayMovieGet::RequestTag, nullptr);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(layer->uiLocked);

    TutorialMessageParts* overlay = TutorialMessageParts::create();
    ASSERT_NE(overlay, nullptr);
    layer->addChild(overlay, 0, TutorialMessageParts::kSectionTutorialTag);
    layer->entrySteps = {waitingStep};
    layer->uiLocked = true;
    layer->eventConnectionError(ConfigSectionTutorial::kFinishPath, nullptr);
    EXPECT_EQ(layer->getChildByTag(TutorialMessageParts::kSectionTutorialTag), nullptr);
    EXPECT_EQ(layer->getCurrentPopup(), nullptr);
    EXPECT_FALSE(layer->uiLocked);
    EXPECT_EQ(ran, 1);

    ConfigCampaign* campaigns = ConfigCampaign::getInstance();
    campaigns->setup(engine::ValueMap{
        {"result", engine::Value(engine::ValueMap{
                       {"list", engine::Value(engine::ValueVector{engine::Value(engine::ValueMap{
                                    {"campaignId", engine::Value(31)},
                                    {"topCcbPath", engine::Value("ccbi/campaign/c31")}})})}})}});
    ASSERT_TRUE(campaigns->isCampaignById(31));
    campaigns->setExecuteCampaignId(99); // still unknown
    layer->eventConnectionEnd(reqpath::ConfigCampaign::url, nullptr);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(recorder->types.empty());
    campaigns->setExecuteCampaignId(31);
    layer->eventConnectionEnd(reqpath::ConfigCampaign::url, nullptr);
    EXPECT_EQ(recorder->types, std::vector<int>{SCENE_CAMPAIGN_TOP});
    EXPECT_EQ(campaigns->getExecuteCampaignId(), 0);
    EXPECT_EQ(ran, 2);

    layer->release();
    ConfigCampaign::destroyInstance();
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    recorder->release();
    TestAccess::destroy<ApplicationManager>();
}

// The greeting is due once per display card, time slot and local day; the day is recorded
// when the check says so. The card voice type follows the theme's slot for a greeting only.
TEST_F(MyPageEntryQueueTest, TheGreetingIsDueOncePerPrinceSlotAndDay) {
    for (std::int64_t userCardId : {7, 8}) {
        TUserCard card;
        card.userCardId = userCardId;
        card.cardId = 100 + userCardId;
        TUserCardDao::updateEntity(card);
    }
    ConfigMypage::getInstance()->timeSlotVoiceDays.clear();
    const std::int64_t noon = DateUtil::timeValueOf("2030-03-04 12:00:00");
    std::int64_t nowMs = 0;
    TimeSyncLogic::setDeviceClockForTesting([&nowMs] { return nowMs; });
    MyPageLayer* layer = MyPageLayer::create();
    layer->retain();
    layer->shownUserCardIds = {7, 8};
    struct Step {
        int index;
        int slot;
        int day;
        bool due;
    } steps[] = {
        {0, 2, 0, true}, {0, 2, 0, false}, {1, 2, 0, true}, {0, 2, 0, false},
        {0, 3, 0, true}, {0, 2, 1, true},  {0, 0, 1, true}, {0, 0, 1, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.index) + " slot " + std::to_string(s.slot) + " day " +
                     std::to_string(s.day));
        nowMs = (noon + s.day * 86400LL) * 1000;
        TimeSyncLogic::getInstance()->resetForTesting();
        layer->shownIndex = s.index;
        layer->topBackground.timeSlotType = s.slot;
        layer->updateTimeSlotVoice();
        EXPECT_EQ(layer->timeSlotVoiceDue, s.due);
    }
    const auto& days = ConfigMypage::getInstance()->timeSlotVoiceDays;
    EXPECT_EQ(days.at(107).at(0), std::vector<std::string>{"2030-03-05"});
    EXPECT_EQ(days.at(107).at(2), (std::vector<std::string>{"2030-03-04", "2030-03-05"}));
    EXPECT_EQ(days.at(108).size(), 1u);

    const struct {
        int voiceType, slot, cardVoiceType;
    } types[] = {{0, 1, 1}, {0, 2, 2}, {0, 3, 3}, {0, 0, 4}, {0, 4, 4}, {1, 1, 4}, {1, 3, 4}};
    for (const auto& t : types) {
        layer->topBackground.timeSlotType = t.slot;
        EXPECT_EQ(layer->getVoiceType(t.voiceType), t.cardVoiceType) << t.voiceType << " " << t.slot;
    }
    layer->release();
    ConfigMypage::getInstance()->timeSlotVoiceDays.clear();
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
    TimeSyncLogic::getInstance()->resetForTesting();
    TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
}

// On entry the theme's music plays, the default cue when it names none, and a theme folder
// that holds a notice board of its own gives the screen that board.
TEST_F(MyPageEntryQueueTest, OnEntryTheThemesMusicAndNoticeBoardAreUsed) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string resources = std::string(src ? src : ".") + "/resources/";
    testsupport::TempDir tmp("pelmora-theme-board");
    const std::string themes = tmp.path() + "/themes/";
    const std::string board = std::string(InformationPopup::kLayout) + ".ccbi";
    std::ifstream in(resources + board);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t children = text.find("\"children\": [");
    ASSERT_NE(children, std::string::npos);
    text.insert(children + 13, R"({"class": "Node", "id": 99998, "properties": {"name": "themed_board"}},)");
    std::filesystem::create_directories(std::filesystem::path(themes + "good/" + board).parent_path());
    std::ofstream(themes + "good/" + board) << text;
    SoundCues cues;
    engine::FileUtils::getInstance()->setSearchPaths({resources, themes});
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    struct Case {
        const char* bgm;
        const char* themeId;
        const char* played;
        bool themedBoard;
    } cases[] = {
        {"", "good", "00002", true},
        {"00077", "", "00077", false},
        {"", "other", "00002", false}, // a folder without a board of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.themeId);
        PelmoraSoundManager::getInstance()->stopBGM();
        MyPageLayer* layer = MyPageLayer::create();
        ASSERT_NE(layer, nullptr);
        layer->topBackground.bgm = c.bgm;
        layer->topBackground.themeId = c.themeId;
        scene->addChild(layer);
        EXPECT_EQ(PelmoraSoundManager::getInstance()->getCurrentBgmCueName(), c.played);
        ASSERT_NE(layer->informationPopup, nullptr);
        EXPECT_EQ(findNamed(layer->informationPopup, "themed_board") != nullptr, c.themedBoard);
        layer->removeFromParent();
        frames(1);
    }
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
}

// Back from the photo studio, the screen is covered while the device turns back, before
// anything is preloaded; from anywhere else it is not.
TEST_F(MyPageEntryQueueTest, BackFromThePhotoStudioTheScreenIsCoveredBeforeThePreload) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    for (bool fromStudio : {true, false}) {
        SCOPED_TRACE(fromStudio);
        MyPageLayerParameter parameter;
        parameter.isFromFavoritePrinceStudio = fromStudio;
        MyPageLayer* layer = MyPageLayer::create();
        layer->retain();
        layer->setSceneParameter(&parameter);
        layer->startPreloadResource();
        int covers = 0;
        for (engine::Node* child : layer->getChildren())
            covers += dynamic_cast<PelmoraLoadingConnect*>(child) != nullptr;
        EXPECT_EQ(covers, fromStudio ? 1 : 0);
        layer->setSceneParameter(nullptr);
        layer->release();
    }
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
}

// The area stories that just opened: by area group, then by id, the first of each group a
// start; groups without a visible open condition or outside their window are left out.
TEST_F(MyPageEntryQueueTest, AreaStoryOpenListOrdersByAreaGroupAndFilters) {
    TimeSyncLogic::getInstance()->resetForTesting();
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    auto day = [now](long offset) { return DateUtil::format("%Y-%m-%d %H:%M:%S", now + offset); };
    for (auto [area, areaGroup] : {std::pair<long, long>{1, 2}, {2, 1}}) {
        MArea row;
        row.areaId = area;
        row.areaGroupId = areaGroup;
        MAreaDao::updateEntity(row);
    }
    const struct {
        long id, area;
        long endsIn;
        bool firstFlag, secondFlag; // viewPopupFlg of priorities 1 and 2
    } groups[] = {
        {30, 1, 86400, true, false}, {12, 1, 86400, true, true},
        {25, 2, 86400, true, false}, {40, 1, 86400, false, true}, // the first open condition hides it
        {41, 1, -86400, true, true},                              // ended yesterday
        {42, 9, 86400, true, true},                               // no such area
    };
    for (const auto& g : groups) {
        MQuestGroup row;
        row.questGroupId = g.id;
        row.areaId = g.area;
        row.playableStartDate = day(-86400);
        row.playableEndDate = day(g.endsIn);
        MQuestGroupDao::updateEntity(row);
        for (int priority : {1, 2}) {
            MOpenCondition condition;
            condition.questGroupId = g.id;
            condition.priority = priority;
            condition.viewPopupFlg = priority == 1 ? g.firstFlag : g.secondFlag;
            MOpenConditionDao::updateEntity(condition);
        }
    }
    std::vector<std::int64_t> list, starts;
    const engine::ValueVector ids = {engine::Value(30), engine::Value("12"), engine::Value(25),
                                     engine::Value(40), engine::Value(41),   engine::Value(42),
                                     engine::Value(77)};
    EXPECT_TRUE(MyPageLayer::collectAreaStoryOpenList(ids, list, starts));
    EXPECT_EQ(list, (std::vector<std::int64_t>{25, 12, 30}));
    EXPECT_EQ(starts, (std::vector<std::int64_t>{25, 12}));
    EXPECT_FALSE(MyPageLayer::collectAreaStoryOpenList({engine::Value(41)}, list, starts));
    EXPECT_TRUE(list.empty());
    MQuestGroupDao::destroyInstance();
    MAreaDao::destroyInstance();
    MOpenConditionDao::destroyInstance();
}

} // namespace
