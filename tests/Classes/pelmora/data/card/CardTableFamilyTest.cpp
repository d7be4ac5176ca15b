// Every card and memory-piece table: registration, null records, column names and
// kinds, load flags and key order.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardCountryDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/card/MCardResouceVersionDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/MCardSynchroDao.h"
#include "Classes/pelmora/data/card/MCardSynchroInvokeSkillDao.h"
#include "Classes/pelmora/data/card/MCardTextOptionDao.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/card/MEvolutionSacrificeDao.h"
#include "Classes/pelmora/data/card/MImageBoxQoroDao.h"
#include "Classes/pelmora/data/card/MObjectResourceVersionDao.h"
#include "Classes/pelmora/data/card/MPreloadCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/data/card/MStyleOpenConditionDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TResourceLogTargetAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardQuestStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkillDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"

namespace {

using cardtest::Json;
using cardtest::load;
using cardtest::parse;

using cardtest::Home;
using cardtest::Table;
using cardtest::table;

// Made afresh each time: a test's end drops every table object.
std::vector<Table> allTables() {
    // The last argument is the expected number of columns, written by hand, so a column added to
    // or dropped from a table fails the test until the number here changes too. Home::None marks a
    // table that neither manager may hold.
    return {
        table<MCardDao>("MCard", Home::Master, 45),
        table<MCardCountryDao>("MCardCountry", Home::Master, 7),
        table<MCharacterDao>("MCharacter", Home::Master, 4),
        table<MAlternativeCardDao>("MAlternativeCard", Home::Master, 3),
        table<MCardViewOptionDao>("MCardViewOption", Home::Master, 7),
        table<MCardTextOptionDao>("MCardTextOption", Home::Master, 4),
        table<MCardLevelUpExpDao>("MCardLevelUpExp", Home::Master, 3),
        table<MCardEvolutionDao>("MCardEvolution", Home::Master, 6),
        table<MEvolutionSacrificeDao>("MEvolutionSacrifice", Home::Master, 5),
        table<MCardResouceVersionDao>("MCardResouceVersion", Home::None, 3),
        table<MObjectResourceVersionDao>("MObjectResourceVersion", Home::Master, 5),
        table<MPreloadCardDao>("MPreloadCard", Home::Master, 2),
        table<MImageBoxQoroDao>("MImageBoxQoro", Home::Master, 1),
        table<TResourceLogTargetAccountDao>("TResourceLogTargetAccount", Home::User, 2),
        table<MCardHaveSkillDao>("MCardHaveSkill", Home::Master, 4),
        table<MCardSkillDao>("MCardSkill", Home::Master, 5),
        table<MCardSkillEffectDao>("MCardSkillEffect", Home::Master, 12),
        table<MCardSkillLevelDao>("MCardSkillLevel", Home::Master, 3),
        table<MSkillTypeDao>("MSkillType", Home::Master, 5),
        table<MCardSynchroDao>("MCardSynchro", Home::None, 5),
        table<MCardSynchroInvokeSkillDao>("MCardSynchroInvokeSkill", Home::None, 3),
        table<MCardVoiceDao>("MCardVoice", Home::Master, 4),
        table<MVoiceDao>("MVoice", Home::Master, 4),
        table<MPrinceStyleDao>("MPrinceStyle", Home::Master, 9),
        table<MStyleOpenConditionDao>("MStyleOpenCondition", Home::Master, 3),
        table<TUserPrinceStyleDao>("TUserPrinceStyle", Home::User, 4),
        table<MMemoryPieceDao>("MMemoryPiece", Home::Master, 33),
        table<MMemoryPieceLimitBreakSkillDao>("MMemoryPieceLimitBreakSkill", Home::Master, 5),
        table<MMemoryPieceRelationshipCardDao>("MMemoryPieceRelationshipCard", Home::Master, 3),
        table<TUserMemoryPieceDao>("TUserMemoryPiece", Home::User, 14),
        table<TUserCardDao>("TUserCard", Home::User, 21),
        table<TUserCardBookDao>("TUserCardBook", Home::User, 4),
        table<TUserCardStoryStatusDao>("TUserCardStoryStatus", Home::User, 5),
        table<TUserCardQuestStatusDao>("TUserCardQuestStatus", Home::User, 6),
        table<TUserFavoritePrinceDao>("TUserFavoritePrince", Home::User, 4),
        table<TUserDeckDao>("TUserDeck", Home::User, 5),
        table<TUserCardWarehouseDao>("TUserCardWarehouse", Home::User, 3),
        table<TUserCardWarehouseStatusDao>("TUserCardWarehouseStatus", Home::User, 3),
    };
}

TEST(CardTableFamily, EachTableIsRegisteredUnderItsNameWithItsManager) {
    // Registration has to come first, since the checks below compare each table's repository
    // pointer with the one its manager holds under that name.
    PelmoraGameDataRegistrar::getInstance()->registAll();
    const auto& master = MasterDataManager::getInstance()->repositories();
    const auto& user = UserDataManager::getInstance()->repositories();
    for (const Table& t : allTables()) {
        SCOPED_TRACE(t.name);
        auto inMaster = master.find(t.name);
        auto inUser = user.find(t.name);
        // Compares both ways: the table must be found in its own manager, and the same repository
        // must not turn up in the other.
        EXPECT_EQ(t.home == Home::Master, inMaster != master.end() && inMaster->second == t.repo);
        EXPECT_EQ(t.home == Home::User, inUser != user.end() && inUser->second == t.repo);
        // Stricter than the two checks above, which would also accept an entry of this name that
        // points to a different repository.
        if (t.home == Home::None) {
            EXPECT_EQ(master.end(), inMaster);
            EXPECT_EQ(user.end(), inUser);
        }
        // The registry is keyed by Dao name, such as "MCardDao" for MCard. A name without a row
        // gives nullopt, so has_value is asserted before the value is read.
        const std::optional<bool> nullIsDefault = cardtest::nullRecordIsDefault(t.name + "Dao");
        ASSERT_TRUE(nullIsDefault.has_value());
        EXPECT_TRUE(*nullIsDefault);
    }
}

// "meta" in reverse column order plus a name no record has; every int64 and text
// cell is a decimal text beyond 2^53, every number cell a distinct integer.
TEST(CardTableFamily, EveryColumnLoadsUnderItsOwnNameAndSurvivesTheMapRoundTrip) {
    for (const Table& t : allTables()) {
        SCOPED_TRACE(t.name);
        std::vector<std::string> names = t.columns();
        ASSERT_EQ(t.columnCount, names.size());
        const engine::ValueMap defaults = t.defaults();
        // The defaults are a map, so two columns with the same name collapse into one entry and
        // the sizes differ.
        ASSERT_EQ(names.size(), defaults.size()) << "duplicate column name";

        Json meta(cJSON_CreateArray()), row(cJSON_CreateArray());
        // The unknown name comes first in both arrays. A loader that dropped the name but not its
        // cell would shift every later value by one column.
        cJSON_AddItemToArray(meta.get(), cJSON_CreateString("noSuchColumn"));
        cJSON_AddItemToArray(row.get(), cJSON_CreateString("ignored"));
        engine::ValueMap expected;
        // Tests i and then decrements it, so the unsigned index stops cleanly at 0: three names
        // are visited as 2, 1, 0.
        for (std::size_t i = names.size(); i-- > 0;) {
            const std::string& name = names[i];
            cJSON_AddItemToArray(meta.get(), cJSON_CreateString(name.c_str()));
            // The type of the default value tells which kind of cell the column takes; int64
            // columns appear here as STRING, like text ones.
            switch (defaults.at(name).getType()) {
            case engine::Value::Type::STRING: {
                // 2^53 + 1 plus an even step is always odd, and doubles of this size hold only
                // even integers. A value that passed through a double would therefore come back
                // changed: column 0 gets 9007199254740993, column 1 gets 9007199254740995.
                std::string text = std::to_string(9007199254740993LL + static_cast<long long>(i) * 2);
                cJSON_AddItemToArray(row.get(), cJSON_CreateString(text.c_str()));
                expected[name] = engine::Value(text);
                break;
            }
            case engine::Value::Type::INTEGER:
                // The index makes each number unique, so column 3 gets 103 and two swapped columns
                // would show.
                cJSON_AddItemToArray(row.get(), cJSON_CreateNumber(100 + static_cast<int>(i)));
                expected[name] = engine::Value(100 + static_cast<int>(i));
                break;
            default: // list columns have cases of their own
                // A null cell should leave the column at its default, so the default is what is
                // expected back.
                cJSON_AddItemToArray(row.get(), cJSON_CreateNull());
                expected[name] = defaults.at(name);
                break;
            }
        }
        Json tableJson(cJSON_CreateObject());
        // cJSON makes the parent own an added item, so release() gives up the array here;
        // otherwise it would be freed twice.
        cJSON_AddItemToObject(tableJson.get(), "meta", meta.release());
        Json records(cJSON_CreateArray());
        cJSON_AddItemToArray(records.get(), row.release());
        cJSON_AddItemToObject(tableJson.get(), "records", records.release());

        // With both flags false this is a full load, so exactly one row may remain afterwards.
        t.repo->resetEntities(tableJson.get(), false, false);
        ASSERT_EQ(1u, t.count());
        const engine::ValueMap stored = t.firstRow();
        for (const auto& [name, value] : expected)
            EXPECT_EQ(value, stored.at(name)) << name;
        // The loop above walks only the expected columns and would not notice an extra one.
        EXPECT_EQ(0u, stored.count("noSuchColumn"));
        EXPECT_TRUE(t.keepsRow(expected));
        // A null table with both flags false empties the store.
        t.repo->resetEntities(nullptr, false, false);
        EXPECT_EQ(0u, t.count());
    }
}

// One cell of MCardSkillEffect at a time: how each column kind reads a JSON cell.
struct CellCase {
    const char* column;
    const char* cell; // JSON
    // Compared in the row's map form, where an int64 column is text: skillId 12 is expected as
    // "12", not as the number 12.
    engine::Value expected;
};

class CellConversion : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellConversion, ReadsAsItsColumnKindSays) {
    const CellCase& c = GetParam();
    // A second column with cell 1 goes along with the tested one and must not repeat its name. For
    // skillType with cell "2" the table is {"meta": ["skillId", "skillType"], "records": [[1,
    // "2"]]}; when skillId itself is tested, skillEffectSeqNo takes the other place.
    const bool keyColumn = std::string(c.column) == "skillId";
    std::string table = std::string(R"({"meta": [")") + (keyColumn ? "skillEffectSeqNo" : "skillId") +
                        R"(", ")" + c.column + R"("], "records": [[1, )" + c.cell + "]]}";
    load<MCardSkillEffectDao>(table);
    auto [b, e] = MCardSkillEffectDao::selectAll();
    // Stops here if the row was not stored, because b is dereferenced next.
    ASSERT_NE(b, e);
    EXPECT_EQ(c.expected, b->second.toValueMap().at(c.column)) << c.cell;
    cardtest::clear<MCardSkillEffectDao>();
}

