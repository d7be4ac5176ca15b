// Rows keep their address until they are removed or the rows are cleared: a reference taken
// from a lookup survives loads, inserts and removals of other keys (the sanitizer build
// reads through it after each change).
#include "Classes/zelklib/data/SortedRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Row {
    int id = 0;
    std::string name; // on the heap: a stale reference is a read of freed memory
};
struct Rows {
    using Key = std::tuple<int>;
    static Key keyOf(const Row& r) { return Key(r.id); }
};
using Table = gamedata::SortedRows<Rows::Key, Row, Rows>;

Row row(int id) {
    return Row{id, "row " + std::to_string(id) + std::string(40, '.')};
}
std::vector<int> ids(const Table& t) {
    std::vector<int> out;
    for (const auto& r : t)
        out.push_back(r.second.id);
    return out;
}
const Row& at(const Table& t, int id) {
    auto it = t.find(Rows::Key(id));
    EXPECT_NE(it, t.end()) << id;
    return it->second;
}

TEST(SortedRowsTest, ARowKeepsItsAddressWhileOtherKeysComeAndGo) {
    Table t;
    // An unsorted load with a repeated key: the first of the key stays.
    for (int id : {50, 10, 30, 10, 70})
        t.append(row(id));
    t.finishLoad();
    ASSERT_EQ(ids(t), (std::vector<int>{10, 30, 50, 70}));
    const Row& held = at(t, 30);
    const Row* const place = &held;
    const Row& loaded = at(t, 70);

    // Keys before and after it, many more than any block holds, then removals around it.
    for (int id = 1; id <= 600; ++id)
        if (id % 10 != 0) t.assign(row(id));
    for (int id = 1000; id < 1300; ++id)
        t.insertIfAbsent(row(id));
    for (int id = 1; id <= 600; id += 3)
        if (id % 10 != 0) t.erase(Rows::Key(id));
    EXPECT_EQ(&at(t, 30), place);
    EXPECT_EQ(held.name, row(30).name);
    EXPECT_EQ(loaded.name, row(70).name);

    // Removed places are taken again by new keys; the held row stays as it is.
    for (int id = 2000; id < 2200; ++id)
        t.assign(row(id));
    t.assign(Row{30, "changed"}); // its own key changes it in place
    EXPECT_EQ(&at(t, 30), place);
    EXPECT_EQ(held.name, "changed");

    std::vector<int> order = ids(t);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end()) << "one row a key";
    EXPECT_EQ(t.size(), order.size());
    EXPECT_EQ(t.find(Rows::Key(1)), t.end());
    EXPECT_EQ(at(t, 2).name, row(2).name);
}

TEST(SortedRowsTest, RemovingAndClearingDropRowsAndALaterLoadStartsAfresh) {
    Table t;
    for (int id : {3, 1, 2})
        t.insertIfAbsent(row(id));
    t.insertIfAbsent(Row{2, "second of its key"});
    EXPECT_EQ(at(t, 2).name, row(2).name) << "a present key keeps its row";
    t.erase(Rows::Key(2));
    t.erase(Rows::Key(9)); // absent: nothing
    EXPECT_EQ(ids(t), (std::vector<int>{1, 3}));
    t.clear();
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.begin(), t.end());
    for (int id : {5, 4})
        t.append(row(id));
    t.finishLoad();
    EXPECT_EQ(ids(t), (std::vector<int>{4, 5}));
    // The whole of another table moves in by a swap, its rows where they were.
    Table other;
    other.assign(row(8));
    const Row* eight = &at(other, 8);
    t.swap(other);
    EXPECT_EQ(&at(t, 8), eight);
    EXPECT_EQ(ids(other), (std::vector<int>{4, 5}));
}

} // namespace
