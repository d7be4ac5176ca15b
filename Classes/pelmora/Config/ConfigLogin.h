#pragma once
// The request object of "account/login"; its shared instance also keeps what the
// login reply tells: the account id, login key and game server id of every later
// request, the friend support points and the announced master version.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

namespace testsupport {
struct TestAccess;
}

class ConfigLogin : public ConfigBase {
public:
    static ConfigLogin* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
    ConfigLogin() = default;

    void clearSupportInfo();
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    int _supportCount = 0;
    int _supportAmount = 0;
    std::string _supportName;
    std::string _masterVersion;
    std::string _openId;
    std::string _accessKey;
    std::string _sessionId;
    int _accessType = 0;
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

private:
    friend struct testsupport::TestAccess;
    bool _noMasterVersion = false;
};

// The newest name of the master version list (largest code, the later of equal
// codes, never a negative code); "" when none qualifies.
std::string newestMasterVersionName();
