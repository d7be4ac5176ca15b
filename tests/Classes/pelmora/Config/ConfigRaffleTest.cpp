// The raffle's requests: the top page (85 ends the raffle), the open box part by the server
// clock, the receipt sorted by box part with whole ids in its body, and the applications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigRaffle.h"
#include "Classes/pelmora/Config/ConfigRaffleApply.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/event/TUserRaffleBoxPartStatusDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

// Drives ConfigRaffle and ConfigRaffleApply without a network: a Probe sets the API path by hand,
// turns a JSON text into a map for setup(), and the tests then read the public state or the body
// from putBack(). The path has to be set first, because one object builds its body and reads its
// reply by it. The fixture holds the clock at noon on 2026-06-10, so only the dates in a reply
// decide which box part is open.
template <class C> struct Probe : C {
    void path(const std::string& p) { this->m_apiPath = p; }
    void reply(const std::string& text) {
        this->setup(CCJSONConverter::getInstance()->dictionaryFrom(text.c_str()));
    }
};

// The RefPtr takes its own reference, then release() drops the one that came with new, which
// leaves the RefPtr as sole owner. Releasing before the RefPtr holds the object would destroy it.
template <class C> engine::RefPtr<Probe<C>> make() {
    auto* p = new Probe<C>();
    engine::RefPtr<Probe<C>> held(p);
    p->release();
    return held;
}

class ConfigRaffleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so the lambda can read it without a capture and it still exists when the clock
        // is asked after SetUp has returned.
        static std::int64_t now;
        now = DateUtil::timeValueOf("2026-06-10 12:00:00");
        // The date is in seconds and the clock hook gives milliseconds, hence the factor of 1000.
        TimeSyncLogic::setDeviceClockForTesting([] { return now * 1000; });
        TimeSyncLogic::getInstance()->resetForTesting();
        raffle = make<ConfigRaffle>();
    }
    // The clock hook and the TimeSyncLogic singleton outlive the fixture, so both are put back for
    // the tests that follow.
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    engine::RefPtr<Probe<ConfigRaffle>> raffle;
};

// At noon, part 1 ended a second ago, part 5000000002 starts in this very second and part 3 has
// been open since 5 June. The long ids do not fit in 32 bits.
const char* kTop = R"({"status":0,"result":{"backgroundCcbFile":"ccbi/r","doubleChanceEnabled":1,
    "boxPartInfoList":[{"boxPartId":"1","startDate":"2026-06-01 00:00:00","endDate":"2026-06-10 11:59:59"},
                       {"boxPartId":"5000000002","startDate":"2026-06-10 12:00:00","endDate":"2026-06-20 00:00:00"},
                       {"boxPartId":"3","startDate":"2026-06-05 00:00:00","endDate":"2026-06-20 00:00:00"}],
    "unreceivedPrizeInfoList":[{"boxPartId":"5000000002","prizeId":"5000000003"},{}],
    "informationId":7,"twitterLoggedIn":true,"tweetErrorMessage":["late"],"raffleBoxId":"55"}})";

TEST_F(ConfigRaffleTest, ReadsTheTopPageAndFindsTheOpenBoxPartFromItsStartSecond) {
    raffle->path(ConfigRaffle::API_RAFFLE_TOP);
    raffle->reply(kTop);
    const ConfigRaffle::TopPageInfo& page = raffle->topPageInfo;
    EXPECT_EQ(page.backgroundCcbFile, "ccbi/r");
    EXPECT_EQ(page.doubleChanceEnabled, 1);
    ASSERT_EQ(page.unreceivedPrizeInfoList.size(), 2u);
    EXPECT_EQ(page.unreceivedPrizeInfoList[0].prizeId, 5000000003LL);
    // The empty object in the list still makes an entry, with its ids at 0.
    EXPECT_EQ(page.unreceivedPrizeInfoList[1].boxPartId, 0);
    EXPECT_TRUE(page.twitterLoggedIn);
    EXPECT_EQ(page.tweetErrorMessage, (std::vector<std::string>{"late"}));
    EXPECT_EQ(raffle->getActiveBoxPartInfo().boxPartId, 5000000002LL)
        << "open from its first second, and the earlier of two open parts in reply order";
    EXPECT_FALSE(raffle->getEventFinishFlg());

    // A second reply to the same object: the error messages and the box id are emptied when their
    // keys are missing, unlike the background file.
    raffle->reply(R"({"status":0,"result":{"informationId":8}})");
    EXPECT_TRUE(raffle->topPageInfo.tweetErrorMessage.empty());
    EXPECT_TRUE(raffle->topPageInfo.raffleBoxId.empty());
    EXPECT_EQ(raffle->topPageInfo.backgroundCcbFile, "ccbi/r") << "a missing key keeps the rest";
}

