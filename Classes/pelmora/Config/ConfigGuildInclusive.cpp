#include "Classes/pelmora/Config/ConfigGuildInclusive.h"

#include "engine/base/Log.h"

void ConfigGuildInclusive::setup(const engine::ValueMap& reply) {
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) {
        engine::log(engine::LogLevel::Warn, "guild data reply without a \"result\" object");
        m_joinedGuild = false;
        return;
    }
    const engine::ValueMap& result = it->second.asValueMap();
    auto joined = result.find("joinedGuild");
    // The guild lists wait for the guild screens' stores.
    m_joinedGuild = joined != result.end() && joined->second.getType() == engine::Value::Type::BOOLEAN &&
                    joined->second.asBool();
}
