// Views over a table: key order, chained conditions (outer ones only see what inner ones
// kept), and views that stay independent.
#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <vector>

#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

namespace {

// The rows live in one shared MStoryDao instance. Destroying it after each test lets the next one
// start with an empty table.
class CollectionFilterTest : public ::testing::Test {
protected:
    void TearDown() override { MStoryDao::destroyInstance(); }
    static void story(std::int64_t id, int type) {
        MStory s;
        s.storyId = id;
        s.storyType = type;
        MStoryDao::updateEntity(s);
    }
    // A template, so that one check serves views, whole tables, vectors and lists. The ids keep
    // the order of the walk.
    template <class C> static std::vector<std::int64_t> ids(const C& rows) {
        std::vector<std::int64_t> out;
        // Binding to MStory means that the walked range has to yield rows, not pairs of key and
        // row.
        for (const MStory& s : rows)
            out.push_back(s.storyId);
        return out;
    }
};

TEST_F(CollectionFilterTest, EmptyTableCallsNoCondition) {
    int calls = 0;
    // Finding the first passing row may already call the condition in begin(), so the counter
    // covers begin(), count() and collectTo() together.
    auto view = collectionOf<MStoryDao>().filter([&](const MStory&) {
        ++calls;
        return true;
    });
    EXPECT_TRUE(view.begin() == view.end());
    EXPECT_EQ(view.count(), 0u);
    EXPECT_TRUE(view.collectTo().empty());
    EXPECT_EQ(calls, 0);
}

TEST_F(CollectionFilterTest, YieldsPassingRowsInKeyOrder) {
    // Stored out of order on purpose. The type is the tens digit modulo 2, so 10 and 30 get type 1
    // while 20 and 40 get type 0.
    for (std::int64_t id : {30, 10, 20, 40})
        story(id, static_cast<int>(id / 10 % 2));
    struct Case {
        const char* name;
        std::function<bool(const MStory&)> keep;
        std::vector<std::int64_t> expected;
    };
    const Case cases[] = {
        {"all", [](const MStory&) { return true; }, {10, 20, 30, 40}},
        {"none", [](const MStory&) { return false; }, {}},
        {"odd type", [](const MStory& s) { return s.storyType == 1; }, {10, 30}},
    };
    for (const Case& c : cases) {
        auto view = collectionOf<MStoryDao>().filter(c.keep);
        EXPECT_EQ(ids(view), c.expected) << c.name;
        EXPECT_EQ(ids(view.collectTo()), c.expected) << c.name;
        EXPECT_EQ(view.count(), c.expected.size()) << c.name;
    }
    EXPECT_EQ(ids(collectionOf<MStoryDao>()), (std::vector<std::int64_t>{10, 20, 30, 40}));

    // A vector is counted, then filled: each condition runs twice per row; a list once.
    int calls = 0;
    // The counter is captured by reference, so calls made through a copy of the condition are
    // counted as well.
    auto counted = collectionOf<MStoryDao>().filter([&calls](const MStory& s) {
        ++calls;
        return s.storyType == 1;
    });
    // A capacity equal to the two passing rows shows that the space was reserved from the count
    // and did not grow row by row.
    EXPECT_EQ(counted.collectTo().capacity(), 2u);
    // Four rows in two passes make 8 calls. Rows that fail the condition are tested in both passes
    // too.
    EXPECT_EQ(calls, 8);
    calls = 0;
    EXPECT_EQ(counted.collectTo<std::list<MStory>>().size(), 2u);
    EXPECT_EQ(calls, 4);
}

TEST_F(CollectionFilterTest, ChainedConditionsIntersectAndOuterSeesOnlyKeptRows) {
    // Even ids get type 0, so the inner view keeps 2, 4 and 6, and the outer one drops 2 from
    // these.
    for (std::int64_t id = 1; id <= 6; ++id)
        story(id, static_cast<int>(id % 2));
    std::vector<std::int64_t> outerSaw;
    auto inner = collectionOf<MStoryDao>().filter([](const MStory& s) { return s.storyType == 0; });
    auto outer = inner.filter([&](const MStory& s) {
        outerSaw.push_back(s.storyId);
        return s.storyId > 2;
    });
    // A list takes the rows in a single pass. A vector built from two iterators may measure their
    // distance first, which would enter ids in outerSaw twice.
    std::list<MStory> rows(outer.begin(), outer.end());
    EXPECT_EQ(ids(rows), (std::vector<std::int64_t>{4, 6}));
    EXPECT_EQ(outerSaw, (std::vector<std::int64_t>{2, 4, 6}));
    // The narrower view left the wider one as it was.
    EXPECT_EQ(ids(inner), (std::vector<std::int64_t>{2, 4, 6}));
}

TEST_F(CollectionFilterTest, TwoViewsWalkAtOnceAndAgainAlike) {
    for (std::int64_t id = 1; id <= 3; ++id)
        story(id, 0);
    auto view = collectionOf<MStoryDao>().filter([](const MStory& s) { return s.storyId != 2; });
    // The inner loop walks the whole table while the outer iterator stands on a row. If the two
    // shared a position, the outer walk would be disturbed; kept apart, they give the pairs 1,1
    // and 3,3.
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
    for (const MStory& a : view)
        for (const MStory& b : collectionOf<MStoryDao>())
            if (a.storyId == b.storyId) pairs.emplace_back(a.storyId, b.storyId);
    EXPECT_EQ(pairs.size(), 2u);
    EXPECT_EQ(ids(view), ids(view));
}

TEST_F(CollectionFilterTest, ATablesSelectAllIsTheUnfilteredView) {
    for (std::int64_t id : {3, 1, 2})
        story(id, static_cast<int>(id % 2));
    EXPECT_EQ(ids(MStoryDao::selectAll()), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(MStoryDao::selectAll().count(), 3);
    EXPECT_EQ(ids(MStoryDao::selectAll().collectTo<std::list<MStory>>()),
              (std::vector<std::int64_t>{1, 2, 3}));
    auto odd = MStoryDao::selectAll().filter([](const MStory& s) { return s.storyType == 1; });
    EXPECT_EQ(ids(odd), (std::vector<std::int64_t>{1, 3}));
    // The second filter works on the already filtered view: of 1 and 3 only 3 is above 1.
    EXPECT_EQ(odd.filter([](const MStory& s) { return s.storyId > 1; }).count(), 1);
    // A walk over row positions still reads it as a pair.
    auto [it, end] = MStoryDao::selectAll();
    // An ASSERT, because the next line dereferences the iterator and must not run on an empty
    // table.
    ASSERT_TRUE(it != end);
    EXPECT_EQ(it->second.storyId, 1);
    EXPECT_EQ(std::distance(it, end), 3);
}

} // namespace
