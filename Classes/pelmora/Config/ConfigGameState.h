#pragma once
// Display defaults and the chain-count thresholds of the battle's chain rating.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigGameState : public ConfigBase {
public:
    static ConfigGameState* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;

    int questDesignID = 0;
    int presentNumber = 1;
    float baseFPS = 1.0f / 60.0f;
    std::string defaultUIFont = "TT_RodinCattleya-M.ttf";
    std::string defaultTitleUIFont = "TT_RodinCattleya-DB.ttf";
    std::string defaultDesignFont = "TT_Anito-L.ttf";
    // Written by the battle from its tuning table.
    int niceChainCount = 4;
    int greatChainCount = 8;
    int excellentChainCount = 12;
    int fantasticChainCount = 24;
};
