// Title configuration windows and the terms of service from the operator's service.
#include <string>

#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/Config/ConfigTitle.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Checks which title or notice entry is active at a fixed time, and when the terms of service may
// be stored as agreed. The title tests build JSON entries around kNow, which is in seconds, and
// pass them to the ConfigTitle singleton, whose choice depends on the device clock hook. The terms
// test runs requests against a local server and follows one ConfigTerms instance through refused,
// failing and good replies. What it agreed to is read back from the option store, so the order of
// its steps matters.
constexpr std::int64_t kNow = 1800000000;

std::string at(std::int64_t t, const char* suffix = "") {
    return DateUtil::format("%Y-%m-%d %H:%M:%S", t) + suffix;
}

// The same text serves title and notice entries. It carries keys of both kinds, so the tests can
// show which ones each list reads.
std::string entry(const std::string& start, const std::string& end, const char* name) {
    return R"({"startTime":")" + start + R"(","endTime":")" + end + R"(","ccbName":")" + name +
           R"(","tapWaitTime":1.5,"titleOpening":true,"tapVoice":["v1","v2"],)"
           R"("titleRandomData":[{"img":"i","voice":"v"}],"tapNextTimeline":"next","movieSkip":true})";
}

class ConfigTitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigTitle::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
        // The hook must return milliseconds, hence kNow * 1000.
        TimeSyncLogic::setDeviceClockForTesting([] { return kNow * 1000; });
    }
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        ConfigTitle::destroyInstance();
    }
    TitleConfigInfo active(const std::string& titleEntries) {
        ConfigTitle* t = ConfigTitle::getInstance();
        // The singleton lives on through all cases of a test, so the entries of the case before
        // are removed first and cannot be chosen again.
        testsupport::TestAccess::titleConfigListOf(*t).clear();
        t->fromJSON(R"({"result":{"titleConfig":[)" + titleEntries + "]}}");
        return t->getActiveTitleConfig();
    }
};

TEST_F(ConfigTitleTest, Windows) {
    struct Case {
        const char* name;
        std::string entries;
        const char* chosen;
    };
    // Both ends of a window belong to it: an end equal to now is active, one a second earlier is
    // not. An empty time behaves like one long past, so it passes as a start and fails as an end.
    const Case cases[] = {
        {"start equal to now", entry(at(kNow), at(kNow + 60), "a"), "a"},
        {"end equal to now", entry(at(kNow - 60), at(kNow), "a"), "a"},
        {"ended a second ago", entry(at(kNow - 60), at(kNow - 1), "a"), ""},
        {"overlapping: the earlier in the file",
         entry(at(kNow - 9), at(kNow + 9), "a") + "," + entry(at(kNow - 99), at(kNow + 99), "b"), "a"},
        {".000 and a zone make no difference", entry(at(kNow, ".000+0900"), at(kNow, ".000-0500"), "a"), "a"},
        {"an empty end is never active", entry(at(kNow - 60), "", "a"), ""},
        {"an empty start with a future end is active", entry("", at(kNow + 60), "a"), "a"},
    };
    // When no window fits, the result is an entry with an empty name, which is what the empty
    // expected values stand for.
    for (const Case& c : cases)
        EXPECT_EQ(active(c.entries).ccbName, c.chosen) << c.name;
    // Start and end are the same second, the shortest window that can still be active.
    const TitleConfigInfo full = active(entry(at(kNow), at(kNow), "a"));
    EXPECT_FLOAT_EQ(full.tapWaitTime, 1.5f);
    EXPECT_TRUE(full.titleOpening);
    EXPECT_EQ(full.tapVoice, (std::vector<std::string>{"v1", "v2"}));
    ASSERT_EQ(full.titleRandomData.size(), 1u);
    EXPECT_EQ(full.titleRandomData[0].voice, "v");
    EXPECT_FALSE(full.movieSkip); // a notice key, not read for title entries
}

TEST_F(ConfigTitleTest, NoticeEntries) {
    ConfigTitle* t = ConfigTitle::getInstance();
    // Without the packaged file everything is the empty entry.
    EXPECT_EQ(t->getRIREMessagePath(), "");
    EXPECT_FALSE(t->isRIREMessageMovieSkip());
    // Notices come from their own list, rireMessageConfig, and not from titleConfig.
    t->fromJSON(R"({"result":{"rireMessageConfig":[)" +
                entry(at(kNow - 1), at(kNow + 1), "ccbi/scene/none/Missing.ccbi") + "]}}");
    EXPECT_TRUE(t->isRIREMessageMovieSkip());
    // The entry does send two voices, but tapVoice is a title key and is not read for notices.
    EXPECT_EQ(t->getActiveRireMessageConfig().tapVoice.size(), 0u);
    EXPECT_EQ(t->getRIREMessagePath(), ""); // named, but not present
}