// Text is read up to the first character that does not fit: "  -42ab" skips the blanks and gives
// -42, and "abc" gives 0. An int32 text that is too large stops at the maximum instead of
// wrapping, so 99999999999 reads 2147483647. A cell that is neither text nor number, such as true,
// reads 0.
INSTANTIATE_TEST_SUITE_P(
    ColumnKinds, CellConversion,
    ::testing::Values(
        // int64: decimal text (exact beyond 2^53) or a number truncated toward zero
        CellCase{"skillId", R"("0012")", engine::Value("12")}, CellCase{"skillId", "3.9", engine::Value("3")},
        CellCase{"skillId", "-3.9", engine::Value("-3")},
        CellCase{"skillId", R"("  -42ab")", engine::Value("-42")},
        CellCase{"skillId", R"("9223372036854775807")", engine::Value("9223372036854775807")},
        CellCase{"skillId", R"("abc")", engine::Value("0")},
        // int32 (text): the text's leading number; the server never sends a number, read by its value
        CellCase{"skillType", R"("2")", engine::Value(2)}, CellCase{"skillType", R"("x")", engine::Value(0)},
        CellCase{"skillType", R"("99999999999")", engine::Value(2147483647)},
        CellCase{"skillType", "7", engine::Value(7)}, CellCase{"skillType", "true", engine::Value(0)},
        // int32: the number's integer value; text reads 0
        CellCase{"skillTargetType", "2", engine::Value(2)},
        CellCase{"skillTargetType", "-3.9", engine::Value(-3)},
        CellCase{"skillTargetType", R"("5")", engine::Value(0)},
        CellCase{"skillTargetType", "null", engine::Value(0)},
        // string: the text as received; any other cell reads empty
        CellCase{"skillTargetParam", R"("a,b")", engine::Value("a,b")},
        CellCase{"skillTargetParam", "12", engine::Value("")}));

