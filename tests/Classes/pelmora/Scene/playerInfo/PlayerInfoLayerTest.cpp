// The profile screen against the fixture server, opened directly: a name with a Latin letter
// (also a full-width one) is refused before anything is sent, an unchanged name sends
// nothing, and only an accepted reply changes the row and the account row (a forbidden word
// and other refusals leave both); the birthday's popups check the date and send it as
// "%02d%02d", and one that was not set leaves the button off until the screen is built again. In beginner
// lesson 7 the screen shows the lesson's text, then an arrow at the birthday button, reporting each step
// once; outside that lesson nothing of it shows.
#include "Classes/pelmora/Scene/playerInfo/PlayerInfoLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigProfile.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPlayerLevelDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/playerInfo/CommonEditPopup.h"
#include "Classes/pelmora/parts/playerInfo/PlayerInfoBirthdaySetPopup.h"
#include "Classes/pelmora/parts/playerInfo/PlayerInfoPartsView.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/HeldReply.h"
#include "tests/support/LayoutMemberNodes.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {
// The birthday popup and its confirmation, by the names the profile gives them.
constexpr const char* kBirthdayPopup = "pelmora-popup-PlayerInfoBirthdaySetPopup";
constexpr const char* kBirthdayConfirm = "pelmora-popup-PlayerInfoBirthdaySetPopup-confirm";

using namespace std::chrono_literals;

// Every test starts with open(), which starts the fixture server, logs account 100001 in and
// leaves the profile screen running. Calls on server belong after it or in its prepare callback.
// Replies, recorded requests and stored rows are then adjusted by the test itself.
class PlayerInfoLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        // The home screens have to be registered before open() runs, because the login ends on the
        // home page and open() waits for that page.
        registerHomeScreens();
        registered.push_back(SCENE_TOP_PAGE);
    }
    void TearDown() override {
        StartupRoadFixture::TearDown();
        // The lesson rows and the lesson repository outlive a single screen, so they are dropped
        // here. Otherwise a lesson set up by one test would still be guiding when the next test
        // opens the profile.
        ConfigMypage::destroyInstance();
        MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
        BeginnerLessonInfoRepository::destroyInstance();
    }
    // Looks only at the direct children of the running scene and gives null when there is no scene
    // or no profile in it yet. That lets open() call it again and again while the scene is
    // changing.
    PlayerInfoLayer* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<PlayerInfoLayer*>(child)) return layer;
        return nullptr;
    }
    // prepare runs after the login, just before the screen opens.
    PlayerInfoLayer* open(const std::function<void()>& prepare = {}) {
        startServer("startup");
        openTitle();
        tapAndLogIn();
        EXPECT_TRUE(reach(SCENE_TOP_PAGE));
        EXPECT_TRUE(pumpUntil([&] { return idle(); }, 10s));
        // The profile's own section tutorial is marked finished before the screen is entered, so
        // the tests meet the screen itself and not the tutorial.
        fixture::setSectionTutorialFinished(SCENE_PLAYER_INFO, 0, true);
        // A known starting name: the name tests compare the row and the account with "Ren" to tell
        // that a refusal changed nothing.
        TAccount me = TAccountDao::selectById(100001);
        me.nickname = "Ren";
        TAccountDao::updateEntity(me);
        // Runs after the nickname is stored, so a callback that reads the account, changes it and
        // writes it back keeps "Ren". It also runs before the scene change, so the screen is built
        // from the rows it leaves.
        if (prepare) prepare();
        // What the screen sends on entry is kept for the test.
        server->clearRequests();
        app->changeSceneExec(SceneBuildInfo(SCENE_PLAYER_INFO, nullptr));
        PlayerInfoLayer* layer = nullptr;
        // The condition also assigns layer, and idle() is asked last, so the wait ends with the
        // screen found and nothing pending. EXPECT is used because an ASSERT cannot return from a
        // function that gives back a value; each caller asserts that the pointer is not null.
        EXPECT_TRUE(pumpUntil(
            [&] { return currentType() == SCENE_PLAYER_INFO && (layer = screen()) && idle(); }, 10s));
        return layer;
    }
    // The name typed in row 0's popup and its right button.
    void enterName(PlayerInfoLayer* layer, const std::string& name) {
        // The edit popup has one name for every row. A popup still closing from the previous edit
        // would be found by the lookup below, so it has to be gone before the next one opens. A
        // failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(pumpUntil([&] { return !layer->getChildByName(PlayerInfoLayer::kEditPopupName); }, 5s));
        layer->openPopup(0);
        auto* popup = dynamic_cast<CommonEditPopup*>(layer->getChildByName(PlayerInfoLayer::kEditPopupName));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getMaxInputLength(), 10);
        frames(10);
        popup->setInputString(name.c_str());
        popup->onClickedRightButton(nullptr, 32);
        frames(10);
    }
    // Gives the first text of the open popup. The result is empty for no popup, for one already
    // closing and for one without texts, so an empty result means that no message can be read at
    // this moment.
    static std::string popupText(PlayerInfoLayer* layer) {
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        if (!popup || !popup->isOpen()) return "";
        const std::vector<std::string> texts = popup->getTexts();
        return texts.empty() ? "" : texts.front();
    }
    // Closes the screen's popup and waits until it has gone.
    void dismiss(PlayerInfoLayer* layer) {
        // Closes the popup without pressing a button, so no button's action is run. Callers use it
        // where the popup's wording and its buttons don't matter.
        layer->hidePopup(false);
        EXPECT_TRUE(
            pumpUntil([&] { return !layer->getCurrentPopup() || !layer->getCurrentPopup()->isOpen(); }, 5s));
        frames(30);
    }
    // Presses the button of the screen's message and answers the cues it started.
    std::vector<std::string> pressMessageButton(PlayerInfoLayer* layer) {
        // The popup must have finished opening before its button is pressed, so the wait is for
        // kOpen and not just for a popup that exists.
        EXPECT_TRUE(pumpUntil(
            [&] {
                PelmoraPopupBase* popup = layer->getCurrentPopup();
                return popup && popup->getState() == PelmoraPopupBase::kOpen;
            },
            5s));
        // A made-up entry takes the place of the cue list, so a caller that expects an empty list
        // fails when no message came, and doesn't pass by accident.
        if (!layer->getCurrentPopup()) return {"no message"};
        // Made only once the message is fully open, so the list is about the press and the closing
        // and not about the message's entrance.
        SoundCues sound;
        layer->getCurrentPopup()->pressButton(0);
        EXPECT_TRUE(
            pumpUntil([&] { return !layer->getCurrentPopup() || !layer->getCurrentPopup()->isOpen(); }, 5s));
        frames(30);
        return sound.started();
    }
    // Counts the requests recorded since the last clearRequests() whose path is exactly this one.
    // Tests clear first whenever they compare with a fixed number.
    int count(const std::string& path) const {
        const std::vector<std::string> paths = server->apiPaths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
};

