#pragma once
// A synced server clock held at a local date and time, for the hideout's time rules.
#include <gtest/gtest.h>

#include <cstdint>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"

class HideoutClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    static void at(const char* text) {
        TimeSyncLogic::getInstance()->resetForTesting();
        const std::int64_t t = DateUtil::timeValueOf(text);
        TimeSyncLogic::setDeviceClockForTesting([t] { return t * 1000; });
    }
};
