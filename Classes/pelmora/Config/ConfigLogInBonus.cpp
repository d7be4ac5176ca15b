/*
 * Keeps one login bonus reply and works through its event list as a queue: the kind queries look
 * at the front event, and removing that event brings the next one forward.
 */
#include "Classes/pelmora/Config/ConfigLogInBonus.h"

#include "Classes/pelmora/data/PartsBaseReader.h"

namespace {
ConfigLogInBonus* s_instance = nullptr;
} // namespace

ConfigLogInBonus* ConfigLogInBonus::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigLogInBonus();
        s_instance->init();
    }
    return s_instance;
}

void ConfigLogInBonus::destroyInstance() {
    if (s_instance) {
        // The delegate is cut first, as release gives up only this reference to the object.
        s_instance->setDelegate(nullptr);
        s_instance->release();
    }
    s_instance = nullptr;
}

void ConfigLogInBonus::setup(const engine::ValueMap& reply) {
    // A second reply replaces the first whole.
    _info = LogInBonusInfo::fromResult(PartsBaseReader::getDataMap(reply, "result"));
}

bool ConfigLogInBonus::isAdventLoginBonus() const {
    return !_info.events.empty() && _info.events.front().isAdvent;
}

bool ConfigLogInBonus::isCountAdventlLoginBonus() const {
    return !_info.events.empty() && _info.events.front().isGratefulAdvent;
}

// The advent flag is tested first: an event with isGratefulAdvent but not isAdvent is still EVENT
// (2), not COUNT_ADVENT (4).
int ConfigLogInBonus::currentEventKind() const {
    if (_info.events.empty()) return -1;
    if (!isAdventLoginBonus()) return LogInBonusParameter::EVENT;
    return isCountAdventlLoginBonus() ? LogInBonusParameter::COUNT_ADVENT : LogInBonusParameter::ADVENT;
}

void ConfigLogInBonus::removeCurrentEventLoginBonus() {
    if (!_info.events.empty()) _info.events.erase(_info.events.begin());
}
