// The section tutorial requests end to end against the fixture server: the delay on
// the screen, the bodies, which sends go out at all (the bare skip-all too), and what the
// replies store.
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TutorialRows.h"

namespace {

using namespace std::chrono_literals;

// A screen that records the replies it is told of.
struct RecordingLayer : PelmoraCoreLayer {
    std::vector<std::string> events;
    static RecordingLayer* create() { return engine::createAutoreleased<RecordingLayer>(); }
    void eventConnectionEnd(std::string p, engine::Ref*) override { events.push_back("end " + p); }
    void eventConnectionError(std::string p, engine::Ref*) override { events.push_back("error " + p); }
};

class ConfigSectionTutorialTest : public requestfixture::GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        TAccountDao::destroyInstance();
        TTutorialDao::destroyInstance();
        MTutorialDao::destroyInstance();
        TAccount me;
        me.accountId = 100001;
        me.registerStatus = 1;
        TAccountDao::updateEntity(me);
        for (int id : {101, 116, 156})
            fixture::addTutorialRows({id});
        engine::Scene* scene = startTestScene();
        layer = RecordingLayer::create();
        scene->addChild(layer);
        engine::Director::getInstance()->mainLoop();
    }
    void TearDown() override {
        ConfigSectionTutorial::destroyInstance();
        TAccountDao::destroyInstance();
        TTutorialDao::destroyInstance();
        MTutorialDao::destroyInstance();
        GameRequestTest::TearDown();
    }
    std::size_t sent() const { return server->requests().size(); }
    // Runs frames for about the given time, without waiting on the transport.
    void runFor(std::chrono::milliseconds d) {
        auto end = std::chrono::steady_clock::now() + d;
        while (std::chrono::steady_clock::now() < end) {
            engine::Director::getInstance()->mainLoop();
            std::this_thread::sleep_for(1ms);
        }
    }
    bool replied(const std::string& event) {
        return pumpUntil(
            [&] {
                for (const std::string& e : layer->events)
                    if (e == event) return true;
                return false;
            },
            5s);
    }

    RecordingLayer* layer = nullptr;
};

TEST_F(ConfigSectionTutorialTest, StartGoesLaterFromTheScreenAndStoresTheProgressRow) {
    server->setReply("tutorial/exec/start",
                     R"({"status":0,"result":{"tTutorialDto":{"tutorialId":"101","tutorialStatus":"0"}}})");
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    const std::size_t before = sent();
    section->sendStartSectionTutorial(SCENE_TOP_PAGE, layer, 0);
    EXPECT_EQ(section->getTutorialId(), 101);
    engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(sent(), before) << "sent at once, not 0.1 s later";

    ASSERT_TRUE(replied("end tutorial/exec/start"));
    EXPECT_EQ(lastApiPath(), "tutorial/exec/start");
    EXPECT_EQ(lastBody(), R"({"tutorialId":101})");
    EXPECT_EQ(sent(), before + 1);
    EXPECT_FALSE(ConfigTutorialState::getInstance()->notStartedSectionTutorial(SCENE_TOP_PAGE, 0));
    EXPECT_TRUE(ConfigTutorialState::getInstance()->checkShowSectionTutorial(SCENE_TOP_PAGE, 0));
}

TEST_F(ConfigSectionTutorialTest, FinishCarriesThePrinceAndStoresAccountAndRewards) {
    server->setReply(
        "tutorial/exec/finish",
        R"({"status":0,"result":{"tTutorialDto":{"tutorialId":156,"tutorialStatus":1},)"
        R"("tutorialAccountStatusDto":{"tutorial":"7"},"tutorialRewardList":[{"i":1},{"i":2}]}})");
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    section->setSelectPrinceCardId(46);
    section->sendFinishSectionTutorial(static_cast<TutorialId>(156), layer);
    ASSERT_TRUE(replied("end tutorial/exec/finish"));
    EXPECT_EQ(lastBody(), R"({"cardId":46,"tutorialId":156})");
    EXPECT_TRUE(ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_DECK_TOP, 0));
    EXPECT_EQ(TAccountDao::selectById(100001).tutorial, 7);
    EXPECT_EQ(section->tutorialRewardList.size(), 2u);
    EXPECT_FALSE(section->isFinishRequest);

    // A finish reply without a body marks an existing started row finished locally.
    server->setReply("tutorial/exec/finish", R"({"status":0})");
    fixture::setSectionTutorialStatus(116, ConfigTutorialState::kStatusStarted);
    section->sendFinishSectionTutorial(SCENE_FRIEND, layer, 3);
    layer->events.clear();
    ASSERT_TRUE(replied("end tutorial/exec/finish"));
    EXPECT_TRUE(ConfigTutorialState::getInstance()->isSectionTutorialFinished(116));
    EXPECT_EQ(section->tutorialRewardList.size(), 2u) << "a reply without rewards keeps the last list";
}

