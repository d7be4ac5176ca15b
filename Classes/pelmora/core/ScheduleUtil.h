#pragma once
// Short forms of the engine scheduler's keyed calls.
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {
class Node;
}

class ScheduleUtil {
public:
    ScheduleUtil() = delete;

    // Runs once after the delay.
    static void scheduleOne(engine::Node* node, float delay, const std::string& key,
                            const std::function<void(float)>& fn);
    // Every interval, until unscheduled.
    static void scheduleInterval(engine::Node* node, float interval, const std::string& key,
                                 const std::function<void(float)>& fn);
    static void unschedule(engine::Node* node, const std::string& key);
    // On the director's scheduler: the member function once after the delay.
    static void scheduleOnce(engine::Ref* target, engine::SEL_SCHEDULE selector, float delay);
};
