#pragma once
// The in-game help entries by help code, read from "pelmora/data/helpInfoList.plist",
// the entry selected now, where help was opened and where it returns to, whether the help
// screens show the menus, and what a gacha screen needs to be rebuilt on the way back.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigHelp : public ConfigBase {
public:
    struct HelpSceneType {
        int sceneType = 0;
        std::string caption;
        std::vector<std::string> childHelpCodes;
        std::string parentHelpCode;
        std::string helpText;
    };

    // Copied from the gacha rates popup that opened help; the help web view consumes it.
    struct GachaReturnParameter {
        std::int64_t id = 0;
        engine::ValueMap mapA;
        engine::ValueMap mapB;
    };

    static ConfigHelp* getInstance();
    static void destroyInstance();

    // Never sent: no body, and a reply changes nothing.
    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap&) override {}

    void loadHelpInfo();
    void setSelectHelpCode(std::string code) { selectHelpCode = std::move(code); }
    void setReturnSceneType(PelmoraSceneType type) { returnSceneType = type; }
    // Opens help on `code`; leaving from it returns to `returnScene`. Both menus shown.
    void setHelpConfig(std::string code, PelmoraSceneType returnScene);
    void setHelpConfig(std::string code, PelmoraSceneType returnScene, bool statusBarVisible,
                       bool globalMenuVisible);
    bool isVisibleStatusBar() const { return visibleStatusBar; }
    bool isVisibleGlobalMenu() const { return visibleGlobalMenu; }
    bool enableCode(std::string code) const { return helpInfoMap.count(code) != 0; }
    // Of the selected entry; an unknown code reads as an empty entry (logged) of scene type 0,
    // which no screen opens.
    std::string getSceneCaption() const { return selected().caption; }
    int getViewSceneType() const { return selected().sceneType; }
    std::string getParentHelpCode() const { return selected().parentHelpCode; }
    std::string getHelpText() const { return selected().helpText; }
    std::vector<std::string> getHelpItemList() const { return selected().childHelpCodes; }
    std::string getHelpItemCaption(std::string code) const { return entry(code).caption; }
    // The code behind the index-th row of the selected list; "" (logged) past its end.
    std::string getTransitionHelpCode(int index) const;
    std::string getHtmlFileName() const { return convertHtmlFileNameWithOS("html/" + getHelpText()); }
    static int convertHelpSceneType(std::string name);
    static std::string convertHtmlFileNameWithOS(std::string fileName);

    void setGachaReturnParameter(std::int64_t id, const engine::ValueMap& mapA, const engine::ValueMap& mapB);
    void deleteGachaReturnParameter() { gachaReturnParameter.reset(); }
    const GachaReturnParameter* getGachaReturnParameter() const { return gachaReturnParameter.get(); }

    std::string selectHelpCode = "1";
    std::string startHelpCode = "1";
    PelmoraSceneType returnSceneType = SCENE_TOP_PAGE;
    bool visibleGlobalMenu = true;
    bool visibleStatusBar = true;
    std::map<std::string, HelpSceneType> helpInfoMap;
    std::unique_ptr<GachaReturnParameter> gachaReturnParameter;

private:
    const HelpSceneType& selected() const { return entry(selectHelpCode); }
    // The empty web entry (logged) for a code the file does not hold.
    const HelpSceneType& entry(const std::string& code) const;
    static ConfigHelp* _instance;
};
