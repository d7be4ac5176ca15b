#pragma once
// A text label whose inline colour tags ("<RED>", "<RED2>", "<BROWN>", "</>") colour
// parts of its text.
#include <string>

#include "engine/2d/Label.h"

class PartialColorChangeLabel : public engine::Label {
public:
    PartialColorChangeLabel(engine::FontAtlas* atlas, engine::TextHAlignment hAlignment,
                            engine::TextVAlignment vAlignment, bool useDistanceField, bool useA8Shader);
    static PartialColorChangeLabel* create();
    static PartialColorChangeLabel* createWithSysData(const std::string& text, const std::string& fontName,
                                                      float fontSize, const engine::Color4B& colour,
                                                      const engine::Size& dimensions,
                                                      engine::TextHAlignment hAlignment,
                                                      engine::TextVAlignment vAlignment);
    ~PartialColorChangeLabel() override = default;
    const char* getTypeName() const override { return "PartialColorChangeLabel"; }
};
