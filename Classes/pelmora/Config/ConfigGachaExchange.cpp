/*
 * Holds the rows of the last accepted exchange reply in one shared instance. fromJSON lowers
 * _rejected, lets the base class work and then reads the flag, which setup raises when it refuses
 * a reply.
 */
#include "Classes/pelmora/Config/ConfigGachaExchange.h"

#include <cstdlib>

#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "engine/base/Log.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;

namespace {
ConfigGachaExchange* s_instance = nullptr;

bool isVec(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it != m.end() && it->second.getType() == Value::Type::VECTOR;
}
} // namespace

ConfigGachaExchange* ConfigGachaExchange::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigGachaExchange();
        s_instance->init();
    }
    return s_instance;
}

void ConfigGachaExchange::destroyInstance() {
    if (!s_instance) return;
    // Cut before release, so an object still held elsewhere no longer reports to its old delegate.
    s_instance->setDelegate(nullptr);
    s_instance->release();
    s_instance = nullptr;
}

bool ConfigGachaExchange::fromJSON(cJSON* document) {
    // Lowered for each reply; otherwise one refused reply would make all later ones fail too.
    _rejected = false;
    return ConfigBase::fromJSON(document) && !_rejected;
}

void ConfigGachaExchange::setup(const ValueMap& reply) {
    const ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    // Both lists are checked before either is stored, so the two never come from different
    // replies.
    if (!isVec(result, "objectExchangeDtoList") || !isVec(result, "userObjectDtoList")) {
        engine::log(engine::LogLevel::Error,
                    "ConfigGachaExchange: reply without its lists, the last rows are kept");
        _rejected = true;
        return;
    }
    _objectExchangeList = R::getDataVec(result, "objectExchangeDtoList");
    _userObjectDtoList = R::getDataVec(result, "userObjectDtoList");
    // Emptied first, so an empty list doesn't leave the previous reply's first object behind.
    _userObjectDtoMap.clear();
    if (!_userObjectDtoList.empty() && _userObjectDtoList.front().getType() == Value::Type::MAP)
        _userObjectDtoMap = _userObjectDtoList.front().asValueMap();
    ConfigReward::getInstance()->setupCompFlg(result);
}

int ConfigGachaExchange::getItemCount(std::int64_t objectId) const {
    for (const Value& v : _userObjectDtoList) {
        if (v.getType() != Value::Type::MAP) continue;
        if (R::getDataLL(v.asValueMap(), "objectId") == objectId)
            return R::getDataInt(v.asValueMap(), "count");
    }
    return 0;
}
