/*
 * Copies the board layout between a value map and plain fields. setup overwrites all the fields,
 * going through three small readers that supply a default for an absent key, and putBack writes
 * most of the numbers back under the same key names.
 */
#include "Classes/pelmora/Config/ConfigPeaceBoard.h"

using engine::Value;
using engine::ValueMap;

namespace {
// Looks the key up with find because the map is const and must not gain entries; the two readers
// below work the same way for their types.
int intOf(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : it->second.asInt();
}
float floatOf(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0.0f : it->second.asFloat();
}
std::string textOf(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? std::string() : it->second.asString();
}
} // namespace

// The defaults in the class hold only until this runs. A map with just "column" set to 7 gives
// column 7, but row drops from 6 to 0 and boardWidth from 640 to 0, so the map has to be complete.
void ConfigPeaceBoard::setup(const ValueMap& map) {
    column = intOf(map, "column");
    row = intOf(map, "row");
    boardWidth = floatOf(map, "boardWidth");
    boardHeight = floatOf(map, "boardHeight");
    peaceWidth = floatOf(map, "peaceWidth");
    peaceHeight = floatOf(map, "peaceHeight");
    peaceContentWidth = floatOf(map, "peaceContentWidth");
    peaceContentHeight = floatOf(map, "peaceContentHeight");
    peaceStartBaseX = floatOf(map, "peaceStartBaseX");
    peaceStartBaseY = floatOf(map, "peaceStartBaseY");
    peaceRowHeight = floatOf(map, "peaceRowHeight");
    peaceColumnWidth = floatOf(map, "peaceColumnWidth");
    headerAdjustX = floatOf(map, "headerAdjustX");
    headerAdjustY = floatOf(map, "headerAdjustY");
    oddRowStartIndex = intOf(map, "oddRowStartIndex");
    oddRowColumnUnit = intOf(map, "oddRowColumnUnit");
    evenRowStartIndex = intOf(map, "evenRowStartIndex");
    evenRowColumnUnit = intOf(map, "evenRowColumnUnit");
    oddColumnStartIndex = intOf(map, "oddColumnStartIndex");
    oddColumnRowUnit = intOf(map, "oddColumnRowUnit");
    evenColumnStartIndex = intOf(map, "evenColumnStartIndex");
    evenColumnRowUnit = intOf(map, "evenColumnRowUnit");
    img_puzzle_topAdornment = textOf(map, "img_puzzle_topAdornment");
    img_puzzle_superchain = textOf(map, "img_puzzle_superchain");
    img_puzzle_attrMode = textOf(map, "img_puzzle_attrMode");
    img_puzzle_highlihtBall = textOf(map, "img_puzzle_highlihtBall");
}

// Not a full copy of the object: passing this map to setup would set headerAdjustX and
// headerAdjustY to 0 and empty the four image names. A new numeric field needs its key both here
// and in setup.
ValueMap ConfigPeaceBoard::putBack() {
    return {
        {"column", Value(column)},
        {"row", Value(row)},
        {"boardWidth", Value(boardWidth)},
        {"boardHeight", Value(boardHeight)},
        {"peaceWidth", Value(peaceWidth)},
        {"peaceHeight", Value(peaceHeight)},
        {"peaceContentWidth", Value(peaceContentWidth)},
        {"peaceContentHeight", Value(peaceContentHeight)},
        {"peaceStartBaseX", Value(peaceStartBaseX)},
        {"peaceStartBaseY", Value(peaceStartBaseY)},
        {"peaceRowHeight", Value(peaceRowHeight)},
        {"peaceColumnWidth", Value(peaceColumnWidth)},
        {"oddRowStartIndex", Value(oddRowStartIndex)},
        {"oddRowColumnUnit", Value(oddRowColumnUnit)},
        {"evenRowStartIndex", Value(evenRowStartIndex)},
        {"evenRowColumnUnit", Value(evenRowColumnUnit)},
        {"oddColumnStartIndex", Value(oddColumnStartIndex)},
        {"oddColumnRowUnit", Value(oddColumnRowUnit)},
        {"evenColumnStartIndex", Value(evenColumnStartIndex)},
        {"evenColumnRowUnit", Value(evenColumnRowUnit)},
    };
}
