// Each column kind of the event tables read from a JSON object by name, from a JSON row
// by position and from a key-value map, and written back by toValueMap.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEvent.h"
#include "Classes/pelmora/data/MPuzzleBonusEffect.h"
#include "Classes/pelmora/data/MPuzzleMission.h"
#include "Classes/pelmora/data/event/MAwardEvent.h"
#include "Classes/pelmora/data/event/MEventCard.h"
#include "Classes/pelmora/data/event/MVotingTime.h"
#include "Classes/pelmora/data/event/TPuzzleEventStillStatus.h"
#include "Classes/pelmora/data/event/TUserRaffleBoxPartStatus.h"
#include "Classes/pelmora/data/event/TUserRafflePrizeStatus.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/support/RecordValues.h"

namespace {

// A value as one line: its kind and what it holds.
std::string describe(const engine::Value& v) {
    // The kind goes into the text, so a column that comes back as the wrong kind fails even when
    // its digits agree: an integer 4 gives "int 4" and the string "4" gives "text 4".
    switch (v.getType()) {
    case engine::Value::Type::INTEGER:
        return "int " + std::to_string(v.asInt());
    case engine::Value::Type::STRING:
        return "text " + v.asString();
    case engine::Value::Type::BOOLEAN:
        return v.asBool() ? "bool true" : "bool false";
    case engine::Value::Type::MAP: {
        std::string out = "{";
        // A map is taken to hold vectors of integers, the shape of the integer list columns. The
        // map {"l": [3, 1, 2]} gives "{l:[3,1,2]}", and an empty list gives "{l:[]}".
        for (const auto& [k, e] : v.asValueMap()) {
            out += k + ":[";
            // The text ends in '[' just before the first number, so that one gets no comma in
            // front and the later ones do.
            for (const engine::Value& n : e.asValueVector())
                out += (out.back() == '[' ? "" : ",") + std::to_string(n.asInt());
            out += "]";
        }
        return out + "}";
    }
    default:
        // No case expects this text, so a column written as a null or another unlisted kind fails
        // its comparison.
        return "other";
    }
}

// The three readers of one record, each starting from the record that "before" (a JSON
// object, may be null) fills, and giving back the column as toValueMap writes it.
struct Readers {
    // The cell is JSON source text, pasted in as it stands. It brings its own quotes, so "\"4\""
    // is a JSON string and "3" a JSON number.
    std::function<std::string(const char*before, const char*column, const char*cell)> byName, byPosition;
    // The value arrives ready made, since a map carries kinds of its own and no JSON text.
    std::function<std::string(const char* before, const char* column, const engine::Value& value)> byMap;
};

// Without a "before" the record keeps what its constructor gave it. With one, the parsed tree
// lives until the end of the setup statement and is freed before the record is used again.
template <class R> R startFrom(const char* before) {
    R r;
    if (before) r.setup(cardtest::parse(before).get());
    return r;
}

// The record type disappears into the std::function members, so cases on different records can
// stand in one list. The lambdas capture nothing and build a new record on each call, so no
// reading sees what an earlier one left behind.
template <class R> Readers readersOf() {
    return {[](const char* before, const char* column, const char* cell) {
                R r = startFrom<R>(before);
                // Column raffleBoxPartStatus with cell "\"4\"" becomes the object
                // {"raffleBoxPartStatus":"4"}, so the column under test is the one member present.
                r.setup(cardtest::parse(std::string("{\"") + column + "\":" + cell + "}").get());
                return describe(r.toValueMap().at(column));
            },
            [](const char* before, const char* column, const char* cell) {
                R r = startFrom<R>(before);
                // Entry i tells which schema column cell i of the row belongs to, and -1 stands
                // for a cell that belongs to none. The leading "skipped" cell puts the tested one
                // at index 1, so a reader that ignored the positions would pick up the wrong cell.
                const std::vector<int> positions{-1, R::schema().indexOf(column)};
                r.setupFromFieldArray(positions,
                                      cardtest::parse(std::string("[\"skipped\",") + cell + "]").get());
                return describe(r.toValueMap().at(column));
            },
            [](const char* before, const char* column, const engine::Value& value) {
                R r = startFrom<R>(before);
                // The map holds this one column, so whatever else the record shows comes from
                // "before" or from its defaults.
                r.setup(engine::ValueMap{{column, value}});
                return describe(r.toValueMap().at(column));
            }};
}

// One reading of one column. The expected texts go in pairs with the inputs: fromJson is needed
// when cell is set, fromMap when mapValue is set. A null expected text must not reach EXPECT_EQ,
// because comparing a null char pointer with a std::string is undefined.
struct KindCase {
    const char* what;
    Readers readers;
    const char* column;
    const char* before;
    const char* cell; // null: no JSON reading
    const char* fromJson;
    // An optional keeps "no map reading" apart from a reading of an empty engine::Value, which
    // would be an input in its own right.
    std::optional<engine::Value> mapValue;
    const char* fromMap;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.column << ": " << c.what;
}

// It has no state, since a case carries all its test needs. The plain TEST further down that uses
// the same suite name does not derive from this class, and the cases run under
// "Kinds/EventTableColumnKinds", so the two do not mix.
class EventTableColumnKinds : public ::testing::TestWithParam<KindCase> {};

// Both JSON readers are held to one expected text, so a cell must mean the same by name and by
// position. The map has its own expected text because it may differ: a list without "l" empties
// the column from JSON but keeps the old one from a map.
TEST_P(EventTableColumnKinds, ReadEachWayAsTheKindSays) {
    const KindCase& c = GetParam();
    if (c.cell) {
        EXPECT_EQ(c.fromJson, c.readers.byName(c.before, c.column, c.cell)) << "by name";
        EXPECT_EQ(c.fromJson, c.readers.byPosition(c.before, c.column, c.cell)) << "by position";
    }
    if (c.mapValue) {
        EXPECT_EQ(c.fromMap, c.readers.byMap(c.before, c.column, *c.mapValue)) << "from a map";
    }
}

// The rafflePrizeId cases turn on 2^53 = 9007199254740992, above which a double can't hold every
// integer. Sent as text, 9007199254740993 survives whole. Sent as a bare number it is parsed by
// cJSON into a double and comes back as 9007199254740992.
const Readers kPrize = readersOf<TUserRafflePrizeStatus>();
// An enumeration takes its value from digit text ("4" gives 4) or from a number (3 gives 3), and
// text without digits gives 0. A flag is stricter: JSON true sets it, while 1 and the text "true"
// both read as false.
const Readers kBoxPart = readersOf<TUserRaffleBoxPartStatus>();
const Readers kEventCard = readersOf<MEventCard>();
// startDate is written back as text in the format it was read in, which lets a written map be read
// again.
const Readers kVotingTime = readersOf<MVotingTime>();
// The list sits in an object under "l" and keeps the order sent, 3,1,2 unsorted. cJSON keeps both
// members when a name occurs twice, and the first one counts: [4] then [5] gives [4].
const Readers kStill = readersOf<TPuzzleEventStillStatus>();
// A text column does not turn a number into digits: 5 reads as the empty text, not as "5".
const Readers kAward = readersOf<MAwardEvent>();
// Most of the mission columns tested are codes, where "6" becomes the integer 6. limitationParam
// also receives digits but has to stay text, so "3" comes back as "text 3".
const Readers kMission = readersOf<MPuzzleMission>();
const Readers kBoost = readersOf<MPuzzleBonusEffect>();

// Starting from a held 9 tells three outcomes apart: a list that was replaced shows the new
// numbers, one that was emptied shows "{l:[]}", and one left alone still shows "{l:[9]}".
constexpr const char* kHeldPieces = R"({"ownedPiecesJson":{"l":[9]}})";

// A new column kind needs at least one case here with the JSON text as sent and, where a map can
// supply the column, the value the map would hold. Cases that probe a quirk of JSON input alone
// pass std::nullopt and a null expected text.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EventTableColumnKinds,
    ::testing::Values(
        KindCase{"64-bit text above 2^53 is exact", kPrize, "rafflePrizeId", nullptr, "\"9007199254740993\"",
                 "text 9007199254740993", engine::Value("9007199254740993"), "text 9007199254740993"},
        KindCase{"64-bit number passes through a double", kPrize, "rafflePrizeId", nullptr,
                 "9007199254740993", "text 9007199254740992", std::nullopt, nullptr},
        KindCase{"enumeration of digits", kBoxPart, "raffleBoxPartStatus", nullptr, "\"4\"", "int 4",
                 engine::Value(4), "int 4"},
        KindCase{"enumeration of no digits", kBoxPart, "raffleBoxPartStatus", nullptr, "\"x\"", "int 0",
                 std::nullopt, nullptr},
        KindCase{"enumeration fed a number takes its value", kBoxPart, "raffleBoxPartStatus", nullptr, "3",
                 "int 3", std::nullopt, nullptr},
        KindCase{"named enumeration of digits", kEventCard, "eventCardType", nullptr, "\"4\"", "int 4",
                 engine::Value(4), "int 4"},
        KindCase{"boolean true", kBoxPart, "tweetResultChecked", nullptr, "true", "bool true",
                 engine::Value(true), "bool true"},
        KindCase{"boolean 1 is false", kBoxPart, "tweetResultChecked", nullptr, "1", "bool false",
                 std::nullopt, nullptr},
        KindCase{"boolean text is false", kBoxPart, "tweetResultChecked", nullptr, "\"true\"", "bool false",
                 std::nullopt, nullptr},
        KindCase{"date-time text round-trips", kVotingTime, "startDate", nullptr, "\"2026-03-04 05:06:07\"",
                 "text 2026-03-04 05:06:07", engine::Value("2026-03-04 05:06:07"),
                 "text 2026-03-04 05:06:07"},
        KindCase{"integer list in order", kStill, "ownedPiecesJson", kHeldPieces, R"({"l":[3,1,2]})",
                 "{l:[3,1,2]}", engine::Value(engine::ValueMap{{"l", engine::ValueVector{3, 1, 2}}}),
                 "{l:[3,1,2]}"},
        KindCase{"integer list: only the first l counts", kStill, "ownedPiecesJson", nullptr,
                 R"({"l":[4],"l":[5]})", "{l:[4]}", std::nullopt, nullptr},
        KindCase{"integer list without l: JSON empties, a map keeps", kStill, "ownedPiecesJson", kHeldPieces,
                 "{}", "{l:[]}", engine::Value(engine::ValueMap{{"other", 1}}), "{l:[9]}"},
        KindCase{"text fed a number reads empty", kAward, "votedBackgournd", nullptr, "5", "text ",
                 std::nullopt, nullptr},
        KindCase{"mission limitation of digits", kMission, "limitationType", nullptr, "\"6\"", "int 6",
                 engine::Value(6), "int 6"},
        KindCase{"mission limitation parameter stays text", kMission, "limitationParam", nullptr, "\"3\"",
                 "text 3", engine::Value("3"), "text 3"},
        KindCase{"mission recording of digits", kMission, "recordingType", nullptr, "\"2\"", "int 2",
                 engine::Value(2), "int 2"},
        KindCase{"mission measurement of digits", kMission, "measurementItem", nullptr, "\"14\"", "int 14",
                 engine::Value(14), "int 14"},
        KindCase{"mission piece type of digits", kMission, "pieceType", nullptr, "\"10\"", "int 10",
                 engine::Value(10), "int 10"},
        KindCase{"boost effect of digits", kBoost, "effectType", nullptr, "\"3\"", "int 3", engine::Value(3),
                 "int 3"},
        KindCase{"boost cost of digits", kBoost, "costType", nullptr, "\"1\"", "int 1", engine::Value(1),
                 "int 1"}));

