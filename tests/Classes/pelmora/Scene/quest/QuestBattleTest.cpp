// The battle screen's flow on a driven clock: turns by frames, the resume file at each
// phase, the end of a battle and what its server answers lead to.
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/parts/shop/ShopCoinListPopup.h"

#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Config/ConfigQuestContinue.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleController.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/QuestFeverDeco.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MPanelProbDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/parts/common/QuestSaveDataDiscardPopup.h"
#include "Classes/pelmora/parts/event/EventHintPopup.h"
#include "Classes/pelmora/parts/quest/QuestBattleMenuPopup.h"
#include "Classes/pelmora/parts/quest/QuestContinueConfirmPopup.h"
#include "Classes/pelmora/parts/quest/QuestOptionPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneManager.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/jni/JniRegistry.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/quest/BattleScreenSetup.h"
#include "tests/Classes/zelklib/sound/SoundFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/HeldReply.h"
#include "tests/support/PressSelector.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

// A request that never goes out: a case makes one with the path, result code and button flags it
// needs and passes it straight to the battle's reply handlers, so one answer can be tried without
// the server. Its resend only counts, which lets a case assert that the battle asked for one.
struct FakeRequest : ConfigBase {
    // The title and close flags are on in every request made here, so only the retry flag varies.
    // The cut-finish case turns that one off, to show that the popup then still offers the resend.
    static FakeRequest* make(const std::string& path, int result, bool retry = true) {
        auto* r = new FakeRequest();
        r->init();
        // The list takes its reference before release() gives up the one from new. The other way
        // round the count would reach zero and the request would be deleted before it is returned.
        held().emplace_back(r);
        r->release();
        r->m_apiPath = path;
        r->m_resultCode = result;
        r->m_loginAble = true;
        r->m_closeAble = true;
        r->m_retryAble = retry;
        return r;
    }
    // Keeps the made requests alive for the whole case, because the battle and its error popup may
    // go back to a request many frames after the answer. TearDown empties the list once the
    // engine's nodes are gone.
    static std::vector<engine::RefPtr<FakeRequest>>& held() {
        static std::vector<engine::RefPtr<FakeRequest>> requests;
        return requests;
    }
    // Counts the resends asked of this request. Since retryRequest answers true without sending,
    // the caller sees a resend as begun and the server's request list stays unchanged.
    int retries = 0;
    bool retryRequest() override {
        ++retries;
        return true;
    }
};

// Takes the place of the real scene manager so that leaving the battle builds no real screen. Each
// change is noted by scene type and answered with an empty scene; run and push go through the same
// method, so the list holds the scenes in call order but not which of the three ways was used. The
// scene parameter is not recorded.
struct RecordingSceneManager : SceneManager {
    std::vector<int> built;
    engine::Scene* changeScene(int sceneType, SceneParameter*) override {
        built.push_back(sceneType);
        return engine::Scene::create();
    }
    engine::Scene* runWithScene(int t, SceneParameter* p) override { return changeScene(t, p); }
    engine::Scene* pushScene(int t, SceneParameter* p) override { return changeScene(t, p); }
};

// The battle's record as the battle controller hands it over, its facts taken from the
// quest state a case has set: the quest and its group (continue, undefeatable, quit flags),
// score or puzzle mode, ranking event and score attack.
std::shared_ptr<ConfigQuestBattle> battleRecord() {
    // The record is filled at the moment of the call. A case therefore sets its group row and the
    // quest flags first; one that changes the flags later has to repeat the setup call on the
    // record, as the retire question's case does.
    auto config = std::make_shared<ConfigQuestBattle>();
    config->setupQuestSetting();
    config->setupScoreMode();
    config->setupRankingEvent();
    config->setupPuzzleMission();
    config->setupScoreAttack();
    return config;
}

// The battle with its sends recorded instead of reaching the network, and its
// protected state in reach; it enters with the record of the quest state.
struct TestBattle : QuestBattle {
    // The constructor has already run when the record is attached, so what a case sees right after
    // create(), such as the time scale or the stopped music, was settled before any entry into a
    // scene. A case may call setConfig again before it adds the battle to the scene; that record
    // is then the one in force on entry.
    static TestBattle* create() {
        auto* battle = engine::createAutoreleased<TestBattle>();
        battle->setConfig(battleRecord());
        return battle;
    }
    std::vector<std::string> sent;
    // Counts the requests for the menu (popup id 11001) while realPopups is off. A case sets it
    // back to 0 before each of its rows.
    int menus = 0;
    // Off, a popup request is only counted and answered, so a case can test when the menu is
    // allowed without building it. On, requests go to the battle's own method, which the cases
    // need that press the menu's buttons.
    bool realPopups = false;
    // With realPopups off the callback is never run, and only the menu's id is answered true; any
    // other id is answered false, as if no popup had opened. The battle's own checks are skipped
    // on that road, so a refusal by showPopup itself can only be seen with realPopups on.
    bool showPopup(int popupId, PopupCallback callback, float delay, bool retreat) override {
        if (realPopups) return QuestBattle::showPopup(popupId, std::move(callback), delay, retreat);
        if (popupId == 11001) ++menus;
        return popupId == 11001;
    }
    // A plain flag answers the question, so the monster list does not decide whether a stage is
    // won: the stage row made in SetUp names no monsters at all. Cases here win by calling
    // onDefeatAll instead. The auto-play case goes through the controller's own battle, where the
    // real check runs.
    bool defeated = false;
    bool isDefeatAll() override { return defeated; }
    // Turned on by the after-story case before the finish is answered, since that answer is where
    // the battle asks whether it is special.
    bool special = false;
    bool isSpecial() override { return special; }
    // The ids asked for, in order. Cases clear it just before the step they measure, so that
    // cut-ins of the entry or of an earlier row do not count.
    std::vector<int> cutIns;
    // The id is noted before the battle's own method decides, so a refused or unknown cut-in is in
    // the list too. The override also catches the calls the battle makes itself, which is how a
    // case sees the ready cut-in that follows a turn's end.
    bool showCutIn(int cutInId, CutInCallback callback, float delay) override {
        cutIns.push_back(cutInId);
        return QuestBattle::showCutIn(cutInId, std::move(callback), delay);
    }
    using QuestBattle::_dimLayer;
    using QuestBattle::_feverBackLayer;
    using QuestBattle::_maxChain;
    using QuestBattle::_monsterList;
    using QuestBattle::_pauseCount;
    using QuestBattle::_pieceContainer;
    using QuestBattle::_sectionTutorialIdList;
    using QuestBattle::_shopCoinListPopup;
    using QuestBattle::_timeScale;
    using QuestBattle::_turnTimer;
};

// The phase the resume file holds; -1 without a readable file.
int savedPhase() {
    engine::ValueMap data;
    if (PelmoraSaveDataManager::getInstance()->loadQuestData(data) != PelmoraSaveDataManager::RESULT_SUCCESS)
        return -1;
    // A file that loads but holds no phase gives -2, which tells it apart from the -1 of a file
    // that does not load. Real phases are 0 or more, and the auto-play case relies on that when it
    // gathers them.
    auto it = data.find("restorePhase");
    return it == data.end() ? -2 : it->second.asInt();
}

// Makes a touch with id 1 at the given point. It is autoreleased, so it is meant to be handed to
// the battle at once and not kept across frames.
engine::Touch* touchAt(float x, float y) {
    auto* touch = new engine::Touch();
    touch->autorelease();
    touch->setTouchInfo(1, engine::Vec2(x, y));
    return touch;
}

// The ground for the battle cases: a clock that moves with the frames, a temporary file root, a
// scene manager that records, and a local game server. The cases drive one battle at a time
// through the battle member. A case that takes its battle off the scene sets the member to nullptr
// as well, because the pointer owns nothing and TearDown would otherwise use a deleted battle.
class QuestBattleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // From here time passes only with the frames that are run, so five seconds of battle cost
        // a count of frames and not five seconds of waiting. The turn times asserted below then do
        // not depend on how fast the machine is.
        engine::clock::useSteppedTime(1000000);
        root = std::make_unique<testsupport::TempFileRoot>();
        // The variable is optional. Its null result is tested before the string is built, because
        // building a std::string from a null pointer is undefined; without it the paths start at
        // the working directory.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string base = src ? src : ".";
        // Directories are searched in this order, so a file present in both is taken from the
        // shipped resources. The cases with a damaged layout use the same rule and put their own
        // directory in front.
        engine::FileUtils::getInstance()->setSearchPaths(
            {base + "/resources/", base + "/tests/fixtures/Classes/pelmora/"});
        PlatformUtils::resetForTests();
        // The same account number stands in the account, coin and deck rows the cases write. A row
        // under another number would not belong to the player of these battles.
        PlatformUtils::set64AccoutId("100001");
        // These singletons outlive a case. They are dropped after the new file root and the
        // account are in place, so the next getInstance() builds them from this case's state and
        // no quest state or resume data carries over.
        PelmoraSaveDataManager::destroyInstance();
        DebugParam::destroyInstance();
        ConfigQuest::destroyInstance();
        // The count of server-line changes belongs to a singleton too. A count left from an
        // earlier case would use up some of the three resends that a cut finish is allowed.
        ConfigAllFileData::getInstance()->resetChangeLineTimes();
        app = ApplicationManager::getInstance();
        // The application manager is shared by all cases; a history or a lock left behind would
        // change how the next scene change is carried out.
        app->clearSceneHistory();
        app->unLock();
        // Made with new, so this fixture holds one reference. TearDown first takes the manager
        // away from the application and then releases it.
        sceneManager = new RecordingSceneManager();
        app->setSceneManager(sceneManager);
        PopupButton::set_DoNowDeleteCallBack(false);
        // Without the custom loaders the reader would not build the battle's own class from the
        // layout, and the cast to QuestBattle in the layout cases would give null. TearDown
        // destroys both loader libraries, so the registration is repeated for each case.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        // The default quest: number 1001 in group 101, with one stage that has a play index and no
        // monster list. The group allows no continue and can be lost; cases that need another kind
        // of battle write the group row again before they enter.
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->questId = 1001;
        quest->questGroupId = 101;
        quest->stageList = {engine::Value(engine::ValueMap{{"playIndex", engine::Value(0)}})};
        questGroup(0, 0);
        fixture::FixtureServerOptions options;
        options.scenarioDir = fixture::Scenario::path("quest");
        server = std::make_unique<fixture::FixtureServer>(options);
        // The server has to run before the settings below ask it for its address. If the start
        // fails, this assertion ends SetUp, the case's body is skipped and TearDown still runs.
        ASSERT_TRUE(server->start());
        // API, web and download addresses all point at the local server, so nothing a battle sends
        // leaves the machine.
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", "test"});
        HttpRequestCommon::getInstance()->setClientName("Orvanel");
        engine::JniRegistry::getInstance()->registerStaticMethod(
            "com.kolvex.zelklib.BuildInfo", "getVersionName", "()Ljava/lang/String;",
            [](const engine::JniCall&) { return engine::JniValue(std::string("1.2.3")); });
        PlatformUtils::_loginKey = "LOGINKEY-SECRET";
        ConfigLogin::getInstance()->_gameServerId = 1;
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    // The battle goes first, while the server, the application manager and the save data still
    // exist, because its exit deletes or keeps the resume file and clears delegates. Only then are
    // the open requests waited for and the server stopped. The singletons are destroyed after the
    // engine's own TearDown, when no node is left to call them.
    void TearDown() override {
        if (battle) battle->removeFromParent();
        battle = nullptr;
        // A reply that arrived later would be delivered to objects that the next steps destroy.
        // The wait is limited to five seconds of frames.
        drainRequests(std::chrono::seconds(5));
        server->stop();
        HttpRequestCommon::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
        engine::JniRegistry::getInstance()->clear();
        // The application must let go of the manager before the release further down, or it would
        // keep a pointer to a deleted object. The wait manager is cleared for the same reason, as
        // some cases make the battle itself the wait manager.
        app->setSceneManager(nullptr);
        app->setWaitManager(nullptr);
        app->unLock();
        app->clearSceneHistory();
        EngineFixture::TearDown();
        engine::clock::useWallTime();
        // The requests are dropped only after the nodes have gone, since a battle or a popup may
        // have pointed at one until then.
        FakeRequest::held().clear();
        sceneManager->release();
        ConfigQuest::destroyInstance();
        ConfigQuestContinue::destroyInstance();
        QuestResultSequenceManager::destroyInstance();
        DebugParam::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
        MQuestGroupDao::destroyInstance();
        engine::HttpClient::destroyInstance();
        PlatformUtils::resetForTests();
        root.reset();
        engine::NodeLoaderLibrary::destroyInstance();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        CCINIParserManager::destroyInstance();
    }
    // Writes the row of group 101 again, so the last call counts. The flags reach a battle through
    // its record, and so the call has to come before enter(). The flag that forbids quitting keeps
    // its default here; the menu case that needs it writes a row of its own.
    void questGroup(int continueEnable, int undefeatable) {
        MQuestGroup row;
        row.questGroupId = 101;
        row.continueEnableFlg = continueEnable;
        row.undefeatableFlg = undefeatable;
        MQuestGroupDao::updateEntity(row);
    }
    // A new battle on the stage; its entry writes the resume file.
    TestBattle* enter() {
        // Entry builds no view without the fever back layer, which the layout would normally
        // supply, so it is bound before the battle joins the scene. Adding the battle to the
        // running scene starts the entry, and the frame lets it finish. The member is overwritten
        // without a look at the old battle, which therefore must have been removed before a second
        // call.
        battle = TestBattle::create();
        battlescreen::bindFeverBackLayer(battle);
        scene->addChild(battle);
        frames(1);
        return battle;
    }
    void seconds(float s) {
        // The battle changes the frame interval; count frames of the interval in force.
        const double interval = engine::Director::getInstance()->getAnimationInterval();
        // Half is added because the cast cuts toward zero: at an interval of 1/30 s, 1.6 s stands
        // for 48 frames even if the quotient comes out a little under 48. The interval is read
        // once per call. When the battle changes it during these frames, the time covered is no
        // longer exactly s, which is why long waits across a change of mode are made in short
        // steps.
        frames(static_cast<int>(s / interval + 0.5));
    }
    // The battle's present popup, or null when there is no battle or nothing is open. Cases ask
    // again after each press, because the popup they held may be gone by then.
    PelmoraPopupBase* popup() const { return battle ? battle->getCurrentPopup() : nullptr; }
    // Presses a button of the present popup with time to open before and to close after, so the
    // scene change or resend that follows the close has happened on return. A failed assertion
    // leaves only this helper; the calling case goes on.
    void press(std::size_t button) {
        ASSERT_NE(popup(), nullptr);
        seconds(0.3f); // opening animation
        popup()->pressButton(button);
        frames(1);
        seconds(0.3f);
    }
    // A popup of the battle by name: on the scene root or on the battle itself.
    PelmoraPopupBase* named(const char* name) const {
        // The scene root is searched first because the battle puts some popups there and others on
        // itself. A node of that name that is no popup counts as not found.
        if (auto* p = dynamic_cast<PelmoraPopupBase*>(scene->getChildByName(name))) return p;
        return battle ? dynamic_cast<PelmoraPopupBase*>(battle->getChildByName(name)) : nullptr;
    }
    // Presses a button of an open popup of the battle, then lets it close.
    void pressOn(PelmoraPopupBase* p, std::size_t button) {
        // The popup may be deleted while it closes, so the pointer passed in is not to be used
        // after this call. As in press, the assertion ends the helper and not the case.
        ASSERT_NE(p, nullptr);
        seconds(0.3f);
        p->pressButton(button);
        frames(1);
        seconds(0.3f);
    }
    // Looks the menu up afresh among the scene root's children on each call and gives null when
    // none is there. Cases call it again after each button, so a null result is their proof that
    // the menu has closed.
    QuestBattleMenuPopup* menu() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* m = dynamic_cast<QuestBattleMenuPopup*>(child)) return m;
        return nullptr;
    }
    // Finds a popup by the name of its class among the battle's direct children. The battle is
    // used without a test for null, so one must have been entered.
    PelmoraPopupBase* childPopup(const char* typeName) const {
        for (engine::Node* child : battle->getChildren())
            if (std::string(child->getTypeName()) == typeName) return dynamic_cast<PelmoraPopupBase*>(child);
        return nullptr;
    }

    // Frames until done holds, at most as many as `bound` of the app's clock (which
    // follows the frames) holds; no frame runs while a reply is on its way.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
        // The bound is turned into seconds and then into a number of frames, so 10 s limits the
        // frames run and not the time the machine takes. The result tells whether the condition
        // held; cases assert it, otherwise a reply that never came would show up only as a
        // confusing later failure.
        return testsupport::runFramesUntil(done, testsupport::framesIn(bound.count() / 1000.0));
    }

    // Frames until no request is queued or on its way.
    void drainRequests(std::chrono::milliseconds bound) {
        // Both counts have to be zero: a request that has left the queue but has no reply yet is
        // seen only in the second. The result is not passed on, so a bound that runs out is silent
        // here.
        pumpUntil(
            [] {
                return HttpRequestCommon::getInstance()->queueSize() == 0 &&
                       HttpRequestCommon::getInstance()->getInFlightCount() == 0;
            },
            bound);
    }

    std::unique_ptr<fixture::FixtureServer> server;
    std::unique_ptr<testsupport::TempFileRoot> root;
    ApplicationManager* app = nullptr;
    // Held by one reference from SetUp, so a case can read the list of built scenes even after the
    // battle that asked for them is gone.
    RecordingSceneManager* sceneManager = nullptr;
    // The battle now on the scene, owned by its parent node. Null means there is none; every
    // helper but childPopup that reads it allows for that.
    TestBattle* battle = nullptr;
};

