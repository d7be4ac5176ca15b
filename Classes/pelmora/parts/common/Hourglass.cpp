#include "Classes/pelmora/parts/common/Hourglass.h"

#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

Hourglass* Hourglass::create() {
    return engine::createAutoreleased<Hourglass>();
}

Hourglass::~Hourglass() = default;

Hourglass* Hourglass::createGlass() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    return dynamic_cast<Hourglass*>(root);
}

void Hourglass::onEnter() {
    PartsBase::onEnter();
    setHourglass();
}

float Hourglass::calcPercentage() {
    const double remaining = static_cast<double>(m_endTime) - TimeUtil::getTime();
    if (remaining < 0) return 100;
    if (m_showTime == 0) return 0;
    const double show = m_showTime;
    return static_cast<float>((show - remaining) / show * 100.0);
}

void Hourglass::setHourglass() {
    const float p = calcPercentage();
    // A timer over each sand sprite, filling from the bottom; the sprites leave.
    auto makeTimer = [this](const char* member, float percentage) -> engine::ProgressTimer* {
        auto* sprite = dynamic_cast<engine::Sprite*>(getObject(member));
        if (!sprite) return nullptr;
        engine::ProgressTimer* timer = engine::ProgressTimer::create(sprite);
        if (!timer) return nullptr;
        timer->setType(engine::ProgressTimer::Type::BAR);
        timer->setBarChangeRate(engine::Vec2(0, 1));
        timer->setMidpoint(engine::Vec2(0, 0));
        timer->setPercentage(percentage);
        timer->setPosition(sprite->getPosition());
        addChild(timer, sprite->getLocalZOrder());
        sprite->removeFromParentAndCleanup(true);
        return timer;
    };
    // The timers are made once, at the first entry: made again they would wrap sprites that have
    // left, and a second pair would stand over the first. A later entry sets their sand.
    if (m_upper)
        m_upper->setPercentage(100 - p);
    else
        m_upper = makeTimer("_hourGlass1", 100 - p);
    if (m_lower)
        m_lower->setPercentage(p);
    else
        m_lower = makeTimer("_hourGlass2", p);
}

void Hourglass::startAnimation() {
    schedule(schedule_selector(Hourglass::fallSand), 0.2f);
}

void Hourglass::fallSand(float) {
    const float p = calcPercentage();
    if (m_upper) m_upper->setPercentage(100 - p);
    if (m_lower) m_lower->setPercentage(p);
    // Without an upper sand the run ends with its time.
    const bool empty = m_upper ? m_upper->getPercentage() == 0 : p >= 100;
    if (!empty) return;
    unschedule(schedule_selector(Hourglass::fallSand));
    retain(); // the callback may drop the owner's hold
    if (m_endCallback) m_endCallback();
    removeFromParentAndCleanup(true);
    release();
}
