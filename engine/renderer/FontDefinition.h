#pragma once
// How text is drawn into a texture of its own: font, size, alignment, box, colours,
// shadow and stroke.
#include <string>

#include "engine/math/Geometry.h"

namespace engine {

enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };

struct FontShadow {
    bool _shadowEnabled = false;
    Size _shadowOffset;
    float _shadowBlur = 0;
    float _shadowOpacity = 0;
};

struct FontStroke {
    bool _strokeEnabled = false;
    Color3B _strokeColor = Color3B::BLACK;
    unsigned char _strokeAlpha = 255;
    float _strokeSize = 0;
};

struct FontDefinition {
    std::string _fontName;
    int _fontSize = 0;
    TextHAlignment _alignment = TextHAlignment::CENTER;
    TextVAlignment _vertAlignment = TextVAlignment::TOP;
    Size _dimensions;
    Color3B _fontFillColor = Color3B::WHITE;
    unsigned char _fontAlpha = 255;
    FontShadow _shadow;
    FontStroke _stroke;
    bool _enableWrap = true;
    int _overflow = 0;
};

} // namespace engine