TEST_F(QuestBattleTest, LayoutReadsIntoTheBattleWithEveryMemberTaken) {
    std::vector<std::string> complaints;
    // The sink sees the lines logged while the layout is read and keeps those about members,
    // selectors or the member assertion. It captures a local by reference, so it has to be removed
    // before the case ends, and that is done right after the read.
    int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        if (line.find("member") != std::string::npos || line.find("selector") != std::string::npos ||
            line.find(kMemberAssertion) != std::string::npos)
            complaints.push_back(line);
    });
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(QuestBattle::kLayout, nullptr, engine::Size());
    reader->release();
    engine::removeLogSink(sink);
    ASSERT_NE(dynamic_cast<QuestBattle*>(root), nullptr);
    // The complaints are joined into one text so that a failure lists all of them at once and not
    // just the first.
    std::string all;
    for (const std::string& line : complaints)
        all += line + "\n";
    EXPECT_TRUE(complaints.empty()) << all;
}

// The shipped battle layout with the member of one node taken out: the text to read.
std::string battleLayoutWithout(const char* member) {
    auto* files = engine::FileUtils::getInstance();
    const std::string doc =
        files->getStringFromFile(files->fullPathForFilename(std::string(QuestBattle::kLayout) + ".ccbi"));
    // An unreadable document gives an empty text, and so does a member that no node has. The
    // caller asserts that the text is not empty, which keeps a renamed member from turning the
    // case into a test of the whole layout.
    cJSON* json = cJSON_Parse(doc.c_str());
    if (!json) return {};
    bool found = false;
    // Held in a std::function because a lambda cannot call itself by name. It visits a node and
    // then its children, and takes the binding away from every node that carries the wanted name.
    std::function<void(cJSON*)> walk = [&](cJSON* node) {
        // Nodes without a binding need no test of their own: cJSON looks up a name in a null
        // object as null, and cJSON_IsString says no to null.
        const cJSON* bound = cJSON_GetObjectItemCaseSensitive(node, "member");
        const cJSON* name = cJSON_GetObjectItemCaseSensitive(bound, "name");
        if (cJSON_IsString(name) && std::string(name->valuestring) == member) {
            // This frees the binding and with it the name just compared, so the name must not be
            // read afterwards. Only a key of this node is removed; the node stays in its parent's
            // list, and the walk over the siblings goes on undisturbed.
            cJSON_DeleteItemFromObjectCaseSensitive(node, "member");
            found = true;
        }
        cJSON* children = cJSON_GetObjectItemCaseSensitive(node, "children");
        for (cJSON* child = children ? children->child : nullptr; child; child = child->next)
            walk(child);
    };
    walk(cJSON_GetObjectItemCaseSensitive(json, "root"));
    char* text = cJSON_PrintUnformatted(json);
    // The text is copied before cJSON's buffer is freed. Printing can fail as well, so the pointer
    // is tested before the copy.
    std::string out = found && text ? text : "";
    cJSON_free(text);
    cJSON_Delete(json);
    return out;
}

TEST_F(QuestBattleTest, AMemberTheLayoutLeavesOutIsReportedAndTheBattleStillOpens) {
    // A plain node, a colour layer, a nested part and a button of the shipped layout.
    for (const char* member : {"_auto_play_tips", "_alertBackLayer", "_missionPlate", "_menuButton"}) {
        SCOPED_TRACE(member);
        const std::string doc = battleLayoutWithout(member);
        ASSERT_FALSE(doc.empty());
        // The line the battle names for that member, as when it is given as none.
        engine::RefPtr<TestBattle> probe(TestBattle::create());
        std::string expected;
        {
            // The inner block ends this collector before the next one starts, so the line provoked
            // on the probe is not among those counted for the loaded battle.
            ErrorLines bound;
            // Giving the member as null makes the battle log its own report for it. Comparing with
            // that line later saves the case from repeating the wording here.
            probe->onAssignCCBMemberVariable(probe.get(), member, nullptr);
            ASSERT_EQ(bound.lines.size(), 1u);
            expected = bound.lines[0];
        }
        ErrorLines errors;
        auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
        // The reference keeps the battle alive until it joins the scene and for the check after it
        // has been read. A root of another class gives a null reference, which the assertion below
        // catches.
        engine::RefPtr<QuestBattle> loaded(
            dynamic_cast<QuestBattle*>(reader->readNodeGraphFromData(doc, nullptr, engine::Size())));
        reader->release();
        ASSERT_TRUE(loaded);
        loaded->reportMissingMembers(); // as the controller does once it has read the file
        std::vector<std::string> reports;
        for (const std::string& line : errors.lines)
            if (ErrorLines::isMemberReport(line, "Classes/pelmora/Scene/quest/QuestBattle"))
                reports.push_back(line);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], expected);
        // The record comes after the read and before the entry. Without it the battle would stay a
        // bare layer, and the piece board asserted below would not exist.
        loaded->setConfig(battleRecord());
        scene->addChild(loaded.get());
        frames(2);
        EXPECT_TRUE(loaded->isRunning());
        EXPECT_NE(loaded->getPieceBoard(), nullptr);
        // This battle is not the fixture's member, so TearDown would not remove it; the case takes
        // it off the scene itself before the next member is tried.
        loaded->removeFromParent();
        frames(1);
    }
}

TEST_F(QuestBattleTest, AMemberOfTheWrongKindIsReportedAndLeftEmpty) {
    engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
    // A size that is not zero makes the binding visible from outside: the menu button's rectangle
    // has a width above 0 only while a real button is bound.
    button->setContentSize(engine::Size(40, 30));
    engine::RefPtr<engine::Node> holder(engine::Node::create());
    holder->addChild(button.get());
    // One assignment and what it should do. "taken" is the value returned, "logged" says whether
    // one error line appears. The two are separate because a known name with a node of the wrong
    // kind is taken, so that the reader does not go on looking for an owner, and reported as well.
    struct Case {
        const char* name;
        engine::Node* node;
        bool taken;
        bool logged;
        bool buttonKept; // the menu button is the one bound first
    };
    // Binding the menu button again with a plain node or with null drops the button bound before,
    // hence the lost width in the second and third rows. A wrong node for another member leaves
    // the button alone. "_skillPeace1" accepts a plain node without a report, and an unknown name
    // is turned down in silence.
    const Case cases[] = {
        {"_menuButton", button.get(), true, false, true},
        {"_menuButton", engine::Node::create(), true, true, false},
        {"_menuButton", nullptr, true, true, false},
        {"_playerHPText", engine::Sprite::create(), true, true, true},
        {"_missionPlate", engine::Node::create(), true, true, true},
        {"_skillPeace1", engine::Node::create(), true, false, true},
        {"_peaceBoard", nullptr, true, true, true},
        {"_noSuchMember", engine::Node::create(), false, false, true},
    };
    ErrorLines errors;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBattle* owner = TestBattle::create();
        // The battle never joins the scene, so a reference of its own keeps it through the checks
        // until the release at the end of the row.
        owner->retain();
        ASSERT_TRUE(owner->onAssignCCBMemberVariable(owner, "_menuButton", button.get()));
        errors.lines.clear();
        EXPECT_EQ(owner->onAssignCCBMemberVariable(owner, c.name, c.node), c.taken);
        ASSERT_EQ(errors.lines.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(
                ErrorLines::isMemberReport(errors.lines[0], "Classes/pelmora/Scene/quest/QuestBattle"))
                << errors.lines[0];
        }
        EXPECT_EQ(owner->getMenuButtonRect().size.width > 0, c.buttonKept);
        // The battle takes members only when it is itself the target. With another target even the
        // rows that were taken above are refused.
        EXPECT_FALSE(owner->onAssignCCBMemberVariable(button.get(), c.name, c.node));
        owner->release();
    }
}

// The navigation bar counts only past the float epsilon; leaving for the puzzle-mission
// ranking or the key-quest list goes back to that screen in the history, any other screen is
// opened on top.
TEST_F(QuestBattleTest, NavigationBarAndTheTwoScreensTheBattleGoesBackTo) {
    enter();
    for (auto [hidden, shown] : {std::pair{0.0f, false}, std::pair{1e-8f, false}, std::pair{-1e-8f, false},
                                 std::pair{0.5f, true}, std::pair{-0.5f, true}}) {
        SCOPED_TRACE(hidden);
        // The method is registered again in every round, so the battle's next question gets the
        // new height. 1e-8 is below the float epsilon of about 1.2e-7 and counts as no bar; 0.5
        // counts, and so does -0.5, so the size of the value matters and not its sign.
        engine::JniRegistry::getInstance()->registerStaticMethod(
            "com/kolvex/pelmora/android/AppInfo", "getViewHiddenHeight", "()F",
            [hidden](const engine::JniCall&) { return engine::JniValue(hidden); });
        EXPECT_EQ(battle->isExistNavigationBar(), shown);
    }
    struct Case {
        int sceneType;
        std::vector<int> history; // newest first
    };
    for (const Case& c :
         {Case{SCENE_KEYQUEST_QUEST_LIST, {SCENE_KEYQUEST_QUEST_LIST}},
          Case{SCENE_PUZZLE_MISSION_RANKING, {SCENE_PUZZLE_MISSION_RANKING, SCENE_KEYQUEST_QUEST_LIST}},
          Case{SCENE_QUEST_RESULT,
               {SCENE_QUEST_RESULT, SCENE_QUEST_BATTLE, SCENE_PUZZLE_MISSION_RANKING,
                SCENE_KEYQUEST_QUEST_LIST}}}) {
        SCOPED_TRACE(c.sceneType);
        app->clearSceneHistory();
        // Each round starts from the same history: the key-quest list, the ranking above it and
        // the battle on top. Going to the list leaves one entry, going to the ranking leaves two,
        // and the result screen, which is not in the history, becomes a fourth. The recording
        // scene manager keeps these changes from building real screens.
        app->changeSceneExec(SceneBuildInfo(SCENE_KEYQUEST_QUEST_LIST, nullptr));
        app->changeSceneExec(SceneBuildInfo(SCENE_PUZZLE_MISSION_RANKING, nullptr));
        app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_BATTLE, nullptr));
        battle->changeScene(c.sceneType);
        std::vector<int> history;
        for (const SceneBuildInfo& e : app->getSceneHistory())
            history.push_back(e.sceneType);
        EXPECT_EQ(history, c.history);
    }
}

// The turn timer by battle kind with the default tuning table: a puzzle mission has its own
// turn time and a fever bonus of 2 s, other battles 4 s.
TEST_F(QuestBattleTest, TurnTimerByBattleKind) {
    enter();
    struct Case {
        bool mission;
        double turn, feverBonus;
    };
    for (const Case& c : {Case{false, 10, 4}, Case{true, 30, 2}}) {
        SCOPED_TRACE(c.mission);
        // The flag is changed in the record the battle already holds, and the timer is then set up
        // again. That tests the choice by battle kind without entering a second battle.
        battle->getConfig()->isPuzzleMission = c.mission;
        battle->initializeTurnTimer();
        ASSERT_NE(battle->_turnTimer, nullptr);
        EXPECT_DOUBLE_EQ(battle->_turnTimer->getTurnTime(), c.turn);
        // The timer's own fever time is 4 in both kinds; what differs is the time a started fever
        // adds to the turn. With the full turn still left, a normal battle shows 10 + 4 = 14 s and
        // a mission 30 + 2 = 32 s.
        EXPECT_DOUBLE_EQ(battle->_turnTimer->getFeverTime(), 4);
        battle->_turnTimer->startFever();
        EXPECT_DOUBLE_EQ(battle->getRemainTurnTime(), c.turn + c.feverBonus);
    }
}

// The next turn starts by the ready cut-in, 1.0 s after a long turn end and 0.5 s after a
// short one, with the turn time read again; an undefeatable quest at no HP starts none.
TEST_F(QuestBattleTest, TheNextTurnStartsByTheReadyCutInAfterTheTurnEnd) {
    questGroup(0, 1);
    enter();
    struct Case {
        bool longDelay;
        float hp;
        float before, after;
        bool cutIn;
    };
    // Each row looks shortly before and shortly after the moment expected: nothing at 0.9 s and
    // the cut-in at 1.1 s for a long end, 0.4 s and 0.6 s for a short one. The last row waits past
    // the short time at no HP and must still find nothing.
    for (const Case& c : {Case{true, 1, 0.9f, 1.1f, true}, Case{false, 1, 0.4f, 0.6f, true},
                          Case{false, 0, 0.4f, 0.6f, false}}) {
        SCOPED_TRACE(std::to_string(c.longDelay) + " " + std::to_string(c.hp));
        // A correction of 2 for the longest turn time is put into the record after the timer was
        // set up. The turn time of 10 + 2 = 12 s can then only come from onEndTurn reading the
        // value again.
        QuestSkill::SkillCorrectInfo turnTime;
        turnTime.skillType = 7;
        turnTime.targetKind = SKILL_TARGET_KIND_INTERVAL_MAX;
        turnTime.val = 2;
        battle->getConfig()->skillCorrect[3][7] = turnTime;
        battle->setPlayerHP(c.hp);
        battle->cutIns.clear();
        battle->onEndTurn(c.longDelay, true);
        EXPECT_DOUBLE_EQ(battle->_turnTimer->getTurnTime(), battle->getIntervalMax());
        EXPECT_DOUBLE_EQ(battle->_turnTimer->getTurnTime(), 12);
        seconds(c.before);
        EXPECT_TRUE(battle->cutIns.empty());
        seconds(c.after - c.before);
        EXPECT_EQ(battle->cutIns, c.cutIn ? std::vector<int>{10013} : std::vector<int>{});
        // The correction is taken out again, and the wait lets the cut-in play to its end.
        // Otherwise the next row could meet a cut-in that is still on.
        battle->getConfig()->skillCorrect[3].clear();
        seconds(3);
    }
}

TEST_F(QuestBattleTest, ConstructionAndDestructionRestoreTheEngineSettings) {
    // An odd value, set before the battle exists, marks what the destructor has to bring back. The
    // 15 set further down stands for a change during the battle, so the 33 at the end cannot
    // simply have been left untouched.
    engine::HttpClient::getInstance()->setTimeoutForRead(33);
    enter();
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(),
                     QuestBattle::kPlayerTurnInterval);
    EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), engine::Texture2D::PixelFormat::RGBA4444);
    engine::HttpClient::getInstance()->setTimeoutForRead(15);
    // The frame interval and the pixel format can be put back while the battle still lives. The
    // time scale and the two delegates below are checked only after it has gone.
    battle->restoreSetting();
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), QuestBattle::kNormalInterval);
    EXPECT_NE(engine::Texture2D::getDefaultAlphaPixelFormat(), engine::Texture2D::PixelFormat::RGBA4444);
    // The speed button raised the time scale, and late replies still name the battle.
    engine::Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    ConfigQuestContinue::getInstance()->setDelegate(battle);
    ConfigSectionTutorial::getInstance()->setDelegate(battle);
    battle->removeFromParent();
    battle = nullptr;
    // The removal and this frame let the battle's last reference go. The checks that follow are
    // about its destructor: a delegate left in either singleton would be called on a deleted
    // battle when a late reply came.
    frames(1);
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 33);
    EXPECT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
    EXPECT_EQ(ConfigQuestContinue::getInstance()->getDelegate(), nullptr);
    EXPECT_EQ(ConfigSectionTutorial::getInstance()->getDelegate(), nullptr);
}

