#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"

#include <utility>

ConfigCommonSimpleApi::~ConfigCommonSimpleApi() = default;

void ConfigCommonSimpleApi::addSendParam(const std::string& key, const engine::Value& value) {
    sendParams[key] = value;
}

void ConfigCommonSimpleApi::clearSendParam() {
    sendParams.clear();
}

void ConfigCommonSimpleApi::setCallback(Callback cb) {
    callback = std::move(cb);
}

engine::ValueMap ConfigCommonSimpleApi::putBack() {
    return sendParams;
}

void ConfigCommonSimpleApi::setup(const engine::ValueMap& reply) {
    // Feature refusals reach setup too; they keep the last good reply and call no one.
    if (getResultCode() != 0) return;
    resultValueMap = reply;
    if (!callback) return;
    // The callback may replace itself or let this object go: call a copy.
    Callback cb = callback;
    auto result = reply.find("result");
    if (result != reply.end() && result->second.getType() == engine::Value::Type::MAP)
        cb(result->second.asValueMap());
    else if (result != reply.end())
        cb(engine::ValueMap{});
    else
        cb(reply);
}
