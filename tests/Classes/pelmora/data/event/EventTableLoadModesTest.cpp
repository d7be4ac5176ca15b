// How a load's update and delete flags change each kind of event table: master tables
// honour them, player tables ignore them, the campaign tops only ever add rows on update.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MCampaignTopCardDao.h"
#include "Classes/pelmora/data/event/MCampaignTopCardVoiceDao.h"
#include "Classes/pelmora/data/event/MCampaignTopInfoDao.h"
#include "Classes/pelmora/data/event/TPuzzleMissionStatusDao.h"
#include "Classes/pelmora/data/event/TReadAwardStoryDao.h"
#include "Classes/pelmora/data/event/TUserRafflePrizeStatusDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"

namespace {

// One table of each kind: its rows before the load, and its rows as one line of text.
struct Store {
    // The record type is hidden behind two functions, so that one test body serves all the tables.
    // rows reads the table at the time of the call, so it shows the result of the latest load.
    const char* name;
    std::function<void(const cJSON*, bool, bool)> reset;
    std::function<std::string()> rows;
    const char* before; // a full load's text
};

// Passes both flags on unchanged, so it is the table class that decides whether to honour them.
template <class Dao> std::function<void(const cJSON*, bool, bool)> resetOf() {
    return [](const cJSON* table, bool update, bool del) {
        Dao::getInstance()->resetEntities(table, update, del);
    };
}

// The format is captured by value because the returned function outlives this call. Rows come in
// key order, joined by commas, and an empty table gives "".
template <class Dao, class Format> std::function<std::string()> rowsOf(Format format) {
    return [format] {
        std::string out;
        for (auto [it, end] = Dao::selectAll(); it != end; ++it)
            out += (out.empty() ? "" : ",") + format(it->second);
        return out;
    };
}

// Two text columns are shown so that a row replaced whole can be told from one merged column by
// column: "1:z/" has lost the half name that "1:a/h" had.
const Store kPlanEvent{
    "MPlanEvent", resetOf<MPlanEventDao>(), rowsOf<MPlanEventDao>([](const MPlanEvent& r) {
        return std::to_string(r.planEventId) + ":" + r.planEventName + "/" + r.halfName;
    }),
    R"({"meta":["planEventId","planEventName","halfName"],"records":[[1,"a","h"],[2,"b","h"]]})"};
// The two rows differ in cardId alone among the key parts, so that part is enough to name them
// here: "1:3,2:4".
const Store kVotingStatus{
    "TVotingStatus", resetOf<TVotingStatusDao>(), rowsOf<TVotingStatusDao>([](const TVotingStatus& r) {
        return std::to_string(r.cardId) + ":" + std::to_string(r.voteCount);
    }),
    R"({"meta":["accountId","awardEventId","votingType","votingSubType","cardId","voteCount"],
        "records":[["7",5,"1","0","1",3],["7",5,"1","0","2",4]]})"};
// One row, 3:10, is enough to show whether a load that sends key 3 again keeps the old card or
// takes the new one.
const Store kCampaignTopCard{"MCampaignTopCard", resetOf<MCampaignTopCardDao>(),
                             rowsOf<MCampaignTopCardDao>([](const MCampaignTopCard& r) {
                                 return std::to_string(r.campaignCardId) + ":" + std::to_string(r.cardId);
                             }),
                             R"({"meta":["campaignCardId","cardId"],"records":[[3,10]]})"};
// Keyed by (campaignInfoId, seq).
const Store kCampaignTopInfo{"MCampaignTopInfo", resetOf<MCampaignTopInfoDao>(),
                             rowsOf<MCampaignTopInfoDao>([](const MCampaignTopInfo& r) {
                                 // Both key parts are printed, so the starting rows read
                                 // "3/9:b,4/2:a", with the id ahead of seq in the order.
                                 return std::to_string(r.campaignInfoId) + "/" + std::to_string(r.seq) + ":" +
                                        r.title;
                             }),
                             R"({"meta":["campaignInfoId","seq","title"],"records":[[4,2,"a"],[3,9,"b"]]})"};
const Store kCampaignTopCardVoice{"MCampaignTopCardVoice", resetOf<MCampaignTopCardVoiceDao>(),
                                  rowsOf<MCampaignTopCardVoiceDao>([](const MCampaignTopCardVoice& r) {
                                      return std::to_string(r.campaignCardVoiceId) + ":" + r.voiceText;
                                  }),
                                  R"({"meta":["campaignCardVoiceId","voiceText"],"records":[[1,"a"]]})"};
