#pragma once
// Reads the accelerometer and reports, in quarter turns, which way up the device is
// held: 0 upright, 1 and 3 on its sides, 2 upside down. Only changes are reported.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraCoreLayerModule.h"

namespace engine {
class EventListenerAcceleration;
struct Acceleration;
class Event;
} // namespace engine

class ScreenOrientation : public PelmoraCoreLayerModule {
public:
    ScreenOrientation() = default;
    ~ScreenOrientation() override;
    bool init(PelmoraCoreLayer* layer) override;
    virtual std::function<void(int)> getCallback() const { return m_callback; }
    virtual void setCallback(std::function<void(int)> callback) { m_callback = std::move(callback); }
    virtual int getOrientation() const { return m_orientation; }
    virtual void setOrientation(int orientation) { m_orientation = orientation; }

    void setEnable(bool enable);
    void onChangedOrientation(int code);
    void onAcceleration(engine::Acceleration* acceleration, engine::Event* event);

private:
    engine::EventListenerAcceleration* m_listener = nullptr; // retained
    std::function<void(int)> m_callback;
    int m_orientation = 0;
};
