#pragma once
// A text label whose text colours parts of itself with inline tags ("<RED>", "<RED2>",
// "<BROWN>", back with "</>"). Every character is drawn into a texture of its own and
// placed on a grid of fixed cells (one font size wide, 1.2 font sizes high).
#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/2d/Label.h"
#include "engine/layout/WidgetLoaders.h"

class PartialColorChangeLabel : public engine::Label {
public:
    PartialColorChangeLabel(engine::FontAtlas* atlas, engine::TextHAlignment hAlignment,
                            engine::TextVAlignment vAlignment, bool useDistanceField, bool useA8Shader);
    ~PartialColorChangeLabel() override;

    static PartialColorChangeLabel* create();
    static PartialColorChangeLabel* createWithSysData(const std::string& text, const std::string& fontName,
                                                      float fontSize, const engine::Color4B& colour,
                                                      const engine::Size& dimensions,
                                                      engine::TextHAlignment hAlignment,
                                                      engine::TextVAlignment vAlignment);
    const char* getTypeName() const override { return "PartialColorChangeLabel"; }

    void updateContent() override;
    void createColorChangedSprite();
    void alignDispSprites(const engine::Rect& rect, const engine::Size& size, float fontSize);
    void alignDispSpritesVertical(const engine::Rect& rect, const engine::Size& size, int start, int end);
    void alignDispSpritesHorizonal(const engine::Rect& rect, const engine::Size& size, int start, int end,
                                   float fontSize);

private:
    std::vector<engine::Sprite*> m_sprites; // children of the text sprite, not owned
    engine::Color3B m_defaultColor = engine::Color3B::WHITE;
};

PELMORA_NAMED_NODE_LOADER(PartialColorChangeLabelLoader, PartialColorChangeLabel, engine::LabelTTFLoader);
