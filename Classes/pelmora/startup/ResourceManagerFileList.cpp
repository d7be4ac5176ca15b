// The resource manager's questions to the start-up file list.
#include "Classes/pelmora/resource/ResourceManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"

bool ResourceManager::isListedFile(const std::string& name) {
    return ConfigAllFileData::getInstance()->isInJsonList(name);
}

void ResourceManager::loadFileList() {
    ConfigAllFileData::getInstance()->loadResListJson();
}
