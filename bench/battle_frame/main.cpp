// The director's frame step of a running battle against the same battle paused. The battle
// is opened as the scene factory opens it and plays itself (automatic play, double speed)
// on a quest that never ends: one enemy no chain can fell, whose blows the party shrugs off.
// Both halves step 3,000 frames in the same run; the last line is the ratio of their mean
// frame times. The battle's number sheet and break particles, which an installed game has,
// come from the bench's own assets. The data folder, where the resume file is written twice
// a turn, is in memory when the machine has /dev/shm (and TMPDIR is not set), so that the
// figure is the battle's work rather than the disk's latency, which varies from run to run.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleController.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MPanelProbDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "bench/support/PairedRounds.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Frames of each side in a round (15 pairs of rounds): long enough that the paused side
// is not a handful of microseconds.
constexpr int kFramesPerRound = 2000;
// Frames the start-up may take before the first player turn.
constexpr int kStartUpFrames = 3600;

// Returned from main, so that the data folder is removed on the way out.
int fail(const char* why) {
    std::fprintf(stderr, "bench_battle_frame: %s\n", why);
    return 1;
}

void setUpQuest() {
    PlatformUtils::resetForTests();
    PlatformUtils::set64AccoutId("100001");
    ApplicationManager::getInstance()->unLock();
    PopupButton::set_DoNowDeleteCallBack(false);
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();

    MQuest q;
    q.questId = 1001;
    q.questGroupId = 101;
    q.panelProbGroupId = 1;
    q.isAutoBattleFlg = 1;
    MQuestDao::updateEntity(q);
    MQuestGroup g;
    g.questGroupId = 101;
    MQuestGroupDao::updateEntity(g);
    for (int type = 0; type < 5; ++type)
        MPanelProbDao::updateEntity({1, type, 2000});
    MCard card;
    card.cardId = 10001;
    card.attr = 1;
    card.criticalDamageRate = 150;
    MCardDao::updateEntity(card);
    TUserCard owned;
    owned.userCardId = 5000001;
    owned.cardId = 10001;
    owned.hp = 1000000;
    owned.attackPoint = 1;
    TUserCardDao::updateEntity(owned);
    TUserDeck deck;
    deck.accountId = 100001;
    deck.deckNo = 1;
    deck.deckCardList.push_back({});
    deck.deckCardList.back().slotNo = 1;
    deck.deckCardList.back().userCardId = 5000001;
    deck.deckCardList.back().leaderFlg = 1;
    TUserDeckDao::updateEntity(deck);

    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->questId = 1001;
    quest->questGroupId = 101;
    quest->deckNo = 1;
    quest->configSupporter.supportCardDto = owned;
    quest->configSupporter.supportCardDto.userCardId = 7000001;
    MMonster monster;
    monster.monsterId = 9001;
    monster.monsterHp = 2000000000;
    monster.monsterStrength = 1;
    monster.monsterActionTurn = 3;
    monster.monsterImageId = "9001";
    quest->monsterList = {monster};
    quest->stageList = {Value(ValueMap{
        {"playIndex", Value(0)},
        {"monsterList",
         Value(ValueVector{Value(ValueMap{
             {"seq", Value(1)}, {"monsterId", Value("9001")}, {"dropList", Value(ValueVector{})}})})}})};
    ConfigMypage::getInstance()->getRestrictFunctionList() = {
        Value(ValueMap{{"functionType", Value(6)}, {"playStatus", Value(2)}})};
}

QuestBattle* battleOf(engine::Node* controller) {
    for (engine::Node* child : controller->getChildren())
        if (auto* b = dynamic_cast<QuestBattle*>(child)) return b;
    return nullptr;
}

// Mean wall time of one director frame over n frames, in microseconds.
double meanFrameMicros(int n) {
    engine::Director* director = engine::Director::getInstance();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        director->stepFrames(1);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / n;
}

} // namespace

int main() {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string base = src ? src : ".";
    engine::clock::useSteppedTime(1000000);
    std::error_code error;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", error))
        setenv("TMPDIR", "/dev/shm", 1);
    testsupport::TempFileRoot root("bench_battle_frame");

    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("bench");
    view->setFrameSize(640, 1136);
    view->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop();
    engine::FileUtils::getInstance()->setSearchPaths({base + "/resources/",
                                                      base + "/tests/fixtures/Classes/pelmora/",
                                                      base + "/bench/battle_frame/assets/"});
    setUpQuest();

    // One board and one run: the pieces and the battle's draws replay from a seed.
    const unsigned seed = 7;
    QuestBattle::s_random.seed(seed);
    engine::random::seed(seed);
    std::srand(seed);
    PelmoraOptionManager::getInstance()->setAutoStatus(AutoBattleController::AUTO_MODE_DOUBLE, true);
    QuestBattleController* controller = QuestBattleController::create(SCENE_QUEST_BATTLE);
    if (!controller) return fail("the battle controller was not made");
    scene->addChild(controller);
    QuestBattle* battle = battleOf(controller);
    if (!battle) return fail("the battle screen was not made");

    int frame = 0;
    while (battle->getQuestMode() != QUEST_MODE_PLAYER_TURN && frame++ < kStartUpFrames)
        director->stepFrames(1);
    if (battle->getQuestMode() != QUEST_MODE_PLAYER_TURN)
        return fail("the battle never reached a player turn");

    // The GL call list grows to its full size before the clock starts: its one-off regrowth
    // would otherwise land in whichever half crosses a doubling.
    engine::GLStateRecorder::getInstance()->reserve();
    // Paired rounds, the battle resumed for one side and paused for the other: a busy moment
    // on the machine falls on both sides of a pair alike.
    bool pausedNow = false;
    const bench::PairedFigure figure = bench::pairedRounds(
        [&] {
            if (pausedNow) battle->resumeInternal(0);
            pausedNow = false;
            return meanFrameMicros(kFramesPerRound);
        },
        [&] {
            if (!pausedNow) battle->pauseInternal();
            pausedNow = true;
            return meanFrameMicros(kFramesPerRound);
        });
    if (pausedNow) battle->resumeInternal(0);
    if (battle->getPlayerHpRate() <= 0) return fail("the party fell: the quest must not end");

    std::printf("battle_frame_running_us: %.2f\n", figure.firstSeconds);
    std::printf("battle_frame_paused_us: %.2f\n", figure.secondSeconds);
    bench::printSpread("battle_frame_vs_paused_ratio", figure);
    std::printf("battle_frame_vs_paused_ratio: %.3f\n", figure.ratio);
    controller->removeFromParent();
    engine::shutdownEngine();
    engine::clock::useWallTime();
    return 0;
}
