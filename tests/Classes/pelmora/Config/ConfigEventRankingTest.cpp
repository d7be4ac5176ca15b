// The event rankings: each reply fills the list of its ranking type, ranked entries by rank
// and the unranked last; the body names the event in 64 bits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigEventRanking.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

struct Probe : ConfigEventRanking {
    void code(int c) { m_resultCode = c; }
    void reply(const std::string& text) {
        setup(CCJSONConverter::getInstance()->dictionaryFrom(text.c_str()));
    }
};

// Reads the ranks in list order. asInt64() takes both forms used below, the text "3" and the
// number 2; an entry without a rank makes at() throw and so fails the test.
std::vector<long long> ranks(const engine::ValueVector& list) {
    std::vector<long long> out;
    for (const engine::Value& v : list)
        out.push_back(v.asValueMap().at("ranking").asInt64());
    return out;
}

class ConfigEventRankingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ranking = new Probe();
        ranking->init();
        // The RefPtr already holds its own reference here, so this gives up only the one from new.
        ranking->release();
    }
    // The body test sets an event id on the shared ConfigEvent, which must not reach another test.
    void TearDown() override { ConfigEvent::destroyInstance(); }
    engine::RefPtr<Probe> ranking;
};

// Both lists arrive out of order. The players come as 3, 0, 1, 2, where 0 means unranked, and
// should end as 1, 2, 3, 0.
constexpr const char* kBoth = R"({"result":{
    "rankingDtoList":[{"ranking":"3"},{"ranking":"0"},{"ranking":"1"},{"ranking":"2"}],
    "rankingGuildDtoList":[{"ranking":2},{"ranking":1}]}})";

TEST_F(ConfigEventRankingTest, EachTypeFillsItsOwnListByRankWithTheUnrankedLast) {
    // The arguments are event type, ranking type, offset and limit; the second one picks the list
    // a reply fills.
    ranking->setParam(1, 2, 0, 20);
    ranking->reply(kBoth);
    EXPECT_EQ(ranks(ranking->getNearRankingList()), (std::vector<long long>{1, 2, 3, 0}));
    EXPECT_TRUE(ranking->getCommunityTotalRankingList().empty()) << "the guild list is not for type 2";
    // Type 5 reads the guild list of the same reply, so 2, 1 becomes 1, 2 and the players' entries
    // are passed over.
    ranking->setParam(1, 5, 0, 20);
    ranking->reply(kBoth);
    EXPECT_EQ(ranks(ranking->getCommunityTotalRankingList()), (std::vector<long long>{1, 2}));
    EXPECT_TRUE(ranking->getTopRankingList().empty());
    ranking->setParam(1, 1, 0, 20);
    ranking->reply(kBoth);
    ranking->reply(R"({"result":{"rankingGuildDtoList":[]}})");
    EXPECT_EQ(ranking->getTopRankingList().size(), 4u) << "no players' list keeps the last";
    ranking->code(1);
    ranking->reply(R"({"result":{"rankingDtoList":[]}})");
    EXPECT_EQ(ranking->getTopRankingList().size(), 4u) << "a failure changes nothing";
    ranking->code(0);
    // A list that is present but empty does replace the old one, unlike a list that is left out.
    // The near ranking, filled under type 2, is untouched.
    ranking->reply(R"({"result":{"rankingDtoList":[]}})");
    EXPECT_TRUE(ranking->getTopRankingList().empty());
    EXPECT_EQ(ranking->getNearRankingList().size(), 4u);
}

TEST_F(ConfigEventRankingTest, TheBodyCarriesTheWholeEventIdAndOnlyTheListTypeIsSent) {
    // One more than 2 to the power of 32: cut to 32 bits, the id would read as 1.
    ConfigEvent::getInstance()->setEventId(4294967297LL);
    ranking->setParam(1, 4, 20, 10);
    const engine::ValueMap body = ranking->putBack();
    EXPECT_EQ(body.at("eventId").asString(), "4294967297");
    EXPECT_EQ(body.at("planEventType").asInt(), 1);
    EXPECT_EQ(body.at("rankingType").asInt(), 4);
    EXPECT_EQ(body.at("offset").asInt(), 20);
    EXPECT_EQ(body.at("limit").asInt(), 10);
    // The same object gave a full body just before, so the empty body afterwards is the effect of
    // this call.
    ranking->sendApi(static_cast<ConfigEventRanking::EventApiType>(1));
    EXPECT_TRUE(ranking->putBack().empty()) << "nothing is sent for another type";
}

} // namespace
