#pragma once
// What a phone's platform layer would feed the engine: fingers, keys, lifecycle
// changes and accelerometer samples. The host and the tests inject them here; each
// arrives through the director's event dispatcher at once.
#include <cstddef>
#include <string>

namespace engine::input {

// Fingers in design coordinates (origin bottom-left). A touch id stays the same from
// began to ended/cancelled; the touch keeps its start and previous points.
void touchBegan(int id, float x, float y);
void touchMoved(int id, float x, float y);
void touchEnded(int id, float x, float y);
void touchCancelled(int id, float x, float y);
// Began and ended at one point.
void tap(float x, float y, int id = 0);
// Fingers currently down.
std::size_t activeTouchCount();

// The device back key: pressed, then released.
void keyBack();

void customEvent(const std::string& eventName, void* userData = nullptr);

// The app leaving for the background and coming back.
void appBackground();
void appForeground();

// Runs n frames of the director.
void stepFrames(int n);

// Samples are delivered only while the accelerometer is on.
void setAccelerometerEnabled(bool enabled);
bool isAccelerometerEnabled();
void setAccelerometerInterval(double seconds);
double getAccelerometerInterval();
void injectAcceleration(double x, double y, double z);

// Forgets fingers still down and switches the accelerometer off (between tests).
void reset();

} // namespace engine::input
