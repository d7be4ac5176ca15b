#include "Classes/pelmora/parts/common/PartialColorChangeLabel.h"

PartialColorChangeLabel::PartialColorChangeLabel(engine::FontAtlas* atlas, engine::TextHAlignment hAlignment,
                                                 engine::TextVAlignment vAlignment, bool useDistanceField,
                                                 bool useA8Shader)
    : engine::Label(atlas, hAlignment, vAlignment, useDistanceField, useA8Shader) {}

PartialColorChangeLabel* PartialColorChangeLabel::create() {
    auto* label = new PartialColorChangeLabel(nullptr, engine::TextHAlignment::LEFT,
                                              engine::TextVAlignment::TOP, false, false);
    label->init();
    label->autorelease();
    return label;
}

PartialColorChangeLabel* PartialColorChangeLabel::createWithSysData(
    const std::string& text, const std::string& fontName, float fontSize, const engine::Color4B& colour,
    const engine::Size& dimensions, engine::TextHAlignment hAlignment, engine::TextVAlignment vAlignment) {
    auto* label = new PartialColorChangeLabel(nullptr, hAlignment, vAlignment, false, false);
    label->init();
    label->autorelease();
    label->setSystemFontName(fontName);
    label->setSystemFontSize(fontSize);
    label->setTTFConfig(engine::TTFConfig(fontName, static_cast<float>(static_cast<int>(fontSize)),
                                          engine::GlyphCollection::DYNAMIC));
    label->setTextColor(colour);
    label->setDimensions(static_cast<float>(static_cast<int>(dimensions.width)),
                         static_cast<float>(static_cast<int>(dimensions.height)));
    label->setString(text);
    return label;
}
