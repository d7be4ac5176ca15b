#pragma once
// The shared request object of "campaign/login-bonus": today's beginner ("total") and
// series bonuses and the list of event bonuses, shown one screen each at login.
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class ConfigLogInBonus : public ConfigBase {
public:
    static constexpr const char* kApiPath = "campaign/login-bonus";
    static ConfigLogInBonus* getInstance();
    static void destroyInstance();

    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    bool isExistBeginnerLoginBonus() const { return !m_total.empty(); }
    bool isExistNormalLoginBonus() const { return !m_series.empty(); }
    bool isExistEventLoginBonus() const { return !m_events.empty(); }
    bool isAdventLoginBonus() const;
    bool isCountAdventlLoginBonus() const;
    void removeCurrentEventLoginBonus();
    // A copy of the three parts: {"total", "series", "events"}.
    engine::ValueMap getLogInBonusInfo() const;

private:
    engine::ValueMap m_total;
    engine::ValueMap m_series;
    engine::ValueVector m_events;
};

// The parameter of the login bonus screen: which bonus, and the day's bonus data.
class LogInBonusParameter : public SceneParameter {
public:
    enum Kind { BEGINNER = 0, SERIES = 1, EVENT = 2, ADVENT = 3, COUNT_ADVENT = 4 };
    int kind = BEGINNER;
    engine::ValueMap info;
};