// The accepted reply stands last in the table on purpose: the refusals before it expect "Ren" to
// be still there, and the check at the end needs the new name to be in place.
TEST_F(PlayerInfoLayerTest, OnlyAnAcceptedNameChangesTheRowAndTheAccount) {
    PlayerInfoLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getRow(0), nullptr);
    EXPECT_EQ(layer->getItemValue(0), "Ren");

    const std::string kana = "\xE3\x83\x8A\xE3\x82\xAA"; // no Latin letter
    struct Case {
        const char* reply;
        const char* message; // "" none of this screen's
        bool changed;
    } cases[] = {
        {R"({"status":17,"result":{}})", "The text holds words that cannot be used.", false},
        {R"({"status":12,"result":{"nickname":"x"}})", "", false},
        {R"({"status":5,"result":{"nickname":"x"}})", "", false},
        {R"({"status":0,"result":{"nickname":"\u30ca\u30aa"}})",
         "Player name is now \xE3\x83\x8A\xE3\x82\xAA.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        server->setReply(ConfigProfile::API_NICKNAME, c.reply);
        server->clearRequests();
        enterName(layer, kana);
        // Each of these replies leads to some popup, so waiting for the request and the popup
        // together means the answer has been read before the row and the account are compared.
        ASSERT_TRUE(pumpUntil(
            [&] { return count(ConfigProfile::API_NICKNAME) == 1 && layer->getCurrentPopup(); }, 10s));
        frames(5);
        const std::vector<fixture::RecordedRequest> sent = server->requests();
        ASSERT_FALSE(sent.empty());
        EXPECT_NE(sent.back().paramText.find(R"("nickname":")" + kana + "\""), std::string::npos);
        EXPECT_EQ(layer->getItemValue(0), c.changed ? kana : "Ren");
        EXPECT_EQ(TAccountDao::selectById(100001).nickname, c.changed ? kana : "Ren");
        if (*c.message) {
            EXPECT_EQ(popupText(layer), c.message);
            // The screen's own messages close without a cue.
            EXPECT_EQ(pressMessageButton(layer), std::vector<std::string>{});
        } else {
            // These refusals have a popup too, but its words are not checked here. It is closed so
            // that the next round starts on a free screen.
            dismiss(layer);
        }
    }
    // A Latin letter, half or full width: refused here, nothing sent.
    for (const char* name : {"Nao", "\xEF\xBC\xAE\xEF\xBD\x81\xEF\xBD\x8F"}) {
        SCOPED_TRACE(name);
        enterName(layer, name);
        EXPECT_EQ(popupText(layer), "Latin letters cannot be used here.");
        EXPECT_EQ(pressMessageButton(layer), std::vector<std::string>{});
    }
    // The accepted round left one recorded request for this path, so the list is emptied before
    // the count of zero below can mean anything.
    server->clearRequests();
    enterName(layer, kana); // unchanged now: nothing to send
    EXPECT_EQ(count(ConfigProfile::API_NICKNAME), 0);
}

