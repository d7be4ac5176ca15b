#include "file-magic-pro/FileReadUtils.h"

#include <cstdio>
#include <string>

#include "engine/anim/Atlas.h"
#include "engine/anim/SkeletonAnimation.h"
#include "file-magic-pro/VireDarodAraCommon.h"

namespace {
FileReadUtils* m_sharedFileReadUtils = nullptr;
}

FileReadUtils* FileReadUtils::getInstance() {
    if (!m_sharedFileReadUtils) m_sharedFileReadUtils = new FileReadUtils();
    return m_sharedFileReadUtils;
}

void FileReadUtils::destroyInstance() {
    delete m_sharedFileReadUtils;
    m_sharedFileReadUtils = nullptr;
}

engine::SkeletonAnimation* FileReadUtils::createSkeletonAnimation(const char* groupName,
                                                                  const char* directory,
                                                                  const char* skeletonFile,
                                                                  const char* atlasFile) {
    VireDarodAraCommon* fs = VireDarodAraCommon::getInstance();
    fs->setCurrentGroupName(groupName ? groupName : "");
    void* bytes = nullptr;
    long size = 0;
    if (!fs->loadGroup(groupName) || !fs->loadDataByGroup(groupName, directory, atlasFile, &bytes, &size))
        return nullptr;
    const std::string dir = directory ? directory : "";
    auto atlas = engine::Atlas::createFromData(static_cast<const char*>(bytes), static_cast<int>(size), dir);
    char skeletonPath[512];
    std::snprintf(skeletonPath, sizeof skeletonPath, "%s%s", dir.c_str(), skeletonFile ? skeletonFile : "");
    // Scale 0 is the runtime's default scale.
    engine::SkeletonAnimation* node =
        atlas ? engine::SkeletonAnimation::createWithJsonFile(skeletonPath, atlas, 0.f) : nullptr;
    fs->unloadGroup(groupName);
    fs->setCurrentGroupName("");
    return node;
}
