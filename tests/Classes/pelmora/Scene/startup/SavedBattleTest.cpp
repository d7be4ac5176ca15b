// The title's saved-battle check: what the resume data and the server's quest rows
// lead to before the login sequence.
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/QuestSaveDataDiscardPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/HeldReply.h"
#include "tests/support/ListedMainArchive.h"
#include "tests/support/StartupRoadFixture.h"

namespace {

using namespace std::chrono_literals;

// The result is itself JSON text inside a JSON string, hence the escaped quotes. The master knows
// one quest, 501, which is why a battle of quest 999 counts as unknown.
constexpr const char* kMaster =
    R"({"status":0,"serverMasterAllVersion":0,"result":"{\"master\":{\"MMasterVersion\":{\"meta\":[\"versionId\",\"versionName\",\"versionCode\"],\"records\":[[1,\"m1\",1]]},\"MQuest\":{\"meta\":[\"questId\",\"questName\"],\"records\":[[501,\"Q\"]]}}}"})";

// Each test puts a battle in the save data, gives the server matching quest rows, logs in from the
// title and follows what the title does with the battle. The save data is written before the title
// opens, as the check runs on the way through the login.
class SavedBattleTest : public StartupRoadFixture {
protected:
    // The player's quest rows: status (play status, battle flag) and a pending result.
    void questRows(const std::string& status, bool pendingResult) {
        // The user data is also JSON inside a string, so a quote is built here as a backslash and
        // a quote.
        std::string user = "{\\\"user\\\":{";
        // An empty status leaves the table out altogether, which is how a quest without a row
        // looks. Otherwise the text is put after the quest id: the default gives the record
        // "100001", 501, "1", "1".
        if (!status.empty())
            user +=
                "\\\"TQuestStatus\\\":{\\\"meta\\\":[\\\"accountId\\\",\\\"questId\\\",\\\"playStatus\\\","
                "\\\"battlePlayingFlg\\\"],\\\"records\\\":[[\\\"100001\\\",501," +
                status + "]]}";
        // The comma is needed only when the status table stands before this one.
        if (pendingResult)
            user += std::string(status.empty() ? "" : ",") +
                    "\\\"TQuestCalculateTmp\\\":{\\\"meta\\\":[\\\"accountId\\\",\\\"questId\\\"],"
                    "\\\"records\\\":[[\\\"100001\\\",501]]}";
        user += "}}";
        server->setReply("load/data/user/quest", R"({"status":0,"result":")" + user + R"("})");
    }
    // The startup server with the master and the player's quest rows.
    void startWithQuestRows(const std::string& status = R"(\"1\",\"1\")", bool pendingResult = false) {
        // The server must exist before replies can be set on it; these two then replace the
        // startup data for the master and the quest rows.
        startServer("startup");
        server->setReply("load/static/master/stable", kMaster);
        questRows(status, pendingResult);
    }
    // The battle of account 100001 (the file is named by the account).
    void savedBattle(const std::string& questId, bool facilityBonus, const char* eventId = nullptr) {
        PlatformUtils::set64AccoutId("100001");
        engine::ValueMap stage;
        // Without the bonus the key is left out of the stage, not stored as 0.
        if (facilityBonus) stage["facilityBonus"] = 1;
        engine::ValueMap quest{{"questId", engine::Value(questId)},
                               {"stageList", engine::Value(engine::ValueVector{engine::Value(stage)})}};
        engine::ValueMap data{{"configQuest", engine::Value(quest)}};
        if (eventId) data["eventId"] = eventId;
        ASSERT_EQ(PelmoraSaveDataManager::getInstance()->saveQuestData(data),
                  PelmoraSaveDataManager::RESULT_SUCCESS);
        // The account is cleared again so that the title starts as not logged in and gets the
        // account from its own login.
        PlatformUtils::set64AccoutId("");
    }
    // A battle that rebuilds whole, for the discard's closing request.
    void wholeSavedBattle(bool rankingEvent, const engine::ValueMap& extra = {}) {
        PlatformUtils::set64AccoutId("100001");
        using engine::Value;
        using engine::ValueMap;
        using engine::ValueVector;
        // The same quest id, as text, stands in the quest and in its settings. The remaining
        // sections are present but empty, since a discard rebuilds the battle from them before it
        // can send the closing request.
        const ValueMap quest{{"questId", Value("501")}, {"stageList", Value(ValueVector{Value(ValueMap{})})}};
        const ValueMap data{
            {"configQuest", Value(quest)},
            {"configSetting", Value(ValueMap{{"questId", Value("501")}})},
            {"scoreModeInfo", Value(ValueMap{})},
            {"rankingEventInfo", Value(ValueMap{{"isRankingEvent", Value(rankingEvent ? 1 : 0)}})},
            {"configStage", Value(ValueVector{})},
            {"configPanelProbs", Value(ValueVector{})},
            {"skillCorrect", Value(ValueVector{})}};
        // An extra replaces a whole top-level section and is not merged into it. A score battle's
        // "scoreModeInfo", for example, takes the place of the empty one above.
        ValueMap saved = data;
        for (const auto& [key, value] : extra)
            saved[key] = value;
        ASSERT_EQ(PelmoraSaveDataManager::getInstance()->saveQuestData(saved),
                  PelmoraSaveDataManager::RESULT_SUCCESS);
        PlatformUtils::set64AccoutId("");
    }
    // Buttons answer once the popup has finished opening.
    void pressSecondButton() {
        ASSERT_TRUE(pumpUntil(
            [&] {
                PelmoraPopupBase* popup = title()->getCurrentPopup();
                return popup && popup->getState() == PelmoraPopupBase::kOpen;
            },
            5s));
        // Buttons count from 0, so 1 is the second, the one that goes ahead with the question
        // shown.
        title()->getCurrentPopup()->pressButton(1);
    }
    // Compares whole paths, so a longer path that contains this one does not count.
    bool sent(const std::string& path) const {
        for (const std::string& p : server->apiPaths())
            if (p == path) return true;
        return false;
    }
    // Gives the tests one text for what the title shows. The discard notice is not the title's
    // current popup, so it is looked for among the children and gets a name made up here. Empty
    // means that nothing is shown or that the title has been left.
    std::string popupName() {
        StartPelmoraLayer* layer = title();
        if (!layer) return "";
        if (layer->getCurrentPopup()) return layer->getCurrentPopup()->getName();
        for (engine::Node* child : layer->getChildren())
            if (dynamic_cast<QuestSaveDataDiscardPopup*>(child)) return "discard-notice";
        return "";
    }
};

