#include "Classes/pelmora/Config/ConfigLogInBonus.h"

#include "engine/base/Log.h"

namespace {
ConfigLogInBonus* s_instance = nullptr;

bool flagOf(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it != map.end() && it->second.getType() == engine::Value::Type::BOOLEAN && it->second.asBool();
}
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
        s_instance->setDelegate(nullptr);
        s_instance->release();
    }
    s_instance = nullptr;
}

void ConfigLogInBonus::setup(const engine::ValueMap& reply) {
    m_total.clear();
    m_series.clear();
    m_events.clear();
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) {
        engine::log(engine::LogLevel::Warn, "login bonus reply without a \"result\" object");
        return;
    }
    const engine::ValueMap& result = it->second.asValueMap();
    auto part = [&result](const char* key) {
        auto p = result.find(key);
        return p != result.end() && p->second.getType() == engine::Value::Type::MAP ? p->second.asValueMap()
                                                                                    : engine::ValueMap();
    };
    m_total = part("total");
    m_series = part("series");
    auto events = result.find("events");
    if (events != result.end() && events->second.getType() == engine::Value::Type::VECTOR)
        for (const engine::Value& e : events->second.asValueVector())
            if (e.getType() == engine::Value::Type::MAP) m_events.push_back(e);
}

bool ConfigLogInBonus::isAdventLoginBonus() const {
    return !m_events.empty() && flagOf(m_events.front().asValueMap(), "isAdvent");
}

bool ConfigLogInBonus::isCountAdventlLoginBonus() const {
    return !m_events.empty() && flagOf(m_events.front().asValueMap(), "isCountAdvent");
}

void ConfigLogInBonus::removeCurrentEventLoginBonus() {
    if (!m_events.empty()) m_events.erase(m_events.begin());
}

engine::ValueMap ConfigLogInBonus::getLogInBonusInfo() const {
    return {{"total", engine::Value(m_total)},
            {"series", engine::Value(m_series)},
            {"events", engine::Value(m_events)}};
}
