/*
 * Turns a time fraction into eased progress through stateless functions that share only the
 * helpers and constants below. Each curve first asks pinned() for an exact end value and evaluates
 * its formula only for other times. In-out curves run the in shape over the first half and its
 * mirror over the second, both scaled by half so that they meet at 0.5.
 */
#include "engine/actions/Easing.h"

#include <cmath>

namespace engine::easing {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;

// The ends are pinned so that float error in a formula never leaves an action
// short of (or past) its final value. Times outside 0..1 (an ease fed by an
// overshooting one) go through the formula.
bool pinned(float t, float& out) {
    // The test is exact, and out is written only on true, so callers leave their result unset and
    // read it only then.
    if (t == 0.f) {
        out = 0.f;
        return true;
    }
    if (t == 1.f) {
        out = 1.f;
        return true;
    }
    return false;
}

// pow that keeps the sign of a negative base instead of giving NaN.
float signedPow(float base, float exponent) {
    return base < 0.f ? -std::pow(-base, exponent) : std::pow(base, exponent);
}

// Four parabolas of equal steepness that touch 1 where they join. As 7.5625 is 2.75 squared, the
// first reaches 1 at t = 1/2.75; the second is centred on 1.5/2.75 and bottoms at 0.75, rising by
// 0.25 to either edge.
float bounceTime(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
} // namespace

float easeIn(float t, float rate) {
    float r;
    if (pinned(t, r)) return r;
    return signedPow(t, rate);
}

float easeOut(float t, float rate) {
    float r;
    if (pinned(t, r)) return r;
    // A zero rate would divide by zero below; every time but 0 then counts as finished.
    if (rate == 0.f) return 1.f;
    return signedPow(t, 1.f / rate);
}

float easeInOut(float t, float rate) {
    float r;
    if (pinned(t, r)) return r;
    t *= 2.f;
    if (t < 1.f) return 0.5f * signedPow(t, rate);
    // With rate 2, t = 0.75 doubles to 1.5 and gives 1 - 0.5 * 0.25 = 0.875. Past t = 1 the base
    // turns negative, which needs signedPow.
    return 1.f - 0.5f * signedPow(2.f - t, rate);
}

float sineIn(float t) {
    float r;
    if (pinned(t, r)) return r;
    return 1.f - std::cos(t * kPi / 2.f);
}

float sineOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    return std::sin(t * kPi / 2.f);
}

float sineInOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    return -0.5f * (std::cos(kPi * t) - 1.f);
}

float quadraticIn(float t) {
    float r;
    if (pinned(t, r)) return r;
    return t * t;
}

float quadraticOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    float u = 1.f - t;
    return 1.f - u * u;
}

float quadraticInOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    if (t < 0.5f) return 2.f * t * t;
    float u = 1.f - t;
    return 1.f - 2.f * u * u;
}

float cubicIn(float t) {
    float r;
    if (pinned(t, r)) return r;
    return t * t * t;
}

float cubicOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    float u = 1.f - t;
    return 1.f - u * u * u;
}

float cubicInOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    if (t < 0.5f) return 4.f * t * t * t;
    float u = 1.f - t;
    return 1.f - 4.f * u * u * u;
}

float quinticIn(float t) {
    float r;
    if (pinned(t, r)) return r;
    return t * t * t * t * t;
}

float quinticOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    float u = 1.f - t;
    return 1.f - u * u * u * u * u;
}

float quinticInOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    // The factor 16 makes the halves meet: 16 * 0.5^5 = 0.5.
    if (t < 0.5f) return 16.f * t * t * t * t * t;
    float u = 1.f - t;
    return 1.f - 16.f * u * u * u * u * u;
}

float exponentialIn(float t) {
    float r;
    if (pinned(t, r)) return r;
    // The formula alone gives 2^-10 at t = 0, so only the pin makes the start exact.
    return std::pow(2.f, 10.f * (t - 1.f));
}

float exponentialOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    return 1.f - std::pow(2.f, -10.f * t);
}

float exponentialInOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    if (t < 0.5f) return 0.5f * std::pow(2.f, 10.f * (2.f * t - 1.f));
    return 0.5f * (2.f - std::pow(2.f, -10.f * (2.f * t - 1.f)));
}

float backIn(float t) {
    float r;
    if (pinned(t, r)) return r;
    // Negative until t = kBack / (kBack + 1), about 0.63; t = 0.5 gives about -0.088.
    return t * t * ((kBack + 1.f) * t - kBack);
}

float backOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    t -= 1.f;
    return t * t * ((kBack + 1.f) * t + kBack) + 1.f;
}

float backInOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    constexpr float s = kBack * 1.525f;
    t *= 2.f;
    if (t < 1.f) return 0.5f * (t * t * ((s + 1.f) * t - s));
    t -= 2.f;
    return 0.5f * (t * t * ((s + 1.f) * t + s) + 2.f);
}

float elasticIn(float t, float period) {
    float r;
    if (pinned(t, r)) return r;
    if (period <= 0.f) period = 0.3f;
    // The quarter-period shift puts the sine at -1 when the shifted time is 0, so the curve
    // reaches 1 at the end whatever the period.
    float s = period / 4.f;
    t -= 1.f;
    return -std::pow(2.f, 10.f * t) * std::sin((t - s) * 2.f * kPi / period);
}

float elasticOut(float t, float period) {
    float r;
    if (pinned(t, r)) return r;
    if (period <= 0.f) period = 0.3f;
    float s = period / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / period) + 1.f;
}

float elasticInOut(float t, float period) {
    float r;
    if (pinned(t, r)) return r;
    if (period <= 0.f) period = 0.3f * 1.5f;
    float s = period / 4.f;
    t = 2.f * t - 1.f;
    // Time now runs from -1 to 1; at 0 both branches give 0.5.
    if (t < 0.f) return -0.5f * std::pow(2.f, 10.f * t) * std::sin((t - s) * 2.f * kPi / period);
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / period) * 0.5f + 1.f;
}

float bounceIn(float t) {
    float r;
    if (pinned(t, r)) return r;
    return 1.f - bounceTime(1.f - t);
}

float bounceOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    return bounceTime(t);
}

float bounceInOut(float t) {
    float r;
    if (pinned(t, r)) return r;
    // At t = 0.25 this is (1 - bounceTime(0.5)) * 0.5 = (1 - 0.765625) * 0.5, about 0.117.
    if (t < 0.5f) return (1.f - bounceTime(1.f - 2.f * t)) * 0.5f;
    return bounceTime(2.f * t - 1.f) * 0.5f + 0.5f;
}

} // namespace engine::easing
