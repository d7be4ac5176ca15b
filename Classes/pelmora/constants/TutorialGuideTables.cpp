/*
 * Builds the two battle guide tables, one row per step, through a small helper that turns a short
 * argument list into a fixed-size row. The rows are in step order, and the trailing number on each
 * is its index. A row with a window raises the message index by one after the first, while a row
 * without a window repeats the index before it. Because the helper is an ordinary function, the
 * tables may be filled during static initialisation, so another file's static initialiser must not
 * read them.
 */
#include "Classes/pelmora/constants/TutorialGuideTables.h"

#include <initializer_list>

namespace tutorial {

namespace {
// The targets count and the position list are passed separately and not compared, so an edit to
// one needs the same edit to the other: a row tracing three pieces passes 3 and three coordinates.
GuideRow Row(bool window, bool arrow, int rotation, bool tap, bool skipHidden, int message, int targets,
             std::initializer_list<engine::Vec2> positions) {
    // The empty braces clear all ten positions first, so a row with one target leaves the other
    // nine at their defaults.
    GuideRow row{window, arrow, rotation, tap, skipHidden, message, targets, {}};
    std::size_t i = 0;
    // The copy writes by index into an array of ten, so a list may hold at most ten positions.
    for (const engine::Vec2& p : positions)
        row.positions[i++] = p;
    return row;
}
} // namespace

// clang-format off
const std::array<GuideRow, 26> kTutorialQuestBattleGuide = {
    Row(true, false, 0, true, false, 0, 0, {}),  // 0
    Row(true, true, 180, true, false, 1, 0, {}),  // 1
    Row(true, true, 180, true, false, 2, 0, {}),  // 2
    Row(true, true, 180, true, false, 3, 0, {}),  // 3
    Row(true, true, 0, true, false, 4, 0, {}),  // 4
    Row(true, false, 0, true, true, 5, 0, {}),  // 5
    Row(false, false, 0, false, false, 5, 3, {{2.f, 6.f}, {3.f, 5.f}, {4.f, 4.f}}),  // 6
    Row(true, false, 0, true, false, 6, 0, {}),  // 7
    Row(true, false, 0, true, true, 7, 0, {}),  // 8
    Row(false, false, 0, false, false, 7, 6, {{1.f, 1.f}, {1.f, 3.f}, {1.f, 5.f}, {1.f, 7.f}, {2.f, 6.f}, {3.f, 5.f}}),  // 9
    Row(false, false, 0, false, false, 7, 1, {{3.f, 5.f}}),  // 10
    Row(false, false, 0, false, false, 7, 0, {}),  // 11
    Row(false, false, 0, false, false, 7, 0, {}),  // 12
    Row(true, false, 0, true, true, 8, 0, {}),  // 13
    Row(false, false, 0, false, false, 8, 0, {}),  // 14
    Row(true, false, 0, true, false, 9, 0, {}),  // 15
    Row(false, false, 0, false, false, 9, 0, {}),  // 16
    Row(true, false, 0, true, false, 10, 0, {}),  // 17
    Row(true, false, 0, true, true, 11, 0, {}),  // 18
    Row(false, false, 0, false, false, 11, 5, {{5.f, 3.f}, {4.f, 4.f}, {3.f, 5.f}, {2.f, 6.f}, {1.f, 7.f}}),  // 19
    Row(false, false, 0, false, false, 11, 5, {{4.f, 2.f}, {4.f, 4.f}, {4.f, 6.f}, {3.f, 7.f}, {2.f, 8.f}}),  // 20
    Row(false, true, 0, false, false, 11, 0, {}),  // 21
    Row(false, true, 0, false, false, 11, 0, {}),  // 22
    Row(false, false, 0, false, false, 11, 0, {}),  // 23
    Row(true, false, 0, true, true, 12, 0, {}),  // 24
    Row(false, false, 0, false, false, 12, 0, {}),  // 25
};

// In both tables, a step along a trace either changes both coordinates by 1 or changes only the
// second by 2: row 23 goes from (4, 6) to (4, 8), then to (3, 9). Row 12 is the single row without
// a window that a tap still advances.
const std::array<GuideRow, 28> kTutorialSecondQuestBattleGuide = {
    Row(true, false, 0, true, false, 0, 0, {}),  // 0
    Row(true, true, 0, true, false, 1, 0, {}),  // 1
    Row(true, false, 0, true, true, 2, 0, {}),  // 2
    Row(false, false, 0, false, false, 2, 3, {{1.f, 3.f}, {2.f, 2.f}, {3.f, 1.f}}),  // 3
    Row(false, false, 0, false, false, 2, 0, {}),  // 4
    Row(false, false, 0, false, false, 2, 0, {}),  // 5
    Row(true, false, 0, true, false, 3, 0, {}),  // 6
    Row(true, true, 90, true, false, 4, 0, {}),  // 7
    Row(true, true, 180, true, false, 5, 0, {}),  // 8
    Row(true, true, 180, true, true, 6, 0, {}),  // 9
    Row(false, false, 0, false, false, 6, 1, {{3.f, 1.f}}),  // 10
    Row(false, false, 0, false, false, 6, 0, {}),  // 11
    Row(false, false, 0, true, false, 6, 0, {}),  // 12
    Row(true, false, 0, true, false, 7, 0, {}),  // 13
    Row(false, false, 0, false, false, 7, 0, {}),  // 14
    Row(true, false, 270, true, false, 8, 0, {}),  // 15
    Row(true, false, 0, true, false, 9, 0, {}),  // 16
    Row(true, true, 0, true, false, 10, 0, {}),  // 17
    Row(true, true, 0, true, true, 11, 0, {}),  // 18
    Row(false, false, 0, false, false, 11, 3, {{0.f, 4.f}, {1.f, 3.f}, {2.f, 2.f}}),  // 19
    Row(true, false, 0, true, false, 12, 0, {}),  // 20
    Row(true, false, 0, true, true, 13, 0, {}),  // 21
    Row(false, false, 0, false, false, 13, 6, {{0.f, 2.f}, {1.f, 3.f}, {2.f, 4.f}, {3.f, 5.f}, {4.f, 4.f}, {3.f, 3.f}}),  // 22
    Row(false, false, 0, false, false, 13, 7, {{1.f, 7.f}, {2.f, 8.f}, {3.f, 7.f}, {4.f, 6.f}, {4.f, 8.f}, {3.f, 9.f}, {2.f, 10.f}}),  // 23
    Row(true, false, 0, true, false, 14, 0, {}),  // 24
    Row(true, false, 0, true, true, 15, 0, {}),  // 25
    Row(false, false, 0, false, false, 15, 0, {}),  // 26
    Row(false, false, 0, false, false, 15, 0, {}),  // 27
};
// clang-format on

} // namespace tutorial
