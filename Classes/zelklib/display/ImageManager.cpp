#include "Classes/zelklib/display/ImageManager.h"

#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"

engine::Sprite* ImageManager::createSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    std::string downloaded = fu->getWritablePath() + path;
    if (!fu->isAbsolutePath(path) && fu->isFileExistInternal(downloaded)) return engine::Sprite::create(downloaded);
    return engine::Sprite::create(path);
}
