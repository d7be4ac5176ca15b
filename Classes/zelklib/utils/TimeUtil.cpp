/*
 * Hands out the engine clock's time, plain or multiplied by 1000.
 */
#include "Classes/zelklib/utils/TimeUtil.h"

#include "engine/base/Clock.h"

double TimeUtil::getTime() {
    return engine::clock::now();
}

double TimeUtil::getMSecTime() {
    return engine::clock::now() * 1000.0;
}
