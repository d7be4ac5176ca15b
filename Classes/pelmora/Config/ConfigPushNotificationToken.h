#pragma once
// Registers the device's push token with the game server, once per new token.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPushNotificationToken : public ConfigBase {
public:
    void setPushNotificationToken(const std::string& token) { m_token = token; }
    // False (nothing sent) without a UUID or token, or for the token sent last.
    bool sendToServer();
    engine::ValueMap putBack() override { return {{"deviceToken", engine::Value(m_token)}}; }

private:
    std::string m_token;
    std::string m_lastSent;
};
