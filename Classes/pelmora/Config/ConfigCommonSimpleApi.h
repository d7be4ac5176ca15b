#pragma once
// A request to any API path: the caller fills the body field by field and gets the
// reply through a callback (only for "status" 0). Each caller owns its instance.
#include <functional>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigCommonSimpleApi : public ConfigBase {
public:
    using Callback = std::function<void(const engine::ValueMap&)>;

    ~ConfigCommonSimpleApi() override;
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;

    // Replaces an earlier value of the same key. The fields stay for later sends.
    void addSendParam(const std::string& key, const engine::Value& value);
    void clearSendParam();
    void setCallback(Callback callback);
    // The whole last successful reply, "status" included.
    engine::ValueMap& getResultValueMap() { return resultValueMap; }

private:
    engine::ValueMap sendParams;
    engine::ValueMap resultValueMap;
    Callback callback;
};
