/*
 * Wraps the engine scheduler's calls with fixed repeat and pause arguments; a null node or target
 * makes them do nothing. The node and key given when scheduling are the pair that unschedule
 * needs.
 */
#include "Classes/pelmora/core/ScheduleUtil.h"

#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {
constexpr unsigned int kRepeatForever = 4294967294u;
}

// Zero repeats after the first run make this a single call.
void ScheduleUtil::scheduleOne(engine::Node* node, float delay, const std::string& key,
                               const std::function<void(float)>& fn) {
    if (node) node->getScheduler()->schedule(fn, node, 0.f, 0, delay, false, key);
}

void ScheduleUtil::scheduleInterval(engine::Node* node, float interval, const std::string& key,
                                    const std::function<void(float)>& fn) {
    if (node) node->getScheduler()->schedule(fn, node, interval, kRepeatForever, 0.f, false, key);
}

void ScheduleUtil::unschedule(engine::Node* node, const std::string& key) {
    if (node) node->getScheduler()->unschedule(key, node);
}

// Takes no key, so the keyed unschedule above does not apply to it.
void ScheduleUtil::scheduleOnce(engine::Ref* target, engine::SEL_SCHEDULE selector, float delay) {
    if (target && selector)
        engine::Director::getInstance()->getScheduler()->schedule(selector, target, 0.f, 0, delay, false);
}
