/*
 * Builds the board layer and lists its cells in two walking orders. The create functions share one
 * helper that pairs allocation with an init step; createWithConfig then overwrites the default
 * geometry. Both walks read those public fields at call time and return a fresh list, so a list
 * taken before a geometry change keeps the old cells.
 */
#include "Classes/pelmora/battle/PeaceBoardLayer.h"

#include "Classes/pelmora/Config/ConfigPeaceBoard.h"

namespace {
// The init step comes in as a callable, so each create variant differs only in that step. On
// failure the layer is deleted directly, since it has not been handed to the autorelease pool yet,
// and the caller gets null.
template <class Init> PeaceBoardLayer* make(const Init& init) {
    auto* layer = new PeaceBoardLayer();
    if (!init(*layer)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
} // namespace

PeaceBoardLayer* PeaceBoardLayer::create() {
    return make([](PeaceBoardLayer& layer) { return layer.init(); });
}

PeaceBoardLayer* PeaceBoardLayer::create(const engine::Color4B& colour) {
    return make([&colour](PeaceBoardLayer& layer) { return layer.initWithColor(colour); });
}

PeaceBoardLayer* PeaceBoardLayer::create(const engine::Color4B& colour, float width, float height) {
    return make([&](PeaceBoardLayer& layer) { return layer.initWithColor(colour, width, height); });
}

// The values are copied once: a later change to the configuration does not reach a layer already
// made.
PeaceBoardLayer* PeaceBoardLayer::createWithConfig(const ConfigPeaceBoard* config) {
    PeaceBoardLayer* layer = create();
    if (!layer || !config) return layer;
    layer->column = config->column;
    layer->row = config->row;
    layer->peaceWidth = config->peaceWidth;
    layer->peaceHeight = config->peaceHeight;
    layer->peaceContentWidth = config->peaceContentWidth;
    layer->peaceContentHeight = config->peaceContentHeight;
    layer->boardWidth = config->boardWidth;
    layer->boardHeight = config->boardHeight;
    layer->peaceStartBaseX = config->peaceStartBaseX;
    layer->peaceStartBaseY = config->peaceStartBaseY;
    layer->peaceRowHeight = config->peaceRowHeight;
    layer->peaceColumnWidth = config->peaceColumnWidth;
    layer->oddRowStartIndex = config->oddRowStartIndex;
    layer->oddRowColumnUnit = config->oddRowColumnUnit;
    layer->evenRowStartIndex = config->evenRowStartIndex;
    layer->evenRowColumnUnit = config->evenRowColumnUnit;
    layer->oddColumnStartIndex = config->oddColumnStartIndex;
    layer->oddColumnRowUnit = config->oddColumnRowUnit;
    layer->evenColumnStartIndex = config->evenColumnStartIndex;
    layer->evenColumnRowUnit = config->evenColumnRowUnit;
    return layer;
}

// Touches on the board belong to the battle scene, not to this layer.
PeaceBoardLayer::PeaceBoardLayer() {
    m_touchEnabled = false;
}

bool PeaceBoardLayer::init() {
    return CoreLayer::init();
}

// With the defaults (6 columns, 5 rows) column 0 gives y 0, 2, 4 and column 1 gives y 1, 3, so 15
// cells in all. isCell still filters each pair, which drops negative starts and pairs of the wrong
// parity.
std::vector<PeaceBoardLayer::Cell> PeaceBoardLayer::columnWalk() const {
    std::vector<Cell> cells;
    const int step = columnRowUnit();
    for (int x = 0; x < column; ++x) {
        for (int y = (x % 2 == 1) ? oddColumnStartIndex : evenColumnStartIndex; y < row; y += step) {
            if (isCell(x, y)) cells.push_back({x, y});
        }
    }
    return cells;
}

std::vector<PeaceBoardLayer::Cell> PeaceBoardLayer::rowWalk() const {
    std::vector<Cell> cells;
    // A unit of 0 or less would keep x from ever reaching the column count, so it counts as 1.
    const int oddStep = oddRowColumnUnit > 0 ? oddRowColumnUnit : 1;
    const int evenStep = evenRowColumnUnit > 0 ? evenRowColumnUnit : 1;
    for (int y = 0; y < row; y += columnRowUnit()) {
        const bool odd = y % 2 == 1;
        for (int x = odd ? oddColumnStartIndex : evenColumnStartIndex; x < column;
             x += odd ? oddStep : evenStep) {
            // A negative start index is stepped through until x is on the board.
            if (x >= 0) cells.push_back({x, y});
        }
    }
    return cells;
}
