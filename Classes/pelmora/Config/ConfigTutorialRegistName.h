#pragma once
// "tutorial/exec/registNickname": the new player's nickname and character name, sent once
// from the tutorial's name screen. The reply's "nextTutorial" moves the account's tutorial
// step (ConfigTutorial).
#include <string>

#include "Classes/pelmora/Config/ConfigTutorial.h"

class ConfigTutorialRegistName : public ConfigTutorial {
public:
    static constexpr const char* kPath = "tutorial/exec/registNickname";

    static ConfigTutorialRegistName* create();
    ~ConfigTutorialRegistName() override;

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
    bool send();

    void setNames(std::string nickname, std::string characterName);
    // Writes both names into the player's account row.
    void storeNames() const;

private:
    std::string _nickname;
    std::string _characterName;
};