// The heroine's name and the message each go to their own path with their own body key; an
// accepted one changes its row and the account, the name with its notice, the message silently.
TEST_F(PlayerInfoLayerTest, TheHeroineNameAndTheMessageGoToTheirOwnPaths) {
    // The table keeps the request key apart from the reply key because they can differ: the name
    // is sent as "charactername" but answered as "characterName".
    PlayerInfoLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    struct Case {
        int row;
        const char* path;
        const char* bodyKey;
        const char* replyKey;
        const char* value;
        bool notice;
    };
    const Case cases[] = {
        {1, ConfigProfile::API_CHARACTER_NAME, "charactername", "characterName", "\xE3\x83\x8A", true},
        {2, ConfigProfile::API_PROFILE_MESSAGE, "profileMessage", "profileMessage", "hello there", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The reply is pieced together from the case. For row 2 it reads
        // {"status":0,"result":{"profileMessage":"hello there"}}, so the screen gets back the
        // value that was typed.
        server->setReply(c.path, std::string(R"({"status":0,"result":{")") + c.replyKey + R"(":")" + c.value +
                                     R"("}})");
        server->clearRequests();
        ASSERT_TRUE(pumpUntil([&] { return !layer->getChildByName(PlayerInfoLayer::kEditPopupName); }, 5s));
        layer->openPopup(c.row);
        auto* popup = dynamic_cast<CommonEditPopup*>(layer->getChildByName(PlayerInfoLayer::kEditPopupName));
        ASSERT_NE(popup, nullptr);
        frames(10);
        popup->setInputString(c.value);
        popup->onClickedRightButton(nullptr, 32);
        // Waits for the row as well as the request: the request is recorded before its reply has
        // been read, and the account is compared right after this.
        ASSERT_TRUE(
            pumpUntil([&] { return count(c.path) == 1 && layer->getItemValue(c.row) == c.value; }, 10s));
        // The search includes both quotes and the colon and minds upper and lower case, so
        // "characterName" in the body would not pass for "charactername".
        EXPECT_NE(server->requests().back().paramText.find(std::string("\"") + c.bodyKey + "\":\""),
                  std::string::npos);
        const TAccount me = TAccountDao::selectById(100001);
        EXPECT_EQ(c.row == 1 ? me.characterName : me.profileMessage, c.value);
        frames(10);
        // Both edits are accepted, but only the name has an open message afterwards. The profile
        // message must leave popupText() empty.
        EXPECT_EQ(!popupText(layer).empty(), c.notice);
        // The notice is closed before the next round opens its own edit.
        if (c.notice) pressMessageButton(layer);
    }
}

// The request's kind is back to none once its answer is read, a forbidden word in the message
// as well as an accepted name; each edit goes to its own path with its own key, and only the
// accepted row changes.
TEST_F(PlayerInfoLayerTest, TheRequestsKindIsBackToNoneAfterAForbiddenWordAndAfterAnAcceptedChange) {
    PlayerInfoLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // The message is refused in the first round, so its row is compared with this value at the
    // end, after the accepted name has gone through as well.
    const std::string before = layer->getItemValue(2);
    server->setReply(ConfigProfile::API_PROFILE_MESSAGE, R"({"status":17,"result":{}})");
    server->setReply(ConfigProfile::API_CHARACTER_NAME,
                     R"({"status":0,"result":{"characterName":"\u30ca"}})");
    struct Case {
        int row;
        const char* value;
        const char* path;
        const char* bodyKey;
        const char* message;
    } cases[] = {
        {2, "bad word", ConfigProfile::API_PROFILE_MESSAGE, "profileMessage",
         "The text holds words that cannot be used."},
        {1, "\xE3\x83\x8A", ConfigProfile::API_CHARACTER_NAME, "charactername", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server->clearRequests();
        ASSERT_TRUE(pumpUntil([&] { return !layer->getChildByName(PlayerInfoLayer::kEditPopupName); }, 5s));
        layer->openPopup(c.row);
        auto* popup = dynamic_cast<CommonEditPopup*>(layer->getChildByName(PlayerInfoLayer::kEditPopupName));
        ASSERT_NE(popup, nullptr);
        frames(10);
        popup->setInputString(c.value);
        popup->onClickedRightButton(nullptr, 32);
        ASSERT_TRUE(pumpUntil([&] { return count(c.path) == 1 && layer->getCurrentPopup(); }, 10s));
        frames(5);
        // The whole list is compared, not a count, so a second send or a request to the other
        // edit's path fails here too.
        EXPECT_EQ(server->apiPaths(), std::vector<std::string>{c.path});
        EXPECT_NE(server->requests().back().paramText.find(std::string("\"") + c.bodyKey + "\":\""),
                  std::string::npos);
        // A kind left over from the refused message would be seen here, before the next round
        // sends the name through the same request object.
        EXPECT_EQ(testsupport::TestAccess::profileRequestOf(*layer)->updateType, ConfigProfile::UPDATE_NONE);
        if (*c.message) {
            EXPECT_EQ(popupText(layer), c.message);
        }
        // Both rounds end in a popup, the accepted name with its notice. Pressing it away leaves
        // the screen free for the next edit.
        pressMessageButton(layer);
    }
    EXPECT_EQ(layer->getItemValue(2), before);
    EXPECT_EQ(layer->getItemValue(1), "\xE3\x83\x8A");
    EXPECT_EQ(TAccountDao::selectById(100001).characterName, "\xE3\x83\x8A");
}

// One profile edit at a time: while the name's request is on its way no other edit opens, and
// its reply is read as the name's.
TEST_F(PlayerInfoLayerTest, WhileAnEditIsOnItsWayNoOtherEditOpens) {
    PlayerInfoLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    const std::string kana = "\xE3\x83\x8A\xE3\x82\xAA";
    // The server records the request but keeps the reply back until release(), which holds the
    // edit in its unanswered state for as long as the test needs.
    fixture::HeldReply held(R"({"status":0,"result":{"nickname":"\u30ca\u30aa"}})");
    server->setHandler(ConfigProfile::API_NICKNAME, held.handler());
    server->clearRequests();
    enterName(layer, kana);
    // The name's popup must be gone as well as the request sent. Both edits use the same popup
    // name, so the null check after openPopup(2) would otherwise find the old popup.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return count(ConfigProfile::API_NICKNAME) == 1 &&
                   !layer->getChildByName(PlayerInfoLayer::kEditPopupName);
        },
        10s));
    layer->openPopup(2);
    EXPECT_EQ(layer->getChildByName(PlayerInfoLayer::kEditPopupName), nullptr);
    held.release();
    // The row takes the name from the held reply, which shows that the attempt to open another
    // edit did not change how the reply is read.
    ASSERT_TRUE(pumpUntil([&] { return layer->getItemValue(0) == kana; }, 10s));
    EXPECT_EQ(TAccountDao::selectById(100001).nickname, kana);
    EXPECT_EQ(count(ConfigProfile::API_PROFILE_MESSAGE), 0);
    // The accepted name puts up its notice. It is answered first, so the last openPopup(2) meets
    // neither a request on its way nor an open message.
    pressMessageButton(layer);
    layer->openPopup(2);
    EXPECT_NE(layer->getChildByName(PlayerInfoLayer::kEditPopupName), nullptr)
        << "free again after the reply";
}

