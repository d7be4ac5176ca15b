#pragma once
// The shared request object of "campaign/login-bonus" (and its replay): today's beginner
// and series bonuses and the list of event bonuses, shown one screen each at login.
#include <cstdint>

#include "Classes/pelmora/data/LogInBonusInfo.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class ConfigLogInBonus : public ConfigBase {
public:
    static constexpr const char* kApiPath = "campaign/login-bonus";
    static ConfigLogInBonus* getInstance();
    static void destroyInstance();

    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    bool isExistBeginnerLoginBonus() const { return _info.beginner.isExist; }
    bool isExistNormalLoginBonus() const { return _info.normal.isExist; }
    bool isExistEventLoginBonus() const { return !_info.events.empty(); }
    bool isAdventLoginBonus() const;
    bool isCountAdventlLoginBonus() const;
    LogInBonusInfo getLogInBonusInfo() const { return _info; }
    void removeCurrentEventLoginBonus();
    // The kind of screen the front event asks for (2, 3 or 4); -1 without an event.
    int currentEventKind() const;

private:
    LogInBonusInfo _info;
};

// The parameter of the login bonus screen: which bonus, and the day's bonus data.
class LogInBonusParameter : public SceneParameter {
public:
    enum Kind : std::uint32_t { BEGINNER = 0, SERIES = 1, EVENT = 2, ADVENT = 3, COUNT_ADVENT = 4 };
    LogInBonusParameter() = default;
    LogInBonusParameter(std::uint32_t type, LogInBonusInfo info) : type(type), info(std::move(info)) {}

    std::uint32_t type = BEGINNER;
    LogInBonusInfo info;
};
