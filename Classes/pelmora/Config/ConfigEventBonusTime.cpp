#include "Classes/pelmora/Config/ConfigEventBonusTime.h"

#include <string>

using engine::Value;

engine::ValueMap ConfigEventBonusTime::putBack() {
    return {{"planEventId", Value(std::to_string(planEventId))},
            {"firstTime", Value(firstTime)},
            {"secondTime", Value(secondTime)}};
}

void ConfigEventBonusTime::send() {
    sendTo(kApiPath);
}