using requestfixture::GameRequestTest;

TEST_F(GameRequestTest, TermsReadOnlyFromStatus200) {
    testsupport::TestAccess::destroy<ConfigTerms>();
    // Both addresses lead to the test server and have to be set before the first request.
    ConfigTerms::setAddresses(server->baseUrl() + "terms/version.json",
                              server->baseUrl() + "terms/content.json");
    // A stored 0 stands for no agreement yet. It gives checkTemrs its true answer and the checks
    // below a known start.
    PelmoraOptionManager::getInstance()->saveIntByKey("terms_dravo", 0, true);
    ConfigTerms* terms = ConfigTerms::getInstance();
    EXPECT_TRUE(ConfigTerms::checkTemrs());
    const auto agreed = [] { return PelmoraOptionManager::getInstance()->getIntByKey("terms_dravo"); };

    server->setReply("/terms/version.json", R"({"version":3})");
    ASSERT_TRUE(terms->sendToTermVersion());
    waitIdle();
    EXPECT_EQ(server->requests().back().method, "GET");
    // Only a content reply allows the agreement to be stored.
    terms->saveAgreeTerms();
    // Version 3 has arrived by now, but without a text saveAgreeTerms leaves the stored value
    // alone.
    EXPECT_EQ(agreed(), 0);

    // Another HTTP status with a readable body changes nothing: neither the text nor the
    // version that is stored once a text has come.
    server->setReply("/terms/version.json", R"({"version":9,"content":"no"})", 203);
    ASSERT_TRUE(terms->sendToTermVersion());
    waitIdle();
    EXPECT_EQ(terms->getContent(), "");
    terms->saveAgreeTerms();
    EXPECT_EQ(agreed(), 0);

    // A failing content request goes to the error road and reads nothing.
    requestfixture::Listener listener;
    terms->setDelegate(&listener);
    server->setReply("/terms/content.json", R"({"content":"bad"})", 500);
    ASSERT_TRUE(terms->sendToTermContent());
    waitIdle();
    EXPECT_EQ(terms->getContent(), "");
    ASSERT_FALSE(listener.events.empty());
    // rfind with position 0 matches only at the start, so this asks whether the event begins with
    // "error ".
    EXPECT_EQ(listener.events.back().rfind("error ", 0), 0u);

    server->setReply("/terms/content.json", R"({"content":"the terms"})");
    ASSERT_TRUE(terms->sendToTermContent());
    waitIdle();
    EXPECT_EQ(terms->getContent(), "the terms");
    terms->saveAgreeTerms();
    // The 3 is from the first version reply. A 9 here would mean that the body sent with status
    // 203 had been read.
    EXPECT_EQ(agreed(), 3);
    // The listener is a local variable, so the terms must let go of it before the test returns.
    terms->setDelegate(nullptr);

    // The scenario's file carries version and text. The terms service sends no reply
    // digest, and that is no digest mismatch to report to the game server.
    testsupport::TestAccess::destroy<ConfigTerms>();
    terms = ConfigTerms::getInstance();
    // Without a set reply the server answers from its scenario again. That file brings the text
    // along, so no content request follows.
    server->clearReply("/terms/version.json");
    PlatformUtils::_requestHashShuffleCount = 0;
    ASSERT_TRUE(terms->sendToTermVersion());
    waitIdle();
    EXPECT_EQ(terms->getContent(), "terms");
    terms->saveAgreeTerms();
    // The agreement moves from 3 to 1, so the version last received is stored even when it is
    // lower.
    EXPECT_EQ(agreed(), 1);
    // The value is read as bits here, and just the one worth 2 must stay unset.
    EXPECT_EQ(PlatformUtils::_requestHashShuffleCount & 2, 0);
    testsupport::TestAccess::destroy<ConfigTerms>();
    // The addresses were set through the class and not through the instance, so they are emptied
    // separately.
    ConfigTerms::setAddresses("", "");
}

} // namespace