const Store kPuzzleMissionStatus{
    "TPuzzleMissionStatus", resetOf<TPuzzleMissionStatusDao>(),
    rowsOf<TPuzzleMissionStatusDao>([](const TPuzzleMissionStatus& r) {
        // progress is sent as digit text and printed as a number, so "5" comes out as 40:5.
        return std::to_string(r.puzzleMissionId) + ":" + std::to_string(r.progress);
    }),
    R"({"meta":["accountId","puzzleMissionId","progress"],"records":[["7",40,"5"]]})"};

const Store kReadAwardStory{
    "TReadAwardStory", resetOf<TReadAwardStoryDao>(),
    rowsOf<TReadAwardStoryDao>([](const TReadAwardStory& r) {
        // These rows hold nothing beyond their key to compare, so a change shows by which rows are
        // present.
        return std::to_string(r.awardEventId) + ":" + std::to_string(r.seqNo);
    }),
    R"({"meta":["accountId","awardEventId","seqNo"],"records":[["7",5,1],["7",5,2]]})"};
const Store kRafflePrizeStatus{
    "TUserRafflePrizeStatus", resetOf<TUserRafflePrizeStatusDao>(),
    rowsOf<TUserRafflePrizeStatusDao>([](const TUserRafflePrizeStatus& r) {
        // The status is an enumeration printed as its number, which makes a reading from digit
        // text visible in the result.
        return std::to_string(r.rafflePrizeId) + ":" + std::to_string(r.rafflePrizeStatus);
    }),
    R"({"meta":["accountId","raffleBoxPartId","rafflePrizeId","rafflePrizeStatus"],"records":[["7","10","1","1"]]})"};

// One load on top of the store's starting rows. The store is held by pointer, so it has to outlive
// the cases, as the constants above do.
struct LoadCase {
    const char* what;
    const Store* store;
    bool update;
    bool del;
    const char* table; // null: a JSON null table
    const char* stored;
};

// The store's name goes in front because the cases of several tables share one list.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.store->name << ": " << c.what;
}

class EventTableLoadModes : public ::testing::TestWithParam<LoadCase> {};

// The table classes are singletons that keep their rows between tests, so a full load of the
// starting rows comes first, and the load under test then runs against known contents whatever ran
// before.
TEST_P(EventTableLoadModes, LeaveTheRowsTheFlagsSay) {
    const LoadCase& c = GetParam();
    cardtest::Json before = cardtest::parse(c.store->before);
    c.store->reset(before.get(), false, false);
    // A null text must not go through parse, since a std::string can't be built from a null
    // pointer. The table class gets a null pointer instead.
    if (c.table) {
        cardtest::Json table = cardtest::parse(c.table);
        c.store->reset(table.get(), c.update, c.del);
    } else {
        c.store->reset(nullptr, c.update, c.del);
    }
    // The whole table is compared, so a row that should have gone, or one that should not have
    // come, fails as surely as a wrong value.
    EXPECT_EQ(c.stored, c.store->rows());
}

// Cells without meta have no column names, so these records can't be placed. The counterpart below
// names a column but has no rows to fill it.
constexpr const char* kNoMeta = R"({"records":[[9,"z","z"]]})";
constexpr const char* kNoRecords = R"({"meta":["planEventId"]})";

