#pragma once
// Loading-screen tips by kind of loading screen, from "pelmora/data/appTips.json".
#include <map>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigTips : public ConfigBase {
public:
    enum Category : int {
        CATEGORY_BATTLE = 1,
        CATEGORY_GAME_OVER = 2,
        CATEGORY_SCENARIO = 3,
        CATEGORY_SCORE_CHALLENGE = 4,
        CATEGORY_CONTINUE_DISABLE = 5,
    };

    static ConfigTips* getInstance();
    static void destroyInstance();

    void setup(const engine::ValueMap& map) override;
    // The tips of the category; a shared empty array when there are none.
    const engine::ValueVector& getTipsStringList(Category category);
    // One of them at random; empty text when there are none.
    std::string getTipsString(Category category);

    engine::ValueMap tipsList;

private:
    static ConfigTips* _instance;
};