TEST_F(ConfigSectionTutorialTest, SendsNothingWithoutATutorial) {
    server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    const std::size_t before = sent();
    section->sendStartSectionTutorial(SCENE_QUEST_LIST, layer, 0); // no tutorial on that pair
    section->sendStartSectionTutorial(static_cast<TutorialId>(0), layer);
    section->sendStartSectionTutorial(0, layer);
    runFor(300ms);
    EXPECT_EQ(sent(), before);
}

// Every form sends a section tutorial only with its tutorial table row, and logs the one it
// drops; the first-run check points (10 or less) have no rows and always go.
TEST_F(ConfigSectionTutorialTest, EveryFormNeedsTheTutorialRowButCheckPoints) {
    server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    enum Form { kInt, kTutorialId, kScene };
    struct Case {
        Form form;
        bool finish;
        int id; // the scene form sends the friend screen's 116
        bool withRow;
    };
    const Case cases[] = {
        {kInt, false, 144, false},       {kInt, false, 144, true},         {kInt, true, 144, false},
        {kInt, true, 144, true},         {kTutorialId, false, 144, false}, {kTutorialId, false, 144, true},
        {kTutorialId, true, 144, false}, {kTutorialId, true, 144, true},   {kScene, false, 116, false},
        {kScene, false, 116, true},      {kScene, true, 116, false},       {kScene, true, 116, true},
        {kTutorialId, false, 4, false},  {kTutorialId, true, 10, false},   {kInt, false, 10, false},
    };
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << (c.finish ? " finish " : " start ") << c.id
                                        << (c.withRow ? " with" : " without") << " its row");
        MTutorialDao::destroyInstance();
        if (c.withRow) fixture::addTutorialRows({c.id});
        layer->events.clear();
        const std::size_t before = sent();
        ErrorLines errors;
        switch (c.form) {
        case kInt:
            if (c.finish)
                section->sendFinishSectionTutorial(c.id, layer);
            else
                section->sendStartSectionTutorial(c.id, layer);
            break;
        case kTutorialId:
            if (c.finish)
                section->sendFinishSectionTutorial(static_cast<TutorialId>(c.id), layer);
            else
                section->sendStartSectionTutorial(static_cast<TutorialId>(c.id), layer);
            break;
        case kScene:
            if (c.finish)
                section->sendFinishSectionTutorial(SCENE_FRIEND, layer, 0);
            else
                section->sendStartSectionTutorial(SCENE_FRIEND, layer, 0);
            break;
        }
        const bool goes = c.withRow || c.id <= TUTORIAL_FORCE_LAST_CHECK_POINT;
        if (goes) {
            ASSERT_TRUE(replied(c.finish ? "end tutorial/exec/finish" : "end tutorial/exec/start"));
            EXPECT_EQ(sent(), before + 1);
            EXPECT_EQ(section->getTutorialId(), c.id);
            EXPECT_TRUE(errors.lines.empty());
        } else {
            runFor(300ms);
            EXPECT_EQ(sent(), before);
            ASSERT_EQ(errors.lines.size(), 1u);
            EXPECT_NE(errors.lines[0].find(std::to_string(c.id)), std::string::npos) << errors.lines[0];
        }
    }
}

// A finish reply stores the row it names; without a body it marks finished only a row the
// player already has; a body without a row (or an empty one) leaves the rows as they are.
TEST_F(ConfigSectionTutorialTest, AFinishReplyStoresItsRowOrMarksOnlyAnExistingOne) {
    // -1: no row before, or none after.
    struct Case {
        const char* reply;
        int before, after;
    };
    const Case cases[] = {
        {R"({"status":0})", 0, 1},
        {R"({"status":0})", -1, -1},
        {R"({"status":0,"result":{}})", 0, 0},
        {R"({"status":0,"result":{}})", -1, -1},
        {R"({"status":0,"result":{"tTutorialDto":{}}})", 0, 0},
        {R"({"status":0,"result":{"tutorialAccountStatusDto":{"tutorial":"3"}}})", -1, -1},
        // A row in the reply is stored as it says, numbers as texts too.
        {R"({"status":0,"result":{"tTutorialDto":{"tutorialId":"4","tutorialStatus":"0"}}})", -1, 0},
        {R"({"status":0,"result":{"tTutorialDto":{"tutorialId":4,"tutorialStatus":1}}})", 0, 1},
        {R"({"status":3})", 0, 0},
    };
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reply) + " before " + std::to_string(c.before));
        TTutorialDao::destroyInstance();
        if (c.before >= 0) fixture::setSectionTutorialStatus(4, c.before);
        server->setReply("tutorial/exec/finish", c.reply);
        layer->events.clear();
        section->sendFinishSectionTutorial(static_cast<TutorialId>(4), layer);
        ASSERT_TRUE(pumpUntil([&] { return !layer->events.empty(); }, 5s));
        waitIdle();
        if (std::string(c.reply).find(R"("status":0)") != std::string::npos) {
            EXPECT_FALSE(section->isFinishRequest);
        }
        if (c.after < 0) {
            EXPECT_FALSE(TTutorialDao::isById(100001, 4));
            continue;
        }
        ASSERT_TRUE(TTutorialDao::isById(100001, 4));
        EXPECT_EQ(TTutorialDao::selectById(100001, 4).tutorialStatus, c.after);
    }
    // A start reply without a body marks nothing.
    TTutorialDao::destroyInstance();
    fixture::setSectionTutorialStatus(4, ConfigTutorialState::kStatusStarted);
    server->setReply("tutorial/exec/start", R"({"status":0})");
    layer->events.clear();
    section->sendStartSectionTutorial(static_cast<TutorialId>(4), layer);
    ASSERT_TRUE(replied("end tutorial/exec/start"));
    EXPECT_EQ(TTutorialDao::selectById(100001, 4).tutorialStatus, 0);
}

