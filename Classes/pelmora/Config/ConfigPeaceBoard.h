#pragma once
// The battle board's size, spacing, origin and cell pattern, read from the "peaceBoard"
// object of the piece library file. Lengths are in board units (before the screen scale).
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPeaceBoard : public ConfigBase {
public:
    ConfigPeaceBoard() = default;
    ~ConfigPeaceBoard() override = default;

    // Every field from its key; an absent key gives 0, 0.0 or empty text.
    void setup(const engine::ValueMap& map) override;
    // The 20 numeric keys without the two header offsets; the image names are not written.
    engine::ValueMap putBack() override;

    int column = 6;
    int row = 6;
    float boardWidth = 640.0f;
    float boardHeight = 475.0f;
    float peaceWidth = 72.0f;
    float peaceHeight = 72.0f;
    float peaceContentWidth = 98.0f;
    float peaceContentHeight = 98.0f;
    float peaceStartBaseX = 40.0f;
    float peaceStartBaseY = 390.0f;
    float peaceRowHeight = 64.0f;
    float peaceColumnWidth = 40.0f;
    float headerAdjustX = 0.0f;
    float headerAdjustY = 0.0f;
    int oddRowStartIndex = 1;
    int oddRowColumnUnit = 2;
    int evenRowStartIndex = 0;
    int evenRowColumnUnit = 2;
    int oddColumnStartIndex = 0;
    int oddColumnRowUnit = 0;
    int evenColumnStartIndex = 0;
    int evenColumnRowUnit = 0;
    std::string img_puzzle_topAdornment;
    std::string img_puzzle_superchain;
    std::string img_puzzle_attrMode;
    std::string img_puzzle_highlihtBall;
};