// Unlike the test before, the name's request has not even reached the server here. The edit must
// count as under way from the moment it is entered, not from the moment it is sent.
TEST_F(PlayerInfoLayerTest, AnEditWaitingForTheLineToFreeHoldsTheNextOneBack) {
    PlayerInfoLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Another call holds the line, so the name's send is refused and waits to go out again.
    fixture::HeldReply busy(R"({"status":0,"result":{}})");
    server->setHandler("test/busy", busy.handler());
    engine::RefPtr<ConfigProfile> blocker(new ConfigProfile());
    // The RefPtr holds its own reference, so the one that came with new is given up at once and
    // blocker alone keeps the object alive until the test ends.
    blocker->release();
    blocker->sendTo("test/busy");
    // The line is really held only once the blocking call has reached the server. Entering the
    // name earlier could let its request go first.
    ASSERT_TRUE(pumpUntil([&] { return count("test/busy") == 1; }, 10s));
    const std::string kana = "\xE3\x83\x8A\xE3\x82\xAA";
    server->setReply(ConfigProfile::API_NICKNAME, R"({"status":0,"result":{"nickname":"\u30ca\u30aa"}})");
    enterName(layer, kana);
    ASSERT_TRUE(pumpUntil([&] { return !layer->getChildByName(PlayerInfoLayer::kEditPopupName); }, 10s));
    frames(3);
    ASSERT_EQ(count(ConfigProfile::API_NICKNAME), 0) << "the line is still held";
    layer->openPopup(2);
    EXPECT_EQ(layer->getChildByName(PlayerInfoLayer::kEditPopupName), nullptr);
    // Nothing is typed or pressed after this. The waiting request goes out by itself once the line
    // is free, and the count below shows that it went just once.
    busy.release();
    ASSERT_TRUE(pumpUntil([&] { return layer->getItemValue(0) == kana; }, 10s));
    EXPECT_EQ(count(ConfigProfile::API_NICKNAME), 1);
    EXPECT_EQ(count(ConfigProfile::API_PROFILE_MESSAGE), 0);
}

TEST_F(PlayerInfoLayerTest, TheBirthdayIsCheckedConfirmedAndSentAsMonthAndDay) {
    PlayerInfoLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    server->setReply(ConfigProfile::API_BIRTH, R"({"status":0,"result":{"birth":"0229"}})");
    layer->onClickedSettingButton(nullptr, 32);
    auto* entry = dynamic_cast<PlayerInfoBirthdaySetPopup*>(layer->getChildByName(kBirthdayPopup));
    ASSERT_NE(entry, nullptr);
    frames(10);
    // No year is asked for, so 2/29 is accepted while 2/30 and 4/31 are refused. Leading zeros
    // make no difference: "02" and "09" pass like "2" and "9".
    struct Case {
        const char* month;
        const char* day;
        bool accepted;
    } cases[] = {
        {"0", "5", false},  {"13", "5", false}, {"", "5", false},   {"4", "31", false},
        {"2", "30", false}, {"1", "31", true},  {"02", "09", true}, {"2", "29", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.month) + "/" + c.day);
        EXPECT_EQ(entry->checkInputBirthday() == 0, false); // fresh boxes hold nothing valid
        testsupport::memberOf<engine::EditBox>(entry, PlayerInfoBirthdaySetPopup::kLayout, "_monthEdit")
            ->setText(c.month);
        testsupport::memberOf<engine::EditBox>(entry, PlayerInfoBirthdaySetPopup::kLayout, "_dayEdit")
            ->setText(c.day);
        // checkInputBirthday() gives 0 for a usable date and another value for a wrong or empty
        // box. The cases only tell these two apart.
        EXPECT_EQ(entry->checkInputBirthday() == 0, c.accepted);
        // Both boxes are emptied after each case, because the check at the top of the loop expects
        // an entry that holds nothing valid.
        testsupport::memberOf<engine::EditBox>(entry, PlayerInfoBirthdaySetPopup::kLayout, "_monthEdit")
            ->setText("");
        testsupport::memberOf<engine::EditBox>(entry, PlayerInfoBirthdaySetPopup::kLayout, "_dayEdit")
            ->setText("");
    }
    testsupport::memberOf<engine::EditBox>(entry, PlayerInfoBirthdaySetPopup::kLayout, "_monthEdit")
        ->setText("13");
    testsupport::memberOf<engine::EditBox>(entry, PlayerInfoBirthdaySetPopup::kLayout, "_dayEdit")
        ->setText("1");
    // With 13 as the month the button must not lead on: the error popup opens on the entry itself
    // and the entry's month keeps its 0.
    entry->onClickedOkButton(nullptr, 32);
    EXPECT_NE(entry->getChildByName(PlayerInfoBirthdaySetPopup::kErrorPopupName), nullptr);
    EXPECT_EQ(entry->month, 0);

    testsupport::memberOf<engine::EditBox>(entry, PlayerInfoBirthdaySetPopup::kLayout, "_monthEdit")
        ->setText("02");
    testsupport::memberOf<engine::EditBox>(entry, PlayerInfoBirthdaySetPopup::kLayout, "_dayEdit")
        ->setText("29");
    entry->onClickedOkButton(nullptr, 32);
    frames(15);
    auto* confirm = dynamic_cast<PlayerInfoBirthdaySetPopup*>(layer->getChildByName(kBirthdayConfirm));
    ASSERT_NE(confirm, nullptr);
    // The confirmation already holds the text that will be sent: month 2 and day 29 become "0229",
    // two digits each.
    EXPECT_EQ(confirm->getBirthdayString(), "0229");
    EXPECT_TRUE(testsupport::memberOf<engine::Label>(confirm, PlayerInfoBirthdaySetPopup::kLayout,
                                                     "_changeBirthdayLabel")
                    ->isVisible());
    confirm->onClickedOkButton(nullptr, 32);
    // Read directly after the press, before the wait for the request, so the message does not
    // depend on the server's answer.
    EXPECT_EQ(popupText(layer), "Your birthday was set to 29 February.");
    ASSERT_TRUE(pumpUntil([&] { return count(ConfigProfile::API_BIRTH) == 1; }, 10s));
    EXPECT_NE(server->requests().back().paramText.find(R"("birth":"0229")"), std::string::npos);
    // The account row, in contrast, changes only when the reply has been read, so it needs a wait
    // of its own.
    ASSERT_TRUE(pumpUntil([&] { return TAccountDao::selectById(100001).birth == "0229"; }, 10s));
}

