#pragma once
// The transfer password of the player's account on the old device: check the state,
// show the current password, register a new one. The password is never logged.
#include <cstdint>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigTakeoverIssue : public ConfigBase {
public:
    enum SendType : int {
        SEND_NONE = 0,
        SEND_CHANGE_PASS_CHECK = 1,
        SEND_SHOW_PASS = 2,
        SEND_CHANGE_DEVICE = 3,
        SEND_REGISTER_PASSWORD = 4,
    };

    static ConfigTakeoverIssue* getInstance();
    // Tests only: the object lives for the whole run otherwise.
    static void destroyInstance();

    static std::string getTag(SendType type);
    // False, and nothing sent, for SEND_NONE.
    bool sendTo(SendType type);
    using ConfigBase::sendTo;

    engine::ValueMap putBack() override;
    engine::ValueMap putBackRegisterPassword();
    void setup(const engine::ValueMap& reply) override;

    virtual std::string getPassword() { return password; }
    virtual void setPassword(const std::string& text) { password = text; }
    virtual std::string getErrorMessage() override { return errorMessage; }
    virtual void setErrorMessage(const std::string& text) { errorMessage = text; }

    bool getNewFlg() const { return newFlg; }
    bool isLoaded() const { return loaded; }
    SendType getSendType() const { return sendType; }

private:
    ConfigTakeoverIssue() = default;
    std::string password;
    std::string errorMessage;
    bool newFlg = false;
    bool loaded = false;
    SendType sendType = SEND_NONE;
};

// Moves an account to this device ("account/change-device/migration").
class ConfigChangeDevice : public ConfigBase {
public:
    static constexpr const char* API_PATH = "account/change-device/migration";

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;

    std::string password;
    std::int64_t migrationAccountId = 0;
    bool success = false;
    bool sameDevice = false;
    std::string nickName;
    int lv = 0;
    int amountCoin = 0;
};