TEST_F(QuestBattleTest, TheBattleLeavesTheCachesWithoutItsUnusedPictures) {
    enter();
    engine::Image image;
    const unsigned char pixel[] = {1, 2, 3, 255};
    // One pixel in four bytes is enough, since only the cache entry matters. The first picture is
    // held by nothing but the cache.
    ASSERT_TRUE(image.initWithRawData(pixel, 1, 1));
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    ASSERT_NE(cache->addImage(&image, "battle/only-the-cache.png"), nullptr);
    // A picture the battle's own views show leaves too: the views go before the purge.
    engine::Texture2D* shown = cache->addImage(&image, "battle/shown-by-the-battle.png");
    ASSERT_NE(shown, nullptr);
    engine::Node* holder = engine::Node::create();
    holder->addChild(engine::Sprite::createWithTexture(shown));
    // The sprite under the battle holds a second reference to its texture. If the caches were
    // purged while the views still stood, this picture would count as used and stay.
    battle->addChild(holder);
    frames(1);
    battle->removeFromParent();
    battle = nullptr;
    frames(1);
    EXPECT_EQ(cache->getTextureForKey("battle/only-the-cache.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("battle/shown-by-the-battle.png"), nullptr);
}

// The forced first-run tutorial plays at the normal speed whatever the speed option says;
// after it the battle takes the option's speed.
TEST_F(QuestBattleTest, ConstructionTakesTheSpeedOptionAfterTheForcedTutorial) {
    struct Case {
        const char* name;
        int registerStatus;
        bool speedOption;
        bool speedFixed;
        float timeScale;
    } cases[] = {
        {"normal speed", 1, false, false, 1.0f},
        {"fast", 1, true, false, 1.6f},
        {"forced tutorial", 0, true, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAccount account;
        account.accountId = 100001;
        account.registerStatus = c.registerStatus;
        TAccountDao::updateEntity(account);
        PelmoraOptionManager::getInstance()->setBattleSpeedFlag(c.speedOption, false);
        // The battle is built but never enters a scene, so the values read below come from the
        // constructor. The account row and the option have to be written before this point.
        engine::RefPtr<TestBattle> fresh(TestBattle::create());
        EXPECT_EQ(fresh->isTimeScaleFixed(), c.speedFixed);
        EXPECT_FLOAT_EQ(fresh->_timeScale, c.timeScale);
    }
    PelmoraOptionManager::getInstance()->setBattleSpeedFlag(false, false);
    // The account table is a singleton as well. Dropping it, and setting the speed option back,
    // keeps both from changing the speed of later cases.
    TAccountDao::destroyInstance();
}

// The quests whose sequences are scripted hold the normal speed whatever the option says.
TEST_F(QuestBattleTest, ScriptedQuestsHoldTheNormalSpeed) {
    struct Case {
        const char* name;
        std::int64_t questId;
        int undefeatable;
        bool fixed;
    } cases[] = {
        {"an ordinary quest", 1001, 0, false},
        {"the quest with its own speed", 212151, 0, true},
        {"an undefeatable quest", 1001, 1, true},
    };
    TAccount account;
    account.accountId = 100001;
    account.registerStatus = 1;
    TAccountDao::updateEntity(account);
    // The option stays on for every row. The normal speed of 1.0 in a fixed row is then the
    // quest's doing, while with the option off it would prove nothing.
    PelmoraOptionManager::getInstance()->setBattleSpeedFlag(true, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigQuest::getInstance()->questId = c.questId;
        questGroup(0, c.undefeatable);
        battle = TestBattle::create();
        // The record that create() attached is replaced by a bare one that carries only the group.
        // The quest number and the undefeatable flag have to be written before, in the quest state
        // and the group row.
        auto config = std::make_shared<ConfigQuestBattle>();
        config->questGroupId = 101;
        battle->setConfig(config);
        scene->addChild(battle);
        frames(1);
        EXPECT_EQ(battle->isTimeScaleFixed(), c.fixed);
        if (c.fixed) {
            EXPECT_FLOAT_EQ(battle->_timeScale, 1.0f);
        }
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
    }
    PelmoraOptionManager::getInstance()->setBattleSpeedFlag(false, false);
    TAccountDao::destroyInstance();
}

TEST_F(QuestBattleTest, PauseNestsAndSurplusResumesDoNothing) {
    enter();
    // Whether the battle's frame step is scheduled is the visible sign of a pause. It is asked
    // through the test access because the battle does not show it itself.
    ASSERT_TRUE(testsupport::TestAccess::renderScheduledOf(*battle));
    battle->pauseInternal();
    battle->pauseInternal();
    battle->resumeInternal(0);
    EXPECT_FALSE(testsupport::TestAccess::renderScheduledOf(*battle));
    battle->resumeInternal(0);
    EXPECT_TRUE(testsupport::TestAccess::renderScheduledOf(*battle));
    battle->resumeInternal(0);
    // The surplus resume leaves the count at 0. If it went to -1, the next pause would only bring
    // it back to 0 and the battle would run on behind an open popup.
    EXPECT_EQ(battle->getPauseCount(), 0);
    EXPECT_TRUE(testsupport::TestAccess::renderScheduledOf(*battle));
}

TEST_F(QuestBattleTest, MenuOpensOnlyInReadyOrTurnUnpausedAndBeforeTheEnd) {
    enter();
    struct Case {
        const char* what;
        int mode;
        int pauses;
        int phase;
        int menus;
    };
    const Case cases[] = {
        {"ready", QUEST_MODE_READY, 0, RESTORE_PHASE_READY, 1},
        {"turn", QUEST_MODE_PLAYER_TURN, 0, RESTORE_PHASE_ENEMY_TURN, 1},
        {"turn result", QUEST_MODE_TURN_RESULT, 0, RESTORE_PHASE_READY, 0},
        {"attack", QUEST_MODE_ATTACK, 0, RESTORE_PHASE_READY, 0},
        {"paused", QUEST_MODE_READY, 1, RESTORE_PHASE_READY, 0},
        {"cleared", QUEST_MODE_READY, 0, RESTORE_PHASE_QUEST_CLEAR, 0},
        {"lost", QUEST_MODE_PLAYER_TURN, 0, RESTORE_PHASE_QUEST_LOSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle->menus = 0;
        // Mode and phase are set by hand, so no turn has to be played to reach a state. In the
        // "turn" row the phase is the one the battle saves during the player's turn; it does not
        // block the menu, while the clear and lose phases do even in a mode that would allow it.
        battle->setQuestMode(c.mode);
        battle->setRestorePhase(c.phase);
        for (int i = 0; i < c.pauses; ++i)
            battle->pauseInternal();
        battle->pressedMenu(nullptr, 32);
        battle->pressedMenu(nullptr, 64); // touch-up-outside never counts
        EXPECT_EQ(battle->menus, c.menus);
        // The pauses are undone one for one, because all rows share the same battle and a pause
        // left over would close the menu to the rows after it.
        for (int i = 0; i < c.pauses; ++i)
            battle->resumeInternal(0);
    }
}

TEST_F(QuestBattleTest, ATurnByFramesSavesItsPhases) {
    enter();
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_NEW);
    battle->execReady();
    // Going to the ready state writes the file at once, so a battle cut off here is taken up at
    // ready and no longer as new.
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_READY);
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_READY);

    // At y 360 the ready touch does not start the turn; just below it does.
    EXPECT_TRUE(battle->onTouchBegan(touchAt(100, 360), nullptr));
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_READY);
    EXPECT_TRUE(battle->onTouchBegan(touchAt(100, 359), nullptr));
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_PLAYER_TURN);
    // The phase saved at the start of the player's turn is the enemy's. The file thus leaves the
    // ready phase as soon as the turn begins, not when it ends.
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_ENEMY_TURN);
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(),
                     QuestBattle::kPlayerTurnInterval);

    // Three seconds in, a five-second pause costs nothing.
    seconds(3.0f);
    // The turn lasts 10 s without corrections, so about 7 are left after 3. The tolerance of 0.1 s
    // takes in the rounding to whole frames.
    const double before = battle->getRemainTurnTime();
    EXPECT_NEAR(before, 7.0, 0.1);
    battle->pauseInternal();
    seconds(5.0f);
    battle->resumeInternal(0);
    // One frame after the resume the remaining time is read again. Had the timer kept running
    // through the pause, it would stand near 2 s.
    frames(1);
    EXPECT_NEAR(battle->getRemainTurnTime(), before, 0.1);

    // The rest of the turn runs out; after the turn result (its cut-in) and half a second
    // the next ready state begins.
    seconds(7.2f);
    // 7.2 s is a little more than what was left, so the turn is over by now. Which of the
    // following modes has been reached is left open, as the turn result may still be showing.
    EXPECT_NE(battle->getQuestMode(), QUEST_MODE_PLAYER_TURN);
    // Up to 50 steps of 0.1 s, stopped as soon as the battle is ready. The short steps matter
    // because the battle changes the frame interval on this road and seconds() reads it anew on
    // each call.
    for (int step = 0; step < 50 && battle->getQuestMode() != QUEST_MODE_READY; ++step)
        seconds(0.1f);
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_READY);
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_READY);
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), QuestBattle::kNormalInterval);
}

TEST_F(QuestBattleTest, TouchesAreRefusedWhilePaused) {
    enter();
    battle->execReady();
    battle->pauseInternal();
    // The point lies well below y 360, so without the pause this touch would start the turn. Here
    // it is not even claimed, and the mode stays as it was.
    EXPECT_FALSE(battle->onTouchBegan(touchAt(100, 100), nullptr));
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_READY);
}

TEST_F(QuestBattleTest, ResumeFileReadOnEntryAndKeptOrDeletedOnExit) {
    // A file of a lost battle (its record and its counters): entry restores the counters
    // instead of starting anew.
    engine::ValueMap data = battleRecord()->putBack();
    const engine::ValueMap counters{{"restorePhase", engine::Value(4)}, {"playerHP", engine::Value(0.5f)},
                                    {"stageCounter", engine::Value(1)}, {"goldNum", engine::Value(30)},
                                    {"itemNum", engine::Value(2)},      {"cn_ai", engine::Value(3)}};
    // The counters go on top of the record's own entries, so the file has both parts that the
    // entry reads back. A counter with the same key as a record entry would win.
    for (const auto& [key, value] : counters)
        data[key] = value;
    ASSERT_EQ(PelmoraSaveDataManager::getInstance()->saveQuestData(data),
              PelmoraSaveDataManager::RESULT_SUCCESS);
    enter();
    // The 4 written under "restorePhase" comes back as the lose phase. The other counters use
    // values a new battle would not have, such as 0.5 for the HP, so a restore that did nothing
    // would be noticed.
    EXPECT_EQ(battle->getRestorePhase(), RESTORE_PHASE_QUEST_LOSE);
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), 0.5f);
    EXPECT_EQ(battle->getStageCounter(), 1);
    EXPECT_EQ(ConfigQuest::getInstance()->getAutoplayCount(), 3);
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_LOSE); // not rewritten as a new battle

    // The two ways out that keep the file are separate flags, and either one is enough. With
    // neither set, leaving the battle deletes it.
    struct Case {
        const char* what;
        bool keep;
        bool toTitle;
        bool fileAfter;
    };
    const Case cases[] = {
        {"normal end", false, false, false},
        {"connection failure", true, false, true},
        {"back to title from the error", false, true, true},
    };
    battle->removeFromParent();
    battle = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is written again for every row: the first row's exit deletes it, and so did the
        // exit of the battle above, which had neither flag set.
        ASSERT_EQ(PelmoraSaveDataManager::getInstance()->saveQuestData(data),
                  PelmoraSaveDataManager::RESULT_SUCCESS);
        enter();
        battle->setKeepSaveDataOnExit(c.keep);
        battle->setReturningToTitle(c.toTitle);
        battle->removeFromParent();
        battle = nullptr;
        EXPECT_EQ(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData(), c.fileAfter);
    }
}

// A scene without its battle record stays a bare layer: no view, no turn timer, and the
// resume file of the battle the player left is not overwritten.
TEST_F(QuestBattleTest, ABattleWithoutItsRecordEntersAsABareLayer) {
    engine::ValueMap data = battleRecord()->putBack();
    // The lose phase serves as a mark. If the entry wrote a file of its own, the phase read back
    // would be that of a new battle.
    data["restorePhase"] = engine::Value(4);
    ASSERT_EQ(PelmoraSaveDataManager::getInstance()->saveQuestData(data),
              PelmoraSaveDataManager::RESULT_SUCCESS);
    battle = TestBattle::create();
    // This takes away the record that create() has just attached. The fever back layer is bound
    // all the same, so the lack of a record is the only reason left for the view not to be built.
    battle->setConfig(nullptr);
    battlescreen::bindFeverBackLayer(battle);
    scene->addChild(battle);
    frames(2);
    EXPECT_EQ(battle->_dimLayer, nullptr);
    EXPECT_EQ(battle->_turnTimer, nullptr);
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_LOSE);
    EXPECT_TRUE(battle->getPlayerList().empty()) << "no party was set up";
}

TEST_F(QuestBattleTest, AnUnreadableResumeFileStartsANewBattle) {
    const std::string file = PelmoraSaveDataManager::getInstance()->getQuestDataFile();
    // The text goes to the path the manager itself names, so entry finds a file that exists but
    // cannot be loaded. It is then treated like no file at all, and a new one is written over it.
    engine::FileUtils::getInstance()->writeStringToFile("PELMORA-broken", file);
    enter();
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_NEW);
}

TEST_F(QuestBattleTest, ClearOfTheLastStageSavesPhaseThreeAndSendsTheFinishAfterTheCutIn) {
    enter();
    battle->execReady();
    // The stage list has one stage, so this defeat ends the quest. 1.6 s later the file already
    // holds the clear while the finish is still unsent; a battle cut off in between has its win on
    // record.
    battle->onDefeatAll(1.25f);
    seconds(1.6f);
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_CLEAR);
    EXPECT_NE(battle->getChildByTag(QuestBattle::CUTIN_QUEST_CLEAR), nullptr);
    EXPECT_EQ(ConfigQuest::getInstance()->apiType, ConfigQuest::NONE);
    // Five seconds after the defeat the cut-in has gone and the finish is out. The type of request
    // noted in the quest state shows it without waiting for the server's reply.
    seconds(3.4f);
    EXPECT_EQ(battle->getChildByTag(QuestBattle::CUTIN_QUEST_CLEAR), nullptr);
    EXPECT_EQ(ConfigQuest::getInstance()->apiType, ConfigQuest::BATTLE_FINISH);
}

