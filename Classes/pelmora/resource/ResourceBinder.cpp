/*
 * Binds archives and loads sound banks for one owner, and notes each success so that releaseAll
 * undoes exactly those. Card ids and hideout names are turned into paths by their managers and
 * then take the same route as plain paths. The destructor releases too, so the bindings last no
 * longer than their owner.
 */
#include "Classes/pelmora/resource/ResourceBinder.h"

#include "Classes/pelmora/resource/CardResourceManager.h"
#include "Classes/pelmora/resource/HideoutPrinceCpkManager.h"
#include "Classes/zelklib/sound/Adx2Manager.h"
#include "engine/platform/FileUtils.h"
#include "file-magic-pro/VireDarodAraCommon.h"

namespace {
// Shared by every binder: later binds answer before earlier ones.
int bindPriorityCounter = 0;
} // namespace

ResourceBinder::~ResourceBinder() {
    releaseAll();
}

bool ResourceBinder::bindCpk(const std::string& path) {
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return false;
    // A bind that fails uses up its number as well; the numbers have to rise, not to be without
    // gaps.
    ++bindPriorityCounter;
    if (!VireDarodAraCommon::getInstance()->bind(path.c_str(), bindPriorityCounter)) return false;
    boundArchives.push_back(path);
    return true;
}

void ResourceBinder::bindCpk(std::int64_t cardId) {
    bindCpk(CardResourceManager::getInstance()->getFilename(cardId, CardResourceManager::CPK));
}

void ResourceBinder::bindHideoutCpk(const std::string& name) {
    bindCpk(HideoutPrinceCpkManager::getInstance()->getFilename(name));
}

bool ResourceBinder::loadAcb(const std::string& cueSheetPath, const std::string& waveBankPath) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const bool cueSheet = files->isFileExist(cueSheetPath);
    const bool waveBank = files->isFileExist(waveBankPath);
    // The cue sheet is required, the wave bank optional: without one the bank is loaded from the
    // cue sheet alone.
    if (!cueSheet) return false;
    CriAtomExAcbTag* handle = waveBank ? Adx2Manager::getInstance()->loadAcb(cueSheetPath, waveBankPath)
                                       : Adx2Manager::getInstance()->loadAcb(cueSheetPath);
    if (!handle) return false;
    loadedBanks.push_back(handle);
    return true;
}

void ResourceBinder::bindSound(std::int64_t cardId) {
    CardResourceManager* crm = CardResourceManager::getInstance();
    loadAcb(crm->getFilename(cardId, CardResourceManager::ACB),
            crm->getFilename(cardId, CardResourceManager::AWB));
}

void ResourceBinder::releaseAll() {
    for (const std::string& path : boundArchives)
        VireDarodAraCommon::unbind(path);
    for (CriAtomExAcbTag* handle : loadedBanks)
        Adx2Manager::getInstance()->releaseAcb(handle);
    // Emptied so that a second call, such as the destructor's after an explicit release, finds
    // nothing to release twice.
    boundArchives.clear();
    loadedBanks.clear();
}
