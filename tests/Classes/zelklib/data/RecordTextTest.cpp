#include "Classes/zelklib/data/RecordText.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <compare>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "Classes/zelklib/data/DataManagerBase.h"
#include "Classes/zelklib/data/GameDataDaoLoad.h" // the loads of the test's own tables
#include "Classes/zelklib/data/RecordSchema.h"

namespace {

int sign(int v) {
    return (v > 0) - (v < 0);
}
int sign(std::strong_ordering o) {
    return o < 0 ? -1 : o > 0 ? 1 : 0;
}

// Lengths on both sides of the 15 bytes that stand inside, and bytes that are no plain ASCII.
const std::string kTexts[] = {
    "",
    "a",
    std::string(15, 'x'),
    std::string(16, 'x'),
    "2026-03-04 15:06:26",
    "王子12号 Prince 34, a few words of text",
    std::string("nul\0inside", 10),
    std::string("long nul\0inside the text", 24),
};

TEST(RecordText, HoldsEveryTextAsAStringDoes) {
    for (const std::string& s : kTexts) {
        SCOPED_TRACE(s);
        const RecordText t(s);
        EXPECT_EQ(t.size(), s.size());
        EXPECT_EQ(t.empty(), s.empty());
        EXPECT_EQ(std::string(t), s);
        EXPECT_EQ(t.c_str()[t.size()], '\0');
        EXPECT_EQ(std::string(t.begin(), t.end()), s);
        for (const std::string& other : kTexts) {
            const RecordText u(other);
            EXPECT_EQ(t == u, s == other);
            EXPECT_EQ(t == other, s == other);
            EXPECT_EQ(other == t, other == s);
            EXPECT_EQ(sign(t <=> u), sign(s.compare(other)));
            EXPECT_EQ(sign(t <=> other), sign(s.compare(other)));
            EXPECT_EQ(t < other, s < other);
            EXPECT_EQ(t + u, s + other);
            EXPECT_EQ(t + other, s + other);
            EXPECT_EQ(other + t, other + s);
        }
        EXPECT_EQ(t.find('x'), s.find('x'));
        EXPECT_EQ(t.rfind("in"), s.rfind("in"));
        EXPECT_EQ(t.substr(t.size() / 2), s.substr(s.size() / 2));
        EXPECT_EQ("<" + t + '>', "<" + s + '>');
        std::ostringstream os;
        os << t;
        EXPECT_EQ(os.str(), s);
    }
    EXPECT_EQ(RecordText(static_cast<const char*>(nullptr)), ""); // as an empty text, not a crash
    EXPECT_THROW(RecordText("abc").substr(4), std::out_of_range);
}

TEST(RecordText, CopiesOwnTheirBytesAndMovesLeaveEmpty) {
    for (const std::string& s : kTexts) {
        SCOPED_TRACE(s);
        RecordText original(s);
        RecordText copy = original;
        RecordText assigned;
        assigned = original;
        original = "replaced by another text, long enough for a block of its own";
        original.clear();
        EXPECT_EQ(copy, s);
        EXPECT_EQ(assigned, s);

        RecordText moved = std::move(copy);
        EXPECT_EQ(moved, s);
        EXPECT_TRUE(copy.empty()); // a moved-from text is empty
        assigned = std::move(moved);
        EXPECT_EQ(assigned, s);
        EXPECT_EQ(moved, "");

        // A part of its own bytes.
        RecordText self(s);
        self.assign(self.view().substr(self.size() / 3));
        EXPECT_EQ(self, s.substr(s.size() / 3));
        self = self;
        EXPECT_EQ(self, s.substr(s.size() / 3));
    }
}

// In an expression beside a std::string, a text reads as one.
TEST(RecordText, ChoosesAStringBesideOne) {
    const RecordText t("a text longer than fifteen bytes");
    const std::string s = "other";
    for (bool pick : {true, false}) {
        auto chosen = pick ? t : s;
        static_assert(std::is_same_v<decltype(chosen), std::string>);
        EXPECT_EQ(chosen, pick ? std::string(t) : s);
    }
    std::string target = "x";
    target = t;
    target += t;
    EXPECT_EQ(target, std::string(t) + std::string(t));
}

class TTextRow {
public:
    int id = 0;
    RecordText text;
    PELMORA_GAME_RECORD(TTextRow)
};
const RecordSchema<TTextRow>& TTextRow::schema() {
    static const RecordSchema<TTextRow> s{column<&TTextRow::id>("id"), column<&TTextRow::text>("text")};
    return s;
}
class TTextRowDao : public GameDataDao<TTextRowDao, TTextRow, int> {
public:
    static Key keyOf(const TTextRow& r) { return Key(r.id); }
};

// A row copied out of its table keeps its text when the table is loaded again; the text
// road (cells read where they stand) and the parsed tree give the same texts.
TEST(RecordText, RowsCopiedOutOutliveAReload) {
    // The loader reads such a column where it stands and asks no range of it.
    EXPECT_EQ(TTextRow::schema().at(1).kind, gamedata::ColumnKind::Text);
    DataManagerBase registry;
    registry.registRepository("TText", TTextRowDao::getInstance());
    const std::string first =
        R"({"TText":{"meta":["id","text"],"records":[[1,"fifteen bytes.."],[2,"sixteen bytes..."],)"
        R"([3,"esc\"aped \u00e5 \n and long"],[4,7],[5,null]]}})";
    const std::string second =
        R"({"TText":{"meta":["id","text"],"records":[[1,"b"],[2,"another long text"]]}})";
    for (bool textRoad : {true, false}) {
        SCOPED_TRACE(textRoad ? "text road" : "parsed tree");
        auto load = [&](const std::string& group) {
            if (textRoad)
                return registry.setTableData((R"({"master":)" + group + "}").c_str(), "master", false);
            cJSON* tree = cJSON_Parse(group.c_str());
            const bool ok = tree && registry.setTableData(tree, false);
            cJSON_Delete(tree);
            return ok;
        };
        ASSERT_TRUE(load(first));
        const TTextRow one = TTextRowDao::selectById(1);
        const TTextRow two = TTextRowDao::selectById(2);
        const TTextRow three = TTextRowDao::selectById(3);
        EXPECT_EQ(TTextRowDao::selectById(4).text, ""); // a number in a text column reads as empty
        EXPECT_EQ(TTextRowDao::selectById(5).text, "");
        ASSERT_TRUE(load(second));
        EXPECT_EQ(one.text, "fifteen bytes..");
        EXPECT_EQ(two.text, "sixteen bytes...");
        EXPECT_EQ(three.text, "esc\"aped \u00e5 \n and long");
        EXPECT_EQ(TTextRowDao::selectById(2).text, "another long text");
        EXPECT_EQ(engine::Value(TTextRowDao::selectById(2).toValueMap()).getDescription(),
                  engine::Value(engine::ValueMap{{"id", engine::Value(2)},
                                                 {"text", engine::Value("another long text")}})
                      .getDescription());
        TTextRowDao::getInstance()->resetEntities(nullptr, false, false);
    }
}