// The back key on the confirmation goes back to the entry once; a second key while the
// confirmation is on its way out is the entry's own back.
TEST_F(PlayerInfoLayerTest, BackKeysOnTheBirthdayConfirmationGoBackOneStepEach) {
    PlayerInfoLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Counts popups by name that are still open. A popup on its way out can remain a child for
    // some frames, so a lookup by name alone would not tell it from one that is still in use.
    auto shown = [&](const char* name) {
        int n = 0;
        for (engine::Node* child : layer->getChildren())
            if (auto* p = dynamic_cast<PelmoraPopupBase*>(child);
                p && child->getName() == name && p->isOpen())
                ++n;
        return n;
    };
    layer->onClickedSettingButton(nullptr, 32);
    auto* entry = dynamic_cast<PlayerInfoBirthdaySetPopup*>(layer->getChildByName(kBirthdayPopup));
    ASSERT_NE(entry, nullptr);
    frames(10);
    testsupport::memberOf<engine::EditBox>(entry, PlayerInfoBirthdaySetPopup::kLayout, "_monthEdit")
        ->setText("5");
    testsupport::memberOf<engine::EditBox>(entry, PlayerInfoBirthdaySetPopup::kLayout, "_dayEdit")
        ->setText("3");
    entry->onClickedOkButton(nullptr, 32);
    // No frames run between the press and this check, so the confirmation is up while the entry is
    // still closing. That is the moment the first back key has to deal with.
    ASSERT_EQ(shown(kBirthdayConfirm), 1);
    layer->keyBackClicked(nullptr); // while the entry closes: back to the entry
    frames(15);
    ASSERT_EQ(shown(kBirthdayConfirm), 0);
    ASSERT_EQ(shown(kBirthdayPopup), 1);
    // Going back shows the entry again, so it is looked up anew; the pointer from before may
    // belong to the popup that has closed.
    entry = dynamic_cast<PlayerInfoBirthdaySetPopup*>(layer->getChildByName(kBirthdayPopup));
    ASSERT_NE(entry, nullptr);
    frames(10);
    // Nothing is typed this time. That the confirmation opens again shows the entry came back with
    // a valid date in its boxes.
    entry->onClickedOkButton(nullptr, 32);
    frames(15);
    ASSERT_EQ(shown(kBirthdayConfirm), 1);

    layer->keyBackClicked(nullptr);
    // No frame runs between the two keys. The first one takes the confirmation back to the entry,
    // and the second must reach that entry and not the confirmation again.
    layer->keyBackClicked(nullptr); // while the confirmation closes
    frames(30);
    EXPECT_EQ(shown(kBirthdayConfirm), 0);
    EXPECT_EQ(shown(kBirthdayPopup), 0) << "the second key closes the entry again";
    // Backing out completely gives the birthday button back, unlike a birthday that was sent and
    // refused.
    EXPECT_TRUE(testsupport::TestAccess::birthdayButtonOf(*layer)->isEnabled());
    EXPECT_EQ(layer->getChildByName(kBirthdayPopup), nullptr);
    EXPECT_EQ(layer->getChildByName(kBirthdayConfirm), nullptr);
}

