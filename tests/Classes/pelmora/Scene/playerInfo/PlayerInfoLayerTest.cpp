// The profile screen against the fixture server, opened directly: a name with a Latin letter
// (also a full-width one) is refused before anything is sent, an unchanged name sends
// nothing, and only an accepted reply changes the row and the account row (a forbidden word
// and other refusals leave both); the birthday's popups check the date and send it as
// "%02d%02d".
#include "Classes/pelmora/Scene/playerInfo/PlayerInfoLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigProfile.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/playerInfo/CommonEditPopup.h"
#include "Classes/pelmora/parts/playerInfo/PlayerInfoBirthdaySetPopup.h"
#include "Classes/pelmora/parts/playerInfo/PlayerInfoPartsView.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/pelmora/Scene/startup/StartupRoadFixture.h"

namespace {

using namespace std::chrono_literals;

class PlayerInfoLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registered.push_back(SCENE_TOP_PAGE);
    }
    void TearDown() override {
        StartupRoadFixture::TearDown();
        ConfigMypage::destroyInstance();
    }
    PlayerInfoLayer* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<PlayerInfoLayer*>(child)) return layer;
        return nullptr;
    }
    PlayerInfoLayer* open() {
        startServer("startup");
        openTitle();
        tapAndLogIn();
        EXPECT_TRUE(reach(SCENE_TOP_PAGE));
        EXPECT_TRUE(pumpUntil([&] { return idle(); }, 10s));
        ConfigTutorialState::getInstance()->setSectionTutorialFinished(SCENE_PLAYER_INFO, 0, true);
        TAccount me = TAccountDao::selectById(100001);
        me.nickname = "Ren";
        TAccountDao::updateEntity(me);
        app->changeSceneExec(SceneBuildInfo(SCENE_PLAYER_INFO, nullptr));
        PlayerInfoLayer* layer = nullptr;
        EXPECT_TRUE(pumpUntil(
            [&] { return currentType() == SCENE_PLAYER_INFO && (layer = screen()) && idle(); }, 10s));
        server->clearRequests();
        return layer;
    }
    // The name typed in row 0's popup and its right button.
    void enterName(PlayerInfoLayer* layer, const std::string& name) {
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
    static std::string popupText(PlayerInfoLayer* layer) {
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        if (!popup || !popup->isOpen()) return "";
        const std::vector<std::string> texts = popup->getTexts();
        return texts.empty() ? "" : texts.front();
    }
    // Closes the screen's popup and waits until it has gone.
    void dismiss(PlayerInfoLayer* layer) {
        layer->hidePopup(false);
        EXPECT_TRUE(
            pumpUntil([&] { return !layer->getCurrentPopup() || !layer->getCurrentPopup()->isOpen(); }, 5s));
        frames(30);
    }
    int count(const std::string& path) const {
        const std::vector<std::string> paths = server->apiPaths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
};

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
        {R"({"status":17,"result":{}})", "00839", false},
        {R"({"status":12,"result":{"nickname":"x"}})", "", false},
        {R"({"status":5,"result":{"nickname":"x"}})", "", false},
        {R"({"status":0,"result":{"nickname":"\u30ca\u30aa"}})", "00836", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        server->setReply(ConfigProfile::API_NICKNAME, c.reply);
        server->clearRequests();
        enterName(layer, kana);
        ASSERT_TRUE(pumpUntil(
            [&] { return count(ConfigProfile::API_NICKNAME) == 1 && layer->getCurrentPopup(); }, 10s));
        frames(5);
        const std::vector<fixture::RecordedRequest> sent = server->requests();
        ASSERT_FALSE(sent.empty());
        EXPECT_NE(sent.back().paramText.find(R"("nickname":")" + kana + "\""), std::string::npos);
        if (*c.message) {
            EXPECT_EQ(popupText(layer), c.message);
        }
        EXPECT_EQ(layer->getItemValue(0), c.changed ? kana : "Ren");
        EXPECT_EQ(TAccountDao::selectById(100001).nickname, c.changed ? kana : "Ren");
        dismiss(layer);
    }
    // A Latin letter, half or full width: refused here, nothing sent.
    for (const char* name : {"Nao", "\xEF\xBC\xAE\xEF\xBD\x81\xEF\xBD\x8F"}) {
        SCOPED_TRACE(name);
        enterName(layer, name);
        EXPECT_EQ(popupText(layer), "10260");
        dismiss(layer);
    }
    server->clearRequests();
    enterName(layer, kana); // unchanged now: nothing to send
    EXPECT_EQ(count(ConfigProfile::API_NICKNAME), 0);
}

TEST_F(PlayerInfoLayerTest, TheBirthdayIsCheckedConfirmedAndSentAsMonthAndDay) {
    PlayerInfoLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    server->setReply(ConfigProfile::API_BIRTH, R"({"status":0,"result":{"birth":"0229"}})");
    layer->onClickedSettingButton(nullptr, 32);
    auto* entry =
        dynamic_cast<PlayerInfoBirthdaySetPopup*>(layer->getChildByName(PlayerInfoLayer::kBirthdayPopupName));
    ASSERT_NE(entry, nullptr);
    frames(10);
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
        entry->getMonthEdit()->setText(c.month);
        entry->getDayEdit()->setText(c.day);
        EXPECT_EQ(entry->checkInputBirthday() == 0, c.accepted);
        entry->getMonthEdit()->setText("");
        entry->getDayEdit()->setText("");
    }
    entry->getMonthEdit()->setText("13");
    entry->getDayEdit()->setText("1");
    entry->onClickedOkButton(nullptr, 32);
    EXPECT_NE(entry->getChildByName(PlayerInfoBirthdaySetPopup::kErrorPopupName), nullptr);
    EXPECT_EQ(entry->month, 0);

    entry->getMonthEdit()->setText("02");
    entry->getDayEdit()->setText("29");
    entry->onClickedOkButton(nullptr, 32);
    frames(15);
    auto* confirm = dynamic_cast<PlayerInfoBirthdaySetPopup*>(
        layer->getChildByName(PlayerInfoLayer::kBirthdayConfirmName));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getBirthdayString(), "0229");
    EXPECT_TRUE(confirm->getChangeBirthdayLabel()->isVisible());
    confirm->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(popupText(layer), "00838");
    ASSERT_TRUE(pumpUntil([&] { return count(ConfigProfile::API_BIRTH) == 1; }, 10s));
    EXPECT_NE(server->requests().back().paramText.find(R"("birth":"0229")"), std::string::npos);
    ASSERT_TRUE(pumpUntil([&] { return TAccountDao::selectById(100001).birth == "0229"; }, 10s));
}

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
