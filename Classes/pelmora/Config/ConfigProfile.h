#pragma once
// One change of the player's own profile at a time: the update type picks the single
// body field sent and the single reply field read back. Status 17: a forbidden word.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigProfile : public ConfigBase {
public:
    enum ProfileUpdateType : int {
        UPDATE_NONE = 0,
        UPDATE_PLAYER_NAME = 1,
        UPDATE_HEROINE_NAME = 2,
        UPDATE_MESSAGE = 3,
        UPDATE_BIRTHDAY = 4,
        UPDATE_BIRTH_YEAR_MONTH = 5,
    };
    static constexpr const char* API_NICKNAME = "account/change-nickname/exec";
    static constexpr const char* API_CHARACTER_NAME = "account/change-character-name/exec";
    static constexpr const char* API_PROFILE_MESSAGE = "account/change-profile-message/exec";
    static constexpr const char* API_BIRTH = "account/change-birth/exec";
    static constexpr const char* API_BIRTH_YEAR_MONTH = "account/change-birth/updateYearMonth";

    void setPlayerName(const std::string& text) { playerName = text; }
    void setHeroineName(const std::string& text) { heroineName = text; }
    void setMessage(const std::string& text) { message = text; }
    void setBirthday(const std::string& text) { birthday = text; }
    void setBirthYearMonth(const std::string& text) { birthYearMonth = text; }
    void setUpdateType(ProfileUpdateType type) { updateType = type; }
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    bool isInputNGWord() const { return status == 17; }
    // The birthday "MMDD" through the language text "00219" (month, day); empty without one.
    std::string getBirthdayFormatString() const;

    std::string playerName;
    std::string heroineName;
    std::string message;
    std::string birthday;
    std::string birthYearMonth;
    ProfileUpdateType updateType = UPDATE_NONE;
    int status = 0;
};

// Whether today is the player's birthday ("account/birthday-check/exec").
class ConfigBirthDay : public ConfigBase {
public:
    static constexpr const char* API_PATH = "account/birthday-check/exec";

    static ConfigBirthDay* getInstance();
    static void destroyInstance();

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override { return {}; }
    bool nowBirthDay() const { return birthday; }

private:
    ConfigBirthDay() = default;
    bool birthday = false;
};