// The values read from the stored rows: tickets are the valid items of type 0 only, the
// EXP row counts to the next rank (or the last one's), the birthday rows say "Not set" while
// empty, and a set birthday hides its button and takes its place with the birth year row,
// which shows only with the payment limit on.
TEST_F(PlayerInfoLayerTest, TheRowsShowTheStoredValues) {
    // With 2500 stored for level 13, level 12 at 1200 EXP shows 2500 - 1200 = 1,300. Level 13 has
    // no next row and counts to its own, 2500 - 2400 = 100, and at 2500 nothing is left, so
    // "--EXP". Dates lose their leading zeros: "0229" is shown as 2/29 and "200107" as 2001/7.
    struct Case {
        const char* name;
        int lv;
        std::int64_t exp;
        const char* birth;
        const char* birthYearMonth;
        const char* limit; // "payment_limit_func_enable"
        const char* expShown;
        const char* birthShown;
        const char* yearMonthShown;
    } cases[] = {
        {"middle rank, nothing set", 12, 1200, "", "", "0", "1,300 EXP", "Not set", "Not set"},
        {"last rank short of it, both set", 13, 2400, "0229", "200107", "1", "100 EXP", "2/29", "2001/7"},
        {"last rank reached", 13, 2500, "1105", "", "1", "--EXP", "11/5", "Not set"},
        // The empty row's level is 0: the target is level 1's row, none here, so the empty row.
        {"a level without its row", 11, 500, "", "", "0", "--EXP", "Not set", "Not set"},
    };
    auto prepare = [](const Case& c) {
        TAccount me = TAccountDao::selectById(100001);
        me.lv = c.lv;
        me.exp = c.exp;
        me.birth = c.birth;
        me.birthYearMonth = c.birthYearMonth;
        TAccountDao::updateEntity(me);
        MAppConfig limit;
        limit.name = "payment_limit_func_enable";
        limit.val = c.limit;
        MAppConfigDao::updateEntity(limit);
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoLayer* layer = nullptr;
        // The login and the shared rows are needed once. Later cases change only the account and
        // the limit, then go home and back so that the screen is built again from the new values.
        if (first) {
            layer = open([&] {
                TCoin coin = TCoinDao::selectById(100001);
                coin.accountId = 100001;
                coin.coin = 1200;
                coin.fCoin = 35;
                TCoinDao::updateEntity(coin);
                // Items that came with the login would add to the ticket count, so all held items
                // are removed before the test's own are stored.
                for (const TUserItem& held : TUserItemDao::select([](const TUserItem&) { return true; }))
                    TUserItemDao::deleteEntity(held);
                // Only 901, 902 and 906 count, 2 + 3 + 4 = 9 tickets. The other amounts are large
                // enough that counting even one of them by mistake would show clearly.
                struct Item {
                    std::int64_t id;
                    int type;
                    const char* start;
                    const char* end;
                    int num; // -1: no master row
                } items[] = {
                    {901, 0, "", "", 2},                                        // no dates
                    {902, 0, "2000-01-01 00:00:00", "2099-01-01 00:00:00", 3},  // valid now
                    {903, 0, "2000-01-01 00:00:00", "2001-01-01 00:00:00", 50}, // expired
                    {904, 0, "2098-01-01 00:00:00", "2099-01-01 00:00:00", 70}, // not yet
                    {905, 1, "", "", 100},                                      // another type
                    {906, 0, "", "2001-01-01 00:00:00", 4},                     // one date: no limit
                };
                for (const Item& i : items) {
                    MItem master;
                    master.itemId = i.id;
                    master.itemType = i.type;
                    master.validStartDate = i.start;
                    master.validEndDate = i.end;
                    MItemDao::updateEntity(master);
                    TUserItem held;
                    held.accountId = 100001;
                    held.itemId = i.id;
                    held.num = i.num;
                    TUserItemDao::updateEntity(held);
                }
                // An item held without a master row has no type or dates to judge by, so its 400
                // must stay out of the sum.
                TUserItem unknown; // no master row
                unknown.accountId = 100001;
                unknown.itemId = 999;
                unknown.num = 400;
                TUserItemDao::updateEntity(unknown);
                MPlayerLevel level;
                level.playerLevel = 12;
                level.exp = 1000;
                MPlayerLevelDao::updateEntity(level);
                level.playerLevel = 13;
                level.exp = 2500;
                MPlayerLevelDao::updateEntity(level);
                // Level 14 is taken away so that level 13 is the last rank, which the second and
                // third cases rely on.
                level.playerLevel = 14;
                MPlayerLevelDao::deleteEntity(level);
                prepare(c);
            });
            first = false;
        } else {
            // The rows are written before the profile is left, so they are in place when it is
            // next built. The stop at the home page forces a new screen; the old layer is not
            // reused.
            prepare(c);
            app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
            ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s));
            app->changeSceneExec(SceneBuildInfo(SCENE_PLAYER_INFO, nullptr));
            ASSERT_TRUE(pumpUntil(
                [&] { return currentType() == SCENE_PLAYER_INFO && (layer = screen()) && idle(); }, 10s));
        }
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getItemValue(3), "1200");
        EXPECT_EQ(layer->getItemValue(4), "35");
        EXPECT_EQ(layer->getItemValue(5), "9");
        ASSERT_NE(layer->getRow(9), nullptr);
        EXPECT_EQ(layer->getItemValue(8), std::to_string(c.lv));
        EXPECT_EQ(layer->getItemValue(9), c.expShown);
        EXPECT_EQ(layer->getItemValue(7), c.birthShown);
        EXPECT_EQ(layer->getItemValue(10), c.yearMonthShown);
        ASSERT_NE(testsupport::TestAccess::settingBtnNodeOf(*layer), nullptr);
        ASSERT_NE(layer->getRow(10), nullptr);
        // The stored birthday alone decides whether the button shows; the limit alone decides
        // whether the birth year row shows. The cases mix the two to keep them apart.
        const bool birthSet = *c.birth != '\0';
        EXPECT_EQ(testsupport::TestAccess::settingBtnNodeOf(*layer)->isVisible(), !birthSet);
        EXPECT_EQ(layer->getRow(10)->isVisible(), std::string(c.limit) == "1");
        if (birthSet) {
            // With the button hidden, the birth year row moves to the button's height. This holds
            // for the row's position whether or not the limit lets it be seen.
            EXPECT_FLOAT_EQ(layer->getRow(10)->getPositionY(),
                            testsupport::TestAccess::settingBtnNodeOf(*layer)->getPositionY());
        } else {
            EXPECT_NE(layer->getRow(10)->getPositionY(),
                      testsupport::TestAccess::settingBtnNodeOf(*layer)->getPositionY());
        }
    }
}

