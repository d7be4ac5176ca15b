#pragma once
// "campaign/code/regist": a campaign's gift code as the player typed it, and what the server
// granted for it. The entry screen keeps one for all the codes it sends.
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigSerial : public ConfigBase {
public:
    struct ItemInfo {
        int objectType = 0;
        int count = 0;
        engine::ValueMap master; // the card row for type 1, the item row for type 2
    };

    int campaignCd = 0;
    std::string serialCode;
    // 0 registered, 1 no such code, 2 used already, 3 no uses left.
    int serialCodeResultStatus = 1;

    // Sends only for "campaign/code/regist".
    bool sendTo(const char* path);
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    // Random presents for trying the screens without a server.
    void createDammyData();
    const std::vector<ItemInfo>& getResultList() const { return resultList; }

private:
    std::vector<ItemInfo> resultList;
};
