// The escort partner's music on the key quest's screens: the event card's own cue, the common
// music when that cue has no sound data, nothing (the screen's own music) when there is none.
#include "Classes/pelmora/logic/EscortPartnerBgm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

namespace {

// One row of the table below: played is the expected return value, and cues is the full list of
// cues started, so an empty list also proves that nothing else began to play.
struct PartnerCase {
    const char* what;
    std::int64_t eventCardId;
    bool played;
    std::vector<std::string> cues;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints its description
// instead of the raw bytes of the struct.
void PrintTo(const PartnerCase& c, std::ostream* os) {
    *os << c.what;
}

class EscortPartnerBgm : public ::testing::TestWithParam<PartnerCase> {};

TEST_P(EscortPartnerBgm, PlaysThePartnersCueOrLeavesTheScreensOwn) {
    // The sound data holds just 00002 and 20001. Card 6 names 29999, which is not among them, and
    // so reaches the common music 00002.
    SoundCues sound({{1, "00002", 5000, true, 0, 0}, {2, "20001", 5000, true, 0, 0}});
    // Card 7 has a row with an empty cue id and card 8 has no row at all: two separate ways to end
    // with no music and a false result.
    cardtest::load<MEventCardSceneConfigDao>(
        R"({"meta":["eventCardId","eventTopBgmId"],"records":[["5","20001"],["6","29999"],["7",""]]})");
    const PartnerCase& c = GetParam();
    EXPECT_EQ(c.played, escortbgm::playPartnerBgm(c.eventCardId));
    EXPECT_EQ(c.cues, sound.started());
}

INSTANTIATE_TEST_SUITE_P(
    Cards, EscortPartnerBgm,
    ::testing::Values(PartnerCase{"its own cue", 5, true, {"20001"}},
                      PartnerCase{"a cue the sound data lacks: the common music", 6, true, {"00002"}},
                      PartnerCase{"no music named", 7, false, {}},
                      PartnerCase{"a card without settings", 8, false, {}},
                      PartnerCase{"no partner", 0, false, {}}));

TEST(EscortPartnerBgmEvent, IsTheFirstEscortEventRunningNow) {
    cardtest::load<MPlanEventDao>(
        R"({"meta":["planEventId","escortFlg","planEventStartDate","planEventEndDate"],
        "records":[["1","1","2026-01-01 00:00:00","2026-01-31 00:00:00"],
                   ["2","0","2026-02-01 00:00:00","2026-02-28 00:00:00"],
                   ["3","1","2026-02-01 00:00:00","2026-02-10 00:00:00"],
                   ["4","1","2026-02-01 00:00:00","2026-02-28 00:00:00"]]})");
    // Event 3 ends at exactly this second and still counts, so the end is inclusive. Event 4 runs
    // too but comes later; event 1 is over and event 2 has escortFlg 0.
    const MPlanEvent* running = escortbgm::runningEscortEvent(DateUtil::timeValueOf("2026-02-10 00:00:00"));
    ASSERT_NE(nullptr, running);
    EXPECT_EQ(3, running->planEventId);
    // One day on, event 3 has ended and the choice passes to event 4.
    running = escortbgm::runningEscortEvent(DateUtil::timeValueOf("2026-02-11 00:00:00"));
    ASSERT_NE(nullptr, running);
    EXPECT_EQ(4, running->planEventId);
    EXPECT_EQ(nullptr, escortbgm::runningEscortEvent(DateUtil::timeValueOf("2026-03-01 00:00:00")));
}

} // namespace