// Both failures are run on one screen without building it again. The handler is called directly,
// so the second round can open the entry although the button is already off.
TEST_F(PlayerInfoLayerTest, ABirthdayThatWasNotSetLeavesItsButtonOffUntilTheScreenIsBuiltAgain) {
    PlayerInfoLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(testsupport::TestAccess::birthdayButtonOf(*layer), nullptr);
    struct Case {
        const char* what;
        const char* reply;
    } cases[] = {
        {"refused in its answer", R"({"status":12,"result":{}})"},
        {"an error status", R"({"status":3,"errorCode":500,"result":{"closeAble":true}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->setReply(ConfigProfile::API_BIRTH, c.reply);
        server->clearRequests();
        layer->onClickedSettingButton(nullptr, 32);
        // The button goes off as soon as the entry opens, before any date is typed or sent.
        EXPECT_FALSE(testsupport::TestAccess::birthdayButtonOf(*layer)->isEnabled());
        auto* entry = dynamic_cast<PlayerInfoBirthdaySetPopup*>(layer->getChildByName(kBirthdayPopup));
        ASSERT_NE(entry, nullptr);
        frames(10);
        testsupport::memberOf<engine::EditBox>(entry, PlayerInfoBirthdaySetPopup::kLayout, "_monthEdit")
            ->setText("5");
        testsupport::memberOf<engine::EditBox>(entry, PlayerInfoBirthdaySetPopup::kLayout, "_dayEdit")
            ->setText("3");
        entry->onClickedOkButton(nullptr, 32);
        frames(15);
        auto* confirm = dynamic_cast<PlayerInfoBirthdaySetPopup*>(layer->getChildByName(kBirthdayConfirm));
        ASSERT_NE(confirm, nullptr);
        confirm->onClickedOkButton(nullptr, 32);
        dismiss(layer); // the "set" message shown before the answer
        ASSERT_TRUE(pumpUntil([&] { return count(ConfigProfile::API_BIRTH) == 1; }, 10s));
        // A second popup, the one for the failed answer, follows the message closed above. It must
        // be fully open before its labels are read and its button pressed.
        ASSERT_TRUE(pumpUntil(
            [&] {
                return layer->getCurrentPopup() &&
                       layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
            },
            10s));
        EXPECT_FALSE(testsupport::TestAccess::birthdayButtonOf(*layer)->isEnabled())
            << "off while the failure is shown";
        const std::vector<std::string> labels = layer->getCurrentPopup()->getButtonLabels();
        // The two failures may label their closing button differently, so "Close" is looked for
        // first and then "OK". The button is pressed by its place in the label list.
        auto close = std::find(labels.begin(), labels.end(), "Close");
        if (close == labels.end()) close = std::find(labels.begin(), labels.end(), "OK");
        ASSERT_NE(close, labels.end()) << ::testing::PrintToString(labels);
        layer->getCurrentPopup()->pressButton(static_cast<std::size_t>(close - labels.begin()));
        frames(60);
        EXPECT_FALSE(testsupport::TestAccess::birthdayButtonOf(*layer)->isEnabled())
            << "still off after the failure closed";
        // A single request shows that the button picked was the closing one and that the failure
        // did not send the birthday again by itself.
        EXPECT_EQ(count(ConfigProfile::API_BIRTH), 1) << "closed without a retry";
        EXPECT_TRUE(TAccountDao::selectById(100001).birth.empty());
        // The button is switched off but not hidden: hiding it belongs to a stored birthday, and
        // the account still has none.
        EXPECT_TRUE(testsupport::TestAccess::birthdayButtonOf(*layer)->isVisible());
    }
}

// The guide steps of a lesson on this screen, and the lesson guiding.
void lesson(int id, const std::vector<MBeginnerLessonGuide>& steps, bool guiding) {
    // Each step is copied, so the lesson id is filled in without touching the caller's list.
    for (MBeginnerLessonGuide step : steps) {
        step.beginnerLessonId = id;
        MBeginnerLessonGuideDao::updateEntity(step);
    }
    BeginnerLessonInfoRepository* repository = BeginnerLessonInfoRepository::getInstance();
    testsupport::TestAccess::setLesson(*repository, id, 0);
    // The order matters: the guide rows and the current lesson have to be stored before the
    // repository refreshes its guide from them, and guiding is set last.
    repository->updateGuideInfo();
    repository->setNowGuidingFlg(guiding);
}

// In these tests type 1 is the text step, whose param is the unitId of its story lines, and type 2
// is the arrow, which needs no param.
MBeginnerLessonGuide step(int seq, int type, std::int64_t param = 0) {
    MBeginnerLessonGuide row;
    row.seq = seq;
    row.sceneId = PlayerInfoLayer::kLessonSceneName;
    row.guideType = type;
    row.guideParam = param;
    return row;
}

TEST_F(PlayerInfoLayerTest, LessonSevenShowsItsTextThenTheArrowAtTheBirthdayButton) {
    PlayerInfoLayer* layer = open([this] {
        // The lesson's replies are set inside prepare, since the screen may ask for them as soon
        // as it is entered.
        server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{}})");
        server->setReply(
            "load/data/storyText",
            R"({"status":0,"result":{"storyTextList":[{"unitId":7001,"seqNo":1,"textString":"one"},)"
            R"({"unitId":7001,"seqNo":2,"textString":"two"}]}})");
        lesson(7, {step(1, 1, 7001), step(2, 2)}, true);
    });
    ASSERT_NE(layer, nullptr);
    const std::string guideSeq = "mission/beginner-lesson/guideSeq";
    TutorialMessageParts* parts = nullptr;
    // The text is loaded from the server after the screen has opened, so its parts are waited for
    // and not expected at once.
    ASSERT_TRUE(pumpUntil(
        [&] { return (parts = dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(100))) != nullptr; },
        5s));
    // Both lines are read before the step is reported.
    parts->advanceMessage();
    frames(5);
    EXPECT_EQ(count(guideSeq), 0);
    // The text is looked up again in each pass, because it may leave the screen once its last line
    // is read. Six passes are an upper bound; the loop stops at the first report.
    for (int i = 0; i < 6 && count(guideSeq) == 0; ++i) {
        if (auto* shown = dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(100)))
            shown->advanceMessage();
        frames(2);
    }
    // The arrow's step is reported without another tap. The wait accepts two or more and the
    // frames after it give a repeated report time to arrive, so the exact count below can catch
    // one.
    ASSERT_TRUE(pumpUntil([&] { return count(guideSeq) >= 2; }, 5s));
    frames(30);
    EXPECT_EQ(count(guideSeq), 2) << "each step is reported once";
    EXPECT_EQ(layer->getChildByTag(100), nullptr) << "the read text is gone";
    engine::Node* button = testsupport::TestAccess::settingBtnNodeOf(*layer);
    ASSERT_NE(button, nullptr);
    // The text and the arrow share tag 100 but hang on different parents: the text on the screen,
    // the arrow on the button's node.
    EXPECT_NE(button->getChildByTag(100), nullptr) << "the arrow points at the birthday button";
    std::vector<std::string> seqs;
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == guideSeq) seqs.push_back(r.paramText);
    ASSERT_EQ(seqs.size(), 2u);
    // The reports are checked in the order they were sent; the first must name lesson 7 and the
    // last must be for step 2. Both numbers travel as strings.
    EXPECT_NE(seqs[0].find("\"lessonId\":\"7\""), std::string::npos) << seqs[0];
    EXPECT_NE(seqs[1].find("\"seq\":\"2\""), std::string::npos) << seqs[1];
}