// A date-time column holds the seconds of its local text, from JSON and from a map alike.
TEST(EventTableDateTimeColumn, HoldsTheSecondsOfItsLocalText) {
    // The expected seconds are computed rather than written out, because the text is local time
    // and stands for a different number in each time zone.
    const std::int64_t expected = DateUtil::timeValueOf("2026-03-04 05:06:07");
    // Zero is also what an unreadable date gives, as the last check shows, so an expected value of
    // zero would let the comparisons pass without proving anything. ASSERT ends the test there.
    ASSERT_NE(0, expected);
    MVotingTime fromJson;
    fromJson.setup(cardtest::parse(R"({"endDate":"2026-03-04 05:06:07"})").get());
    EXPECT_EQ(expected, fromJson.endDate);
    MVotingTime fromMap;
    fromMap.setup(engine::ValueMap{{"endDate", engine::Value("2026-03-04 05:06:07")}});
    EXPECT_EQ(expected, fromMap.endDate);
    // A second trip, through the record's own written map, compares the whole record and so covers
    // the columns that were never set as well.
    MVotingTime copy;
    copy.setup(fromMap.toValueMap());
    EXPECT_TRUE(recordvalues::same(fromMap, copy));
    // The record still holds the seconds from the first reading, so this shows that a number
    // overwrites the date with 0; it is neither taken as 5 seconds nor passed over.
    fromJson.setup(cardtest::parse(R"({"endDate":5})").get());
    EXPECT_EQ(0, fromJson.endDate);
}

