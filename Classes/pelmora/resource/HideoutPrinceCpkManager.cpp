/*
 * Maps a character id to an archive name, a download URL and a local path, binds archives and
 * deletes those not in a keep set. An id unknown to the master data has an empty name, and its
 * path is then the folder itself, a result to test for before touching a file. Binding and
 * deletion share the set of bound ids, so an archive is bound once until its deletion takes the id
 * out again.
 */
#include "Classes/pelmora/resource/HideoutPrinceCpkManager.h"

#include <cstdio>

#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "file-magic-pro/SafePathJoin.h"
#include "file-magic-pro/VireDarodAraCommon.h"

namespace {
HideoutPrinceCpkManager* s_instance = nullptr;
}

HideoutPrinceCpkManager* HideoutPrinceCpkManager::getInstance() {
    if (!s_instance) {
        s_instance = new HideoutPrinceCpkManager();
        s_instance->init();
    }
    return s_instance;
}

void HideoutPrinceCpkManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void HideoutPrinceCpkManager::init() {
    resourceDirectory = PlatformUtils::getCachePath() + "pelmora/hideout/prince/";
}

std::string HideoutPrinceCpkManager::getCpkName(const std::string& characterId) const {
    if (!MCharacterDao::isById(characterId)) return "";
    return "hideout_pri_" + characterId + ".cpk";
}

// For an unknown id the URL ends at "hideout/cpk/", since getCpkName gives nothing to append.
std::string HideoutPrinceCpkManager::getUrl(const std::string& characterId) const {
    return GameHooks::text(GameHooks::get().assetDownloadUrl) + "hideout/cpk/" + getCpkName(characterId);
}

std::string HideoutPrinceCpkManager::getFilename(const std::string& characterId) const {
    const std::string name = getCpkName(characterId);
    if (name.empty()) return resourceDirectory;
    // Character ids come from the master data: the name must stay inside the folder.
    std::string path;
    return SafePathJoin::join(resourceDirectory, name, path) ? path : resourceDirectory;
}

void HideoutPrinceCpkManager::hideoutPrinceBind(const std::set<std::string>& characterIds) {
    for (const std::string& id : characterIds) {
        if (!MCharacterDao::isById(id) || boundCharacterIds.count(id)) continue;
        boundCharacterIds.insert(id);
        binder.bindHideoutCpk(id);
    }
}

void HideoutPrinceCpkManager::deleteHideoutPrinces(const std::set<std::string>& keep) {
    auto [it, end] = MHideoutPrinceDao::selectAll();
    for (; it != end; ++it) {
        const std::string& id = it->second.characterId;
        if (keep.count(id) || getCpkName(id).empty()) continue;
        const std::string path = getFilename(id);
        if (path == resourceDirectory) continue; // a name that could not be joined
        // The archive is unbound while its file is still there, so no binding outlives the file.
        // Dropping the id lets hideoutPrinceBind bind a copy fetched later.
        VireDarodAraCommon::getInstance()->unbindImmediate(path.c_str());
        boundCharacterIds.erase(id);
        std::remove(path.c_str());
    }
}
