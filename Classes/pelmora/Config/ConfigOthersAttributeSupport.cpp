/*
 * Builds one ConfigSupporter per usable reply entry and owns them all through raw pointers. A new
 * list retires the previous supporters instead of releasing them, so they live until
 * clearAllSupporterList or the destructor.
 */
#include "Classes/pelmora/Config/ConfigOthersAttributeSupport.h"

#include "Classes/pelmora/Config/ConfigSupporter.h"

using engine::Value;
using engine::ValueMap;

ConfigOthersAttributeSupport::~ConfigOthersAttributeSupport() {
    clearAllSupporterList();
}

void ConfigOthersAttributeSupport::clearAllSupporterList() {
    for (ConfigSupporter* s : supporterList)
        s->release();
    for (ConfigSupporter* s : _replaced)
        s->release();
    // Both lists are emptied after the release, so a second call, such as the destructor's,
    // releases nothing twice.
    supporterList.clear();
    _replaced.clear();
}

ValueMap ConfigOthersAttributeSupport::putBack() {
    // A double holds whole numbers exactly up to 2^53.
    return {{"otherAccountId", Value(static_cast<double>(otherAccountId))}};
}

void ConfigOthersAttributeSupport::setup(const ValueMap& reply) {
    auto result = reply.find("result");
    if (result == reply.end() || result->second.getType() != Value::Type::MAP) return;
    const ValueMap& r = result->second.asValueMap();
    auto list = r.find("otherAttributeSupportList");
    if (list == r.end()) return;
    // Happens only once the reply is known to carry the list; before that, the current supporters
    // stay in use.
    _replaced.insert(_replaced.end(), supporterList.begin(), supporterList.end());
    supporterList.clear();
    if (list->second.getType() != Value::Type::VECTOR) return;
    for (const Value& v : list->second.asValueVector()) {
        if (v.getType() != Value::Type::MAP || v.asValueMap().empty()) continue;
        auto* supporter = new ConfigSupporter();
        supporter->setup(v.asValueMap());
        supporterList.push_back(supporter);
    }
}