// A JSON null by name clears a flag but leaves a code as it was; in a row it leaves both.
TEST(EventTableNullCells, ClearByNameAndAreSkippedInARow) {
    TUserRaffleBoxPartStatus r;
    // Both members start out nonzero, so that a clearing would be visible.
    r.tweetResultChecked = true;
    r.raffleBoxPartStatus = 1;
    const std::vector<int> positions{TUserRaffleBoxPartStatus::schema().indexOf("tweetResultChecked"),
                                     TUserRaffleBoxPartStatus::schema().indexOf("raffleBoxPartStatus")};
    // The row has to come first: it must leave both values alone, and after the reading by name
    // the flag would already be false and could prove nothing.
    r.setupFromFieldArray(positions, cardtest::parse("[null,null]").get());
    EXPECT_TRUE(r.tweetResultChecked);
    EXPECT_EQ(1, r.raffleBoxPartStatus);
    // The same two nulls, now under their names, part ways: the flag drops to false and the code
    // stays 1. Text without digits would have set the code to 0, so a null is not treated as such
    // a text.
    r.setup(cardtest::parse(R"({"tweetResultChecked":null,"raffleBoxPartStatus":null})").get());
    EXPECT_FALSE(r.tweetResultChecked);
    EXPECT_EQ(1, r.raffleBoxPartStatus) << "a code read from text, as an enumeration";
}