// A card row as the server sends it: the attribute and rarity columns come as texts of digits and
// read as numbers, while a plain number column sent as text reads 0.
TEST(CardTableFamily, CardAttributeAndRarityTextsReadAsNumbers) {
    // The first two cases differ only in how cost is sent: 7 as a number reads 7, as text it reads
    // 0. The third shows that text without digits, or empty text, gives 0 for attr and rare too.
    const struct {
        const char* cells; // attr, rare, cost
        int attr, rare, cost;
    } cases[] = {
        {R"("4", "5", 7)", 4, 5, 7},
        {R"("4", "5", "7")", 4, 5, 0},
        {R"("x", "", "7")", 0, 0, 0},
        {R"(2, 3, 7)", 2, 3, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells);
        load<MCardDao>(std::string(R"({"meta": ["cardId", "attr", "rare", "cost"], "records": [[11, )") +
                       c.cells + "]]}");
        // card may refer to the stored row itself, so all checks come before the table is cleared.
        const MCard& card = MCardDao::selectById(11);
        EXPECT_EQ(card.cardId, 11);
        EXPECT_EQ(card.attr, c.attr);
        EXPECT_EQ(card.rare, c.rare);
        EXPECT_EQ(card.cost, c.cost);
        cardtest::clear<MCardDao>();
    }
}

