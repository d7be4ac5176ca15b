#pragma once
// Easing curves over normalised time. Every curve maps 0 to 0 and 1 to 1 exactly,
// so an eased action still ends on its final value; back and elastic curves pass
// beyond 0..1 on the way.
namespace engine::easing {

// Rate curves: in is t^rate, out is t^(1/rate) (rate 0.2 gives an in of t^0.2 and
// an out of t^5).
float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

float quadraticIn(float t);
float quadraticOut(float t);
float quadraticInOut(float t);

float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);

float quinticIn(float t);
float quinticOut(float t);
float quinticInOut(float t);

float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

float backIn(float t);
float backOut(float t);
float backInOut(float t);

// period: length of one swing in normalised time.
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

} // namespace engine::easing
