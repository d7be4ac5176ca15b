/*
 * Looks texts up with find, so asking for an unknown id adds no entry to the map.
 */
#include "Classes/zelklib/utils/CCINIParserManager.h"

CCINIParserManager* CCINIParserManager::getInstance() {
    static CCINIParserManager* instance = new CCINIParserManager();
    return instance;
}

std::string CCINIParserManager::getCNLang(const std::string& id) const {
    auto it = _texts.find(id);
    return it == _texts.end() ? std::string() : it->second;
}