// The rows decide in this order: a battle flagged as playing can be resumed. A closed one is
// dropped silently with play status 2 or with a pending result, and dropped with a notice with
// status 3. Without a status row, a pending result allows the resume and its absence leads to the
// notice.
TEST_F(SavedBattleTest, OutcomesByQuestRows) {
    struct Case {
        const char* what;
        std::string questId;
        std::string status; // playStatus, battlePlayingFlg as JSON texts; empty: no row
        bool pending;
        const char* outcome; // "resume", "discard-notice" or "dropped"
    } cases[] = {
        {"battle still playing", "501", R"(\"1\",\"1\")", false, "resume"},
        {"closed with play status 3", "501", R"(\"3\",\"0\")", false, "discard-notice"},
        {"closed with play status 2", "501", R"(\"2\",\"0\")", false, "dropped"},
        {"closed, result pending", "501", R"(\"3\",\"0\")", true, "dropped"},
        {"no status row, result pending", "501", "", true, "resume"},
        {"no status row, nothing pending", "501", "", false, "discard-notice"},
        {"quest unknown to the master", "999", R"(\"1\",\"1\")", false, "dropped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh server, save directory and title, so the fixture is set up again
        // for it.
        TearDown();
        SetUp();
        startWithQuestRows(c.status, c.pending);
        recordScreen(SCENE_TOP_PAGE);
        savedBattle(c.questId, true);
        openTitle();
        tapAndLogIn();
        const std::string want = c.outcome;
        // A dropped battle asks nothing: the login reaches the home page by itself and the resume
        // data is gone by then.
        if (want == "dropped") {
            ASSERT_TRUE(reach(SCENE_TOP_PAGE));
            EXPECT_FALSE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
            continue;
        }
        ASSERT_TRUE(pumpUntil([&] { return !popupName().empty(); }, 15s));
        EXPECT_EQ(popupName(), want == "resume" ? "save-restore-confirm" : "discard-notice");
        // With the notice the data is already gone while the popup is still open; with the
        // question it stays until the player has answered.
        EXPECT_EQ(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData(), want == "resume");
        // Either popup holds the login back, so the home page must not have opened behind it.
        EXPECT_NE(currentType(), SCENE_TOP_PAGE);
    }
}

// Resume data that cannot be read, or that names no quest, is dropped: the login goes on home
// with no question asked.
TEST_F(SavedBattleTest, UnreadableOrIncompleteResumeDataIsDropped) {
    struct Case {
        const char* what;
        const char* bytes;                     // written as the file, when set
        std::optional<engine::ValueMap> saved; // else saved as the manager writes it
    };
    // The first case is broken as a file. The other two are written properly by the manager but
    // lack a usable quest: one has a stage list and no id, the other has no "configQuest" section.
    const Case cases[] = {
        {"bytes that are no resume data", "\x01\x02not a battle", std::nullopt},
        {"a quest without its id", nullptr,
         engine::ValueMap{{"configQuest", engine::Value(engine::ValueMap{{"stageList", engine::Value(1)}})}}},
        {"no quest at all", nullptr, engine::ValueMap{{"cn_ai", engine::Value(2)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        startWithQuestRows();
        recordScreen(SCENE_TOP_PAGE);
        // The manager finds the file by the current account, so the account is set while the file
        // is written and checked.
        PlatformUtils::set64AccoutId("100001");
        PelmoraSaveDataManager* saves = PelmoraSaveDataManager::getInstance();
        if (c.saved) {
            ASSERT_EQ(saves->saveQuestData(*c.saved), PelmoraSaveDataManager::RESULT_SUCCESS);
        } else {
            // The stream is a temporary and closes at the end of this statement, so the bytes are
            // on disk before the next check.
            std::ofstream(saves->getQuestDataFile(), std::ios::binary) << c.bytes;
        }
        // Makes sure that the title will find resume data; without this the later check that it is
        // gone would prove nothing.
        ASSERT_TRUE(saves->isExistQuestSaveData());
        PlatformUtils::set64AccoutId("");
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        EXPECT_FALSE(saves->isExistQuestSaveData());
        // The title is normally gone by now, so it is tested for null before its popup is asked
        // for.
        EXPECT_FALSE(title() && title()->getCurrentPopup());
    }
}

TEST_F(SavedBattleTest, QuestionsSwitchOnOnePopup) {
    startWithQuestRows();
    savedBattle("501", false);
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(pumpUntil([&] { return popupName() == "save-restore-confirm"; }, 15s));
    StartPelmoraLayer* layer = title();
    // One popup for both questions: it stays open while its message and name change.
    PelmoraPopupBase* shared = layer->getCurrentPopup();
    // The first text of the popup is taken as its message; a popup without texts gives an empty
    // string.
    auto message = [&]() -> std::string {
        const std::vector<std::string> texts = shared->getTexts();
        return texts.empty() ? std::string() : texts.front();
    };
    // The expected text comes from the same language file as the popup's, so the test does not
    // depend on its wording.
    const std::string resumeText = CCINIParserManager::getInstance()->getCNLang("01441");
    EXPECT_EQ(message(), resumeText);
    layer->keyBackClicked(nullptr); // on the first question, as its first button
    EXPECT_EQ(popupName(), "data-discard-confirm");
    EXPECT_EQ(layer->getCurrentPopup(), shared);
    // Asks for both questions in a row while the discard question is shown. The last call wins,
    // and neither replaces the popup.
    layer->saveDataRestoreConfirm();
    layer->saveDataDiscardConfirm();
    EXPECT_EQ(popupName(), "data-discard-confirm");
    EXPECT_EQ(layer->getCurrentPopup(), shared);
    EXPECT_EQ(message(), CCINIParserManager::getInstance()->getCNLang("01442"));
    // Going back from the discard question shows the resume text again, but under the name
    // "data-restore-confirm" and not the "save-restore-confirm" of the first time.
    layer->keyBackClicked(nullptr); // as the first button
    EXPECT_EQ(popupName(), "data-restore-confirm");
    EXPECT_EQ(message(), resumeText);
    // The same pair in the other order, now from the resume question, ends on the resume question.
    layer->saveDataDiscardConfirm();
    layer->saveDataRestoreConfirm();
    EXPECT_EQ(popupName(), "data-restore-confirm");
    // The first button follows the question shown, and can be pressed again.
    ASSERT_TRUE(pumpUntil([&] { return shared->getState() == PelmoraPopupBase::kOpen; }, 5s));
    // The popup shows the resume question here, so the first press leads to the discard question
    // and the second one back. Had the button kept its first action, the second press would not
    // change the name.
    for (const char* name : {"data-discard-confirm", "data-restore-confirm"}) {
        shared->pressButton(0);
        frames(2);
        EXPECT_EQ(popupName(), name);
        EXPECT_EQ(layer->getCurrentPopup(), shared);
    }
}

// A discarded battle is closed on the server by its kind's request; the resume data goes
// only once that request has succeeded.
TEST_F(SavedBattleTest, DiscardClosesTheBattleOnTheServerBeforeDroppingIt) {
    struct Case {
        const char* what;
        bool rankingEvent;
        const char* path;
        bool serverAnswers;
        bool ratesLeftOff; // a resumed battle without the facility bonus went back to the title
    } cases[] = {
        {"plain quest", false, "quest/battle/retire", true, false},
        {"ranking event", true, "rankingevent/battle/result", true, false},
        {"closing request fails", false, "quest/battle/retire", false, false},
        {"after a resume without the bonus", false, "quest/battle/retire", true, true},
    };
    // One pass goes from the resume question to the discard question, confirms it, and follows the
    // closing request to its reply or its failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        startWithQuestRows();
        // Left out for the failing case, so the closing request then finds no successful reply.
        if (c.serverAnswers) server->setReply(c.path, R"({"status":0,"result":{}})");
        recordScreen(SCENE_TOP_PAGE);
        wholeSavedBattle(c.rankingEvent);
        // Set before the title opens, as the state an earlier resume would have left in the
        // ConfigQuest singleton.
        if (c.ratesLeftOff) ConfigQuest::getInstance()->sendPointBonusRates = false;
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(pumpUntil([&] { return popupName() == "save-restore-confirm"; }, 15s));
        title()->saveDataDiscardConfirm();
        // The question must have changed before the button is pressed, because the second button
        // of the resume question would start the battle instead.
        ASSERT_EQ(popupName(), "data-discard-confirm");
        pressSecondButton();
        ASSERT_TRUE(pumpUntil([&] { return sent(c.path); }, 15s));
        if (!c.serverAnswers) {
            // Thirty frames after the request went out, the data must still be there and the title
            // must not have gone home: a failed close loses nothing.
            frames(30);
            EXPECT_TRUE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
            EXPECT_NE(currentType(), SCENE_TOP_PAGE);
            continue;
        }
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        EXPECT_FALSE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
        // The rebuilt battle filled ConfigQuest, so a ranking battle must not leave its mark
        // there, nor a delegate that still points at the title.
        EXPECT_FALSE(ConfigQuest::getInstance()->isRankingEvent);
        EXPECT_EQ(ConfigQuest::getInstance()->getDelegate(), nullptr);
        // The next battle's finish and retire bodies carry the bonus rates again (a ranking
        // event's result body has none).
        EXPECT_TRUE(ConfigQuest::getInstance()->sendPointBonusRates);
        if (c.rankingEvent) continue;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath == c.path) {
                EXPECT_NE(r.body.find("facilityBonus"), std::string::npos);
            }
    }
    // ConfigQuest outlives the fixture, so it is destroyed to keep this battle's values from other
    // tests.
    ConfigQuest::destroyInstance();
}

// A discarded score battle or puzzle mission is closed by its own finish, scoring nothing.
TEST_F(SavedBattleTest, DiscardOfAScoreOrPuzzleBattleSendsItsOwnFinishScoringNothing) {
    using engine::Value;
    using engine::ValueMap;
    const ValueMap scoreMode{{"scoreModeInfo", Value(ValueMap{{"isScoreMode", Value(1)}})}};
    // An ultimate battle carries the plain score mode mark as well as its own, so the title has to
    // look at its own mark first to choose the right path.
    ValueMap ultimate = scoreMode;
    ultimate["IsScoreMode_Ultimate"] = Value(1);
    ValueMap withGold = scoreMode;
    withGold["goldNum"] = Value(40);
    const ValueMap puzzle{
        {"puzzleMissionInfo", Value(ValueMap{{"isPuzzleMission", Value(1)}, {"puzzleMissionId", Value(3)}})}};
    const struct Case {
        const char* what;
        ValueMap extra;
        const char* path;
        // Gold is set to 0 only when the saved battle has "goldNum". Without it the 25 put into
        // ConfigQuest below goes out unchanged.
        const char* gold; // the gold sent, or null when it is left as it was
        bool scoreZeroed;
    } cases[] = {
        {"score mode", scoreMode, "scoremode/play/finish", "25", true},
        {"score mode with gold", withGold, "scoremode/play/finish", "0", true},
        {"ultimate score mode", ultimate, "scoremodeultimate/play/finish", nullptr, true},
        {"puzzle mission", puzzle, "puzzlemission/play/finish", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        startWithQuestRows();
        server->setReply(c.path, R"({"status":0,"result":{}})");
        recordScreen(SCENE_TOP_PAGE);
        wholeSavedBattle(false, c.extra);
        ConfigQuest* quest = ConfigQuest::getInstance();
        // Values other than 0 and false, or set plainly, so that the zeros and the "true" in the
        // request can only come from the discard: 777 has to become 0.
        quest->setScore(777);
        quest->setObtainGold(25);
        quest->setDiscardFlg(false);
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(pumpUntil([&] { return popupName() == "save-restore-confirm"; }, 15s));
        title()->saveDataDiscardConfirm();
        pressSecondButton();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        // finish points into this vector, so the copy is kept in a local for as long as the checks
        // read it.
        const std::vector<fixture::RecordedRequest> requests = server->requests();
        const fixture::RecordedRequest* finish = nullptr;
        for (const fixture::RecordedRequest& r : requests)
            if (r.apiPath == c.path) finish = &r;
        ASSERT_NE(finish, nullptr);
        EXPECT_FALSE(sent("quest/battle/retire"));
        // A missing parameter reads as "?", so it fails the comparison with a clear value instead
        // of throwing.
        EXPECT_EQ(finish->paramValue("discardFlg").value_or("?"), "true");
        // The puzzle mission's finish is not checked for a score; its case covers the path and the
        // discard flag.
        if (c.scoreZeroed) {
            EXPECT_EQ(finish->paramValue("score").value_or("?"), "0");
        }
        if (c.gold) {
            EXPECT_EQ(finish->paramValue("obtainGold").value_or("?"), c.gold);
        }
        EXPECT_FALSE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
        // The flag was "true" in the request and must be off again afterwards, or the next
        // battle's finish would go out as a discard.
        EXPECT_FALSE(ConfigQuest::getInstance()->getDiscardFlg());
    }
    ConfigQuest::destroyInstance();
}

// Resuming marks the quest as resumed and carries the first stage's facility bonus. A battle of
// an event first refreshes the event, then the home top; it leaves only once both answered.
TEST_F(SavedBattleTest, ResumeMarksTheQuestAndLeavesForTheBattle) {
    const struct {
        bool facilityBonus;
        const char* eventId; // none when null
    } cases[] = {{false, nullptr}, {true, nullptr}, {false, "77"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.facilityBonus << " " << (c.eventId ? c.eventId : "-"));
        TearDown();
        SetUp();
        startWithQuestRows();
        recordScreen(SCENE_LOADING_QUEST_BATTLE);
        savedBattle("501", c.facilityBonus, c.eventId);
        // Holds back the event's answer until release(), which makes the moment between the two
        // requests long enough to check.
        fixture::HeldReply event(R"({"status":0,"result":{}})", 20s);
        server->setHandler("event/disp/top", event.handler());
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(pumpUntil([&] { return popupName() == "save-restore-confirm"; }, 15s));
        // The event's and the home top's requests sent since the question was answered.
        const std::size_t before = server->apiPaths().size();
        // Keeps the two paths of interest in the order they were sent and leaves out other
        // requests, so the result can be compared as a whole.
        const auto resumeRequests = [&] {
            const std::vector<std::string> paths = server->apiPaths();
            std::vector<std::string> sentSince;
            for (std::size_t i = before; i < paths.size(); ++i)
                if (paths[i] == "event/disp/top" || paths[i] == "top") sentSince.push_back(paths[i]);
            return sentSince;
        };
        pressSecondButton();
        // While the event is unanswered, its own request must be the only one of the two sent: no
        // "top" yet, no mark on the quest and no scene change after thirty frames.
        if (c.eventId) {
            ASSERT_TRUE(pumpUntil([&] { return !resumeRequests().empty(); }, 10s));
            frames(30);
            EXPECT_NE(currentType(), SCENE_LOADING_QUEST_BATTLE) << "it left before the event answered";
            EXPECT_EQ(resumeRequests(), std::vector<std::string>{"event/disp/top"});
            EXPECT_FALSE(ConfigQuest::getInstance()->isResumedFromSaveData);
            event.release();
        }
        ASSERT_TRUE(reach(SCENE_LOADING_QUEST_BATTLE));
        // Without an event the home top alone is refreshed; with event 77 the event comes first
        // and "top" second.
        const std::vector<std::string> expected =
            c.eventId ? std::vector<std::string>{"event/disp/top", "top"} : std::vector<std::string>{"top"};
        EXPECT_EQ(resumeRequests(), expected);
        EXPECT_TRUE(ConfigQuest::getInstance()->isResumedFromSaveData);
        // The rates follow the saved stage: they are sent for a battle saved with the facility
        // bonus and not for one without it.
        EXPECT_EQ(ConfigQuest::getInstance()->sendPointBonusRates, c.facilityBonus);
        EXPECT_TRUE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData())
            << "the battle consumes it";
        // The handler belongs to this pass's held reply, so it is taken off the server before that
        // object goes out of scope.
        server->setHandler("event/disp/top", nullptr);
        ConfigQuest::destroyInstance();
    }
}

// The exit to the resumed battle does not wait for a voice that is playing, and at timing 2
// it binds the downloaded archives first.
TEST_F(SavedBattleTest, TheBattleExitLeavesDuringAVoiceAndBindsTheArchivesFirst) {
    startWithQuestRows();
    recordScreen(SCENE_LOADING_QUEST_BATTLE);
    savedBattle("501", false);
    // Prepares an archive that the server's list names; the empty string means that this failed,
    // and the test has nothing to check then.
    const std::string archive = testsupport::listedMainArchive(*server, dir);
    ASSERT_FALSE(archive.empty());
    auto* parameter = new StartPelmoraLayerParameter();
    parameter->bindResourcesTiming = 2;
    openTitle(parameter);
    tapAndLogIn();
    ASSERT_TRUE(pumpUntil([&] { return popupName() == "save-restore-confirm"; }, 15s));
    // An id of 0 means not bound. The archive is still unbound with the question on screen, so a
    // bind seen later was made by the exit itself.
    EXPECT_EQ(testsupport::bindIdOf(archive), 0u);
    SoundCues cues({{1, "v001", 60000, false, 2, 0}}); // a long voice
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    sound->playVOICE("v001");
    // The voice has to be playing when the button is pressed; otherwise the exit would have
    // nothing to wait for and the test would pass without checking it.
    ASSERT_TRUE(sound->isPlayingVOICE());
    pressSecondButton();
    ASSERT_TRUE(reach(SCENE_LOADING_QUEST_BATTLE));
    // The voice still plays after the battle's screen has opened, so the exit neither waited for
    // its end nor stopped it.
    EXPECT_TRUE(sound->isPlayingVOICE()) << "it left while the voice plays";
    EXPECT_NE(testsupport::bindIdOf(archive), 0u);
    // Stops the voice while its cue still exists, as cues is a local that goes at the end of the
    // test.
    sound->stopVOICE();
    ConfigQuest::destroyInstance();
}

} // namespace