TEST_F(QuestBattleTest, FinishAnswersByResultCode) {
    struct Case {
        const char* what;
        int result;
        std::vector<int> scenes; // after the answer (and the popup's button)
        bool fileKeptOnExit;
    };
    const Case cases[] = {
        {"success", 0, {SCENE_QUEST_RESULT}, false},
        {"validation error", 57, {SCENE_APP_TOP}, false},
        {"missing error", 58, {SCENE_APP_TOP}, false},
        // Any other code left the reply unread: the battle is kept, not shown as won.
        {"unlisted code", 99, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sceneManager->built.clear();
        // A file left by the row before would be restored on entry. Each row is to begin as a new
        // battle.
        PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
        enter();
        FakeRequest* reply = FakeRequest::make("quest/battle/finish", c.result);
        battle->eventConnectionEnd("quest/battle/finish", reply);
        frames(2);
        if (c.result == 57 || c.result == 58) {
            PelmoraPopupBase* notice =
                childPopup(c.result == 57 ? "QuestFinishValidateErrorPopup" : "QuestFinishMissingErrorPopup");
            ASSERT_NE(notice, nullptr);
            // The notice closes without a button being pressed, and the way to the top starts from
            // the close. Half a second covers the closing animation.
            notice->close();
            seconds(0.5f);
        }
        if (c.result == 99) {
            ASSERT_NE(popup(), nullptr);
            EXPECT_EQ(popup()->getButtonLabels().size(), 3u);
        }
        EXPECT_EQ(sceneManager->built, c.scenes);
        battle->removeFromParent();
        battle = nullptr;
        // The two listed errors end the battle for good: the file goes just as after a success.
        // Only the unlisted code, where the result is unknown, leaves it to be taken up again.
        EXPECT_EQ(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData(), c.fileKeptOnExit);
    }
}

TEST_F(QuestBattleTest, FailedFinishKeepsTheBattleWhicheverButtonIsPressed) {
    struct Case {
        const char* what;
        std::size_t button;
        std::vector<int> scenes;
        int retries;
    };
    const Case cases[] = {
        {"to the title", 0, {SCENE_APP_TOP}, 0},
        {"to the score-mode top", 1, {SCENE_SCORE_MODE_TOP}, 0},
        {"retry", 2, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sceneManager->built.clear();
        enter();
        // Result 1 with all three flags on gives the full popup: title, close and retry, in that
        // order. In a finish the close button leads to the score-mode top.
        FakeRequest* request = FakeRequest::make("quest/battle/finish", 1);
        engine::HttpClient::getInstance()->setTimeoutForRead(15);
        battle->eventConnectionError("quest/battle/finish", request);
        EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 15); // kept for the resend
        press(c.button);
        EXPECT_EQ(sceneManager->built, c.scenes);
        EXPECT_EQ(request->retries, c.retries);
        // A retry makes the battle the request's delegate, so the second answer comes back to it;
        // the other buttons leave none. The cast names the battle's listener base, because the
        // request holds a pointer of that type.
        EXPECT_EQ(request->getDelegate(), c.retries ? static_cast<INetworkManager*>(battle) : nullptr);
        battle->removeFromParent();
        battle = nullptr;
        // All three ways keep the file. After the retry this is so because the resend was only
        // counted and no answer to it came.
        EXPECT_TRUE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
    }
}

// An answer that sends the player out of the battle (maintenance, a new application,
// resources or master data) puts the read time-out back and keeps the resume file when the
// battle is left: the server never heard the battle end.
TEST_F(QuestBattleTest, AnAnswerThatLeavesTheBattleKeepsTheResumeFile) {
    struct Case {
        const char* what;
        // Each row calls one handler on the battle, as the network layer would after such an
        // answer. Going through a function lets handlers with different arguments share the loop.
        std::function<void(QuestBattle*)> answer;
        bool waitManagerCleared;
    };
    const Case cases[] = {
        {"maintenance",
         [](QuestBattle* b) {
             b->eventConnectionMaintenance({{"result", engine::Value(engine::ValueMap{})}});
         },
         true},
        {"application update", [](QuestBattle* b) { b->eventConnectionUpdateApplication(); }, false},
        {"resource update", [](QuestBattle* b) { b->eventConnectionUpdateResource(); }, false},
        {"master update", [](QuestBattle* b) { b->eventConnectionUpdateMaster(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
        // The usual time-out is read before the battle is entered and later raised by 20, so a
        // handler that did not put it back would leave a difference.
        const int defaultTimeout = engine::HttpClient::getInstance()->getTimeoutForRead();
        enter();
        ASSERT_TRUE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
        // The battle is made the wait manager to see which answers take it away. Only maintenance
        // does, and the other three leave the battle in place.
        app->setWaitManager(battle);
        engine::HttpClient::getInstance()->setTimeoutForRead(defaultTimeout + 20);
        c.answer(battle);
        frames(1);
        EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), defaultTimeout);
        EXPECT_TRUE(testsupport::TestAccess::keepSaveDataOnExitOf(*battle));
        EXPECT_EQ(app->getWaitManager() == nullptr, c.waitManagerCleared);
        // Cleared by hand for the rows that left it set; the application would otherwise point at
        // a battle that the next step deletes.
        app->setWaitManager(nullptr);
        battle->removeFromParent();
        battle = nullptr;
        EXPECT_TRUE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
    }
}

// A finish cut off on the way is sent again by itself on each of the next three server
// lines; after that the popup offers the resend, and the line count starts again.
TEST_F(QuestBattleTest, ACutFinishIsResentOnTheNextLinesThenOffered) {
    enter();
    ConfigAllFileData* lines = ConfigAllFileData::getInstance();
    lines->resetChangeLineTimes();
    // Result 4 is the cut connection, and the retry flag is off. Both the automatic resends and
    // the button in the later popup therefore come from the kind of error and not from the
    // server's permission.
    FakeRequest* request = FakeRequest::make("quest/battle/finish", 4, false);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        // The same request fails each time. For attempts 1 to 3 the resend count and the line
        // count rise together and no popup opens, so the player notices nothing yet.
        battle->eventConnectionError("quest/battle/finish", request);
        frames(1);
        EXPECT_EQ(request->retries, attempt);
        EXPECT_EQ(lines->getChangeLineTimes(), attempt);
        EXPECT_EQ(popup(), nullptr);
    }
    // The fourth failure sends nothing by itself: the resends stay at 3 and the popup opens. The
    // line count is back at 0, so a resend by the button has three automatic ones behind it again.
    battle->eventConnectionError("quest/battle/finish", request);
    frames(1);
    EXPECT_EQ(request->retries, 3);
    EXPECT_EQ(lines->getChangeLineTimes(), 0);
    ASSERT_NE(popup(), nullptr);
    const std::vector<std::string> labels = popup()->getButtonLabels();
    ASSERT_EQ(labels.size(), 3u); // without a retry flag, a cut connection may be resent
    press(2);
    EXPECT_EQ(request->retries, 4);
    battle->removeFromParent();
    battle = nullptr;
}

// An answer that carries no request is a connection error. A finish's retry sends a fresh
// finish, which takes the won battle on to its result; a start's error offers only the title.
TEST_F(QuestBattleTest, ReplyThatIsNoRequestIsAConnectionError) {
    struct Case {
        const char* path;
        // The same null request comes in by both roads, and a finish has to end in the same popup
        // either way.
        bool asError; // through eventConnectionError rather than a reply
        std::size_t buttons;
    };
    const Case cases[] = {
        {"quest/battle/finish", false, 2},
        {"quest/battle/finish", true, 2},
        {"quest/battle/start", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.asError ? " error" : " reply"));
        sceneManager->built.clear();
        server->clearRequests();
        enter();
        if (c.asError)
            battle->eventConnectionError(c.path, nullptr);
        else
            battle->eventConnectionEnd(c.path, nullptr);
        frames(1);
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(popup()->getButtonLabels().size(), c.buttons);
        EXPECT_TRUE(sceneManager->built.empty());
        if (c.buttons == 2) {
            press(1); // retry
            // There was no request to repeat, so the retry makes a new one, and this one really
            // reaches the local server. The single path asserted below shows that it was sent
            // once.
            ASSERT_TRUE(pumpUntil([this] { return !sceneManager->built.empty(); }, std::chrono::seconds(10)));
            EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/battle/finish"});
            EXPECT_EQ(sceneManager->built, std::vector<int>{SCENE_QUEST_RESULT});
        } else {
            press(0); // back to the title
            EXPECT_EQ(sceneManager->built, std::vector<int>{SCENE_APP_TOP});
        }
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
        // Left by the title, the battle can be resumed; its finish has gone through.
        EXPECT_EQ(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData(), c.buttons == 1);
    }
}

// A special battle's finish makes the battle the after-story chain's listener. The battle that
// goes is forgotten by the chain, so none of the chain's request events reach it afterwards;
// and once the play finish is in, the chain lets go of the quest's requests.
TEST_F(QuestBattleTest, TheAfterStoryChainForgetsTheBattleThatWent) {
    enter();
    // Set after the entry and before the answer, because the answer's handler decides between the
    // result screen and the after-story chain.
    battle->special = true;
    battle->eventConnectionEnd("quest/battle/finish", FakeRequest::make("quest/battle/finish", 0));
    QuestResultSequenceManager* chain = QuestResultSequenceManager::getInstance();
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Two links are made: the chain reports to the battle, and the quest's requests report to the
    // chain. The first has to go with the battle; the second stays until the chain's own request
    // is answered.
    EXPECT_EQ(chain->networkListener, static_cast<INetworkManager*>(battle));
    EXPECT_EQ(quest->getDelegate(), static_cast<INetworkManager*>(chain));
    battle->removeFromParent();
    battle = nullptr;
    EXPECT_EQ(chain->networkListener, nullptr);
    // The play finish reaches the server although the battle is already gone. The chain is
    // therefore not tied to the battle's life, which is why it must not keep the battle as its
    // listener.
    ASSERT_TRUE(pumpUntil([this] { return !server->apiPaths().empty(); }, std::chrono::seconds(10)));
    drainRequests(std::chrono::seconds(5));
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/play/finish"});
    EXPECT_EQ(quest->getDelegate(), nullptr);
}

TEST_F(QuestBattleTest, ContinueAnswerRevivesTheParty) {
    questGroup(1, 0);
    enter();
    battle->setPlayerHPMax(500);
    battle->setPlayerHP(0);
    // With false no question is asked, and the revival that a paid continue brings follows in the
    // same call: full HP and the ready mode.
    battle->setLoseModeWithContinueConfirm(false);
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), 500);
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_READY);
    battle->setPlayerHP(0);
    // The second road is the server's answer to the continue. It has to end in the same full HP,
    // so the HP is put to 0 again first.
    battle->eventConnectionEnd("quest/continue/index", FakeRequest::make("quest/continue/index", 0));
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), 500);
}

// A loss taken up again from its file: coins spent since the file was written paid for
// the continue, which comes at once; otherwise the player is asked again.
TEST_F(QuestBattleTest, ResumedLossAppliesAPaidContinue) {
    struct Case {
        int coinsNow;
        bool revived;
    };
    // 10 coins were recorded. Having 3 now means some were spent, and the continue is applied;
    // exactly 10 means nothing was paid; 20 means coins were bought, which is no payment either.
    for (const Case c : {Case{3, true}, Case{10, false}, Case{20, false}}) {
        questGroup(1, 0);
        enter();
        auto config = std::make_shared<ConfigQuestBattle>();
        config->questGroupId = 101;
        config->updateTCoin(c.coinsNow, 0);
        config->setTCoinSum(10); // what the player had when the file was written
        battle->setConfig(config);
        battle->setPlayerHPMax(500);
        battle->setPlayerHP(0);
        battle->resumeQuestBattleQuestLose();
        EXPECT_FLOAT_EQ(battle->getPlayerHP(), c.revived ? 500 : 0) << c.coinsNow;
        // After the revival the recorded sum is the present one, 3 in the first row. If it stayed
        // at 10, the same spending would pay for a second continue on the next resume. Without a
        // revival the record is not touched.
        EXPECT_EQ(config->getTCoinSum(), c.revived ? c.coinsNow : 10) << c.coinsNow;
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
    }
    TCoinDao::destroyInstance();
}

// The dispatch's time argument delays nothing: the cut-in is on at once, and a second call
// while it is on is refused and never answered.
TEST_F(QuestBattleTest, ACutInIsShownAtOnceWhateverItsTimeArgument) {
    questGroup(0, 0);
    enter();
    // No frame is run after the entry, so either count could only rise within the calls
    // themselves.
    int ended = 0, refused = 0;
    EXPECT_TRUE(battle->showCutIn(
        QuestBattle::CUTIN_QUEST_FAILED, [&](int) { ++ended; }, 2.0f));
    EXPECT_NE(battle->getChildByTag(QuestBattle::CUTIN_QUEST_FAILED), nullptr);
    EXPECT_FALSE(battle->showCutIn(
        QuestBattle::CUTIN_QUEST_FAILED, [&](int) { ++refused; }, 2.0f));
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(refused, 0);
}

TEST_F(QuestBattleTest, UndefeatableLossSendsTheFinish) {
    questGroup(0, 1);
    enter();
    // A question is asked for with true, but this quest cannot be lost in the usual sense: the
    // battle shows its own cut-in and then sends a finish, not a retire, while the file holds the
    // lose phase.
    battle->setLoseModeWithContinueConfirm(true);
    EXPECT_NE(battle->getChildByTag(QuestBattle::CUTIN_LOSE_CONTINUE), nullptr);
    ASSERT_TRUE(pumpUntil([] { return ConfigQuest::getInstance()->apiType == ConfigQuest::BATTLE_FINISH; },
                          std::chrono::seconds(10)));
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_LOSE);
}

