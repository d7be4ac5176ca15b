// The campaign list: rebuilt by each reply, emptied by a failed one, and its dated entries
// filtered by the server clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/Config/ConfigSerial.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/support/GameRequestFixture.h"

namespace {

// Lets a test set the result code that setup() looks at, as if the server had sent it; it has to
// be called before the reply.
struct Probe : ConfigCampaign {
    void code(int c) { m_resultCode = c; }
};

// Holds the clock at 2026-06-01 12:00:00, the moment on which the dates in the reply turn, and
// feeds replies straight into setup() without a server.
class ConfigCampaignTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The date helper counts in seconds and the device clock in milliseconds, hence the factor
        // of 1000.
        const std::int64_t now = DateUtil::timeValueOf("2026-06-01 12:00:00") * 1000;
        TimeSyncLogic::setDeviceClockForTesting([now] { return now; });
        // Comes after the fixed clock is in place, so that no time offset from an earlier test
        // shifts the moment the entries are measured against.
        TimeSyncLogic::getInstance()->resetForTesting();
        campaigns = new Probe();
        campaigns->release();
    }
    void TearDown() override {
        // Takes the fixed clock away again; left in place, it would hold later tests at the same
        // moment.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    void reply(const std::string& text) {
        campaigns->setup(CCJSONConverter::getInstance()->dictionaryFrom(text.c_str()));
    }
    engine::RefPtr<Probe> campaigns;
};

// Open: ends this very second; closed: starts one second later.
const char* kReply = R"({"result":{"list":[{"campaignId":501,"storyId":"3000000001","topCcbPath":"ccbi/x",
    "openCampaignTopInfoList":[
        {"campaignInfoId":1,"priority":3,"startDate":"2026-01-01 00:00:00","endDate":"2026-06-01 12:00:00"},
        {"campaignInfoId":2,"priority":1,"startDate":"2026-01-01 00:00:00","endDate":"2027-01-01 00:00:00"},
        {"campaignInfoId":3,"priority":2,"startDate":"2026-01-01 00:00:00","endDate":"2027-01-01 00:00:00"},
        {"campaignInfoId":4,"priority":0,"startDate":"2026-06-01 12:00:01","endDate":"2027-01-01 00:00:00"},{}],
    "openCampaignTopCardList":[{},
        {"campaignCardId":11,"cardId":"7000001","startDate":"2026-01-01 00:00:00","endDate":"2027-01-01 00:00:00",
         "openCampaignTopCardVoiceList":[
            {"campaignCardVoiceId":1,"startDate":"2026-01-01 00:00:00","endDate":"2027-01-01 00:00:00"},
            {"campaignCardVoiceId":2,"startDate":"2020-01-01 00:00:00","endDate":"2020-01-02 00:00:00"}]},
        {"campaignCardId":12,"cardId":"7000002","startDate":"2020-01-01 00:00:00","endDate":"2020-01-02 00:00:00"}]}]}})";

// Four of the five top entries are real. Entry 4 has not started, entry 1 is in its last second
// and still counts, and the empty map is dropped. By rising priority 1, 2, 3 that leaves the ids
// 2, 3, 1.
TEST_F(ConfigCampaignTest, OpenEntriesByPriorityAndCardsWithAllTheirVoices) {
    reply(kReply);
    ASSERT_TRUE(campaigns->isCampaignById(501));
    const ConfigCampaign::Campaign& campaign = campaigns->findCampaign(501);
    // Written as text in the reply and too large for 32 bits.
    EXPECT_EQ(campaign.storyId, 3000000001LL);
    // Card 12 ended long ago and is still stored: dates are not looked at while reading, but when
    // a list is asked for.
    EXPECT_EQ(campaign.topCardList.size(), 2u) << "an empty map is no card";
    std::vector<int> order;
    for (const auto& info : campaigns->getCampaignTopInfoList(campaign))
        order.push_back(info.campaignInfoId);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
    const auto cards = campaigns->getCampaignTopCardList(campaign);
    ASSERT_EQ(cards.size(), 1u);
    // Picking the open cards does not thin out their voices. Voice 2 has expired and stays in the
    // card until getCampaignTopVoiceList() filters it.
    EXPECT_EQ(cards[0].voiceList.size(), 2u);
    EXPECT_EQ(campaigns->getCampaignTopVoiceList(cards[0]).size(), 1u);
    EXPECT_EQ(campaigns->getCampaignCard(12).cardId, 7000002) << "whatever its dates";
    // An unknown id gives a row with 0 for its id, and an unknown campaign one with empty fields,
    // so callers get a value to read in both cases.
    EXPECT_EQ(campaigns->getCampaignCard(99).campaignCardId, 0);
    EXPECT_TRUE(campaigns->findCampaign(7).topCcbPath.empty());
}

TEST_F(ConfigCampaignTest, AFailedOrEmptyReplyLeavesNoCampaign) {
    // The list is filled first, so that its absence afterwards is the work of the next reply. That
    // reply holds the very same campaigns and differs just in the result code.
    reply(kReply);
    campaigns->code(1);
    reply(kReply);
    EXPECT_FALSE(campaigns->isCampaignById(501));
    campaigns->code(0);
    // Filled again with a good code, to show that a successful reply without a result empties the
    // list as well.
    reply(kReply);
    reply(R"({"status":0})");
    EXPECT_FALSE(campaigns->isCampaignById(501));
    EXPECT_TRUE(campaigns->putBack().empty());
}

// A refusal after a good reply, as the request layer hands it over: the screens then know no
// campaign of the earlier list.
class ConfigCampaignRequestTest : public requestfixture::GameRequestTest {
protected:
    // These tests use the shared ConfigCampaign, which would otherwise carry its list into the
    // next test.
    void TearDown() override {
        ConfigCampaign::destroyInstance();
        GameRequestTest::TearDown();
    }
};

