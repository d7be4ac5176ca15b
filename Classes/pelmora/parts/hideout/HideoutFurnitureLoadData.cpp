/*
 * Resolves a furniture row to the files it is drawn from and refuses paths that leave their
 * folder. Each kind of load data asks HideoutWork for its path and stores it through one shared
 * check. Creation runs that check before handing the object out, so a caller gets either an object
 * with its paths set or null.
 */
#include "Classes/pelmora/parts/hideout/HideoutFurnitureLoadData.h"

#include <new>

#include "Classes/pelmora/hideout/HideoutWork.h"
#include "engine/base/Log.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

constexpr const char* kImageRoot = "images/hideout/furniture/";
constexpr const char* kCcbRoot = "ccbi/parts/hideout/furniture/";

// The field is written only after both checks pass, so a refusal leaves it as it was. An empty
// path fails silently; one outside the root is logged with the row's id.
bool store(const MHideoutFurniture& row, const std::string& path, const char* root, std::string& field) {
    if (path.empty()) return false;
    if (!HideoutFurnitureLoadDataFactory::isInsideFolder(path, root)) {
        engine::log(engine::LogLevel::Error, "hideout furniture %lld: refused path %s",
                    static_cast<long long>(row.hideoutFurnitureId), path.c_str());
        return false;
    }
    field = path;
    return true;
}

// The extra arguments go to the constructor, the row goes to init. When init fails the object is
// deleted here, so the caller has nothing to release.
template <class T, class... A> T* make(const MHideoutFurniture& row, A... args) {
    T* data = new (std::nothrow) T(args...);
    if (data && !data->init(row)) {
        delete data;
        return nullptr;
    }
    return data;
}

} // namespace

// The prefix test alone would accept "images/hideout/furniture/../x.png", so the rest must also
// pass the join and give back exactly the same text. A path shorter than the root already fails
// the comparison, before substr could be reached.
bool HideoutFurnitureLoadDataFactory::isInsideFolder(const std::string& path, const std::string& root) {
    if (path.compare(0, root.size(), root) != 0) return false;
    std::string joined;
    return SafePathJoin::join(root, path.substr(root.size()), joined) && joined == path;
}

HideoutImageFurnitureLoadData* HideoutImageFurnitureLoadData::create(const MHideoutFurniture& row) {
    return make<HideoutImageFurnitureLoadData>(row);
}

bool HideoutImageFurnitureLoadData::init(const MHideoutFurniture& row) {
    return createImagePath(row);
}

bool HideoutImageFurnitureLoadData::createImagePath(const MHideoutFurniture& row) {
    return store(row, HideoutWork::getImageFurnitureFilePath(row), kImageRoot, imagePath);
}

HideoutCCBFurnitureLoadData* HideoutCCBFurnitureLoadData::create(const MHideoutFurniture& row) {
    return make<HideoutCCBFurnitureLoadData>(row);
}

bool HideoutCCBFurnitureLoadData::init(const MHideoutFurniture& row) {
    return createCCBPath(row);
}

bool HideoutCCBFurnitureLoadData::createCCBPath(const MHideoutFurniture& row) {
    return store(row, HideoutWork::getCcbFurnitureFilePath(row), kCcbRoot, ccbPath);
}

HideoutSpineFurnitureLoadData* HideoutSpineFurnitureLoadData::create(const MHideoutFurniture& row) {
    return make<HideoutSpineFurnitureLoadData>(row, row.hideoutFurnitureId);
}

// The json path comes first; if it is refused, the atlas is not looked up and the whole object is
// dropped.
bool HideoutSpineFurnitureLoadData::init(const MHideoutFurniture& row) {
    return createJsonPath(row) && createAtlasPath(row);
}

bool HideoutSpineFurnitureLoadData::createJsonPath(const MHideoutFurniture& row) {
    return store(row, HideoutWork::getSpineFurnitureJsonFilePath(row), kImageRoot, jsonPath);
}

bool HideoutSpineFurnitureLoadData::createAtlasPath(const MHideoutFurniture& row) {
    return store(row, HideoutWork::getSpineFurnitureAtlasFilePath(row), kImageRoot, atlasPath);
}

HideoutImageFurnitureLoadData*
HideoutFurnitureLoadDataFactory::createImageFurnitureLoadData(const MHideoutFurniture& row) {
    return HideoutImageFurnitureLoadData::create(row);
}

HideoutCCBFurnitureLoadData*
HideoutFurnitureLoadDataFactory::createCCBFurnitureLoadData(const MHideoutFurniture& row) {
    return HideoutCCBFurnitureLoadData::create(row);
}

HideoutSpineFurnitureLoadData*
HideoutFurnitureLoadDataFactory::createSpineFurnitureLoadData(const MHideoutFurniture& row) {
    return HideoutSpineFurnitureLoadData::create(row);
}