TEST_F(QuestBattleTest, CutInsWithTheirArtOrSwitchedOffStillEnd) {
    struct Case {
        const char* what;
        int id;
        bool skillCutIns;
        bool doneAtOnce;  // within the call
        bool shownAtOnce; // a child with the cut-in's tag right after the call
    };
    // Three kinds of start are told apart. A skill cut-in that is switched off reports inside the
    // call. One that shows at once has its tag on a child right away. The rest begin after a short
    // delay or after the banner, and then neither sign is there yet.
    const Case cases[] = {
        {"leader skill, cut-ins off", QuestBattle::CUTIN_LEADER_SKILL, false, true, false},
        {"leader skill, cut-ins on", QuestBattle::CUTIN_LEADER_SKILL, true, false, true},
        {"memory-piece skills, cut-ins off", QuestBattle::CUTIN_MEMOPI_SKILL, false, true, false},
        {"boss battle text, after 0.2 s", 10016, true, false, false},
        {"mission end: its text plays out", 10021, true, false, true},
        {"boost items, after 0.2 s", QuestBattle::CUTIN_BOOST_ITEM, true, false, false},
        {"fever: its banner slides through first", QuestBattle::CUTIN_FEVER, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter();
        battle->setShowSkillCutIn(c.skillCutIns);
        int done = 0;
        EXPECT_TRUE(battle->showCutIn(
            c.id, [&done](int) { ++done; }, 0));
        EXPECT_EQ(done, c.doneAtOnce ? 1 : 0);
        EXPECT_EQ(battle->getChildByTag(c.id) != nullptr, c.shownAtOnce);
        int refused = 0;
        if (c.shownAtOnce) { // a second one of the same id is refused and never reports
            EXPECT_FALSE(battle->showCutIn(
                c.id, [&refused](int) { ++refused; }, 0));
        }
        // Runs up to 600 frames and stops as soon as the cut-in reports, so the rows do not need
        // to know how long each one plays.
        for (int i = 0; i < 600 && done == 0; ++i)
            frames(1);
        EXPECT_EQ(done, 1); // every cut-in reports exactly once
        // Another second is allowed after the report, to catch a cut-in that would report again
        // when its animation or its removal comes later.
        seconds(1.0f);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(refused, 0);
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
    }
    enter();
    // An unknown id is refused by the return value alone. The callback would fail the case if it
    // were run.
    EXPECT_FALSE(battle->showCutIn(
        4242, [](int) { ADD_FAILURE() << "an unknown cut-in reported"; }, 0));
}

// A fever banner started again while the first still slides: each start is answered once,
// and the banner is hidden when the last has gone through.
TEST_F(QuestBattleTest, AFeverBannerStartedTwiceAnswersEachStartOnce) {
    enter();
    int first = 0, second = 0;
    EXPECT_TRUE(battle->showCutIn(
        QuestBattle::CUTIN_FEVER, [&first](int) { ++first; }, 0));
    // Five frames bring the first banner on its way but not to its end, so the second start meets
    // it while it moves.
    frames(5);
    EXPECT_TRUE(battle->showCutIn(
        QuestBattle::CUTIN_FEVER, [&second](int) { ++second; }, 0));
    for (int i = 0; i < 600 && (first == 0 || second == 0); ++i)
        frames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    seconds(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The quest's direction picks the start cut-in; the twelfth chapter's last boss has no cover.
TEST_F(QuestBattleTest, TheQuestStartCutInFollowsTheQuestsDirection) {
    struct Case {
        int direction;
        int cutIn;
        bool cover;
    };
    const Case cases[] = {
        {0, QuestBattle::CUTIN_QUEST_START, true},
        {100, 10016, false}, // twelfth chapter's last boss, first form
        {101, 10016, false}, // and its later forms
        {201, 10018, true},
        {202, 10020, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        // The direction comes from the quest's table row and not from the record, which only names
        // the quest. The row has to be there before the entry, because the cover is already
        // settled then.
        MQuest quest;
        quest.questId = 1001;
        quest.questGroupId = 101;
        quest.directionType = c.direction;
        MQuestDao::updateEntity(quest);
        auto config = std::make_shared<ConfigQuestBattle>();
        config->questId = 1001;
        config->questGroupId = 101;
        battle = TestBattle::create();
        battle->setConfig(config);
        battlescreen::bindFeverBackLayer(battle);
        scene->addChild(battle);
        frames(1);
        // Forgets the cut-ins that the entry may have started, so the list holds just what
        // playQuestStartCutIn chose.
        battle->cutIns.clear();
        // The view is set up under the cover; the twelfth chapter's last boss enters without it.
        ASSERT_NE(battle->_dimLayer, nullptr);
        EXPECT_EQ(battle->_dimLayer->isVisible(), c.cover);
        battle->playQuestStartCutIn();
        EXPECT_EQ(battle->cutIns, std::vector<int>{c.cutIn});
        EXPECT_EQ(battle->_dimLayer->isVisible(), c.cover);
        // The cut-in's end takes the cover away, whichever it was.
        seconds(6.f);
        EXPECT_FALSE(battle->_dimLayer->isVisible());
        // The cover is the battle's dimming layer used for a second purpose. It has to be left at
        // its half-clear 128 again, or the next dimming would not look as before.
        EXPECT_EQ(battle->_dimLayer->getOpacity(), 128);
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
    }
    MQuestDao::destroyInstance();
}

// A part that a tap may close takes no tap in its first 0.7 s; it answers once, by the
// tap or by its animation's end, whichever comes first.
TEST_F(QuestBattleTest, ATapClosesASkippablePartOnlyAfterItsGuardTime) {
    struct Case {
        std::vector<float> taps; // seconds after the part started
        bool closes;
    };
    const Case cases[] = {
        {{0.5f}, false},
        {{0.8f}, true},
        {{0.3f, 0.8f}, true}, // an early tap leaves the later one its effect
        {{0.8f, 0.9f}, true},
    };
    for (const Case& c : cases) {
        // Builds a number that names the row in a failure message: the pair 0.8 and 0.9 shows as
        // 8.9, the single tap at 0.5 as itself.
        SCOPED_TRACE(c.taps.size() == 1 ? c.taps[0] : c.taps[0] * 10 + c.taps[1]);
        enter();
        PartsBase* part = PartsBase::create();
        // The part is looked at after it has left the battle. Without this reference the removal
        // could delete it and the later calls would use freed memory.
        engine::RefPtr<PartsBase> held(part);
        int done = 0;
        testsupport::TestAccess::presentTapClosingPart(*battle, part, 10024, [&done](int) { ++done; });
        float at = 0;
        for (float tap : c.taps) {
            // Taps are given from the part's start, so only the difference is waited: for 0.3 and
            // 0.8 first 0.3 s, then 0.5 s.
            seconds(tap - at);
            at = tap;
            part->btnEvent(nullptr, PartsBase::kTouchUpInside);
        }
        frames(1);
        // Two taps after the guard time still give one answer, because the first has closed the
        // part. In the row that does not close, the count stays at 0 here and comes from the
        // animation's end below.
        EXPECT_EQ(done, c.closes ? 1 : 0);
        EXPECT_EQ(part->getParent() != nullptr, !c.closes);
        // The part was made without a layout and has no animation of its own, so the end is
        // reported by hand. For a part already closed by a tap this call must change nothing.
        part->completedAnimationSequenceNamed("Default Timeline"); // the animation's end
        frames(1);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(part->getParent(), nullptr);
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
    }
}

// A puzzle mission is measured through the battle: it starts from the server's progress,
// counts what the battle does, keeps its progress in the resume file, and the finish sends
// what the battle added.
TEST_F(QuestBattleTest, APuzzleMissionCountsTheBattleAndItsFinishSendsWhatItAdded) {
    // The mission counts fevers over the whole event, with a target of 10. Starting from 4, two
    // fevers bring it to 6, so the target is not reached and does not enter the case.
    MPuzzleMission mission;
    mission.puzzleMissionId = 7;
    mission.recordingType = PUZZLE_RECORDING_EVENT;
    mission.measurementItem = PUZZLE_MEASUREMENT_FEVER;
    mission.targetValue = 10;
    MPuzzleMissionDao::updateEntity(mission);
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->isPuzzleMission = true;
    quest->setPuzzleMissionId(7);
    quest->setProgress(4); // the event's progress before this battle
    battle = TestBattle::create();
    auto config = std::make_shared<ConfigQuestBattle>();
    config->isPuzzleMission = true;
    config->puzzleMissionId = 7;
    battle->setConfig(config);
    scene->addChild(battle);
    frames(1);
    // Start and end are sent as a pair, because a second start during a running fever changes
    // nothing and would not be counted.
    for (int fever = 0; fever < 2; ++fever) {
        battle->executeCommand(QuestBattle::COMMAND_FEVER_START, nullptr);
        battle->executeCommand(QuestBattle::COMMAND_FEVER_END, nullptr);
    }
    const engine::ValueMap saved = battle->serializeForData(RESTORE_PHASE_READY);
    ASSERT_TRUE(saved.count("puzzleMissionState"));
    // The resume file holds the running total, 4 + 2, as text. The finish below sends only the
    // share of this battle, 6 - 4 = 2.
    EXPECT_EQ(saved.at("puzzleMissionState").asValueMap().at("progress").asString(), "6");
    battle->sendToPuzzleMissionFinish();
    EXPECT_EQ(quest->finishProgress, 2);
    drainRequests(std::chrono::seconds(10));
    MPuzzleMissionDao::destroyInstance();
}

// A new puzzle-mission battle, with a mission or without, has its mission logic and fills
// the royal attack's slots from its party, which entry builds first.
TEST_F(QuestBattleTest, APuzzleMissionEntryGivesTheRoyalAttackItsParty) {
    TUserDeck deck;
    deck.accountId = 100001;
    deck.deckNo = 1;
    // Three rows are tied together for each slot: the deck names the player's card by userCardId,
    // and that card names the card table's row by cardId. A break in this chain would leave the
    // slot empty. Slot 1 is the leader.
    for (int slot = 1; slot <= 3; ++slot) {
        MCard card;
        card.cardId = 10000 + slot;
        card.attr = slot;
        MCardDao::updateEntity(card);
        TUserCard owned;
        owned.userCardId = 5000000 + slot;
        owned.cardId = card.cardId;
        owned.hp = 500;
        owned.attackPoint = 50;
        TUserCardDao::updateEntity(owned);
        deck.deckCardList.push_back({});
        deck.deckCardList.back().slotNo = slot;
        deck.deckCardList.back().userCardId = owned.userCardId;
        deck.deckCardList.back().leaderFlg = slot == 1 ? 1 : 0;
    }
    TUserDeckDao::updateEntity(deck);
    // 7 is a battle with a mission and 0 one without. Both are puzzle missions by their flag, and
    // both must get the mission logic.
    for (int missionId : {7, 0}) {
        SCOPED_TRACE(missionId);
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->deckNo = 1;
        quest->isPuzzleMission = true;
        quest->setPuzzleMissionId(missionId);
        auto config = std::make_shared<ConfigQuestBattle>();
        config->setup();
        config->isPuzzleMission = true;
        config->puzzleMissionId = missionId;
        // The battle's own class is used here and not the recording one, with the record set up in
        // full so that the party comes from the deck written above.
        engine::RefPtr<QuestBattle> entered(QuestBattle::create());
        battlescreen::bindFeverBackLayer(entered.get());
        entered->setConfig(config);
        scene->addChild(entered.get());
        frames(1);
        int own = 0;
        // The list may hold empty places and a friend's card; only the player's own three are
        // counted.
        for (QuestPlayer* p : entered->getPlayerList())
            if (p && !p->isFriend()) ++own;
        ASSERT_EQ(own, 3);
        EXPECT_NE(entered->getPuzzleMissionLogic(), nullptr); // without a mission too
        // One layout for each party size or slot would be easy to leave half filled, so all three
        // slots are looked at in each of the three layouts.
        ASSERT_EQ(testsupport::TestAccess::royalAttackLayoutListOf(*entered).size(), 3u);
        for (PartsBase* part : testsupport::TestAccess::royalAttackLayoutListOf(*entered)) {
            ASSERT_NE(part, nullptr);
            for (int n = 1; n <= 3; ++n)
                EXPECT_TRUE(part->getNodeVisible("_charaSlot" + std::to_string(n))) << n;
        }
        entered->removeFromParent();
        frames(1);
        // Makes sure the second round begins as a new battle whatever file the first one left.
        PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
    }
    ConfigQuest::getInstance()->isPuzzleMission = false;
    MCardDao::destroyInstance();
    TUserCardDao::destroyInstance();
    TUserDeckDao::destroyInstance();
}

// The turn's highest chain number follows its chains and starts again with the next turn.
TEST_F(QuestBattleTest, TheTurnsHighestChainFollowsItsChains) {
    enter();
    // Puts the count at 0 before the chains start. Each call below then stands for one more chain
    // in the same turn, and the highest number rises with it.
    battle->setupReadyMode();
    for (int chain = 1; chain <= 3; ++chain) {
        battle->applyChainCounter(engine::Vec2(100, 300));
        EXPECT_EQ(battle->_maxChain, chain);
    }
    battle->setupReadyMode();
    EXPECT_EQ(battle->_maxChain, 0);
}

// The shuffle's banner holds the turn until the new board has slid in.
TEST_F(QuestBattleTest, TheShuffleHoldsTheTurnUntilTheNewBoardIsIn) {
    enter();
    ASSERT_EQ(battle->_pauseCount, 0);
    // Tells the battle that the board has no move left, which is what starts the shuffle.
    battle->executeCommand(QuestBattle::COMMAND_NO_MOVE, nullptr);
    ASSERT_NE(battle->getChildByTag(QuestBattle::CUTIN_SHUFFLE), nullptr);
    // The banner takes one pause of its own on the nested count. It is given back only when the
    // new pieces are in place, so the turn's time does not run against an unfinished board.
    EXPECT_EQ(battle->_pauseCount, 1);
    seconds(1.0f);
    EXPECT_EQ(battle->_pauseCount, 1); // the banner stays a second
    seconds(3.0f);
    EXPECT_EQ(battle->_pauseCount, 0);
    EXPECT_EQ(battle->getChildByTag(QuestBattle::CUTIN_SHUFFLE), nullptr);
}

// The board's view: the board layer sits in the board frame, the pieces are drawn through
// the frame picture's clip in the piece layer; a battle without its fever backdrop builds
// no view at all.
TEST_F(QuestBattleTest, TheBoardsPiecesAreClippedByTheFrameInThePieceLayer) {
    battle = TestBattle::create();
    scene->addChild(battle);
    frames(1);
    // The first battle has a record but no fever back layer. The dimming layer stands for the
    // whole view here, as it is not built either.
    EXPECT_EQ(battle->_dimLayer, nullptr);
    battle->removeFromParent();
    battle = nullptr;
    frames(1);

    const char* kFrame = "images/ui/quest_00018.png"; // not among the test resources
    // A picture of 4 by 4 pixels with all four channels full. It only has to exist for the clip to
    // be built; its look does not matter.
    std::vector<unsigned char> rgba(4 * 4 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), 4, 4));
    // The picture is put into the cache under the path the battle asks for, so no file is needed.
    // It is taken out again once the view is built, to keep it from later cases.
    ASSERT_NE(engine::TextureCache::getInstance()->addImage(&image, kFrame), nullptr);
    battle = TestBattle::create();
    battlescreen::bindFeverBackLayer(battle);
    engine::Node* frame = engine::Node::create();
    engine::Node* layer = engine::Node::create();
    battle->addChild(frame);
    battle->addChild(layer);
    // The two nodes are bound by hand, as the layout would do it. It has to happen before the
    // battle joins the scene, because the entry builds the board into them.
    battle->onAssignCCBMemberVariable(battle, "_peaceBoard", frame);
    battle->onAssignCCBMemberVariable(battle, "_peaceLayer", layer);
    scene->addChild(battle);
    frames(1);
    engine::TextureCache::getInstance()->removeTextureForKey(kFrame);

    PeaceBoardLayer* board = battle->getPieceBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getParent(), frame);
    EXPECT_EQ(board->getLocalZOrder(), 14);
    // The board's height counts in picture pixels and is turned into points. With a scale factor
    // of 2, a board 400 high would sit with its middle at 400 / 2 * 0.5 = 100.
    const float scale = 1.0f / engine::Director::getInstance()->getContentScaleFactor();
    EXPECT_EQ(board->getPosition(), engine::Vec2(engine::Director::getInstance()->getVisibleSize().width / 2,
                                                 board->boardHeight / 2 * scale));
    ASSERT_NE(battle->_pieceContainer, nullptr);
    // The chain is container, clip, piece layer. Were the container put straight into the layer,
    // pieces sliding in from above would show outside the frame.
    auto* clip = dynamic_cast<engine::ClippingNode*>(battle->_pieceContainer->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), layer);
    EXPECT_EQ(clip->getLocalZOrder(), 18);
    EXPECT_EQ(battle->_pieceContainer->getAnchorPoint(), engine::Vec2(0.5f, 0));
}

// A fever brings its rising decoration once and takes it away when it ends; starting a
// running fever or ending a stopped one changes nothing.
TEST_F(QuestBattleTest, AFeverBringsItsDecorationOnceAndTakesItAway) {
    enter();
    // Counts the decorations by their class among the direct children of the fever back layer,
    // each time anew, as they come and go with the frames.
    auto decorations = [this] {
        std::vector<QuestFeverDeco*> found;
        for (engine::Node* child : battle->_feverBackLayer->getChildren())
            if (auto* deco = dynamic_cast<QuestFeverDeco*>(child)) found.push_back(deco);
        return found;
    };
    // The end comes before any start here and must do nothing. isGroupSelect tells from outside
    // whether the fever is on.
    battle->executeCommand(QuestBattle::COMMAND_FEVER_END, nullptr);
    EXPECT_FALSE(battle->isGroupSelect());
    battle->executeCommand(QuestBattle::COMMAND_FEVER_START, nullptr);
    battle->executeCommand(QuestBattle::COMMAND_FEVER_START, nullptr);
    EXPECT_TRUE(battle->isGroupSelect());
    // The board layer gives way to the fever background; the pieces stay.
    ASSERT_NE(battle->getPieceBoard(), nullptr);
    EXPECT_FALSE(battle->getPieceBoard()->isVisible());
    ASSERT_NE(battle->_pieceContainer, nullptr);
    EXPECT_TRUE(battle->_pieceContainer->isVisible());
    const std::vector<QuestFeverDeco*> shown = decorations();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(testsupport::TestAccess::dismissingOf(*shown[0]));
    // The decoration leaves by itself after its dismissal, so a reference is taken to look at it
    // once the fever has ended.
    engine::RefPtr<QuestFeverDeco> deco(shown[0]);
    battle->executeCommand(QuestBattle::COMMAND_FEVER_END, nullptr);
    EXPECT_FALSE(battle->isGroupSelect());
    EXPECT_TRUE(battle->getPieceBoard()->isVisible());
    EXPECT_TRUE(testsupport::TestAccess::dismissingOf(*deco));
    seconds(3.0f);
    EXPECT_TRUE(decorations().empty());
}

// A rising number's continuation runs once: after its flight, or at once when a trace's
// chain count (which shares its tag) takes it off early.
TEST_F(QuestBattleTest, ARisingNumberTakenOffEarlyStillRunsItsContinuationOnce) {
    for (bool early : {false, true}) {
        SCOPED_TRACE(early);
        enter();
        int done = 0;
        battle->showNumTextInfo(120, engine::Vec2(100, 400), "kaifuku", 0, 0, [&done] { ++done; });
        // The number is found by its tag, 16. Since a chain count uses the same tag, this must be
        // asked before anything else puts one up.
        engine::Node* number = battle->getChildByTag(16);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(done, 0);
        // Taking the node off stops its flight. The continuation has to run all the same, because
        // the battle may be waiting for it.
        if (early) number->removeFromParent();
        seconds(2.0f);
        EXPECT_EQ(done, 1);
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
        // Checked once more after the battle has gone: the clean-up must not run the continuation
        // again.
        EXPECT_EQ(done, 1);
    }
}

// The player's skill cut-in option holds from the battle's start, not only after the
// options popup has been closed once.
TEST_F(QuestBattleTest, TheSkillCutInOptionHoldsFromTheStart) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        // The option is written before the entry, and no options popup is opened in this case. A
        // battle that took the value only when that popup closes would fail one of the two rounds.
        PelmoraOptionManager::getInstance()->setSkillCutIn(on, false);
        enter();
        int done = 0;
        battle->showCutIn(
            QuestBattle::CUTIN_LEADER_SKILL, [&done](int) { ++done; }, 0);
        EXPECT_EQ(done, on ? 0 : 1); // switched off, the skill's cut-in ends at once
        // The battle is removed while the counter still exists. With the option on, the cut-in has
        // not ended yet and its callback refers to that counter.
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
    }
}

// The start ring's "_visibleOnce" members go when its first sequence ends; the rest stays.
TEST_F(QuestBattleTest, TheStartRingShowsItsOnceMembersOnlyInItsFirstRun) {
    battle = TestBattle::create();
    PartsBase* ring = PartsBase::create();
    std::vector<engine::Node*> once;
    for (int i = 0; i < 4; ++i) {
        engine::Node* node = engine::Node::create();
        ring->addChild(node);
        // The third member is left unbound on purpose, as a gap in the numbers. The fourth must
        // still be found, so the search may not stop at the first number that is not there.
        if (i != 2) { // a member the layout may lack
            ring->onAssignCCBMemberVariable(("_visibleOnce" + std::to_string(i)).c_str(), node);
            once.push_back(node);
        }
    }
    engine::Node* kept = engine::Node::create();
    ring->addChild(kept);
    ring->onAssignCCBMemberVariable("_ringBody", kept);
    EXPECT_TRUE(battle->onAssignCCBMemberVariable(battle, "_startRing", ring));
    battle->addChild(ring);
    scene->addChild(battle);
    frames(1);
    // Reports the end of the first run by hand, since the ring has no layout and plays nothing.
    ring->completedAnimationSequenceNamed("Default Timeline");
    for (engine::Node* node : once)
        EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(kept->getParent(), ring);
    ring->completedAnimationSequenceNamed("Default Timeline"); // a later run finds them gone
    // What remains is the ring's body and the node that was never bound. The second end found no
    // more once-members to remove.
    EXPECT_EQ(ring->getChildrenCount(), 2u);
}