// The server's spelling is the only name of the results background.
TEST(EventTableColumnNames, AwardBackgroundTakesOnlyTheServersSpelling) {
    MAwardEvent r;
    // The usual spelling matches no column, so the cell is passed over and the member stays empty.
    r.setup(cardtest::parse(R"({"votedBackground":"a.png"})").get());
    EXPECT_EQ("", std::string(r.votedBackgournd));
    r.setup(cardtest::parse(R"({"votedBackgournd":"b.png"})").get());
    EXPECT_EQ("b.png", std::string(r.votedBackgournd));
    // The map is written under the same spelling, so what toValueMap gives can be read back by
    // setup.
    EXPECT_EQ(1u, r.toValueMap().count("votedBackgournd"));
}

// Every one of the plan event's thirty columns under the name the server sends: read from a
// JSON object, each lands in its own member (a misspelt or swapped column fails here).
TEST(EventTableColumnKinds, EveryPlanEventColumnIsReadUnderItsOwnName) {
    using Read = std::function<std::string(const MPlanEvent&)>;
    // Taking the member pointer as auto lets one helper serve integers of different widths, all
    // compared as decimal text.
    auto n = [](auto member) {
        return Read([member](const MPlanEvent& r) { return std::to_string(r.*member); });
    };
    // The plan event's dates go through this helper too: they are held as text, unlike the dates
    // of MVotingTime, which are held as seconds.
    auto t = [](auto member) {
        return Read([member](const MPlanEvent& r) { return std::string(r.*member); });
    };
    // The long ids run from 9000000001 to 9000000008. They differ from each other, so a swap among
    // them shows, and they exceed 32 bits, so a member or a conversion that cut them short would
    // show too.
    const struct {
        const char* key;
        const char* json; // the value as sent
        Read read;
        const char* expected;
    } columns[] = {
        {"planEventId", R"("9000000001")", n(&MPlanEvent::planEventId), "9000000001"},
        {"planEventType", R"("3")", n(&MPlanEvent::planEventType), "3"},
        {"basePlanEventId", R"("9000000002")", n(&MPlanEvent::basePlanEventId), "9000000002"},
        {"planEventName", R"("Winter")", t(&MPlanEvent::planEventName), "Winter"},
        {"halfName", R"("Win")", t(&MPlanEvent::halfName), "Win"},
        {"bonusTimeType", R"("1")", n(&MPlanEvent::bonusTimeType), "1"},
        {"planEventAnnounceStoryId", R"("9000000003")", n(&MPlanEvent::planEventAnnounceStoryId),
         "9000000003"},
        {"planEventBeforeStoryId", R"("9000000004")", n(&MPlanEvent::planEventBeforeStoryId), "9000000004"},
        {"planEventAfterStoryId", R"("9000000005")", n(&MPlanEvent::planEventAfterStoryId), "9000000005"},
        {"planEventStartDate", R"("2030-01-01 00:00:01")", t(&MPlanEvent::planEventStartDate),
         "2030-01-01 00:00:01"},
        {"planEventEndDate", R"("2030-01-01 00:00:02")", t(&MPlanEvent::planEventEndDate),
         "2030-01-01 00:00:02"},
        {"planEventSummaryFixDate", R"("2030-01-01 00:00:03")", t(&MPlanEvent::planEventSummaryFixDate),
         "2030-01-01 00:00:03"},
        {"planEventShowStartDate", R"("2030-01-01 00:00:04")", t(&MPlanEvent::planEventShowStartDate),
         "2030-01-01 00:00:04"},
        {"planEventShowEndDate", R"("2030-01-01 00:00:05")", t(&MPlanEvent::planEventShowEndDate),
         "2030-01-01 00:00:05"},
        {"planGuildEventId", R"("9000000006")", n(&MPlanEvent::planGuildEventId), "9000000006"},
        {"playStartArea", "17", n(&MPlanEvent::playStartArea), "17"},
        {"playKeyquestId", "18", n(&MPlanEvent::playKeyquestId), "18"},
        {"introductionFile", R"("logo.png")", t(&MPlanEvent::introductionFile), "logo.png"},
        {"backgroundImgFile", R"("bg.png")", t(&MPlanEvent::backgroundImgFile), "bg.png"},
        {"informationId", "19", n(&MPlanEvent::informationId), "19"},
        {"princeInformationId", "20", n(&MPlanEvent::princeInformationId), "20"},
        {"effectFile", R"("back")", t(&MPlanEvent::effectFile), "back"},
        {"frontEffectFile", R"("front")", t(&MPlanEvent::frontEffectFile), "front"},
        {"effectFileAfterComp", R"("backDone")", t(&MPlanEvent::effectFileAfterComp), "backDone"},
        {"frontEffectFileAfterComp", R"("frontDone")", t(&MPlanEvent::frontEffectFileAfterComp), "frontDone"},
        {"backgroundImgFileAfterComp", R"("bgDone.png")", t(&MPlanEvent::backgroundImgFileAfterComp),
         "bgDone.png"},
        {"escortFlg", R"("1")", n(&MPlanEvent::escortFlg), "1"},
        {"escortCompAreaId", "27", n(&MPlanEvent::escortCompAreaId), "27"},
        {"rewardQuestGroupId", R"("9000000007")", n(&MPlanEvent::rewardQuestGroupId), "9000000007"},
        {"eventGachaId", R"("9000000008")", n(&MPlanEvent::eventGachaId), "9000000008"},
    };
    // The two counts keep this list and the schema in step. A column added to the schema stops the
    // test here until it has an entry above.
    ASSERT_EQ(std::size(columns), 30u);
    ASSERT_EQ(MPlanEvent::schema().size(), 30u);
    std::string json = "{";
    // The text is longer than the opening brace from the second column on, which is when a comma
    // is due. The result begins {"planEventId":"9000000001","planEventType":"3".
    for (const auto& c : columns)
        json += std::string(json.size() > 1 ? "," : "") + "\"" + c.key + "\":" + c.json;
    json += "}";
    // This is a raw tree that the test itself must free. The ASSERT returns on null, when there is
    // nothing to free.
    cJSON* object = cJSON_Parse(json.c_str());
    ASSERT_NE(object, nullptr);
    MPlanEvent row;
    row.setup(object);
    // The tree goes before the members are compared, so a member that merely pointed into it would
    // be left dangling; the row must own its texts.
    cJSON_Delete(object);
    for (const auto& c : columns)
        EXPECT_EQ(c.read(row), c.expected) << c.key;
}

} // namespace