// The skip-all request goes with no field of its own and its answer stores nothing; a mark
// left by a skip that never got its answer does not strip the next request's body.
TEST_F(ConfigSectionTutorialTest, SkipAllGoesBareAndItsAnswerStoresNothing) {
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    section->setDelegate(layer);
    server->setReply(ConfigSectionTutorial::kSkipAllPath,
                     R"({"status":0,"result":{"tTutorialDto":{"tutorialId":"4","tutorialStatus":"1"}}})");
    EXPECT_TRUE(section->sendTo(ConfigSectionTutorial::kSkipAllPath.c_str()));
    EXPECT_TRUE(section->isSkipAllRequest);
    ASSERT_TRUE(replied("end " + ConfigSectionTutorial::kSkipAllPath));
    EXPECT_EQ(lastApiPath(), ConfigSectionTutorial::kSkipAllPath);
    EXPECT_EQ(lastBody(), "{}");
    EXPECT_FALSE(section->isSkipAllRequest);
    EXPECT_FALSE(TTutorialDao::isById(100001, 4));

    section->isSkipAllRequest = true;
    server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
    section->sendStartSectionTutorial(static_cast<TutorialId>(5), layer);
    ASSERT_TRUE(replied("end tutorial/exec/start"));
    EXPECT_EQ(lastBody(), R"({"tutorialId":5})");
    EXPECT_FALSE(section->isSkipAllRequest);
}

TEST_F(ConfigSectionTutorialTest, AFailedReplyStoresNothing) {
    server->setReply("tutorial/exec/finish",
                     R"({"status":2,"result":{"tTutorialDto":{"tutorialId":101,"tutorialStatus":1}}})");
    ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_TOP_PAGE, layer, 0);
    ASSERT_TRUE(pumpUntil([&] { return !layer->events.empty(); }, 5s));
    waitIdle();
    EXPECT_FALSE(ConfigTutorialState::getInstance()->isSectionTutorialFinished(101));
}

// The login manager's two marks follow the id given: a first-run check point (10 or less)
// marks the tutorial under way, a section tutorial (above 10) that the first run is over,
// which brings the battle's automatic play back after the first run.
TEST(ConfigSectionTutorialMarks, TheIdTellsTheLoginManagerWhereThePlayerIs) {
    struct Case {
        bool inTutorial, outOfTutorial; // the marks before
        int id;
        bool inTutorialAfter, outOfTutorialAfter;
    };
    const Case cases[] = {
        {false, true, 5, true, true},    // a fresh login manager: only the first mark is set
        {false, false, 10, true, false}, // the last check point does not end the first run
        {false, false, 11, false, true}, // the first section tutorial does
        {true, false, 120, true, true},  // a mark already set stays
        {false, false, 101, false, true},
    };
    for (const Case& c : cases) {
        LoginManager* sdk = LoginManager::GetInstance();
        sdk->_bInTutorial = c.inTutorial;
        sdk->_bGuildFinished = c.outOfTutorial;
        ConfigSectionTutorial::getInstance()->setTutorialId(c.id);
        EXPECT_EQ(ConfigSectionTutorial::getInstance()->getTutorialId(), c.id);
        EXPECT_EQ(sdk->_bInTutorial, c.inTutorialAfter) << c.id;
        EXPECT_EQ(sdk->_bGuildFinished, c.outOfTutorialAfter) << c.id;
        ConfigSectionTutorial::destroyInstance();
        LoginManager::destroyInstance();
    }
}