TEST_F(QuestBattleTest, ModeAnswersGoToTheirScenes) {
    struct Case {
        const char* what;
        const char* path;
        int result;
        // Runs twice in each row, before and after the entry: the tables must be ready when the
        // battle reads them, and the quest state must be right when the answer comes.
        std::function<void()> arrange;
        std::vector<int> scenes;
        bool pressPopup = false; // the one-button popup of an ended ultimate run
    };
    // Gives back a function that sets the flag, with the wanted value held as a copy, because it
    // runs long after this call has returned.
    auto highScore = [](bool high) { return [high] { ConfigQuest::getInstance()->isHighScore = high; }; };
    // Writes an undefeatable group and a quest that names the given after-story; 0 means none. The
    // number decides whether the answer opens the quest list or the scenario.
    auto afterStory = [this](std::int64_t story) {
        return [this, story] {
            questGroup(0, 1);
            MQuest q;
            q.questId = 1001;
            q.questGroupId = 101;
            q.questAfterStoryId = story;
            MQuestDao::updateEntity(q);
        };
    };
    const Case cases[] = {
        {"score mode, a new high score",
         "scoremode/play/finish",
         0,
         highScore(true),
         {SCENE_SCORE_MODE_HIGH_SCORE}},
        {"score mode, no high score",
         "scoremode/play/finish",
         0,
         highScore(false),
         {SCENE_SCORE_MODE_RESULT}},
        {"score mode, a finish error", "scoremode/play/finish", 58, highScore(true), {}},
        {"ranking retire", "rankingevent/battle/result", 0, [] {}, {SCENE_TOP_PAGE}},
        {"discarded mission",
         "puzzlemission/play/finish",
         0,
         [] { ConfigQuest::getInstance()->setDiscardFlg(true); },
         {SCENE_TOP_PAGE}},
        {"undefeatable quest without a story", "quest/battle/finish", 0, afterStory(0), {SCENE_QUEST_LIST}},
        {"undefeatable quest with its story",
         "quest/battle/finish",
         0,
         afterStory(7),
         {SCENE_SCENARIO_PLAY_TOP}},
        {"ended ultimate run",
         "scoremodeultimate/play/finish",
         10001,
         [] {},
         {SCENE_SCORE_MODE_ULTIMATE_MAIN},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sceneManager->built.clear();
        PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
        // The rows share the quest state, so the group, the quest table and the discard flag are
        // put back before each one. An after-story left from a row before would send the next
        // answer elsewhere.
        questGroup(0, 0);
        MQuestDao::destroyInstance();
        ConfigQuest::getInstance()->setDiscardFlg(false);
        c.arrange();
        enter();
        c.arrange(); // the battle's entry resets the quest state's discard flag
        battle->eventConnectionEnd(c.path, FakeRequest::make(c.path, c.result));
        frames(2);
        if (c.result == 58) {
            EXPECT_NE(childPopup("QuestFinishMissingErrorPopup"), nullptr);
        }
        if (c.pressPopup) {
            PelmoraPopupBase* ended = named("pelmora-popup-20003");
            pressOn(ended, 0);
            // For an ended ultimate run the file is already gone while the battle still stands. It
            // does not wait for the battle's exit, as in the other rows.
            EXPECT_FALSE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
        }
        EXPECT_EQ(sceneManager->built, c.scenes);
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
    }
}

} // namespace

namespace {

using namespace std::chrono_literals;

// The same battle, its requests answered by the fixture game server.
using QuestBattleServerTest = QuestBattleTest;

TEST_F(QuestBattleServerTest, ClearSendsTheFinishAndItsAnswerOpensTheResult) {
    enter();
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_NEW);
    battle->execReady();
    battle->onDefeatAll(1.25f);
    ASSERT_TRUE(pumpUntil([this] { return !sceneManager->built.empty(); }, 10s));
    // The clear leads to exactly one request by the time the result screen is asked for: no second
    // finish and no retire.
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/battle/finish"});
    auto requests = server->requests();
    ASSERT_EQ(requests.size(), 1u);
    const cJSON* questId = cJSON_GetObjectItemCaseSensitive(requests[0].param.get(), "questId");
    // The server gets the quest number as text, and so the check is for a string and not a number.
    ASSERT_TRUE(cJSON_IsString(questId));
    EXPECT_STREQ(questId->valuestring, "1001");
    EXPECT_EQ(sceneManager->built, std::vector<int>{SCENE_QUEST_RESULT});
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_CLEAR); // until the battle leaves
    // The finish waits longer for its answer than other requests. The 50 stays until the battle
    // goes, because its destructor puts the former value back.
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 50);
    battle->removeFromParent();
    battle = nullptr;
    EXPECT_FALSE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
}

// A finish asked for while a played section tutorial is unreported waits for that report's
// answer, and then goes out once.
TEST_F(QuestBattleServerTest, TheFinishWaitsForTheTutorialReportsAnswer) {
    // The section tutorials it sends have their tutorial table rows.
    fixture::addTutorialRows({131, 163});
    // The answer is kept back until release() is called, which makes the time between the report
    // and its answer as long as the case needs.
    fixture::HeldReply held(R"({"status":0,"result":{}})");
    server->setHandler("tutorial/exec/finish", held.handler());
    enter();
    battle->execReady();
    battle->_sectionTutorialIdList = {131};
    battle->executeCommand(QuestBattle::COMMAND_SEND_FINISH, nullptr);
    // Waits for the report to reach the server, not for its answer. The ten frames that follow
    // give the finish every chance to go out too early.
    ASSERT_TRUE(pumpUntil([this] { return server->apiPaths().size() == 1; }, 10s));
    frames(10);
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"tutorial/exec/finish"});
    held.release();
    ASSERT_TRUE(pumpUntil([this] { return !sceneManager->built.empty(); }, 10s));
    EXPECT_EQ(server->apiPaths(), (std::vector<std::string>{"tutorial/exec/finish", "quest/battle/finish"}));
    EXPECT_EQ(sceneManager->built, std::vector<int>{SCENE_QUEST_RESULT});
}

TEST_F(QuestBattleServerTest, ModeFinishesReportTheSkillsUsedAndThePiecesErased) {
    struct Case {
        const char* what;
        // The finish to be sent, as a pointer to the battle's method, so that both kinds go
        // through the same steps.
        void (QuestBattle::*send)();
        bool reachesServer; // the puzzle mission's server is not this one
    };
    const Case cases[] = {
        {"score mode", &QuestBattle::sendToScoreModePlayFinish, true},
        {"puzzle mission", &QuestBattle::sendToPuzzleMissionFinish, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->clearRequests();
        enter();
        auto config = std::make_shared<ConfigQuestBattle>();
        config->setUseSkillCntSum(3);
        config->setErasePanelCnt(41);
        battle->setConfig(config);
        (battle->*c.send)();
        // The counts are read right after the send, with no frame in between: they are copied into
        // the quest state before the request goes out.
        EXPECT_EQ(ConfigQuest::getInstance()->getUseSkillCnt(), 3);
        EXPECT_EQ(ConfigQuest::getInstance()->getPanelCnt(), 41);
        if (c.reachesServer) {
            ASSERT_TRUE(pumpUntil([this] { return !server->apiPaths().empty(); }, 10s));
            EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"scoremode/play/finish"});
            const cJSON* param = server->requests()[0].param.get();
            const cJSON* skills = cJSON_GetObjectItemCaseSensitive(param, "useSkillCount");
            const cJSON* pieces = cJSON_GetObjectItemCaseSensitive(param, "delPanelCount");
            ASSERT_TRUE(cJSON_IsString(skills) && cJSON_IsString(pieces));
            EXPECT_STREQ(skills->valuestring, "3");
            EXPECT_STREQ(pieces->valuestring, "41");
        }
        // The answer has to arrive while this battle is still there; otherwise it could reach the
        // battle of the next round.
        drainRequests(10s);
        battle->removeFromParent();
        battle = nullptr;
        frames(2);
    }
}

TEST_F(QuestBattleServerTest, ARankingFinishReportsTheEarnedPointsAndNoScore) {
    enter();
    auto config = std::make_shared<ConfigQuestBattle>();
    config->isRankingEvent = true;
    config->isScoreAttack = true; // a ranking battle sends only its points
    config->setRankingPoint(1200);
    battle->setConfig(config);
    ConfigQuest* quest = ConfigQuest::getInstance();
    // The server's total is a different number on purpose. If the finish took the wrong source,
    // 480 would show up in place of 1200.
    quest->setPointTotalFromServer(480);
    quest->setTotalScore(0);
    quest->isRankingEvent = true;
    battle->sendToBattleFinish();
    EXPECT_EQ(quest->getPoint(), 1200); // what the battle earned, not the server's 480
    EXPECT_EQ(quest->getTotalScore(), 0);
    ASSERT_TRUE(pumpUntil([this] { return !server->requests().empty(); }, 10s));
    const cJSON* point = cJSON_GetObjectItemCaseSensitive(server->requests()[0].param.get(), "eventPoint");
    ASSERT_TRUE(cJSON_IsString(point));
    EXPECT_STREQ(point->valuestring, "1200");
    drainRequests(10s);
    battle->removeFromParent();
    battle = nullptr;
    frames(2);
}

TEST_F(QuestBattleServerTest, FinishTransportFailureKeepsTheWonBattle) {
    fixture::Fault fail;
    // The server is reached and answers with an error. Unlike a cut connection this brings no
    // resend by itself, and so one request is expected when the popup opens.
    fail.httpStatus = 500;
    server->setFault("quest/battle/finish", fail);
    enter();
    battle->execReady();
    battle->onDefeatAll(1.25f);
    ASSERT_TRUE(pumpUntil([this] { return popup() != nullptr; }, 10s));
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/battle/finish"});
    EXPECT_TRUE(sceneManager->built.empty());
    press(0); // back to the title
    EXPECT_EQ(sceneManager->built, std::vector<int>{SCENE_APP_TOP});
    battle->removeFromParent();
    battle = nullptr;
    // The file survives the way to the title with the clear in it, so the won battle can still be
    // finished later.
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_CLEAR);
}

TEST_F(QuestBattleServerTest, LossRetiresAndGoesBackWithoutAFinish) {
    enter();
    battle->execReady();
    battle->setPlayerHP(0);
    battle->onHPLevelZero();
    // The default group allows no continue, so the player gets a notice with a single button where
    // a question would stand. Its OK leads to the tips, and closing the tips sends the retire.
    ASSERT_TRUE(pumpUntil([this] { return named("pelmora-popup-ContinueDisable") != nullptr; }, 10s));
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_LOSE);
    EXPECT_EQ(named("pelmora-popup-ContinueDisable")->getButtonLabels(), std::vector<std::string>{"OK"});
    pressOn(named("pelmora-popup-ContinueDisable"), 0);
    ASSERT_TRUE(pumpUntil([this] { return testsupport::TestAccess::tipsPopupOf(*battle) != nullptr; }, 10s));
    pressOn(testsupport::TestAccess::tipsPopupOf(*battle), 0);
    ASSERT_TRUE(pumpUntil([this] { return !sceneManager->built.empty(); }, 10s));
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/battle/retire"});
    EXPECT_EQ(sceneManager->built, std::vector<int>{SCENE_TOP_PAGE});
}

} // namespace

namespace {

// The whole road from the controller to the result, with no touch sent by the case: the battle
// plays its own turn. The cards' attack of 50 against a monster with 1 HP makes the first hit
// enough, so one turn leads to the clear.
TEST_F(QuestBattleServerTest, ABattleOfOneWeakMonsterPlaysItselfToTheClear) {
    MQuest quest;
    quest.questId = 1001;
    quest.questGroupId = 101;
    quest.panelProbGroupId = 1;
    quest.isAutoBattleFlg = 1;
    MQuestDao::updateEntity(quest);
    // Five piece kinds with the same weight of 2000 each, so none is more frequent than another.
    for (int type = 0; type < 5; ++type) {
        MPanelProb prob;
        prob.panelProbGroupId = 1;
        prob.panelType = type;
        prob.panelProb = 2000;
        MPanelProbDao::updateEntity(prob);
    }
    ConfigMypage::getInstance()->restrictFunctionList = {engine::Value(
        engine::ValueMap{{"functionType", engine::Value(6)}, {"playStatus", engine::Value(2)}})};
    engine::UserDefault::getInstance()->setIntegerForKey("pelmora:auto", 1);
    // A prince of each piece colour, so that every chain attacks.
    TUserDeck deck;
    deck.accountId = 100001;
    deck.deckNo = 1;
    // One card for each of the five colours; the deck, the player's card and the card table are
    // linked by their numbers as the battle reads them. The first slot leads.
    for (int attr = 1; attr <= 5; ++attr) {
        MCard card;
        card.cardId = 10000 + attr;
        card.name = "prince";
        card.attr = attr;
        card.criticalDamageRate = 150;
        MCardDao::updateEntity(card);
        TUserCard owned;
        owned.userCardId = 5000000 + attr;
        owned.cardId = card.cardId;
        owned.hp = 500;
        owned.attackPoint = 50;
        owned.recoveryPoint = 10;
        TUserCardDao::updateEntity(owned);
        deck.deckCardList.push_back({});
        deck.deckCardList.back().slotNo = attr;
        deck.deckCardList.back().userCardId = owned.userCardId;
        deck.deckCardList.back().leaderFlg = attr == 1 ? 1 : 0;
    }
    TUserDeckDao::updateEntity(deck);
    ConfigQuest* config = ConfigQuest::getInstance();
    config->deckNo = 1;
    // The stage's entry and the monster row below must name the same monster: "9001" as text in
    // the one and 9001 as a number in the other.
    config->stageList = {engine::Value(
        engine::ValueMap{{"playIndex", engine::Value(0)},
                         {"monsterList", engine::Value(engine::ValueVector{engine::Value(engine::ValueMap{
                                             {"seq", engine::Value(1)},
                                             {"monsterId", engine::Value("9001")},
                                             {"dropList", engine::Value(engine::ValueVector{})}})})}})};
    MMonster monster;
    monster.monsterId = 9001;
    monster.monsterHp = 1;
    monster.monsterStrength = 1;
    monster.monsterActionTurn = 3;
    config->monsterList = {monster};

    // Both sources of chance get a fixed start before the controller is made, so the board and the
    // play are the same on each run.
    QuestBattle::s_random.seed(1);
    std::srand(1);
    // This road makes the controller read the shipped layout and create the battle itself, where
    // the other cases attach a record by hand.
    QuestBattleController* controller = QuestBattleController::create(SCENE_QUEST_BATTLE);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(dynamic_cast<QuestBattle*>(controller->getView()), nullptr);
    std::vector<int> phases;
    scene->addChild(controller);
    ASSERT_TRUE(pumpUntil(
        [&] {
            const int phase = savedPhase();
            // A phase is noted only when it differs from the last one, so the list shows the
            // changes and not the frames. Values below 0, from a file not there or not readable,
            // are passed over.
            if (phase >= 0 && (phases.empty() || phases.back() != phase)) phases.push_back(phase);
            return !sceneManager->built.empty();
        },
        30s))
        << "phases " << phases.size() << " mode "
        << dynamic_cast<QuestBattle*>(controller->getView())->getRestorePhase() << " "
        << dynamic_cast<QuestBattle*>(controller->getView())->getQuestMode() << " requests "
        << server->apiPaths().size() << " hp "
        << dynamic_cast<QuestBattle*>(controller->getView())->getPlayerHP();
    // New battle, ready, the turn (played by the auto-play), the clear; one finish.
    EXPECT_EQ(phases, (std::vector<int>{RESTORE_PHASE_NEW, RESTORE_PHASE_READY, RESTORE_PHASE_ENEMY_TURN,
                                        RESTORE_PHASE_QUEST_CLEAR}));
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/battle/finish"});
    EXPECT_EQ(sceneManager->built, std::vector<int>{SCENE_QUEST_RESULT});
    // The controller is not the fixture's member, so it is taken off the scene here. The battle
    // goes with it, and its normal exit deletes the file.
    controller->removeFromParent();
    frames(1);
    EXPECT_FALSE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
    MQuestDao::destroyInstance();
    MPanelProbDao::destroyInstance();
    MCardDao::destroyInstance();
    TUserCardDao::destroyInstance();
    TUserDeckDao::destroyInstance();
    ConfigMypage::destroyInstance();
}

} // namespace

namespace {

TEST_F(QuestBattleServerTest, ContinueWithStonesSendsTheContinueAndRevives) {
    server->setReply("quest/continue/index", R"({"status":0,"result":{"coin":4,"fcoin":0}})");
    TCoin coin;
    coin.accountId = 100001;
    // Five stones before, four in the server's answer: the price of one continue. The row has to
    // be written before the battle asks for the question.
    coin.coin = 5;
    TCoinDao::updateEntity(coin);
    questGroup(1, 0);
    enter();
    battle->setPlayerHPMax(500);
    battle->setPlayerHP(0);
    battle->setLoseModeWithContinueConfirm(true);
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_LOSE);
    // The question does not open at once, because the lose cut-in plays first. Up to then the file
    // already holds the lose phase.
    ASSERT_TRUE(pumpUntil([this] { return battle->getContinueConfirmPopup() != nullptr; }, 10s));
    QuestContinueConfirmPopup* confirm = battle->getContinueConfirmPopup();
    EXPECT_EQ(testsupport::TestAccess::stoneCountOf(*confirm), 5);
    seconds(0.3f);
    confirm->onClickedOkButton(nullptr, 32);
    seconds(0.3f);
    ASSERT_NE(testsupport::TestAccess::continueRemindPopupOf(*battle), nullptr);
    EXPECT_EQ(testsupport::TestAccess::continueRemindPopupOf(*battle)->getName(), "popupContinueConfirm");
    EXPECT_TRUE(server->apiPaths().empty()); // nothing is paid before the reminder is answered
    seconds(0.3f);
    testsupport::TestAccess::continueRemindPopupOf(*battle)->onClickedOkButton(nullptr, 32);
    // The ready mode marks the end of the revival. HP and phase are read after it, so they show
    // the state that a later resume would find.
    ASSERT_TRUE(pumpUntil([this] { return battle->getQuestMode() == QUEST_MODE_READY; }, 10s));
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/continue/index"});
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), 500);
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_READY);
    TCoinDao::destroyInstance();
}

