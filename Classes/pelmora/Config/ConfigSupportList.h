#pragma once
// "card/support/list": the player's attribute support deck, stored in TUserSupportDao under
// the account the reply names. One shared instance.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigSupportList : public ConfigBase {
public:
    static ConfigSupportList* getInstance();
    static void destroyInstance();

    void setup(const engine::ValueMap& reply) override;
};
