#pragma once
// The address behind the title's electronic-tags button, as the menus set it.
#include <string>

class ConfigElecTags {
public:
    static ConfigElecTags* getInstance();
    static void destroyInstance();
    // Empty until the menus have set it.
    static std::string getTags() { return getInstance()->_tags; }

private:
    ConfigElecTags() = default;
    std::string _tags;
};