// The reminder before paying with stones cannot be read (a damaged download): nothing is sent
// and the continue question comes back, so the lost battle is not left with nothing open.
TEST_F(QuestBattleServerTest, WithoutTheStoneReminderTheContinueQuestionComesBack) {
    TCoin coin;
    coin.accountId = 100001;
    coin.coin = 5;
    TCoinDao::updateEntity(coin);
    questGroup(1, 0);
    enter();
    battle->setPlayerHPMax(500);
    battle->setPlayerHP(0);
    battle->setLoseModeWithContinueConfirm(true);
    ASSERT_TRUE(pumpUntil([this] { return battle->getContinueConfirmPopup() != nullptr; }, 10s));
    QuestContinueConfirmPopup* confirm = battle->getContinueConfirmPopup();
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string base = src ? src : ".";
    testsupport::TempDir damaged("battle-remind-layout");
    // A file of the same relative name with text in it that is no layout. It is written only after
    // the continue question is open, so just the reminder is hit by it.
    damaged.write(std::string(CommonRemindPopup::kLayout) + ".ccbi", "not a layout");
    engine::FileUtils::getInstance()->setSearchPaths(
        {damaged.path() + "/", base + "/resources/", base + "/tests/fixtures/Classes/pelmora/"});
    // Paths already looked up are remembered. Without this the shipped layout could still be found
    // by its old path and the damaged one would never be read.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    seconds(0.3f);
    confirm->onClickedOkButton(nullptr, 32);
    seconds(0.3f);
    EXPECT_EQ(testsupport::TestAccess::continueRemindPopupOf(*battle), nullptr);
    EXPECT_NE(battle->getContinueConfirmPopup(), nullptr) << "asked again";
    EXPECT_TRUE(server->apiPaths().empty());
    TCoinDao::destroyInstance();
}

} // namespace

namespace {

bool giveupEnabled(QuestBattleMenuPopup* menu) {
    // Gives false for no menu, for a menu without the button and for a disabled button alike. A
    // case that expects false has to make sure first that the menu is there.
    auto* button = dynamic_cast<engine::ControlButton*>(menu ? menu->getMember("btn_giveup") : nullptr);
    return button && button->isEnabled();
}

TEST_F(QuestBattleServerTest, MenuPausesGivingUpAsksFirstAndEndsWithTheRetire) {
    MQuestGroup row;
    row.questGroupId = 101;
    row.unquitableFlg = 1;
    MQuestGroupDao::updateEntity(row);
    enter();
    battle->realPopups = true;
    battle->execReady();

    // Refused outside the ready and turn modes; another popup id only pauses.
    battle->setQuestMode(QUEST_MODE_TURN_RESULT);
    // The battle's own check refuses, so nothing opens and, as the count shows, no pause is left
    // behind. A refusal that paused would leave the battle standing still without a popup.
    EXPECT_FALSE(battle->showPopup(11001, nullptr, 0, true));
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(battle->getPauseCount(), 0);
    battle->setQuestMode(QUEST_MODE_READY);
    EXPECT_FALSE(battle->showPopup(5, nullptr, 0, true));
    EXPECT_EQ(menu(), nullptr);
    // An id the battle does not know is answered false but still takes a pause, which is why the
    // resume follows to bring the count back to 0.
    EXPECT_EQ(battle->getPauseCount(), 1);
    battle->resumeInternal(0);
    // Nor once the quest is cleared or lost, even from the back key's road.
    const int phase = battle->getRestorePhase();
    for (int ended : {RESTORE_PHASE_QUEST_CLEAR, RESTORE_PHASE_QUEST_LOSE}) {
        battle->setRestorePhase(ended);
        EXPECT_FALSE(battle->showPopup(11001, nullptr, 0, true)) << ended;
        EXPECT_EQ(menu(), nullptr);
        EXPECT_EQ(battle->getPauseCount(), 0);
    }
    battle->setRestorePhase(phase);

    // The menu button of a quest that cannot be quit: no give-up; resume un-pauses. The
    // deferred scene changes the menu took while shown go back to the battle with it.
    IWaitManager* screenWait = ApplicationManager::getInstance()->getWaitManager();
    battle->pressedMenu(nullptr, 32);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::menuPopupOf(*battle), menu());
    EXPECT_EQ(battle->getPauseCount(), 1);
    EXPECT_FALSE(giveupEnabled(menu()));
    battle->pressedMenu(nullptr, 32); // a second menu never opens over the first
    // Presses the resume button through its selector. Popup, pause and wait manager are then
    // checked together, since one of them left over would block the battle.
    testsupport::pressSelector(menu(), "pressed_btn_resume:");
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::menuPopupOf(*battle), nullptr);
    EXPECT_EQ(battle->getPauseCount(), 0);
    EXPECT_EQ(ApplicationManager::getInstance()->getWaitManager(), screenWait);

    // The back key opens it with give-up allowed; the retire question's no brings the
    // same menu back, still paused.
    battle->keyBackClicked(nullptr);
    ASSERT_TRUE(giveupEnabled(menu()));
    testsupport::pressSelector(menu(), "pressed_btn_giveup:");
    EXPECT_EQ(menu(), nullptr);
    PelmoraPopupBase* retire = testsupport::TestAccess::retireConfirmPopupOf(*battle);
    ASSERT_NE(retire, nullptr);
    EXPECT_EQ(retire->getTexts(),
              (std::vector<std::string>{"Retire from the battle?", "The stamina spent is not returned.",
                                        "Retire?"}));
    EXPECT_EQ(retire->getButtonLabels(), (std::vector<std::string>{"No", "Yes"}));
    // Button 0 is "No". The pause count of 1 afterwards shows that the pause was handed from the
    // menu to the question and back, not taken twice.
    pressOn(retire, 0);
    EXPECT_EQ(testsupport::TestAccess::retireConfirmPopupOf(*battle), nullptr);
    ASSERT_TRUE(giveupEnabled(menu()));
    EXPECT_EQ(battle->getPauseCount(), 1);

    // Yes: the failed cut-in, the tips, and their button sends the retire.
    testsupport::pressSelector(menu(), "pressed_btn_giveup:");
    pressOn(testsupport::TestAccess::retireConfirmPopupOf(*battle), 1);
    ASSERT_TRUE(pumpUntil([this] { return testsupport::TestAccess::tipsPopupOf(*battle) != nullptr; }, 10s));
    // The retire is not sent with the yes but only when the tips are closed. A player who leaves
    // at the tips has therefore not retired on the server yet.
    EXPECT_TRUE(server->apiPaths().empty());
    EXPECT_EQ(testsupport::TestAccess::tipsPopupOf(*battle)->getTexts().front(),
              CCINIParserManager::getInstance()->getCNLang("01292"));
    pressOn(testsupport::TestAccess::tipsPopupOf(*battle), 0);
    ASSERT_TRUE(pumpUntil([this] { return !sceneManager->built.empty(); }, 10s));
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/battle/retire"});
}

// The battle's text popups cannot be read (a damaged download): giving up from the menu
// brings the menu back instead of leaving a paused battle with nothing open, and the road of
// the no-continue notice and the tips goes on to the retire.
TEST_F(QuestBattleServerTest, WithoutItsPopupLayoutTheBattleIsNotLeftPaused) {
    enter();
    battle->realPopups = true;
    battle->execReady();
    battle->keyBackClicked(nullptr);
    ASSERT_TRUE(giveupEnabled(menu()));

    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string base = src ? src : ".";
    testsupport::TempDir damaged("battle-popup-layout");
    // The common popup layout is spoiled only now, with the menu already open, so the next text
    // popup is the first to fail.
    damaged.write("ccbi/parts/common/PelmoraPopupBase.ccbi", "not a layout");
    engine::FileUtils::getInstance()->setSearchPaths(
        {damaged.path() + "/", base + "/resources/", base + "/tests/fixtures/Classes/pelmora/"});
    engine::FileUtils::getInstance()->purgeCachedEntries();

    testsupport::pressSelector(menu(), "pressed_btn_giveup:");
    EXPECT_EQ(testsupport::TestAccess::retireConfirmPopupOf(*battle), nullptr);
    ASSERT_TRUE(giveupEnabled(menu())) << "the menu is back";
    // Still one pause, as with the menu before: the popup that failed has neither taken another
    // nor given this one back. The resume below can then end it.
    EXPECT_EQ(battle->getPauseCount(), 1);
    testsupport::pressSelector(menu(), "pressed_btn_resume:");
    EXPECT_EQ(battle->getPauseCount(), 0);

    // Neither the notice nor the tips can be built here. Each step goes on to the next one as if
    // its button had been pressed, and the retire is what arrives at the server.
    battle->popupContinueDisable(); // its notice cannot be read either: on to the tips
    EXPECT_EQ(testsupport::TestAccess::tipsPopupOf(*battle), nullptr);
    ASSERT_TRUE(pumpUntil([this] { return !sceneManager->built.empty(); }, 10s));
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/battle/retire"});
}

// Closing the tips popup with section tutorials played and not yet reported: each report goes
// first, oldest first, each after the answer to the one before, and the retire only after the
// last answer.
TEST_F(QuestBattleServerTest, TipsCloseReportsTheFinishedTutorialsBeforeTheRetire) {
    // The section tutorials it sends have their tutorial table rows.
    fixture::addTutorialRows({131, 163});
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    enter();
    battle->realPopups = true;
    battle->execReady();
    battle->_sectionTutorialIdList = {131, 163};
    battle->popupTips();
    ASSERT_NE(testsupport::TestAccess::tipsPopupOf(*battle), nullptr);
    pressOn(testsupport::TestAccess::tipsPopupOf(*battle), 0);
    ASSERT_TRUE(pumpUntil([this] { return !sceneManager->built.empty(); }, 10s));
    EXPECT_EQ(server->apiPaths(), (std::vector<std::string>{"tutorial/exec/finish", "tutorial/exec/finish",
                                                            "quest/battle/retire"}));
    // Both reports have the same path, so their order is read from the parameters: 131 first, then
    // 163. The empty list at the end shows that each was taken off and would not be sent again.
    std::vector<std::string> reported;
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "tutorial/exec/finish") reported.push_back(r.paramText);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NE(reported[0].find("131"), std::string::npos) << reported[0];
    EXPECT_NE(reported[1].find("163"), std::string::npos) << reported[1];
    EXPECT_TRUE(battle->_sectionTutorialIdList.empty());
}

// The coin list of a lost battle: while a purchase runs one grey cover and one loading part
// sit over everything, and its back brings the continue question again.
TEST_F(QuestBattleServerTest, CoinListCoversAPurchaseAndItsBackReturnsToTheContinueQuestion) {
    enter();
    battle->realPopups = true;
    battle->execReady();
    battle->popupBuyCoinList();
    ShopCoinListPopup* list = battle->_shopCoinListPopup;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getParent(), battle);
    // The three layers share the top of the integer range: 2147483647 is the largest value, used
    // by the loading part; the cover is one below it and the list four below.
    EXPECT_EQ(list->getLocalZOrder(), 2147483643);
    // Both calls run twice. The counts of one cover and one loading part then show that an
    // existing one is found by its tag and not added again.
    for (int i = 0; i < 2; ++i) { // a second start adds nothing
        battle->setGrayedOut(true);
        battle->showPurchaseLoading();
    }
    int covers = 0, loadings = 0;
    for (engine::Node* child : battle->getChildren()) {
        covers += child->getTag() == 255;
        loadings += child->getTag() == 1000;
    }
    EXPECT_EQ(covers, 1);
    EXPECT_EQ(loadings, 1);
    ASSERT_NE(battle->getChildByTag(255), nullptr);
    EXPECT_EQ(battle->getChildByTag(255)->getLocalZOrder(), 2147483646);
    ASSERT_NE(battle->getChildByTag(1000), nullptr);
    EXPECT_EQ(battle->getChildByTag(1000)->getLocalZOrder(), 2147483647);
    EXPECT_TRUE(battle->getChildByTag(1000)->isVisible());
    // One call of each takes away what two calls of each put up, so the starts are not counted as
    // the battle's pauses are.
    battle->setGrayedOut(false);
    battle->hidePurchaseLoading();
    frames(1);
    EXPECT_EQ(battle->getChildByTag(255), nullptr);
    EXPECT_EQ(battle->getChildByTag(1000), nullptr);

    seconds(0.3f);
    list->onClickedBackButton(nullptr, 32);
    seconds(0.3f);
    EXPECT_EQ(battle->_shopCoinListPopup, nullptr);
    EXPECT_NE(battle->getContinueConfirmPopup(), nullptr);
}

// The menu's high score: the week's best of the battle record, or in a puzzle mission the
// event's best kept with the last mission result (a count past 32 bits; none kept shows 0).
TEST_F(QuestBattleServerTest, TheMenusHighScoreFollowsTheBattleMode) {
    struct Case {
        const char* what;
        bool puzzleMission;
        engine::ValueMap missionResult;
        const char* shown;
    };
    const Case cases[] = {
        {"normal: the week's best", false, {{"eventHighScore", engine::Value(9)}}, "1,234"},
        {"puzzle mission: the event's best",
         true,
         {{"eventHighScore", engine::Value(static_cast<std::int64_t>(5000000000LL))}},
         "5,000,000,000"},
        {"puzzle mission without a kept best", true, {}, "0"},
    };
    enter();
    battle->realPopups = true;
    battle->execReady();
    // The week's best stays 1234 in every row, and the first row holds an event best of 9 as well.
    // Each mode therefore has the wrong number within reach and must pass it over.
    battle->getConfig()->scoreModeInfo.weeklyHiscore = 1234;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle->getConfig()->isPuzzleMission = c.puzzleMission;
        ConfigQuest::getInstance()->puzzleMissionResult = c.missionResult;
        battle->pressedMenu(nullptr, 32);
        ASSERT_NE(menu(), nullptr);
        auto* shown = dynamic_cast<engine::Label*>(menu()->getMember("_hiscoreNum"));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getString(), c.shown);
        testsupport::pressSelector(menu(), "pressed_btn_resume:");
        ASSERT_EQ(menu(), nullptr);
    }
}

TEST_F(QuestBattleServerTest, TheBackKeyClosesAnOpenMissionHintBeforeItResumes) {
    enter();
    battle->realPopups = true;
    battle->execReady();
    battle->pressedMenu(nullptr, 32);
    ASSERT_NE(menu(), nullptr);
    // A hint opened from the menu's mission cell, as the cell's hint button adds it.
    EventHintPopup* hint = EventHintPopup::createMissionHint("hint");
    ASSERT_NE(hint, nullptr);
    hint->setName(EventHintPopup::kNodeName);
    // The hint does not remove itself; the one who opens it does that when it closes. Without this
    // the hint would stay on the menu and the loop below would run to its end.
    hint->callbackOnClose = [](EventHintPopup* shown) { shown->removeFromParent(); };
    menu()->addChild(hint, 2147483646);
    menu()->invokeClickedKeyBackButton();
    // Runs the main loop until the hint is gone, at most 120 times, since it closes with an
    // animation.
    for (int i = 0; i < 120 && menu() && menu()->getChildByName(EventHintPopup::kNodeName); ++i)
        engine::Director::getInstance()->mainLoop();
    ASSERT_NE(menu(), nullptr) << "the key closed the hint only";
    EXPECT_EQ(menu()->getChildByName(EventHintPopup::kNodeName), nullptr);
    EXPECT_EQ(battle->getPauseCount(), 1);
    // The second key press finds no hint any more and counts for the menu, which resumes the
    // battle.
    menu()->invokeClickedKeyBackButton();
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(battle->getPauseCount(), 0);
}

TEST_F(QuestBattleServerTest, OptionsFromTheMenuKeepTheBattlePausedAndReturnToTheMenu) {
    enter();
    battle->realPopups = true;
    battle->execReady();
    battle->pressedMenu(nullptr, 32);
    ASSERT_NE(menu(), nullptr);
    testsupport::pressSelector(menu(), "pressed_btn_option:");
    EXPECT_EQ(menu(), nullptr);
    QuestOptionPopup* options = testsupport::TestAccess::optionPopupOf(*battle);
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->getObject("nodeKeepScreen")->isVisible()); // no automatic play here
    EXPECT_FALSE(battle->showPopup(11001, nullptr, 0, true));        // refused while open
    battle->keyBackClicked(nullptr);                                 // the popup takes its own key
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::optionPopupOf(*battle), options);
    seconds(0.3f);
    // The menu comes back in the same call, and the pause is still 1: it has passed from the menu
    // to the options and back without the battle running in between.
    options->onClickBack(nullptr, 32);
    EXPECT_EQ(testsupport::TestAccess::optionPopupOf(*battle), nullptr);
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(giveupEnabled(menu()));
    EXPECT_EQ(battle->getPauseCount(), 1);
    testsupport::pressSelector(menu(), "pressed_btn_resume:");
    EXPECT_EQ(battle->getPauseCount(), 0);
    PelmoraOptionManager::destroyInstance();
}