// A full load keeps its long texts in blocks of the table's rows: texts past a block's end
// and one longer than a block, rows that the load sorts, rows changed and removed after
// it, and a table emptied, each leave every other row's text whole.
TEST(RecordText, TextsOfALoadStayWholeAsItsRowsChange) {
    DataManagerBase registry;
    registry.registRepository("TText", TTextRowDao::getInstance());
    const auto textOf = [](int id) {
        if (id == 7) return std::string(100000, 'w'); // beyond any block
        return "row " + std::to_string(id) + std::string(static_cast<std::size_t>(id % 40), '.') + " of text";
    };
    std::string group = R"({"master":{"TText":{"meta":["id","text"],"records":[)";
    const int rows = 3000; // texts of about 100 kB in all: several blocks
    for (int i = 0; i < rows; ++i) {
        const int id = (i * 7919) % rows; // out of key order
        group += (i ? ",[" : "[") + std::to_string(id) + ",\"" + textOf(id) + "\"]";
    }
    group += "]}}}";
    ASSERT_TRUE(registry.setTableData(group.c_str(), "master", true));
    ASSERT_EQ(TTextRowDao::countAll(), static_cast<std::size_t>(rows));
    TTextRow changed = TTextRowDao::selectById(5);
    changed.text = "changed after the load, a text of its own";
    TTextRowDao::updateEntity(changed);
    TTextRowDao::updateEntity(TTextRowDao::selectById(6)); // a row of the table given back to it
    TTextRowDao::deleteEntity(TTextRowDao::selectById(8));
    TTextRow added;
    added.id = rows;
    added.text = "a row added after the load";
    TTextRowDao::updateEntity(added);
    const TTextRow copy = TTextRowDao::selectById(9);
    for (int id = 0; id <= rows; ++id) {
        SCOPED_TRACE(id);
        if (id == 8) {
            EXPECT_FALSE(TTextRowDao::isById(id));
            continue;
        }
        const RecordText& text = TTextRowDao::selectById(id).text;
        ASSERT_EQ(text, id == 5 ? changed.text.str() : id == rows ? added.text.str() : textOf(id));
        ASSERT_EQ(text.c_str()[text.size()], '\0');
    }
    TTextRowDao::getInstance()->resetEntities(nullptr, false, false);
    EXPECT_EQ(copy.text, textOf(9));
    TTextRowDao::destroyInstance();
}

} // namespace