// Rows of MCardLevelUpExp as "curve/level=exp", in key order.
std::string levelRows() {
    // The base rows of the flag tests print as "1/1=10 1/2=20", so one string shows keys, values
    // and order together.
    std::string out;
    auto [it, end] = MCardLevelUpExpDao::selectAll();
    for (; it != end; ++it)
        out += (out.empty() ? "" : " ") + std::to_string(it->second.levelUpId) + "/" +
               std::to_string(it->second.cardLevel) + "=" + std::to_string(it->second.totalExp);
    return out;
}

// update and del are passed to the second load, which brings in table on top of the two base rows;
// expected is what levelRows() prints afterwards.
struct FlagCase {
    const char* what;
    bool update;
    bool del;
    const char* table;
    const char* expected;
};

class MasterLoadFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(MasterLoadFlags, ApplyToTheStoredRows) {
    const FlagCase& c = GetParam();
    load<MCardLevelUpExpDao>(R"({"meta": ["levelUpId", "cardLevel", "totalExp"],
                                 "records": [[1, 1, 10], [1, 2, 20]]})");
    load<MCardLevelUpExpDao>(c.table, c.update, c.del);
    EXPECT_EQ(c.expected, levelRows()) << c.what;
    cardtest::clear<MCardLevelUpExpDao>();
}