TEST(ConfigSectionTutorialKeys, ScreensHaveTheirStoryUnitKeys) {
    struct Case {
        int scene, option;
        const char* key;
    };
    const Case cases[] = {
        {SCENE_TOP_PAGE, 2, "SCENE_TOP_PAGE_MEMOPI"},
        {SCENE_NEW_STORY_LIST, 0, "SCENE_QUEST_LIST"},
        {SCENE_GACHA_TOP, 3, "SCENE_MEMORY_GACHA"},
        {SCENE_GACHA_TOP, 7, "SCENE_MEMORY_GACHA"},
        {SCENE_PRINCE_TOP, 1, ""},
        {SCENE_PARTY_TOP, 2, "SCENE_PARTY_TOP"},
        {SCENE_QUEST_LIST, 0, ""},
        {SCENE_LOGIN_BONUS, 0, ""},
        // A row with one key gives it for any option code; a row per option gives none.
        {SCENE_FRIEND, 4, "SCENE_FRIEND"},
        {SCENE_DECK_TOP, -1, "SCENE_DECK_TOP"},
        {SCENE_NEW_STORY_LIST, 9, "SCENE_QUEST_LIST"},
        {SCENE_TOP_PAGE, 4, ""},
        {SCENE_PRINCE_TOP, -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConfigSectionTutorial::getSceneTypeString(c.scene, c.option), c.key)
            << c.scene << "/" << c.option;
}

// A screen's story unit comes from the entry of the story-unit file with its key; a key without
// an entry, an entry without a unit and a file that is missing each leave none (the last two
// logged), whatever the previous screen found.
TEST(ConfigSectionTutorialStoryUnits, AScreenTakesTheUnitOfItsKeysEntry) {
    const char* const file = "pelmora/data/sectionTutorialUnitId.plist";
    const std::string table = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>1</key><dict><key>sceneType</key><string>SCENE_FRIEND</string><key>storyUnitId</key><integer>31</integer></dict>
 <key>2</key><dict><key>sceneType</key><string>SCENE_PARTY_TOP</string></dict>
 <key>3</key><dict><key>sceneType</key><string>SCENE_FIRST_QUEST</string><key>storyUnitId</key><integer>5000000000</integer></dict>
 <key>4</key><string>not an entry</string>
</dict></plist>)";
    struct Case {
        bool withFile;
        int scene, option;
        std::int64_t unit;
        bool logged;
    };
    const Case cases[] = {
        {true, SCENE_FRIEND, 3, 31, false},    {true, SCENE_QUEST_LIST, 1, 5000000000LL, false},
        {true, SCENE_PRINCE_TOP, 0, 0, false}, // no entry
        {true, SCENE_PRINCE_TOP, 1, 0, false}, // no key
        {true, SCENE_PARTY_TOP, 0, 0, true},   // no unit
        {false, SCENE_FRIEND, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.scene << "/" << c.option << (c.withFile ? "" : " without the file"));
        testsupport::TempFileRoot root;
        if (c.withFile) root.write(file, table);
        ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
        section->storyUnitId = 77;
        ErrorLines errors;
        section->setStoryUnitId(c.scene, c.option);
        EXPECT_EQ(section->storyUnitId, c.unit);
        EXPECT_EQ(!errors.lines.empty(), c.logged);
        ConfigSectionTutorial::destroyInstance();
    }
}

// The file the app ships reads without an error for every key a screen can ask for, and
// leaves each screen to its tutorial's own unit.
TEST(ConfigSectionTutorialStoryUnits, TheShippedFileListsEveryScreensKey) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> oldPaths = files->getSearchPaths();
    files->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    const engine::ValueMap shipped = files->getValueMapFromFile("pelmora/data/sectionTutorialUnitId.plist");
    std::vector<std::string> listed;
    for (const auto& [name, entry] : shipped)
        if (entry.getType() == engine::Value::Type::MAP && entry.asValueMap().count("sceneType"))
            listed.push_back(entry.asValueMap().at("sceneType").asString());
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    for (int scene = 0; scene < SCENE_LAST; ++scene)
        for (int option = 0; option <= 3; ++option) {
            const std::string key = ConfigSectionTutorial::getSceneTypeString(scene, option);
            if (key.empty()) continue;
            SCOPED_TRACE(key);
            EXPECT_NE(std::find(listed.begin(), listed.end(), key), listed.end());
            section->storyUnitId = 77;
            ErrorLines errors;
            section->setStoryUnitId(scene, option);
            EXPECT_TRUE(errors.lines.empty());
            EXPECT_EQ(section->storyUnitId, 0);
        }
    ConfigSectionTutorial::destroyInstance();
    files->setSearchPaths(oldPaths);
}

} // namespace
