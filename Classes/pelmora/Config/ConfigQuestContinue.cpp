#include "Classes/pelmora/Config/ConfigQuestContinue.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "engine/base/Log.h"

// The battle hands the balances over (updateTCoin) only when hasBalances says both came.
const std::string& ConfigQuestContinue::API_QUEST_CONTINUE = reqpath::ConfigQuestContinue::API_QUEST_CONTINUE;

ConfigQuestContinue* ConfigQuestContinue::s_instance = nullptr;

ConfigQuestContinue* ConfigQuestContinue::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigQuestContinue();
        s_instance->init();
    }
    return s_instance;
}

void ConfigQuestContinue::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

engine::ValueMap ConfigQuestContinue::putBack() {
    return {{"questId", engine::Value(std::to_string(static_cast<long long>(questId)))}};
}

void ConfigQuestContinue::setup(const engine::ValueMap& reply) {
    _hasCoin = false;
    _hasFCoin = false;
    auto r = reply.find("result");
    if (r == reply.end() || r->second.getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& result = r->second.asValueMap();
    // Balances as the server gives them; one past the int's range stops at its limit instead
    // of wrapping into another balance.
    if (result.count("coin")) {
        coin = PartsBaseReader::getDataInt(result, "coin");
        _hasCoin = true;
    }
    if (result.count("fcoin")) {
        fCoin = PartsBaseReader::getDataInt(result, "fcoin");
        _hasFCoin = true;
    }
    if (!result.empty() && !hasBalances())
        engine::log(engine::LogLevel::Error, "ConfigQuestContinue: reply without both coin balances");
}