// With no flag the table is replaced and the first row of a key wins. With update, rows overwrite
// by key and the last wins. With del, rows only name keys to drop, and del beats update: 1/1 goes
// despite its 99, and 3/3 is not added. In the case of rows without cells, [] and 5 both become
// key 0/0 with 0, so [0, 0, 7] arrives as a duplicate and loses. The case with two metas also
// shows that the meta in use may come after the records.
INSTANTIATE_TEST_SUITE_P(
    Flags, MasterLoadFlags,
    ::testing::Values(
        FlagCase{"a full load keeps the first row of a key", false, false,
                 R"({"meta": ["levelUpId", "cardLevel", "totalExp"], "records": [[2, 1, 5], [2, 1, 6]]})",
                 "2/1=5"},
        FlagCase{"an update keeps the last row of a key and leaves other keys", true, false,
                 R"({"meta": ["levelUpId", "cardLevel", "totalExp"], "records": [[1, 1, 11], [1, 1, 12]]})",
                 "1/1=12 1/2=20"},
        FlagCase{"an update row without a column stores that column at 0", true, false,
                 R"({"meta": ["levelUpId", "cardLevel"], "records": [[1, 2]]})", "1/1=10 1/2=0"},
        FlagCase{"a null cell in an update row stores 0", true, false,
                 R"({"meta": ["levelUpId", "cardLevel", "totalExp"], "records": [[1, 2, null]]})",
                 "1/1=10 1/2=0"},
        FlagCase{"a removal names keys only", false, true,
                 R"({"meta": ["cardLevel", "levelUpId"], "records": [[2, 1]]})", "1/1=10"},
        FlagCase{"both flags remove", true, true,
                 R"({"meta": ["levelUpId", "cardLevel", "totalExp"], "records": [[1, 1, 99], [3, 3, 3]]})",
                 "1/2=20"},
        FlagCase{"a full load without meta leaves the table empty", false, false,
                 R"({"records": [[1, 1, 1]]})", ""},
        FlagCase{
            "the last meta counts", false, false,
            R"({"meta": ["totalExp"], "records": [[4, 4, 4]], "meta": ["levelUpId", "cardLevel", "totalExp"]})",
            "4/4=4"},
        FlagCase{"rows without cells give one default row", false, false,
                 R"({"meta": ["levelUpId", "cardLevel", "totalExp"], "records": [[], 5, [0, 0, 7]]})",
                 "0/0=0"},
        FlagCase{"cells beyond meta are ignored", false, false,
                 R"({"meta": ["levelUpId", "cardLevel"], "records": [[5, 6, 7]]})", "5/6=0"}));

TEST(CardTableFamily, PlayerTablesIgnoreTheFlagsAndAreReplacedWhole) {
    const char* base =
        R"({"meta": ["userMemoryPieceId", "memoryPieceLevel"], "records": [[1, 10], [2, 20]]})";
    const char* next =
        R"({"meta": ["userMemoryPieceId", "memoryPieceLevel"], "records": [[2, 21], [3, 30], [3, 31]]})";
    // Runs the three combinations in which at least one flag is set; each must end like a full
    // load.
    for (auto [update, del] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        // Restores the base rows on every pass, since the load after it changes the table.
        load<TUserMemoryPieceDao>(base);
        load<TUserMemoryPieceDao>(next, update, del);
        EXPECT_EQ(2, TUserMemoryPieceDao::countAll());
        // Row 1 is missing from the new table, so merging would have kept it.
        EXPECT_FALSE(TUserMemoryPieceDao::isById(1));
        EXPECT_EQ(21, TUserMemoryPieceDao::selectById(2).memoryPieceLevel);
        // The first of the two rows for key 3 wins, even with update set, where a master table
        // would keep the last one, 31.
        EXPECT_EQ(30, TUserMemoryPieceDao::selectById(3).memoryPieceLevel);
    }
    cardtest::clear<TUserMemoryPieceDao>();
    // The favourite-prince sets too: a set the new table lacks is gone.
    const char* sets =
        R"({"meta": ["accountId", "seqNo", "themeName"], "records": [[1, 1, "a"], [1, 2, "b"]]})";
    const char* nextSets =
        R"({"meta": ["accountId", "seqNo", "themeName"], "records": [[1, 2, "b2"], [1, 3, "c"]]})";
    // The same check on a table with a two-part key: set 1/1 goes, 1/2 takes its new name and 1/3
    // is added.
    for (auto [update, del] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        load<TUserFavoritePrinceDao>(sets);
        load<TUserFavoritePrinceDao>(nextSets, update, del);
        EXPECT_EQ(2, TUserFavoritePrinceDao::countAll());
        EXPECT_FALSE(TUserFavoritePrinceDao::isById(1, 1));
        EXPECT_EQ("b2", TUserFavoritePrinceDao::selectById(1, 2).themeName);
        EXPECT_EQ("c", TUserFavoritePrinceDao::selectById(1, 3).themeName);
    }
    cardtest::clear<TUserFavoritePrinceDao>();
}

// Key tuples of a table, "a/b" per row, in selectAll order.
inline std::string keyPartText(const std::string& v) {
    return v;
}
// Serves numbers and enums, whose cast gives the underlying number, so CharacterType::Moon prints
// as 2. A std::string part takes the plain overload above, which is preferred over a template that
// matches equally well.
template <class T> std::string keyPartText(const T& v) {
    return std::to_string(static_cast<long long>(v));
}