// Both ends of a box part's period hold its second (now is 2026-06-10 12:00:00).
TEST_F(ConfigRaffleTest, ABoxPartIsOpenFromItsStartSecondThroughItsEndSecond) {
    // The first two rows move the end across noon by one second and the last two move the start,
    // while the other bound stays days away, so a single comparison decides each row.
    const struct {
        const char* start;
        const char* end;
        bool open;
    } cases[] = {
        {"2026-06-01 00:00:00", "2026-06-10 12:00:00", true},
        {"2026-06-01 00:00:00", "2026-06-10 11:59:59", false},
        {"2026-06-10 12:00:00", "2026-06-20 00:00:00", true},
        {"2026-06-10 12:00:01", "2026-06-20 00:00:00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " - " + c.end);
        // A new object for each row, so that a part read in one row cannot answer for the next.
        auto fresh = make<ConfigRaffle>();
        fresh->path(ConfigRaffle::API_RAFFLE_TOP);
        fresh->reply(
            std::string(R"({"status":0,"result":{"boxPartInfoList":[{"boxPartId":"4","startDate":")") +
            c.start + R"(","endDate":")" + c.end + R"("}]}})");
        EXPECT_EQ(fresh->getActiveBoxPartInfo().boxPartId, c.open ? 4 : 0);
    }
}

TEST_F(ConfigRaffleTest, StatusEightyFiveEndsTheRaffleAndReadsNothing) {
    raffle->path(ConfigRaffle::API_RAFFLE_TOP);
    raffle->reply(R"({"status":85,"result":{"backgroundCcbFile":"ccbi/r","informationId":7}})");
    EXPECT_TRUE(raffle->getEventFinishFlg());
    EXPECT_TRUE(raffle->topPageInfo.backgroundCcbFile.empty());
    // With no open part the getter gives an entry with id 0 and empty dates, so a caller has to
    // check the id.
    EXPECT_EQ(raffle->getActiveBoxPartInfo().boxPartId, 0);
    EXPECT_TRUE(raffle->getActiveBoxPartInfo().startDate.empty());
}

TEST_F(ConfigRaffleTest, TheReceiptSortsThePrizesByBoxPartKeepingReplyOrder) {
    raffle->path(ConfigRaffle::API_RAFFLE_PRIZE_RECEIVE);
    // Before any reply the list is sent empty; its key is not left out.
    EXPECT_EQ(raffle->putBack().at("prizeBoxPartDtoList"), engine::Value(engine::ValueVector{}));
    raffle->reply(R"({"result":{"receiveEffectType":1,"receivedOutOfApp":1,"prizeObjectDtoList":[
        {"boxPartId":7,"objectDtoList":[{"o":2,"i":"94001","c":3},{"o":1,"i":"1","c":1}],"itemImageFile":"a"},
        {"boxPartId":3,"objectDtoList":[],"itemImageFile":"b"},
        {"boxPartId":7,"outsideOfApp":1,"itemImageFile":"c"},
        {"boxPartId":3,"itemImageFile":"d"}],
        "updateList":[{"userCardId":"900","cardId":"7000001"}]}})");
    const PrizeReceiveInfo& got = raffle->getPrizeReceiveInfo();
    std::string order;
    for (const auto& prize : got.prizeObjectDtoList)
        order += prize.itemImageFile;
    // The reply order is a7, b3, c7, d3. Sorting by box part must be stable to give b, d, a, c;
    // otherwise prizes of one part could change places.
    EXPECT_EQ(order, "bdac");
    EXPECT_EQ(got.prizeObjectDtoList[2].objectId, 94001);
    EXPECT_EQ(got.prizeObjectDtoList[2].count, 3) << "only the first object counts";
    EXPECT_EQ(got.prizeObjectDtoList[0].objectType, 0);
    EXPECT_EQ(got.receiveEffectType, ReceiveEffectType{1});
    EXPECT_EQ(got.receivedOutOfApp, 1);
    // The receipt's updateList goes to the user card table, so card 900 is stored without another
    // request.
    EXPECT_TRUE(TUserCardDao::isById(900));
}

TEST_F(ConfigRaffleTest, TheOpenIdReplyAndTheApplications) {
    raffle->path(ConfigRaffle::API_RAFFLE_TOP);
    raffle->reply(kTop);
    EXPECT_TRUE(raffle->putBack().empty());
    raffle->path(ConfigRaffle::API_RAFFLE_OPEN_ID);
    raffle->reply(R"({"result":{"raffleOpenId":"open-2"}})");
    EXPECT_EQ(raffle->topPageInfo.raffleOpenId, "open-2");

    auto apply = make<ConfigRaffleApply>();
    apply->path("raffle/top/apply");
    EXPECT_TRUE(apply->putBack().empty()) << "the plain application names nothing";
    apply->path("raffle/top/doubleChance");
    EXPECT_EQ(apply->putBack().at("message"), engine::Value("")) << "sent even when empty";
    apply->reply(
        R"({"result":{"accountId":"100001","raffleBoxPartId":"5000000002","raffleBoxPartStatus":2}})");
    EXPECT_EQ(TUserRaffleBoxPartStatusDao::selectById(100001, 5000000002LL).raffleBoxPartStatus, 2);
    // A reply without its result leaves the stored state as it was.
    apply->reply(R"({"status":0})");
    // Here the result is an array where an object is expected, and it is passed over like a
    // missing one.
    apply->reply(R"({"status":0,"result":[]})");
    EXPECT_EQ(TUserRaffleBoxPartStatusDao::selectById(100001, 5000000002LL).raffleBoxPartStatus, 2);
    EXPECT_EQ(TUserRaffleBoxPartStatusDao::countAll(), 1);
}

} // namespace
