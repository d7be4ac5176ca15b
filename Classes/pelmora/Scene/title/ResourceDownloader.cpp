/*
 * Keeps one lazily made instance whose target list grows by merging: an entry joins only if no
 * target already names its file.
 */
#include "Classes/pelmora/Scene/title/ResourceDownloader.h"

namespace {
ResourceDownloader* s_resourceDownloader = nullptr;
} // namespace

ResourceDownloader* ResourceDownloader::getInstance() {
    if (!s_resourceDownloader) s_resourceDownloader = new ResourceDownloader();
    return s_resourceDownloader;
}

void ResourceDownloader::destroyInstance() {
    delete s_resourceDownloader;
    s_resourceDownloader = nullptr;
}

void ResourceDownloader::makePrinceResDownloadList(const engine::ValueVector& entries) {
    auto fileOf = [](const engine::Value& v) {
        if (v.getType() != engine::Value::Type::MAP) return std::string();
        auto it = v.asValueMap().find("file");
        return it == v.asValueMap().end() ? std::string() : it->second.asString();
    };
    for (const engine::Value& e : entries) {
        const std::string file = fileOf(e);
        bool known = false;
        // The scan reads the list as it grows, so duplicates within one call drop too: targets [a]
        // with entries [a, b, b] become [a, b]. Entries without a file all compare as an empty
        // name.
        for (const engine::Value& t : downloadTargets)
            known = known || fileOf(t) == file;
        if (!known) downloadTargets.push_back(e);
    }
    makeDownloadTargetList();
}
