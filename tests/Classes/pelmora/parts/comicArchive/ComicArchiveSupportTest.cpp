// When a comic counts as released, the list of released comics, their picture names and
// the paging of four to a page.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MComic.h"
#include "Classes/pelmora/data/MComicDao.h"
#include "Classes/pelmora/parts/comicArchive/ComicArchiveSupport.h"

namespace {

// The comics live in a shared instance, so it is destroyed after each test; the checks on whole
// lists of ids would otherwise see rows left by another test.
class ComicArchiveSupportTest : public ::testing::Test {
protected:
    void TearDown() override { MComicDao::destroyInstance(); }
    static void comic(int id, const char* start) {
        MComic row;
        row.comicId = id;
        row.comicTitle = "c";
        row.startDate = start;
        MComicDao::updateEntity(row);
    }
};

TEST_F(ComicArchiveSupportTest, AComicIsReleasedFromItsStartOnAndAnUnreadableStartIsBeforeAnyNow) {
    // The moment is worked out by the same date reader that the code under test relies on, so the
    // cases hold in any time zone.
    const std::int64_t start = DateUtil::timeValueOf("2026-05-01 00:00:00");
    // The start itself counts as released, and one second earlier does not. An empty or unreadable
    // date is released even at 0, the smallest time tried.
    struct Case {
        const char* date;
        std::int64_t now;
        bool released;
    } cases[] = {{"2026-05-01 00:00:00", start - 1, false},
                 {"2026-05-01 00:00:00", start, true},
                 {"2026-05-01 00:00:00", start + 86400, true},
                 {"", start, true},
                 {"not a date", start, true},
                 {"not a date", 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(comicarchive::isReleased(c.date, c.now), c.released) << c.date << " at " << c.now;

    // The rows go in as 3, 1, 2, 4, yet the ids must come out ascending. Comic 2 starts one second
    // after the others' latest start, so it is missing at start and present at start + 1.
    comic(3, "2026-04-01 00:00:00");
    comic(1, "2026-05-01 00:00:00");
    comic(2, "2026-05-01 00:00:01");
    comic(4, "garbage");
    EXPECT_EQ(comicarchive::releasedComicIds(start), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(comicarchive::releasedComicIds(start + 1), (std::vector<int>{1, 2, 3, 4}));
}

TEST(ComicArchivePaging, FourComicsToAPage) {
    // The count is rounded up: 4 comics fill one page and a fifth opens a second, while no comics
    // means no page at all.
    struct Case {
        std::size_t comics;
        std::int64_t pages;
    } cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(comicarchive::pageCountFor(c.comics), c.pages) << c.comics;
}

TEST(ComicArchivePictures, NamesArePaddedToFourDigits) {
    EXPECT_EQ(comicarchive::thumbnailPath(12), "images/comic/comic0012_s.jpg");
    EXPECT_EQ(comicarchive::pagePath(12), "images/comic/comic0012.jpg");
    // Four digits are a minimum and not a limit: 12 becomes 0012, but 12345 keeps all five of its
    // digits.
    EXPECT_EQ(comicarchive::pagePath(12345), "images/comic/comic12345.jpg");
}

} // namespace
