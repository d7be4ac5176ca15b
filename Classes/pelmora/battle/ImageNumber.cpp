/*
 * Draws a number as a row of pictures starting at x 0, then slides the row left for centre or
 * right alignment. Sign mark, alignment and kerning are read only while drawing, and an unchanged
 * number is not redrawn, so they are set before the number.
 */
#include "Classes/pelmora/battle/ImageNumber.h"

#include <cstdio>

#include "engine/2d/Sprite.h"

ImageNumber* ImageNumber::create(const char* prefix) {
    return make(new ImageNumber(), prefix);
}

bool ImageNumber::init(const char* prefix) {
    if (!initDigits(prefix)) return false;
    _signedMark = false;
    _alignment = engine::TextHAlignment::LEFT;
    _number = -1;
    _kerning = 0;
    return true;
}

void ImageNumber::setNumber(int n) {
    if (n == _number) return;
    _number = n;
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    clearSprites();
    float x = 0;
    // Missing pictures are left out.
    if (_signedMark && n != 0) add(_prefix + (n < 0 ? "_minus.png" : "_plus.png"), x);
    for (const char* c = text; *c; ++c)
        if (*c >= '0' && *c <= '9') add(_prefix + "_" + *c + ".png", x);
    // x has grown by each width less the kerning: three pictures 20 wide with kerning 2 give 54,
    // so centring moves each one 27 left.
    const float shift = _alignment == engine::TextHAlignment::CENTER  ? x * 0.5f
                        : _alignment == engine::TextHAlignment::RIGHT ? x
                                                                      : 0;
    if (shift != 0)
        for (engine::Sprite* s : _sprites)
            s->setPositionX(s->getPositionX() - shift);
}

void ImageNumber::doDecorationAction(float delay) {
    riseInTurn(delay, 0.083333336f, 0.041666668f);
}
