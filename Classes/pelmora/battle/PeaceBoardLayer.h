#pragma once
// The board's parent layer: cell counts, pitch, start point, piece sizes and the rule of
// which cells exist. The board owner reads the geometry to place, fit and hit pieces.
#include <vector>

#include "Classes/zelklib/layer/CoreLayer.h"

class ConfigPeaceBoard;

class PeaceBoardLayer : public CoreLayer {
public:
    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };

    static PeaceBoardLayer* create();
    // A coloured board layer (of the visible size, or of that size) with the default geometry.
    static PeaceBoardLayer* create(const engine::Color4B& colour);
    static PeaceBoardLayer* create(const engine::Color4B& colour, float width, float height);
    // The geometry copied from the board configuration; the defaults without one.
    static PeaceBoardLayer* createWithConfig(const ConfigPeaceBoard* config);
    PeaceBoardLayer();
    const char* getTypeName() const override { return "PeaceBoardLayer"; }
    bool init() override;

    // Whether (x, y) is a cell: evenColumnStartIndex 0 wants x and y of one parity, 1 of
    // different parity, anything else admits every pair.
    // Inline: the board analysis asks it for every cell of every scan.
    bool isCell(int x, int y) const {
        if (x < 0 || y < 0 || x >= column || y >= row) return false;
        const bool sameParity = ((x ^ y) & 1) == 0;
        if (evenColumnStartIndex == 0) return sameParity;
        if (evenColumnStartIndex == 1) return !sameParity;
        return true;
    }
    // Column by column (x ascending, y from the column's start by evenColumnRowUnit): the
    // order of hit tests, slide-in, resume text and patterns. Steps below 1 walk by 1.
    std::vector<Cell> columnWalk() const;
    // Row by row (y by evenColumnRowUnit, x from the row's start by its column unit): the
    // order in which a new board is filled. Steps below 1 walk by 1.
    std::vector<Cell> rowWalk() const;

    int column = 6;
    int row = 5;
    float peaceWidth = 53;
    float peaceHeight = 53;
    float peaceContentWidth = 50;
    float peaceContentHeight = 50;
    float boardWidth = 640;
    float boardHeight = 475;
    float peaceStartBaseX = 40;
    float peaceStartBaseY = 390;
    float peaceRowHeight = 64;
    float peaceColumnWidth = 80;
    int oddRowStartIndex = 1;
    int oddRowColumnUnit = 2;
    int evenRowStartIndex = 0;
    int evenRowColumnUnit = 2;
    int oddColumnStartIndex = 1;
    int oddColumnRowUnit = 2;
    int evenColumnStartIndex = 0;
    int evenColumnRowUnit = 2;

private:
    int columnRowUnit() const { return evenColumnRowUnit > 0 ? evenColumnRowUnit : 1; }
};
