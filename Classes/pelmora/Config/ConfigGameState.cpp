/*
 * Holds one shared set of display settings, built on first use and kept until it is dropped, and
 * copies six of its fields from and to a map. setup and putBack use the same six keys, so a map
 * written by putBack can be read back by setup. The four chain counts pass through neither.
 */
#include "Classes/pelmora/Config/ConfigGameState.h"

#include "Classes/zelklib/utils/DictUtil.h"

namespace {
ConfigGameState* s_configGameState = nullptr;
} // namespace

ConfigGameState* ConfigGameState::getInstance() {
    if (!s_configGameState) {
        s_configGameState = new ConfigGameState();
        s_configGameState->init();
    }
    return s_configGameState;
}

void ConfigGameState::destroyInstance() {
    // Clearing the pointer makes the next getInstance build a new object with the header's
    // defaults, so a pointer fetched earlier must not be used after this.
    if (s_configGameState) s_configGameState->release();
    s_configGameState = nullptr;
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
