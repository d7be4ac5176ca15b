/*
 * Turns gravity readings into one of four codes and passes a code on when it differs from the
 * stored one. init() switches the sensor on and ties one listener to the layer; each reading then
 * runs through onAcceleration(), which filters it, stores the code and calls
 * onChangedOrientation().
 */
#include "Classes/pelmora/parts/common/ScreenOrientation.h"

#include <cmath>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kInterval = 0.1f;

} // namespace

ScreenOrientation::~ScreenOrientation() {
    if (m_listener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
        m_listener->release();
    }
}

bool ScreenOrientation::init(PelmoraCoreLayer* layer) {
    PelmoraCoreLayerModule::init(layer);
    setEnable(true);
    // A repeated init() keeps the first listener, so a reading is not handled twice.
    if (m_listener || !layer) return true;
    m_listener = engine::EventListenerAcceleration::create(
        [this](engine::Acceleration* a, engine::Event* e) { onAcceleration(a, e); });
    m_listener->retain();
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener, layer);
    return true;
}

void ScreenOrientation::setEnable(bool enable) {
    engine::input::setAccelerometerEnabled(enable);
    engine::input::setAccelerometerInterval(kInterval);
}

void ScreenOrientation::onChangedOrientation(int code) {
    if (m_callback) m_callback(code);
}

void ScreenOrientation::onAcceleration(engine::Acceleration* a, engine::Event*) {
    if (!a) return;
    // Gravity along -x gives atan2(1, 0), 90 degrees, hence code 1.
    const double angle = std::atan2(-a->x, -a->y) * 57.295780181884766;
    const double magnitude = std::sqrt(a->x * a->x + a->y * a->y + a->z * a->z);
    // 0.866 is cos 30: within 30 degrees of flat, x and y say too little. Testing zero first
    // avoids dividing by it.
    if (magnitude == 0 || std::fabs(a->z) / magnitude >= 0.8660253882408142) return; // lying flat
    int code;
    // The 60 degree gaps keep the last code: at 45 nothing changes, so it cannot flicker.
    if (angle >= -15 && angle <= 15)
        code = 0;
    else if (angle >= 75 && angle <= 105)
        code = 1;
    else if (angle >= 165 || angle <= -165)
        code = 2;
    else if (angle >= -105 && angle <= -75)
        code = 3;
    else
        return; // between the windows
    if (code == m_orientation) return;
    m_orientation = code;
    onChangedOrientation(code);
}