// A repeated key resolves in opposite ways: a full load of [3,"c"] and [3,"d"] keeps c, while an
// update with [4,"d"] and [4,"e"] keeps e. With both flags set, delete wins. A row that is a bare
// 7 or "bad" is not rejected but becomes a default record with key 0, hence the "0:/" in those
// results.
INSTANTIATE_TEST_SUITE_P(
    Master, EventTableLoadModes,
    ::testing::Values(
        LoadCase{"full load: emptied, the first of a key stays", &kPlanEvent, false, false,
                 R"({"meta":["planEventId","planEventName","halfName"],"records":[[3,"c","x"],[3,"d","y"]]})",
                 "3:c/x"},
        LoadCase{"full load of no rows", &kPlanEvent, false, false,
                 R"({"meta":["planEventId"],"records":[]})", ""},
        LoadCase{"full load of a null table", &kPlanEvent, false, false, nullptr, ""},
        LoadCase{"full load without meta", &kPlanEvent, false, false, kNoMeta, ""},
        LoadCase{"full load without records", &kPlanEvent, false, false, kNoRecords, ""},
        LoadCase{"update: whole rows replaced, the last of a key wins, others stay", &kPlanEvent, true, false,
                 R"({"meta":["planEventId","planEventName","halfName"],
                     "records":[[2,"B","H"],[4,"d","x"],[4,"e","y"]]})",
                 "1:a/h,2:B/H,4:e/y"},
        LoadCase{"update with fewer columns: the others fall back to their defaults", &kPlanEvent, true,
                 false, R"({"meta":["planEventId","planEventName"],"records":[[1,"z"]]})", "1:z/,2:b/h"},
        LoadCase{"update without meta changes nothing", &kPlanEvent, true, false, kNoMeta, "1:a/h,2:b/h"},
        LoadCase{"update of a null table changes nothing", &kPlanEvent, true, false, nullptr, "1:a/h,2:b/h"},
        LoadCase{"delete: only the key counts", &kPlanEvent, false, true,
                 R"({"meta":["planEventId","planEventName"],"records":[[1,"other"],[9,"absent"]]})", "2:b/h"},
        LoadCase{"update and delete delete", &kPlanEvent, true, true,
                 R"({"meta":["planEventId"],"records":[[2]]})", "1:a/h"},
        LoadCase{"delete without records changes nothing", &kPlanEvent, false, true, kNoRecords,
                 "1:a/h,2:b/h"},
        LoadCase{
            "a row that is no list is a row: a scalar the default one, an object by its members", &kPlanEvent,
            false, false,
            R"({"meta":["planEventId","planEventName"],"records":[[3,"c"],7,{"planEventId":5},[4,"d"]]})",
            "0:/,3:c/,4:d/,5:/"},
        LoadCase{"rows before a bad one stay: a load is no transaction", &kPlanEvent, true, false,
                 R"({"meta":["planEventId","planEventName"],"records":[[1,"y"],"bad"]})", "0:/,1:y/,2:b/h"}));

// Whatever the flags, the table is emptied and then filled, and the first row of a repeated key
// stays: cards sent as [3, 1 vote] and [3, 2 votes] give "3:1". A load that lacks meta, or a null
// table, therefore leaves nothing, where a master table would have kept its rows on update. A
// delete stores the rows it names: mission 40 goes from 5 to 8.
INSTANTIATE_TEST_SUITE_P(
    Player, EventTableLoadModes,
    ::testing::Values(
        LoadCase{"update still empties, the first of a key stays", &kVotingStatus, true, false,
                 R"({"meta":["accountId","awardEventId","votingType","votingSubType","cardId","voteCount"],
                     "records":[["7",5,"1","0","3",1],["7",5,"1","0","3",2]]})",
                 "3:1"},
        LoadCase{"delete still empties and inserts", &kVotingStatus, false, true,
                 R"({"meta":["accountId","awardEventId","votingType","votingSubType","cardId","voteCount"],
                     "records":[["7",5,"1","0","1",9]]})",
                 "1:9"},
        LoadCase{"update without meta empties", &kVotingStatus, true, false, R"({"records":[]})", ""},
        LoadCase{"update of a null table empties", &kVotingStatus, true, false, nullptr, ""},
        LoadCase{"update on the read stories still empties", &kReadAwardStory, true, false,
                 R"({"meta":["accountId","awardEventId","seqNo"],"records":[["7",6,1],["7",6,1]]})", "6:1"},
        LoadCase{"delete on the read stories still empties and inserts", &kReadAwardStory, false, true,
                 R"({"meta":["accountId","awardEventId","seqNo"],"records":[["7",5,3]]})", "5:3"},
        LoadCase{"update on the prize states: emptied, the first of a key stays, statuses from digit text",
                 &kRafflePrizeStatus, true, false,
                 R"({"meta":["accountId","raffleBoxPartId","rafflePrizeId","rafflePrizeStatus"],
                     "records":[["7","10","2","2"],["7","10","2","1"],["7","10","3",1]]})",
                 "2:2,3:1"},
        LoadCase{
            "delete on an unregistered player table inserts", &kPuzzleMissionStatus, false, true,
            R"({"meta":["accountId","puzzleMissionId","progress"],"records":[["7",40,"8"],["7",41,"9"]]})",
            "40:8,41:9"}));

