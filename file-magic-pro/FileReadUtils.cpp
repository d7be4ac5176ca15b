/*
 * Builds animations and widgets out of archive groups. Both builders make the group current in
 * VireDarodAraCommon, load it, fetch one file's bytes from it and build the object; then they
 * unload the group and clear the current names. That shared state makes the order matter: the
 * bytes are used only before unloadGroup, and a nested call would replace the names of the outer
 * one.
 */
#include "file-magic-pro/FileReadUtils.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/anim/Atlas.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/layout/WidgetJsonReader.h"
#include "engine/ui/Widget.h"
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
    // The second call runs only if the group loaded, and bytes and size are read only when both
    // succeeded.
    if (!fs->loadGroup(groupName) || !fs->loadDataByGroup(groupName, directory, atlasFile, &bytes, &size))
        return nullptr;
    const std::string dir = directory ? directory : "";
    auto atlas = engine::Atlas::createFromData(static_cast<const char*>(bytes), static_cast<int>(size), dir);
    char skeletonPath[512];
    // The parts are joined without a separator, so directory must end in a slash: "chara/" and
    // "hero.json" give "chara/hero.json", but "chara" gives "charahero.json". The result holds at
    // most 511 characters.
    std::snprintf(skeletonPath, sizeof skeletonPath, "%s%s", dir.c_str(), skeletonFile ? skeletonFile : "");
    // Scale 0 is the runtime's default scale.
    engine::SkeletonAnimation* node =
        atlas ? engine::SkeletonAnimation::createWithJsonFile(skeletonPath, atlas, 0.f) : nullptr;
    fs->unloadGroup(groupName);
    fs->setCurrentGroupName("");
    return node;
}

engine::Widget* FileReadUtils::widgetFromJsonFile(const char* groupName, const char* directory,
                                                  const char* fileName) {
    VireDarodAraCommon* fs = VireDarodAraCommon::getInstance();
    fs->setCurrentDirectory(directory ? directory : "");
    fs->setCurrentGroupName(groupName ? groupName : "");
    void* bytes = nullptr;
    long size = 0;
    if (!fs->loadGroup(groupName) || !fs->loadDataByGroup(groupName, directory, fileName, &bytes, &size))
        return nullptr;
    const std::string dir = directory ? directory : "";
    const std::string file = fileName ? fileName : "";
    // The length is passed because the bytes need not end in a zero. A size of zero or less
    // becomes 0, which parses to null and is logged below as no JSON object.
    std::unique_ptr<cJSON, void (*)(cJSON*)> document(
        cJSON_ParseWithLength(static_cast<const char*>(bytes), size > 0 ? static_cast<std::size_t>(size) : 0),
        cJSON_Delete);
    engine::Widget* widget = nullptr;
    if (!cJSON_IsObject(document.get())) {
        engine::log(engine::LogLevel::Error, "FileReadUtils: %s%s is not a JSON object", dir.c_str(),
                    file.c_str());
    } else {
        const cJSON* version = cJSON_GetObjectItemCaseSensitive(document.get(), "version");
        // A missing "version" gives a null item, which cJSON_IsString answers with false. A
        // version written as a number, such as 2, also counts as absent: number stays 0 and the
        // older reader is used.
        const bool hasVersion = cJSON_IsString(version) && version->valuestring;
        const int number = hasVersion ? engine::WidgetJsonReader::versionNumber(version->valuestring) : 0;
        std::unique_ptr<engine::WidgetJsonReader> reader;
        if (hasVersion && engine::WidgetJsonReader::isNewerFormat(number))
            reader = std::make_unique<engine::WidgetJsonReaderNewer>();
        else
            reader = std::make_unique<engine::WidgetJsonReaderOlder>();
        engine::log(engine::LogLevel::Debug, "FileReadUtils: %s%s: version %d, %s format", dir.c_str(),
                    file.c_str(), number, reader->formatName());
        widget = reader->widgetFromJsonDictionary(document.get(), dir, file);
    }
    // Reached for a document that is no object too, so the group is released and the names are
    // cleared whether or not a widget was made.
    fs->unloadGroup(groupName);
    fs->setCurrentDirectory("");
    fs->setCurrentGroupName("");
    return widget;
}
