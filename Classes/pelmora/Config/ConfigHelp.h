#pragma once
// The in-game help entries by help code, read from "pelmora/data/helpInfoList.plist",
// and the entry selected now.
#include <map>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigHelp : public ConfigBase {
public:
    static constexpr const char* kHelpInfoFile = "pelmora/data/helpInfoList.plist";

    struct HelpSceneType {
        int sceneType = 0;
        std::string caption;
        std::vector<std::string> childHelpCodes;
        std::string parentHelpCode;
        std::string helpText;
    };

    static ConfigHelp* getInstance();
    static void destroyInstance();

    void loadHelpInfo();
    void setSelectHelpCode(std::string code) { selectHelpCode = std::move(code); }
    bool enableCode(std::string code) const { return helpInfoMap.count(code) != 0; }
    // Of the selected entry; an unknown code reads as an empty web entry.
    std::string getSceneCaption() const { return selected().caption; }
    int getViewSceneType() const { return selected().sceneType; }
    std::string getHelpText() const { return selected().helpText; }
    std::string getHtmlFileName() const { return convertHtmlFileNameWithOS("html/" + getHelpText()); }
    static int convertHelpSceneType(std::string name);
    static std::string convertHtmlFileNameWithOS(std::string fileName);

    std::string selectHelpCode = "1";
    std::map<std::string, HelpSceneType> helpInfoMap;

private:
    const HelpSceneType& selected() const;
    static ConfigHelp* _instance;
};
