#include "Classes/pelmora/Config/ConfigEventBonusTime.h"

#include <string>

#include "Classes/pelmora/constants/RequestPathConstants.h"

using engine::Value;

engine::ValueMap ConfigEventBonusTime::putBack() {
    return {{"planEventId", Value(std::to_string(planEventId))},
            {"firstTime", Value(firstTime)},
            {"secondTime", Value(secondTime)}};
}

void ConfigEventBonusTime::send() {
    sendTo(reqpath::ConfigEventBonusTime::url);
}