// One setup for the arrow: which lesson is current, whether it is guiding, whether a birthday is
// stored, and whether the arrow is expected.
struct ArrowCase {
    const char* name;
    int lessonId;
    bool guiding;
    bool birthdaySet;
    bool arrow; // shown and reported
};

class PlayerInfoLessonArrowTest : public PlayerInfoLayerTest,
                                  public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(PlayerInfoLessonArrowTest, TheArrowShowsOnlyInLessonSevenWithTheButtonThere) {
    const ArrowCase& c = GetParam();
    PlayerInfoLayer* layer = open([this, &c] {
        server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{}})");
        // The lesson has the arrow as its only step, so no text has to be read first and the arrow
        // is due as soon as the screen is up.
        lesson(c.lessonId, {step(1, 2)}, c.guiding);
        if (c.birthdaySet) {
            TAccount me = TAccountDao::selectById(100001);
            me.birth = "0412";
            TAccountDao::updateEntity(me);
        }
    });
    ASSERT_NE(layer, nullptr);
    // Three of the four cases expect nothing to happen, which cannot be waited for, so a fixed
    // number of frames gives a wrong arrow time to show.
    frames(30);
    ASSERT_NE(testsupport::TestAccess::settingBtnNodeOf(*layer), nullptr);
    EXPECT_EQ(testsupport::TestAccess::settingBtnNodeOf(*layer)->getChildByTag(100) != nullptr, c.arrow);
    // Showing and reporting go together: a step whose arrow stays hidden must not be reported as
    // done either.
    EXPECT_EQ(count("mission/beginner-lesson/guideSeq"), c.arrow ? 1 : 0);
}

// Each case after the first changes one condition of "lesson7", so a failure points at that
// condition. The names become part of the test names and may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerInfoLessonArrowTest,
                         ::testing::Values(ArrowCase{"lesson7", 7, true, false, true},
                                           ArrowCase{"notGuiding", 7, false, false, false},
                                           ArrowCase{"otherLesson", 3, true, false, false},
                                           ArrowCase{"birthdaySet", 7, true, true, false}),
                         [](const ::testing::TestParamInfo<ArrowCase>& info) { return info.param.name; });

// checkInputDay() takes the day first, then the month. It gives -1 for a day outside 1 to 31, -2
// for one that this month doesn't have, and 0 for a valid one: day 32 gives -1, 31 April gives -2
// and 29 February gives 0.
TEST(PlayerInfoBirthdayDates, DaysOfEachMonth) {
    EXPECT_TRUE(PlayerInfoBirthdaySetPopup::checkInputMonth(12));
    EXPECT_FALSE(PlayerInfoBirthdaySetPopup::checkInputMonth(0));
    EXPECT_EQ(PlayerInfoBirthdaySetPopup::checkInputDay(0, 1), -1);
    EXPECT_EQ(PlayerInfoBirthdaySetPopup::checkInputDay(32, 1), -1);
    for (int month : {2, 4, 6, 9, 11})
        EXPECT_EQ(PlayerInfoBirthdaySetPopup::checkInputDay(31, month), -2) << month;
    EXPECT_EQ(PlayerInfoBirthdaySetPopup::checkInputDay(30, 2), -2);
    EXPECT_EQ(PlayerInfoBirthdaySetPopup::checkInputDay(29, 2), 0);
    EXPECT_EQ(PlayerInfoBirthdaySetPopup::checkInputDay(31, 12), 0);
}

} // namespace