// On update a stored key beats the one sent, and the first of a new key beats the later ones: from
// 3:10, the rows [3,11], [4,12] and [4,13] give "3:10,4:12". With the two-part key, 4/2 keeps its
// title "a" while 4/1 counts as new, although both have id 4. Full loads and deletes work as for
// the master tables, and delete again wins over update.
INSTANTIATE_TEST_SUITE_P(
    CampaignTop, EventTableLoadModes,
    ::testing::Values(
        LoadCase{"update adds new keys and keeps stored rows", &kCampaignTopCard, true, false,
                 R"({"meta":["campaignCardId","cardId"],"records":[[3,11],[4,12],[4,13]]})", "3:10,4:12"},
        LoadCase{"full load empties first", &kCampaignTopCard, false, false,
                 R"({"meta":["campaignCardId","cardId"],"records":[[3,11]]})", "3:11"},
        LoadCase{"delete removes the key", &kCampaignTopCard, false, true,
                 R"({"meta":["campaignCardId"],"records":[[3]]})", ""},
        LoadCase{"update and delete delete", &kCampaignTopCard, true, true,
                 R"({"meta":["campaignCardId"],"records":[[3]]})", ""},
        LoadCase{"update without meta changes nothing", &kCampaignTopCard, true, false,
                 R"({"records":[[5,1]]})", "3:10"},
        LoadCase{"update takes a scalar row as the default row", &kCampaignTopCard, true, false,
                 R"({"meta":["campaignCardId","cardId"],"records":[5,[6,1]]})", "0:0,3:10,6:1"},
        LoadCase{"the information's update keeps stored rows of its two-part key", &kCampaignTopInfo, true,
                 false,
                 R"({"meta":["campaignInfoId","seq","title"],"records":[[4,2,"x"],[4,1,"c"],[2,4,"d"]]})",
                 "2/4:d,3/9:b,4/1:c,4/2:a"},
        LoadCase{"the voices' update keeps stored rows", &kCampaignTopCardVoice, true, false,
                 R"({"meta":["campaignCardVoiceId","voiceText"],"records":[[1,"x"],[2,"b"]]})", "1:a,2:b"}));

// A single row written by a reply handler replaces its row whole, also in the tables whose
// loads never replace.
TEST(EventTableLoadModesSingleRows, UpdateEntityReplacesAndDeleteEntityLooksAtTheKeyOnly) {
    // The starting row is 3:10, and key 3 is about to be written with another card.
    cardtest::Json before = cardtest::parse(kCampaignTopCard.before);
    kCampaignTopCard.reset(before.get(), false, false);
    MCampaignTopCard row;
    row.campaignCardId = 3;
    row.cardId = 11;
    // A load with the update flag would have kept 10 here, so this is the way to change a stored
    // row of such a table.
    MCampaignTopCardDao::updateEntity(row);
    EXPECT_EQ("3:11", kCampaignTopCard.rows());

    cardtest::Json votes = cardtest::parse(kVotingStatus.before);
    kVotingStatus.reset(votes.get(), false, false);
    // The lookup result is copied into a local record, so the edits below reach the table only
    // through updateEntity.
    TVotingStatus vote = TVotingStatusDao::selectById(7, 5, VotingType::Main, VotingSubType{}, 2);
    vote.voteCount = 6;
    vote.lastVoteDate = "2026-12-31 10:00:00";
    TVotingStatusDao::updateEntity(vote);
    // The count is still 2, so the row with the same five-part key was replaced and no third one
    // was added.
    EXPECT_EQ(2, TVotingStatusDao::countAll());
    EXPECT_EQ("2026-12-31 10:00:00",
              TVotingStatusDao::selectById(7, 5, VotingType::Main, VotingSubType{}, 2).lastVoteDate);
    // The record now has the key of the other stored vote but neither its vote count of 3 nor its
    // date. The delete must still remove that row, which leaves card 2 with its 6 votes.
    vote.voteCount = 0;
    vote.cardId = 1;
    TVotingStatusDao::deleteEntity(vote);
    EXPECT_EQ("2:6", kVotingStatus.rows());
    // No row has this card, so the delete finds no match and the table stays as it was.
    vote.cardId = 99;
    TVotingStatusDao::deleteEntity(vote);
    EXPECT_EQ("2:6", kVotingStatus.rows());
}

} // namespace