TEST_F(QuestBattleServerTest, TheRetireQuestionFollowsTheBattleMode) {
    struct Case {
        const char* what;
        bool puzzleMission, scoreMode;
        int tickets;
        std::vector<std::string> texts;
        bool onTheBattle; // else on the scene root
    };
    // The last row has both a mission and tickets. The mission's text wins, and its popup sits on
    // the scene root like the others, not on the battle as the ticket text does alone.
    const Case cases[] = {
        {"normal",
         false,
         false,
         0,
         {"Retire from the battle?", "The stamina spent is not returned.", "Retire?"},
         false},
        {"score mode", false, true, 0, {"Retire from the score challenge?", "Retire?"}, false},
        {"repetition ticket",
         false,
         false,
         2,
         {"Retire from the battle?", "The repetition tickets used are not returned."},
         true},
        {"puzzle mission with tickets",
         true,
         false,
         2,
         {"Retire from the puzzle mission?", "The pieces of this battle are lost.",
          "The stamina spent is not returned.", "The mission does not count as cleared.",
          "This cannot be undone."},
         false},
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->isPuzzleMission = c.puzzleMission;
        quest->isScoreMode = c.scoreMode;
        quest->repetitionTicketUseCount = c.tickets;
        // The record was filled at the entry, so after the change of the quest state its two setup
        // calls are repeated; the question reads the battle's mode from there.
        battle->getConfig()->setupPuzzleMission();
        battle->getConfig()->setupScoreMode();
        int cancels = 0;
        battle->popupRetireConfirm([&] { ++cancels; });
        PelmoraPopupBase* retire = testsupport::TestAccess::retireConfirmPopupOf(*battle);
        ASSERT_NE(retire, nullptr);
        EXPECT_EQ(retire->getTexts(), c.texts);
        EXPECT_EQ(retire->getParent(), c.onTheBattle ? static_cast<engine::Node*>(battle) : scene);
        pressOn(retire, 0);
        EXPECT_EQ(testsupport::TestAccess::retireConfirmPopupOf(*battle), nullptr);
        // The no is answered through the function given to the question, once, and nothing goes to
        // the server in any of the modes.
        EXPECT_EQ(cancels, 1);
    }
    EXPECT_TRUE(server->apiPaths().empty());
}

TEST_F(QuestBattleServerTest, ContinueWithoutStonesOffersTheStonesAndEveryBackReturnsToTheQuestion) {
    questGroup(1, 0);
    enter();
    battle->realPopups = true;
    battle->popupContinueConfirm();
    QuestContinueConfirmPopup* confirm = battle->getContinueConfirmPopup();
    ASSERT_NE(confirm, nullptr);
    // No coin row is written in this case, so the question knows of no stones. That is what turns
    // its OK into the offer to buy some.
    EXPECT_FALSE(confirm->hasStone());
    ASSERT_NE(confirm->getAttentionLabel(), nullptr);
    EXPECT_FALSE(confirm->getAttentionLabel()->isVisible());
    confirm->setDispAttentionText("attention");
    EXPECT_TRUE(confirm->getAttentionLabel()->isVisible());
    // The attention text needs room: its label goes to -10 and the picture moves to 40. Both are
    // set only when there is a text to show.
    EXPECT_FLOAT_EQ(confirm->getAttentionLabel()->getPositionY(), -10);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::imageNodeOf(*confirm)->getPositionY(), 40);

    // OK without stones: the stone offer, whose back key asks again.
    seconds(0.3f);
    confirm->onClickedOkButton(nullptr, 32);
    confirm->onClickedCancelButton(nullptr, 32); // the first answer holds
    seconds(0.3f);
    EXPECT_EQ(battle->getContinueConfirmPopup(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::retireConfirmPopupOf(*battle), nullptr);
    PelmoraPopupBase* offer = named("pelmora-popup-StoneBuyConfirm");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getTexts(),
              (std::vector<std::string>{"You do not have enough stones.", "Go to the stone shop?"}));
    seconds(0.3f);
    // The key is given to the battle, which passes it on to the popup that is open: for the offer
    // it means back, for the continue question it means cancel.
    battle->keyBackClicked(nullptr);
    seconds(0.3f);
    EXPECT_EQ(named("pelmora-popup-StoneBuyConfirm"), nullptr);
    ASSERT_NE(battle->getContinueConfirmPopup(), nullptr);

    // Back on the question is its cancel: the retire question, whose no asks again.
    seconds(0.3f);
    battle->keyBackClicked(nullptr);
    seconds(0.3f);
    ASSERT_NE(testsupport::TestAccess::retireConfirmPopupOf(*battle), nullptr);
    EXPECT_EQ(battle->getContinueConfirmPopup(), nullptr);
    pressOn(testsupport::TestAccess::retireConfirmPopupOf(*battle), 0);
    EXPECT_NE(battle->getContinueConfirmPopup(), nullptr);
    EXPECT_TRUE(server->apiPaths().empty());
}

// A tap on the continue question while the back key's answer is closing it leaves that
// answer: the retire question follows, not the stone offer.
TEST_F(QuestBattleServerTest, AnOkTapAfterTheBackKeyOnTheContinueQuestionKeepsTheRetire) {
    questGroup(1, 0);
    enter();
    battle->realPopups = true;
    battle->popupContinueConfirm();
    QuestContinueConfirmPopup* question = battle->getContinueConfirmPopup();
    ASSERT_NE(question, nullptr);
    seconds(0.3f);
    battle->keyBackClicked(nullptr);
    // The pointer is still good because no frame has run since the key; the question is closing
    // but not yet gone.
    question->onClickedOkButton(nullptr, 32);
    seconds(0.3f);
    EXPECT_NE(testsupport::TestAccess::retireConfirmPopupOf(*battle), nullptr);
    EXPECT_EQ(named("pelmora-popup-StoneBuyConfirm"), nullptr);
}

// The back key while an answered question is still closing leaves the answer as given.
TEST_F(QuestBattleServerTest, TheBackKeyDuringAClosingAnswerKeepsTheAnswer) {
    questGroup(1, 0);
    enter();
    battle->realPopups = true;

    // OK on the continue question (no stones): the stone offer, not the retire question.
    battle->popupContinueConfirm();
    ASSERT_NE(battle->getContinueConfirmPopup(), nullptr);
    seconds(0.3f);
    battle->getContinueConfirmPopup()->onClickedOkButton(nullptr, 32);
    battle->keyBackClicked(nullptr);
    seconds(0.3f);
    EXPECT_EQ(testsupport::TestAccess::retireConfirmPopupOf(*battle), nullptr);
    PelmoraPopupBase* offer = named("pelmora-popup-StoneBuyConfirm");
    ASSERT_NE(offer, nullptr);
    // Closes the offer, so that the second half starts without it.
    pressOn(offer, 0);

    // Yes on the retire question: the game over, not the cancel.
    int cancels = 0;
    battle->cutIns.clear();
    battle->popupRetireConfirm([&] { ++cancels; });
    PelmoraPopupBase* retire = testsupport::TestAccess::retireConfirmPopupOf(*battle);
    ASSERT_NE(retire, nullptr);
    seconds(0.3f);
    retire->pressButton(1);
    // The key comes in the same frame as the yes. If it were taken as a cancel, the count would be
    // 1 and no failed cut-in would follow.
    battle->keyBackClicked(nullptr);
    seconds(0.3f);
    EXPECT_EQ(testsupport::TestAccess::retireConfirmPopupOf(*battle), nullptr);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(battle->cutIns, std::vector<int>{QuestBattle::CUTIN_QUEST_FAILED});
}

} // namespace

namespace {

using namespace std::chrono_literals;

// Searches a node, then its children in order, each to its full depth, and gives the first match.
// A null root is allowed and gives null, so a popup that is not there ends in the caller's
// assertion.
engine::Node* findNamed(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

// A finger on the named button of a popup, down and up at its centre.
void tapButton(engine::Node* popup, const char* name) {
    engine::Node* button = findNamed(popup, name);
    ASSERT_NE(button, nullptr) << name;
    const engine::Size& size = button->getContentSize();
    // The middle of the button in its own space, (20, 15) for one of 40 by 30, turned into a point
    // on the screen. The tap then goes the way of a real finger, through the touch dispatch, where
    // other cases call the handler directly.
    const engine::Vec2 centre = button->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::input::tap(centre.x, centre.y);
}

// Adds the common start of the continue cases and drops the coin table after each one, so the five
// stones do not reach a case that expects none.
class QuestBattleContinueTest : public QuestBattleTest {
protected:
    // A lost battle with continues allowed and five stones, at the continue question.
    void loseWithStones() {
        TCoin coin;
        coin.accountId = 100001;
        coin.coin = 5;
        TCoinDao::updateEntity(coin);
        questGroup(1, 0);
        enter();
        battle->setPlayerHPMax(500);
        battle->setPlayerHP(0);
        battle->setLoseModeWithContinueConfirm(true);
        // This assertion leaves only the helper. If the question never opens, the case goes on and
        // its next use of the popup is where it stops.
        ASSERT_TRUE(pumpUntil([this] { return battle->getContinueConfirmPopup() != nullptr; }, 10s));
        seconds(0.3f); // opening animation
    }
    void TearDown() override {
        QuestBattleTest::TearDown();
        TCoinDao::destroyInstance();
    }
};

TEST_F(QuestBattleContinueTest, ALostContinueReplyIsNotSentAgainAndLeadsToTheTitle) {
    fixture::Fault drop;
    drop.kind = fixture::FaultKind::Drop;
    // Only the first request loses its reply. A second one would be answered normally, so a resend
    // would end in a revival and show itself.
    drop.count = 1;
    server->setFault("quest/continue/index", drop);
    loseWithStones();
    battle->getContinueConfirmPopup()->onClickedOkButton(nullptr, 32);
    seconds(0.3f);
    ASSERT_NE(testsupport::TestAccess::continueRemindPopupOf(*battle), nullptr);
    seconds(0.3f);
    testsupport::TestAccess::continueRemindPopupOf(*battle)->onClickedOkButton(nullptr, 32);
    ASSERT_TRUE(pumpUntil([this] { return popup() != nullptr; }, 10s));
    // The server may have charged: the title only, no close, no retry, nothing sent by itself.
    EXPECT_EQ(popup()->getButtonLabels(), (std::vector<std::string>{"To title"}));
    seconds(0.5f);
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/continue/index"});
    sceneManager->built.clear();
    press(0);
    seconds(0.5f);
    EXPECT_EQ(sceneManager->built, std::vector<int>{SCENE_APP_TOP});
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_LOSE) << "the lost battle stays to be resumed";
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/continue/index"});
}

// The server answers this time and says no, so it is known that nothing was charged. The flag in
// the reply allows the popup to be closed, which adds the second button.
TEST_F(QuestBattleContinueTest, ARefusedContinuesCloseBringsTheQuestionBack) {
    server->setReply("quest/continue/index",
                     R"({"status":2,"result":{"errorCode":7,"errorMsg":"no","closeAble":true}})");
    loseWithStones();
    battle->getContinueConfirmPopup()->onClickedOkButton(nullptr, 32);
    seconds(0.3f);
    ASSERT_NE(testsupport::TestAccess::continueRemindPopupOf(*battle), nullptr);
    seconds(0.3f);
    testsupport::TestAccess::continueRemindPopupOf(*battle)->onClickedOkButton(nullptr, 32);
    ASSERT_TRUE(pumpUntil([this] { return popup() != nullptr; }, 10s));
    EXPECT_EQ(popup()->getButtonLabels(), (std::vector<std::string>{"To title", "Close"}));
    seconds(0.5f);
    press(1);
    ASSERT_NE(battle->getContinueConfirmPopup(), nullptr);
    // The refused continue has not changed the stones: the question comes back with 5, and the
    // battle is still lost in HP and in its file.
    EXPECT_EQ(testsupport::TestAccess::stoneCountOf(*battle->getContinueConfirmPopup()),
              5); // the last known stones
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), 0);
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_LOSE);
    seconds(0.5f);
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/continue/index"});
}

TEST_F(QuestBattleContinueTest, TwoTapsOfTheContinuesYesInOneFrameSendOneContinue) {
    server->setReply("quest/continue/index", R"({"status":0,"result":{"coin":4,"fcoin":0}})");
    loseWithStones();
    // Both taps come before any frame is run, so the popup has had no time to close. It has to
    // remember by itself that it was answered.
    tapButton(battle->getContinueConfirmPopup(), "btn_ok");
    tapButton(battle->getContinueConfirmPopup(), "btn_ok");
    ASSERT_TRUE(pumpUntil(
        [this] { return testsupport::TestAccess::continueRemindPopupOf(*battle) != nullptr; }, 10s));
    seconds(0.3f);
    CommonRemindPopup* remind = testsupport::TestAccess::continueRemindPopupOf(*battle);
    tapButton(remind, "btn_ok");
    tapButton(remind, "btn_ok");
    ASSERT_TRUE(pumpUntil([this] { return battle->getQuestMode() == QUEST_MODE_READY; }, 10s));
    seconds(0.5f);
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"quest/continue/index"});
    // A second yes reaching the battle while the continue is on its way sends nothing either.
    ConfigQuestContinue* next = ConfigQuestContinue::getInstance();
    fixture::Fault slow;
    // A delay of 300 ms keeps the first continue on its way while the second is asked for. With an
    // instant answer the two could follow each other and both be right.
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("quest/continue/index", slow);
    battle->sendToContinue();
    battle->sendToContinue();
    EXPECT_TRUE(PayingSend::isInFlight(next));
    ASSERT_TRUE(pumpUntil([&] { return !PayingSend::isInFlight(next); }, 10s));
    // One continue came from the taps above and one from here. A third would be a second payment
    // for the same revival.
    EXPECT_EQ(server->apiPaths().size(), 2u);
}

} // namespace

namespace {

// The battle's music on entry, with the headless sound library playing.
class QuestBattleMusicTest : public soundtest::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // The settings go to a file in the case's own directory, and the instance is dropped so
        // that it is read from there. The sound manager is destroyed after that and is built again
        // with these settings when first used.
        engine::UserDefault::setXMLFilePath(dir.file("settings.xml"));
        engine::UserDefault::destroyInstance();
        testsupport::TestAccess::destroy<PelmoraSoundManager>();
        startTestScene();
        ConfigQuest::destroyInstance();
        ConfigQuest::getInstance()->questId = 1001;
    }
    void TearDown() override {
        ConfigQuest::destroyInstance();
        MQuestDao::destroyInstance();
        // The sound manager goes before the engine is shut down and the sound library behind it is
        // closed, as it may still be playing.
        testsupport::TestAccess::destroy<PelmoraSoundManager>();
        engine::shutdownEngine();
        engine::UserDefault::setXMLFilePath("");
        SoundFixture::TearDown();
    }
};

// A new battle stops the music unless the story's music goes on into it.
TEST_F(QuestBattleMusicTest, TheStorysMusicGoesOnOnlyWhenTheQuestSaysSo) {
    for (const int continueBgmType : {0, 1}) {
        SCOPED_TRACE(continueBgmType);
        MQuest row;
        row.questId = 1001;
        row.continueBgmType = continueBgmType;
        MQuestDao::updateEntity(row);
        PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
        sound->playBGM("00001", true);
        ASSERT_EQ(sound->getCurrentBgmCueName(), "00001");
        // Building the battle is enough: the music is stopped or kept by the constructor and
        // create(), with no scene entered. The quest's row therefore has to be written first.
        engine::RefPtr<TestBattle> battle(TestBattle::create());
        EXPECT_EQ(sound->getCurrentBgmCueName(), continueBgmType == 1 ? "00001" : "");
        sound->stopBGMNoWait(false);
    }
}

// The stage's music: the boss music in the last stage, the normal music before it.
TEST_F(QuestBattleMusicTest, EachStagePlaysItsMusic) {
    struct Case {
        int currentStage;
        const char* cue;
    };
    for (const Case c : {Case{1, "00101"}, Case{2, "00102"}}) {
        SCOPED_TRACE(c.currentStage);
        engine::RefPtr<TestBattle> battle(TestBattle::create());
        auto config = std::make_shared<ConfigQuestBattle>();
        config->normalBgmId = "00101";
        config->bossBgmId = "00102";
        // Two empty entries are enough, because only the number of stages counts here. With two
        // stages, index 1 is the one before the last and index 2 the last, so the boss music
        // belongs to 2.
        config->configStage.emplace_back(nullptr);
        config->configStage.emplace_back(nullptr);
        config->setCurrentStageIndex(c.currentStage);
        battle->setConfig(config);
        battle->playStageBgm();
        EXPECT_EQ(PelmoraSoundManager::getInstance()->getCurrentBgmCueName(), c.cue);
        PelmoraSoundManager::getInstance()->stopBGMNoWait(false);
    }
}

} // namespace
