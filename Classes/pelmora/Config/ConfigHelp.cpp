/*
 * Reads the help entries from a plist when the shared instance is created and answers lookups by
 * help code. Opening help goes through setHelpConfig, which records the selected code, the start
 * code and the scene to return to; the getters then read the selected entry through entry(). An
 * unknown code is logged and reads as an empty entry instead of failing.
 */
#include "Classes/pelmora/Config/ConfigHelp.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr const char* kHelpInfoFile = "pelmora/data/helpInfoList.plist";

} // namespace

ConfigHelp* ConfigHelp::_instance = nullptr;

ConfigHelp* ConfigHelp::getInstance() {
    if (!_instance) {
        _instance = new ConfigHelp();
        _instance->init();
        _instance->loadHelpInfo();
    }
    return _instance;
}

void ConfigHelp::destroyInstance() {
    if (_instance) _instance->release();
    _instance = nullptr;
}

namespace {
std::string stringOf(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
}
} // namespace

void ConfigHelp::loadHelpInfo() {
    const engine::ValueMap file = engine::FileUtils::getInstance()->getValueMapFromFile(kHelpInfoFile);
    // Emptied first so that a reload keeps no entry the file has dropped. References handed out
    // earlier by entry() into the map end here.
    helpInfoMap.clear();
    for (const auto& [code, value] : file) {
        if (value.getType() != engine::Value::Type::MAP) {
            engine::log(engine::LogLevel::Error, "ConfigHelp: entry %s is not a dictionary", code.c_str());
            continue;
        }
        const engine::ValueMap& entry = value.asValueMap();
        auto platform = entry.find("platform");
        // An entry without a platform is kept. With one, the match ignores case: "ios,android"
        // becomes "IOS,ANDROID" and stays, while "iOS" is skipped.
        if (platform != entry.end()) {
            std::string upper = platform->second.asString();
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            if (upper.find("ANDROID") == std::string::npos) continue;
        }
        HelpSceneType& help = helpInfoMap[code];
        help.sceneType = convertHelpSceneType(stringOf(entry, "sceneType"));
        help.caption = stringOf(entry, "caption");
        help.parentHelpCode = stringOf(entry, "parentHelpCode");
        help.helpText = stringOf(entry, "helpText");
        help.childHelpCodes.clear();
        auto children = entry.find("childHelpCodes");
        if (children != entry.end() && children->second.getType() == engine::Value::Type::VECTOR)
            for (const engine::Value& child : children->second.asValueVector())
                help.childHelpCodes.push_back(child.asString());
    }
    // Needs a second pass, since a child may stand later in the file than its parent or have been
    // skipped for its platform. With children 2 and 3 and no entry 3, only 2 is left, so row 0 is
    // the last valid one.
    for (auto& [code, help] : helpInfoMap) {
        std::vector<std::string> known;
        for (const std::string& child : help.childHelpCodes)
            if (helpInfoMap.count(child)) known.push_back(child);
        help.childHelpCodes = std::move(known);
    }
}

const ConfigHelp::HelpSceneType& ConfigHelp::entry(const std::string& code) const {
    // Static, because the caller gets a reference that has to outlive this call.
    static const HelpSceneType unknown;
    auto it = helpInfoMap.find(code);
    if (it != helpInfoMap.end()) return it->second;
    engine::log(engine::LogLevel::Error, "ConfigHelp: no help entry %s", code.c_str());
    return unknown;
}

void ConfigHelp::setHelpConfig(std::string code, PelmoraSceneType returnScene) {
    // Copied before the move on the next line; the other order would select a moved-from string.
    // Later selections through setSelectHelpCode leave startHelpCode alone.
    selectHelpCode = code;
    startHelpCode = std::move(code);
    returnSceneType = returnScene;
    visibleGlobalMenu = true;
    visibleStatusBar = true;
}

void ConfigHelp::setHelpConfig(std::string code, PelmoraSceneType returnScene, bool statusBarVisible,
                               bool globalMenuVisible) {
    // Has to come first, as it sets both flags to true and would overwrite the caller's values.
    setHelpConfig(std::move(code), returnScene);
    visibleStatusBar = statusBarVisible;
    visibleGlobalMenu = globalMenuVisible;
}

std::string ConfigHelp::getTransitionHelpCode(int index) const {
    const std::vector<std::string>& children = selected().childHelpCodes;
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= children.size()) {
        engine::log(engine::LogLevel::Error, "ConfigHelp: help %s has no row %d", selectHelpCode.c_str(),
                    index);
        return "";
    }
    return children[static_cast<std::size_t>(index)];
}

void ConfigHelp::setGachaReturnParameter(std::int64_t id, const engine::ValueMap& mapA,
                                         const engine::ValueMap& mapB) {
    gachaReturnParameter = std::make_unique<GachaReturnParameter>(GachaReturnParameter{id, mapA, mapB});
}

int ConfigHelp::convertHelpSceneType(std::string name) {
    if (name == "SCENE_HELP_LIST") return 105;
    if (name == "SCENE_HELP_PAGE") return 106;
    // Covers other names and a missing sceneType too, so a loaded entry never has type 0.
    return 107;
}

std::string ConfigHelp::convertHtmlFileNameWithOS(std::string fileName) {
    const std::size_t dot = fileName.rfind('.');
    // "html/rule.html" is looked up as "html/rule_android.html". Without a dot, substr keeps the
    // whole name and the suffix is appended.
    const std::string variant = fileName.substr(0, dot) + "_android.html";
    return engine::FileUtils::getInstance()->isFileExist(variant) ? variant : fileName;
}
