// Copies of one row added to a training's materials: never more than the row's copies allow,
// whatever a reply's count says.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "Classes/pelmora/logic/TrainingSelection.h"

namespace {

TEST(TrainingSelectionTest, CopiesAreAddedWithinWhatTheRowHas) {
    struct Case {
        const char* what;
        int count, copies, listed;
        std::size_t added;
    } cases[] = {
        {"as many as asked", 2, 5, 0, 2},
        {"up to the copies not listed yet", 4, 5, 3, 2},
        {"none when all are listed", 1, 3, 3, 0},
        {"none when more are listed than the row has", 1, 2, 3, 0},
        {"a row count at the int's lowest, one entry listed", 1, INT_MIN, 1, 0},
        {"a row count at the int's highest, the lowest listed", 2, INT_MAX, INT_MIN, 2},
        {"nothing asked", 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::int64_t> list{7};
        trainingselection::addCopies(list, 9, c.count, c.copies, c.listed);
        EXPECT_EQ(list.size(), 1 + c.added) << c.what;
        for (std::size_t i = 1; i < list.size(); ++i)
            EXPECT_EQ(list[i], 9) << c.what;
    }
}

} // namespace
