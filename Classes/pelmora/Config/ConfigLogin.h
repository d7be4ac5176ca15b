#pragma once
// The request object of "account/login"; its shared instance also keeps what the
// login reply tells: the account id, login key and game server id of every later
// request, the friend support points and the announced master version.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigLogin : public ConfigBase {
public:
    static ConfigLogin* getInstance();
    ConfigLogin() = default;

    void clearSupportInfo();
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    int m_supportCount = 0;
    int m_supportAmount = 0;
    std::string m_supportName;
    std::string m_masterVersion;
    std::string m_openId;
    std::string m_accessKey;
    std::string m_sessionId;
    int m_accessType = 0;
    int _gameServerId = 1;

private:
    static ConfigLogin* s_instance;
};

// A combined load: the reply's "result" text holds a "master" and a "user" group.
class ConfigGameData : public ConfigBase {
public:
    ConfigGameData() = default;
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override { return {}; }
    bool hasNoMasterVersion() const { return m_noMasterVersion; }

private:
    bool m_noMasterVersion = false;
};

// The newest name of the master version list (largest code, the later of equal
// codes, never a negative code); "" when none qualifies.
std::string newestMasterVersionName();
