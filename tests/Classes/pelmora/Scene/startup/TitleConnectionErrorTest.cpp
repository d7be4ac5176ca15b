// What the title makes of a failed request of its road: a silent resend on the next
// server line, the three-button popup with the server's or the composed text, or the
// request's own continuation.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "tests/support/StartupRoadFixture.h"

namespace {
// A button shows its text from the language file (the key itself when the file has none).
std::string lang(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}
} // namespace

namespace {

using namespace std::chrono_literals;

// The server's message is "10024" on purpose: that key has no text (the server settles the
// wording), so it stands for itself and equals the text the game compares a message with.
std::string faultResult(int errorCode, bool retry, bool close, bool login) {
    auto flag = [](bool b) { return b ? "true" : "false"; };
    return "{\"errorCode\":" + std::to_string(errorCode) +
           ",\"errorMsg\":\"10024\",\"retryAble\":" + flag(retry) + ",\"closeAble\":" + flag(close) +
           ",\"loginAble\":" + flag(login) + "}";
}

class TitleConnectionErrorTest : public StartupRoadFixture {
protected:
    size_t sent(const std::string& path) const {
        const std::vector<std::string> calls = server->apiPaths();
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), path));
    }
    PelmoraPopupBase* waitForPopup() {
        if (!pumpUntil(
                [&] {
                    return title() && title()->getCurrentPopup() &&
                           title()->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
                },
                15s))
            return nullptr;
        return title()->getCurrentPopup();
    }
    static bool mentions(PelmoraPopupBase* popup, const std::string& part) {
        for (const std::string& t : popup->getTexts())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(TitleConnectionErrorTest, LoginTransportFailuresMoveThroughThreeLinesThenOfferTheResend) {
    startServer("startup");
    // Every line of the packaged network configuration leads to the fixture server.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(src ? src : ".") +
                                                                 "/resources/");
    ConfigEnvironment::setLocalServerBaseUrl(server->baseUrl());
    fixture::Fault cut; // a reply cut short: the client cannot resend it on its own
    cut.kind = fixture::FaultKind::CutOff;
    server->setFault("account/login", cut);
    ConfigAllFileData* lines = ConfigAllFileData::getInstance();
    const int firstLine = lines->getSelectedServerListIndex();
    openTitle();
    tapAndLogIn();
    PelmoraPopupBase* popup = waitForPopup();
    ASSERT_NE(popup, nullptr);
    // The first try and three silent resends, each after a line change; then the popup
    // with the resend button although a dropped reply carries no retry flag.
    EXPECT_EQ(sent("account/login"), 4u);
    EXPECT_EQ(lines->getChangeLineTimes(), 0);
    EXPECT_EQ(lines->getSelectedServerListIndex(), firstLine); // 1 → 2 → 3 → 1
    const std::vector<std::string> labels = popup->getButtonLabels();
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.back(), lang("10266"));

    // The resend from the popup goes on with the road once the server answers again.
    server->clearFault("account/login");
    recordScreen(SCENE_TOP_PAGE);
    popup->pressButton(labels.size() - 1);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_EQ(sent("account/login"), 5u);
}

// A cut login that may not be sent again by itself: no silent resend, but the next attempt
// starts on a fresh line with a fresh count, and the popup offers the resend.
TEST_F(TitleConnectionErrorTest, ALoginThatMayNotBeResentMovesOneLineAndShowsThePopupAtOnce) {
    startServer("startup");
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(src ? src : ".") +
                                                                 "/resources/");
    ConfigEnvironment::setLocalServerBaseUrl(server->baseUrl());
    MAppConfig noRetry;
    noRetry.name = "do_not_retry_api";
    noRetry.val = "quest/play/start,account/login";
    MAppConfigDao::updateEntity(noRetry);
    fixture::Fault cut;
    cut.kind = fixture::FaultKind::CutOff;
    server->setFault("account/login", cut);
    ConfigAllFileData* lines = ConfigAllFileData::getInstance();
    lines->addChangeLinesTimes(); // left over from an earlier failure
    const int firstLine = lines->getSelectedServerListIndex();
    openTitle();
    tapAndLogIn();
    PelmoraPopupBase* popup = waitForPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(sent("account/login"), 1u);
    EXPECT_EQ(lines->getChangeLineTimes(), 0);
    EXPECT_NE(lines->getSelectedServerListIndex(), firstLine);
    const std::vector<std::string> labels = popup->getButtonLabels();
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.back(), lang("10266"));
}

