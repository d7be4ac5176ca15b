#pragma once
// "account/attribute-support/others": the princes another player lends, one per
// attribute support type, for the supporter information popup.
#include <cstdint>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigSupporter;

class ConfigOthersAttributeSupport : public ConfigBase {
public:
    ConfigOthersAttributeSupport() = default;
    ~ConfigOthersAttributeSupport() override;
    ConfigOthersAttributeSupport(const ConfigOthersAttributeSupport&) = delete;
    ConfigOthersAttributeSupport& operator=(const ConfigOthersAttributeSupport&) = delete;

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
    virtual const std::vector<ConfigSupporter*>& getSupporterList() const { return supporterList; }
    // Releases every supporter, also those of earlier replies.
    void clearAllSupporterList();

    std::int64_t otherAccountId = 0;
    std::vector<ConfigSupporter*> supporterList;

private:
    // Entries of earlier replies: a popup opened from them may still point at them.
    std::vector<ConfigSupporter*> _replaced;
};
