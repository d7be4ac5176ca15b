/*
 * Draws a number, a slash and a total from left to right as digit pictures. The total is read only
 * while drawing, so changing it under an unchanged number needs setNumber with force.
 */
#include "Classes/pelmora/battle/ImageNumWithSum.h"

#include <string>

ImageNumWithSum* ImageNumWithSum::create(const char* prefix) {
    return make(new ImageNumWithSum(), prefix);
}

bool ImageNumWithSum::init(const char* prefix) {
    if (!initDigits(prefix)) return false;
    _total = 0;
    _number = -1;
    _kerning = 0;
    return true;
}

void ImageNumWithSum::setNumber(int number, bool force) {
    if (number == _number && !force) return;
    _number = number;
    clearSprites();
    float x = 0;
    auto digits = [&](int v) {
        for (char c : std::to_string(v))
            if (c >= '0' && c <= '9') add(_prefix + "_" + c + ".png", x);
    };
    digits(number);
    add(_prefix + "_slash.png", x);
    digits(_total);
}
