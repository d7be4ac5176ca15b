#pragma once
// The object exchanges on offer ("exchange/object/list", "exchange/object/nabilist") and the
// player's exchange objects with their counts. The exchanges themselves go through ConfigGacha.
// A reply without its two lists is a failed reply: the last rows stay.
#include <cstdint>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigGachaExchange : public ConfigBase {
public:
    static ConfigGachaExchange* getInstance();
    static void destroyInstance();

    void setup(const engine::ValueMap& reply) override;
    bool fromJSON(cJSON* document) override;
    using ConfigBase::fromJSON;

    virtual const engine::ValueVector& getMObjectExchange() const { return _objectExchangeList; }
    virtual const engine::ValueVector& getUserObjectDtoList() const { return _userObjectDtoList; }
    // The first of the player's exchange objects: the edition exchange reads its "count".
    virtual const engine::ValueMap& getUserObjectDtoMapList() const { return _userObjectDtoMap; }

    // How many of this exchange object the player owns (the first match), 0 when none.
    int getItemCount(std::int64_t objectId) const;

private:
    engine::ValueVector _objectExchangeList;
    engine::ValueVector _userObjectDtoList;
    engine::ValueMap _userObjectDtoMap;
    bool _rejected = false;
};
