#include "Classes/pelmora/battle/ImageNumTime.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace {
// Each character of a decimal text as "<prefix>_<d>.png".
void digits(const char* text, const std::string& prefix, const std::function<void(const std::string&)>& add) {
    for (const char* c = text; *c; ++c)
        if (*c >= '0' && *c <= '9') add(prefix + "_" + *c + ".png");
}
} // namespace

ImageNumTime* ImageNumTime::create(const char* prefix) {
    return make(new ImageNumTime(), prefix);
}

bool ImageNumTime::init(const char* prefix) {
    if (!initDigits(prefix)) return false;
    _time = -1.0;
    _kerning = 0;
    return true;
}

void ImageNumTime::update(ISubject*, int, void* data) {
    if (data) setTime(*static_cast<double*>(data));
}

void ImageNumTime::setTime(double t) {
    // A time that is no number or past 64 bits would make the conversion to whole seconds
    // below undefined; it is drawn as 0.
    if (!std::isfinite(t) || std::fabs(t) >= 9.2e18) t = 0.0;
    if (t == _time) return;
    _time = t;
    clearSprites();
    float x = 0;
    auto put = [&](const std::string& name) { add(name, x); };
    const long long s = static_cast<long long>(t);
    char text[32];
    if (s > 59) {
        const long long m = s / 60;
        const long long r = s - 60 * m;
        const long long f = static_cast<long long>((t - 60.0 * m - r) * 60.0);
        std::snprintf(text, sizeof text, "%lld", m);
        digits(text, _prefix, put);
        put(_prefix + "_colon.png");
        std::snprintf(text, sizeof text, "%lld", r);
        digits(text, _prefix, put);
        put(_prefix + "_colon.png");
        std::snprintf(text, sizeof text, "%02lld", f);
        text[2] = '\0';
        digits(text, _prefix, put);
    } else {
        const long long f = static_cast<long long>((t - s) * 60.0);
        std::snprintf(text, sizeof text, "%lld", s < 0 ? 0LL : s);
        digits(text, _prefix, put);
        put(_prefix + "_colon.png");
        // A negative time's fraction is drawn "00" with its seconds at 0: printed as it is,
        // "-30" cut to two characters would draw the single digit "3", a wrong time.
        std::snprintf(text, sizeof text, "%02lld", f < 0 ? 0LL : f);
        text[2] = '\0';
        digits(text, _prefix, put);
    }
}
