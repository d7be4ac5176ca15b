#include "Classes/pelmora/Config/ConfigGameState.h"

#include "Classes/zelklib/utils/DictUtil.h"

ConfigGameState* ConfigGameState::getInstance() {
    static ConfigGameState* instance = [] {
        auto* s = new ConfigGameState();
        s->init();
        return s;
    }();
    return instance;
}

void ConfigGameState::setup(const engine::ValueMap& map) {
    questDesignID = DictUtil::asInt(map, "questDesignID");
    presentNumber = DictUtil::asInt(map, "presentNumber");
    baseFPS = DictUtil::asFloat(map, "baseFPS");
    defaultUIFont = DictUtil::asString(map, "defaultUIFont");
    defaultTitleUIFont = DictUtil::asString(map, "defaultTitleUIFont");
    defaultDesignFont = DictUtil::asString(map, "defaultDesignFont");
}

engine::ValueMap ConfigGameState::putBack() {
    return {
        {"questDesignID", engine::Value(questDesignID)},
        {"presentNumber", engine::Value(presentNumber)},
        {"baseFPS", engine::Value(baseFPS)},
        {"defaultUIFont", engine::Value(defaultUIFont)},
        {"defaultTitleUIFont", engine::Value(defaultTitleUIFont)},
        {"defaultDesignFont", engine::Value(defaultDesignFont)},
    };
}