// Server errors of the road, by group: the text shown, the third button and where it leads.
TEST_F(TitleConnectionErrorTest, ServerErrorsByGroup) {
    struct Case {
        const char* path;
        int errorCode;
        bool retryFlag;
        const char* shown;   // the server's own text, or a composed one
        bool thirdShown;     // "10266" in the button row
        bool thirdResends;   // pressing it sends the request again
        bool backKeyToTitle; // the back key on the popup leaves for the title
    } cases[] = {
        {"load/static/master/stable", 20002, true, "10024", true, true, true},
        {"load/static/master/stable", 105, false, "An error occurred (code 105).", false, false, true},
        {"account/login", 20002, true, "An error occurred (code 20002).", true, true, true},
        {"guild/organize/inclusive", 20001, true, "This has already been done.", true, false, false},
        {"guild/organize/inclusive", 20002, false, "10024", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.errorCode));
        TearDown();
        SetUp();
        opened.clear();
        startServer("startup");
        recordScreen(SCENE_TOP_PAGE);
        fixture::Fault fault;
        fault.replyStatus = 2;
        fault.count = 1;
        fault.result = faultResult(c.errorCode, c.retryFlag, true, true);
        server->setFault(c.path, fault);
        openTitle();
        tapAndLogIn();
        PelmoraPopupBase* popup = waitForPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(mentions(popup, c.shown));
        const std::vector<std::string> labels = popup->getButtonLabels();
        const bool third = std::find(labels.begin(), labels.end(), lang("10266")) != labels.end();
        EXPECT_EQ(third, c.thirdShown);
        EXPECT_EQ(title()->backKeyReturnsToTitle, c.backKeyToTitle);
        if (!third) continue;
        const size_t before = sent(c.path);
        popup->pressButton(labels.size() - 1);
        if (c.thirdResends) {
            EXPECT_TRUE(reach(SCENE_TOP_PAGE));
            EXPECT_EQ(sent(c.path), before + 1);
        } else {
            frames(30);
            EXPECT_EQ(sent(c.path), before);
            EXPECT_NE(currentType(), SCENE_TOP_PAGE);
            EXPECT_TRUE(title()->getCurrentPopup() == nullptr || !title()->getCurrentPopup()->isOpen());
        }
    }
}

TEST_F(TitleConnectionErrorTest, ALoginErrorWithOnlyTheCloseButtonStillLeavesByTheBackKey) {
    startServer("startup");
    fixture::Fault fault;
    fault.replyStatus = 2;
    fault.result = faultResult(105, false, true, false);
    server->setFault("account/login", fault);
    openTitle();
    tapAndLogIn();
    PelmoraPopupBase* popup = waitForPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getButtonLabels(), std::vector<std::string>{lang("10265")});
    // Held, so that the new title cannot take the old one's freed address.
    engine::RefPtr<StartPelmoraLayer> first(title());
    title()->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return title() && title() != first.get() && idle(); }, 10s));
    EXPECT_EQ(currentType(), SCENE_APP_TOP);
}

// A restored account keeps the previous key file aside until its first login. A cut
// connection is resent with the restored key and leaves the old one aside; only a server
// refusal that the player gives up on (the title button) puts the previous key back.
TEST_F(TitleConnectionErrorTest, ARestoredKeySurvivesACutLoginAndGivesWayOnlyToARefusal) {
    struct Case {
        const char* name;
        bool cutOff;          // a cut connection, else a server error
        const char* keyAfter; // the key file after the title button
        bool backupAfter;     // the previous key still kept aside
    } cases[] = {
        {"cut connection", true, "restored", true},
        {"server refusal", false, "previous", false},
    };
    auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        opened.clear();
        startServer("startup");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(src ? src : ".") +
                                                                     "/resources/");
        ConfigEnvironment::setLocalServerBaseUrl(server->baseUrl());
        // The key files as a restore leaves them (their bytes only matter as a mark here).
        const std::string key = PlatformUtils::storeFilePath(USERID_FILENAME);
        std::ofstream(key + ".prev", std::ios::binary) << "previous";
        std::ofstream(key, std::ios::binary) << "restored";
        fixture::Fault fault;
        if (c.cutOff) {
            fault.kind = fixture::FaultKind::CutOff;
        } else {
            fault.replyStatus = 2;
            fault.result = faultResult(105, true, true, true);
        }
        server->setFault("account/login", fault);
        openTitle();
        tapAndLogIn();
        PelmoraPopupBase* popup = waitForPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(sent("account/login"), c.cutOff ? 4u : 1u);
        // While the popup stands, nothing has been given back yet.
        EXPECT_EQ(read(key), "restored");
        EXPECT_TRUE(std::filesystem::exists(key + ".prev"));

        const std::vector<std::string> labels = popup->getButtonLabels();
        ASSERT_FALSE(labels.empty());
        ASSERT_EQ(labels.front(), lang("10075"));
        engine::RefPtr<StartPelmoraLayer> first(title());
        popup->pressButton(0);
        ASSERT_TRUE(pumpUntil([&] { return title() && title() != first.get() && idle(); }, 10s));
        EXPECT_EQ(read(key), c.keyAfter);
        EXPECT_EQ(std::filesystem::exists(key + ".prev"), c.backupAfter);
    }
}

} // namespace