TEST_F(ConfigCampaignRequestTest, ARefusedReplyEmptiesTheList) {
    requestfixture::Listener listener;
    ConfigCampaign* campaigns = ConfigCampaign::getInstance();
    campaigns->setDelegate(&listener);
    std::string good = kReply;
    // The shared reply has no status of its own, so one is put in right behind the opening brace
    // at position 0.
    good.insert(1, R"("status":0,)");
    server->setReply(reqpath::ConfigCampaign::url, good);
    campaigns->sendTo(reqpath::ConfigCampaign::url, false, false);
    waitIdle();
    ASSERT_TRUE(campaigns->isCampaignById(501));
    // The refused list names another campaign, 502, so the checks can tell an old list that was
    // kept from a new one that was read.
    server->setReply(reqpath::ConfigCampaign::url, R"({"status":12,"result":{"list":[{"campaignId":502}]}})");
    campaigns->sendTo(reqpath::ConfigCampaign::url, false, false);
    waitIdle();
    EXPECT_EQ(campaigns->getResultCode(), 12);
    EXPECT_FALSE(campaigns->isCampaignById(501));
    EXPECT_FALSE(campaigns->isCampaignById(502)) << "a refusal's list is not read";
    // The listener lives on this function's stack while the singleton lives on, so the pointer has
    // to be taken back before the test returns.
    campaigns->setDelegate(nullptr);
}

} // namespace

namespace {

// Walks one object through several replies. What each one leaves, presents or none, is the
// starting point of the next, so the steps can't be reordered.
TEST(ConfigSerialTest, TheStatusAndPresentsOfARegistration) {
    engine::RefPtr<ConfigSerial> serial = new ConfigSerial();
    serial->release();
    serial->campaignCd = 501;
    serial->serialCode = "ABCD-1234";
    engine::ValueMap body = serial->putBack();
    EXPECT_EQ(body["campaignCd"].asInt(), 501);
    EXPECT_EQ(body["serialCode"].asString(), "ABCD-1234");
    // A path that isn't the request's own is turned down with false.
    EXPECT_FALSE(serial->sendTo("campaign/code/other"));
    auto json = [](const char* text) { return CCJSONConverter::getInstance()->dictionaryFrom(text); };
    // Three elements of different kinds: an item, a type that carries no row, and a text where a
    // map belongs. All three have to take a place, so the positions match the reply.
    serial->setup(json(R"({"result":{"serialCodeResultStatus":0,"presentResultList":[
        {"objectType":2,"count":3,"mItem":{"itemId":"94001"}},{"objectType":5,"count":1,"mItem":{"itemId":"1"}},
        "not a present"]}})"));
    EXPECT_EQ(serial->serialCodeResultStatus, 0);
    ASSERT_EQ(serial->getResultList().size(), 3u);
    EXPECT_FALSE(serial->getResultList()[0].master.empty());
    EXPECT_TRUE(serial->getResultList()[1].master.empty()) << "only cards and items carry a row";
    EXPECT_EQ(serial->getResultList()[2].objectType, 0) << "an element that is no map keeps its place";
    EXPECT_EQ(serial->getResultList()[2].count, 0);
    EXPECT_TRUE(serial->getResultList()[2].master.empty());
    // No status: code not found, the last presents kept.
    serial->setup(json(R"({"result":{}})"));
    EXPECT_EQ(serial->serialCodeResultStatus, 1);
    EXPECT_EQ(serial->getResultList().size(), 3u);
    serial->createDammyData();
    EXPECT_EQ(serial->serialCodeResultStatus, 1) << "a filled list is left alone";
    // Here the status is present but the list is not, and the presents go. In the reply before,
    // with no status, they stayed.
    serial->setup(json(R"({"result":{"serialCodeResultStatus":2}})"));
    EXPECT_TRUE(serial->getResultList().empty());
    // Now that the list is empty the call does fill it: the status becomes 0 and one to three
    // presents appear. The number isn't fixed, so the test checks the range.
    serial->createDammyData();
    EXPECT_EQ(serial->serialCodeResultStatus, 0);
    EXPECT_GE(serial->getResultList().size(), 1u);
    EXPECT_LE(serial->getResultList().size(), 3u);
}

// A code typed with bytes that are no UTF-8 goes out as JSON text, each broken sequence as
// U+FFFD: the body the server gets parses, and the raw bytes are not in it.
TEST(ConfigSerialTest, ACodeTypedWithBrokenBytesGoesOutAsValidJson) {
    engine::RefPtr<ConfigSerial> serial = new ConfigSerial();
    serial->release();
    serial->campaignCd = 501;
    // In octal, the bytes FF, FE, C0 and AF between two plain letters. None of them starts or
    // completes a valid sequence, so each is replaced separately, which makes four replacement
    // characters and not one or two.
    serial->serialCode = "x\377\376\300\257y";
    const std::string body = serial->toJSON();
    EXPECT_EQ(body.find("\377"), std::string::npos) << body;
    // Reading the body back shows that it is well-formed JSON, and the comparison below that the
    // letters around the broken bytes survived.
    const engine::ValueMap back = CCJSONConverter::getInstance()->dictionaryFrom(body.c_str());
    ASSERT_TRUE(back.count("serialCode")) << body;
    // EF BF BD is U+FFFD in UTF-8. The last escape ends where it should because "y" is no hex
    // digit.
    EXPECT_EQ(back.at("serialCode").asString(), "x\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdy");
}

} // namespace
