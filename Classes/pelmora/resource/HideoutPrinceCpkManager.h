#pragma once
// The hideout room archive of each prince, named by character id: names, URLs,
// binding once per character, deletion.
#include <set>
#include <string>

#include "Classes/pelmora/resource/ResourceBinder.h"

class HideoutPrinceCpkManager {
public:
    static HideoutPrinceCpkManager* getInstance();
    static void destroyInstance();

    virtual ~HideoutPrinceCpkManager() = default;

    void init();
    std::string getCpkName(const std::string& characterId) const;
    std::string getUrl(const std::string& characterId) const;
    std::string getFilename(const std::string& characterId) const;
    void hideoutPrinceBind(const std::set<std::string>& characterIds);
    void deleteHideoutPrinces(const std::set<std::string>& keep);
    void deleteAllHideoutPrince() { deleteHideoutPrinces({}); }

private:
    HideoutPrinceCpkManager() = default;

    std::string resourceDirectory;
    ResourceBinder binder;
    std::set<std::string> boundCharacterIds;
};