template <class Dao> std::string keysOf() {
    std::string out;
    auto [it, end] = Dao::selectAll();
    for (; it != end; ++it) {
        std::string k;
        // key() is a tuple of any length. The fold appends its parts from left to right and puts
        // "/" before a part once k has text, so the key (7, Moon) becomes "7/2".
        std::apply([&k](const auto&... part) { ((k += (k.empty() ? "" : "/") + keyPartText(part)), ...); },
                   it->key());
        out += (out.empty() ? "" : " ") + k;
    }
    return out;
}

TEST(CardTableFamily, CompositeKeysOrderPartByPart) {
    load<MCardEvolutionDao>(R"({"meta": ["cardId", "characterType", "evoAfterCardId"],
                                "records": [[7, "2", 72], [7, "1", 71], [6, "4", 64]]})");
    // Card 6 comes first although its second part, 4, is the largest: a later part counts only
    // when the earlier ones are equal.
    EXPECT_EQ("6/4 7/1 7/2", keysOf<MCardEvolutionDao>());
    EXPECT_EQ(CharacterType::Moon, MCardEvolutionDao::selectById(7, CharacterType::Moon).characterType);
    // A missing key gives a reference to the shared NullObject, not a copy, which is why the
    // addresses are compared. Its number fields read 0, so callers can read a field without
    // checking first.
    EXPECT_EQ(&MCardEvolutionDao::NullObject, &MCardEvolutionDao::selectById(7, CharacterType::Star));
    EXPECT_EQ(0, MCardEvolutionDao::selectById(7, CharacterType::Star).evoAfterCardId);

    load<MObjectResourceVersionDao>(R"({"meta": ["objectId", "objectType", "checkSum"],
                                        "records": [[7, "16", "b"], [7, "1", "a"], [6, "16", "c"]]})");
    EXPECT_EQ("6/16 7/1 7/16", keysOf<MObjectResourceVersionDao>());
    // Object 6 is stored under type 16 only. Matching one part of the key is not enough, so this
    // lookup gets the null record and its empty checkSum.
    EXPECT_EQ("", MObjectResourceVersionDao::selectById(6, GameObjectType::Card).checkSum);

    load<MCardVoiceDao>(R"({"meta": ["seqNo", "voiceType", "cardId", "voiceId"],
                            "records": [[2, "16", 5, 1], [1, "16", 5, 2], [9, "4", 5, 3], [1, "1", 4, 4]]})");
    // The key order is cardId, voiceType, seqNo, whatever order meta uses. voiceType arrives as
    // text but sorts as a number: 5/4/9 comes before 5/16/1, while as text "16" would come before
    // "4".
    EXPECT_EQ("4/1/1 5/4/9 5/16/1 5/16/2", keysOf<MCardVoiceDao>());
    EXPECT_EQ(0, MCardVoiceDao::selectById(5, CardVoiceType{16}, 3).voiceId);

    load<MCharacterDao>(
        R"({"meta": ["characterId", "cardId"], "records": [["b", 1], ["B", 2], ["ab", 3], ["a", 4]]})");
    // Text keys compare by character code, so upper case sorts before lower case and "a" before
    // the longer "ab". "b" and "B" are separate rows, and "A" finds nothing.
    EXPECT_EQ("B a ab b", keysOf<MCharacterDao>());
    EXPECT_EQ(2, MCharacterDao::selectById("B").cardId);
    EXPECT_FALSE(MCharacterDao::isById("A"));

    load<TUserCardQuestStatusDao>(R"({"meta": ["userCardId", "cardId", "cardStorySeqNo", "questId"],
                                      "records": [[1, 2, 3, 5], [1, 2, 3, 4], [1, 2, 2, 9], [0, 9, 9, 9]]})");
    // The rows of user card 1 share their first two parts, so the third decides (2 before 3) and
    // then the fourth (4 before 5).
    EXPECT_EQ("0/9/9/9 1/2/2/9 1/2/3/4 1/2/3/5", keysOf<TUserCardQuestStatusDao>());

    cardtest::clear<MCardEvolutionDao>();
    cardtest::clear<MObjectResourceVersionDao>();
    cardtest::clear<MCardVoiceDao>();
    cardtest::clear<MCharacterDao>();
    cardtest::clear<TUserCardQuestStatusDao>();
}

