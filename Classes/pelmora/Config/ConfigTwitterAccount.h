#pragma once
// The player's Twitter link: "account/twitter/login" answers whether the link is verified and
// the one-time code for the server's login page; "account/twitter/logout" unlinks it. Made
// anew by its user for each send.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigTwitterAccount : public ConfigBase {
public:
    static constexpr const char* kLoginPath = "account/twitter/login";
    static constexpr const char* kLogoutPath = "account/twitter/logout";

    bool login();
    bool logout();
    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    bool verified = false;
    std::string code;
};