TEST(CardTableFamily, SingleRowChangesReplaceTheWholeRow) {
    load<MCardDao>(R"({"meta": ["cardId", "name", "rare"], "records": [["9007199254740993", "Arlo", "5"]]})");
    // Takes a copy, not a reference, so the changes below do not reach the table until
    // updateEntity is called.
    MCard card = MCardDao::selectById(9007199254740993LL);
    EXPECT_EQ("Arlo", card.name);
    EXPECT_EQ(5, card.rare);

    // A partial map changes only its own columns of the copy.
    card.setup(cardtest::mapOf(R"({"rare": 4, "unknown": 1})"));
    EXPECT_EQ("Arlo", card.name);
    EXPECT_EQ(4, card.rare);

    // Only the key is set. updateEntity does not merge, so the stored name goes from "Arlo" to the
    // empty default.
    MCard fresh;
    fresh.cardId = card.cardId;
    MCardDao::updateEntity(fresh);
    EXPECT_EQ("", MCardDao::selectById(9007199254740993LL).name);
    MCardDao::deleteEntity(fresh);
    EXPECT_FALSE(MCardDao::isById(9007199254740993LL));
    // The even neighbour is what the id would round to as a double, so a row stored or looked up
    // under a rounded key would show here.
    EXPECT_FALSE(MCardDao::isById(9007199254740992LL));
}

// Reads the whole file, below PELMORA_SOURCE_DIR or, when that is unset or empty, below the
// working directory. A file that cannot be opened gives "", which callers can check for.
std::string fixture(const std::string& name) {
    const char* root = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(root && *root ? root : ".") + "/tests/fixtures/Classes/data/" + name);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A stored master-data file and a player-data reply, through the managers.
TEST(CardTableFamily, ManagersFillTheTablesByName) {
    // The managers find tables by name, so the tables must be registered before any data is handed
    // over.
    PelmoraGameDataRegistrar::getInstance()->registAll();
    const std::string master = fixture("card_master.json");
    ASSERT_FALSE(master.empty());
    ASSERT_TRUE(MasterDataManager::getInstance()->setTableData(master.c_str(), "master", true));
    EXPECT_EQ(2, MCardDao::countAll());
    EXPECT_EQ(3, MCardDao::selectById(1001).rare);
    EXPECT_EQ(CharacterType::Sun, MCardEvolutionDao::selectById(1001, CharacterType::Sun).characterType);
    EXPECT_EQ(1002, MCardEvolutionDao::selectById(1001, CharacterType::Sun).evoAfterCardId);
    // Unregistered: the table of that name is skipped.
    EXPECT_EQ(0, MCardSynchroDao::countAll());
    // A lookup in the empty table still answers, with the null record and its skillId of 0.
    EXPECT_EQ(0, MCardSynchroInvokeSkillDao::selectById(1).skillId);

    const std::string user = fixture("card_user.json");
    ASSERT_TRUE(UserDataManager::getInstance()->setTableData(user.c_str(), "user", true));
    ASSERT_EQ(2, TUserCardDao::countAll());
    // Refers to the stored row, so it must not be used after clearTableData below.
    const TUserCard& card = TUserCardDao::selectById(5000000000001LL);
    EXPECT_EQ(1001, card.cardId);
    ASSERT_EQ(1u, card.skillJson.size());
    // The ids in nested lists are larger than 32 bits can hold, so this also shows that they are
    // read at full width, as is the deck's card id further down.
    EXPECT_EQ(5000000000002LL, card.skillJson[0].id);
    EXPECT_EQ(1, TUserDeckDao::selectById(77, 1).mainDeckFlg);
    ASSERT_EQ(1u, TUserDeckDao::selectById(77, 1).deckCardList.size());
    EXPECT_EQ(5000000000001LL, TUserDeckDao::selectById(77, 1).deckCardList[0].userCardId);

    // Each manager clears its own tables, so both calls are needed: MCard belongs to the master
    // data and TUserCard to the player data.
    MasterDataManager::getInstance()->clearTableData();
    UserDataManager::getInstance()->clearTableData();
    EXPECT_EQ(0, MCardDao::countAll());
    EXPECT_EQ(0, TUserCardDao::countAll());
}

} // namespace
