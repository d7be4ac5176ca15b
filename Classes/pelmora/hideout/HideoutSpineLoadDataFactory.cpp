/*
 * Works out which skeleton and atlas files dress a hideout prince. Both dress-up builders start
 * from bodyOnly, which makes the body entry 0, and append clothes layers found by
 * createClothesAtlasSpineLoadDataByClothesId. That method turns a clothes id into an atlas path
 * under a season folder. The load list and the per-type atlas map are filled side by side and have
 * to name the same atlases.
 */
#include "Classes/pelmora/hideout/HideoutSpineLoadDataFactory.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MHideoutPrinceClothesDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

// An empty path counts as missing without asking the file system; a refused clothes name arrives
// here in that form.
bool exists(const std::string& path) {
    return !path.empty() && engine::FileUtils::getInstance()->isFileExist(path);
}

// A name "<season folder>/<atlas>" whose two parts cannot climb out of the clothes folder. An
// empty part (no season in force, a clothes id without a row) climbs nowhere: its path is
// formed, and is simply missing where nothing lies.
bool staysInClothesFolder(const std::string& folder, const std::string& atlas) {
    return (folder.empty() || SafePathJoin::isSafeRelativeName(folder)) &&
           (atlas.empty() || SafePathJoin::isSafeRelativeName(atlas));
}

HideoutSpineDressUpData bodyOnly(const std::string& characterId) {
    HideoutSpineDressUpData data;
    data.spineLoadDataList.push_back(HideoutSpineLoadDataFactory::createSpineLoadData(characterId));
    // Taken from the entry just pushed, so the map and the list agree on the body's atlas.
    data.atlasPathListByType[HideoutSpineType::Character] = {data.spineLoadDataList.front().atlasPath};
    return data;
}

} // namespace

SpineLoadData HideoutSpineLoadDataFactory::createSpineLoadData(const std::string& characterId) {
    return {PelmoraResourceUtil::getHideoutCharacterSpineJsonPath(characterId),
            PelmoraResourceUtil::getHideoutCharacterSpineAtlasPath(characterId)};
}

SpineLoadData HideoutSpineLoadDataFactory::createAnimSpineLoadData() {
    // Skeleton and atlas are looked up under the same name, so both arguments change together.
    return {PelmoraResourceUtil::getHideoutAnimationSpineJsonPath("sd_anim_hideout"),
            PelmoraResourceUtil::getHideoutAnimationSpineAtlasPath("sd_anim_hideout")};
}

SpineLoadData
HideoutSpineLoadDataFactory::createClothesAtlasSpineLoadDataByClothesId(std::int64_t hideoutClothesId) {
    const std::string atlas = HideoutWork::getHideoutClothesMaster(hideoutClothesId).atlas.str();
    // The season folders and atlas names come from the tables: a name that would leave the
    // clothes folder is not read. Only the name actually used is tested.
    auto refused = [hideoutClothesId](const std::string& name) {
        // An atlas name that fails the test fails under both season folders, so one call can log
        // two lines.
        engine::log(engine::LogLevel::Error, "hideout clothes %lld: refused atlas name %s",
                    static_cast<long long>(hideoutClothesId), name.c_str());
    };
    const std::string currentFolder = HideoutWork::getCurrentSeason().folderName.str();
    const std::string current = currentFolder + "/" + atlas;
    // Neither a refused name nor a missing file ends the search here; both go on to the default
    // season. With folders "summer" and "base" and the atlas "suit", summer/suit is tried first
    // and base/suit is the fallback.
    if (staysInClothesFolder(currentFolder, atlas)) {
        const std::string path = PelmoraResourceUtil::getHideoutClothesSpineAtlasPath(current);
        if (exists(path)) return {"", path};
    } else {
        refused(current);
    }
    const std::string defaultFolder = HideoutWork::getDefaultSeason().folderName.str();
    const std::string fallback = defaultFolder + "/" + atlas;
    if (!staysInClothesFolder(defaultFolder, atlas)) {
        // No layer: an empty atlas, which the list operations drop.
        refused(fallback);
        return {"", ""};
    }
    return {"", PelmoraResourceUtil::getHideoutClothesSpineAtlasPath(fallback)};
}

std::vector<SpineLoadData>
HideoutSpineLoadDataFactory::createClothesAtlasSpineLoadDataListByClothesType(const std::string& characterId,
                                                                              ClothesType type) {
    std::vector<MHideoutPrinceClothes> rows;
    if (type == ClothesType::Select) {
        rows = HideoutWork::getCurrentSelectHideoutPrinceClothesMaster();
    } else {
        // Walks the whole table and keeps its order. That order becomes the layer order, so it
        // decides which of two overlapping layers ends up on top.
        const auto [begin, end] = MHideoutPrinceClothesDao::selectAll();
        for (auto it = begin; it != end; ++it)
            if (it->second.characterId.view() == characterId && it->second.clothesType == type)
                rows.push_back(it->second);
    }
    std::vector<SpineLoadData> layers;
    for (const MHideoutPrinceClothes& row : rows) {
        SpineLoadData layer = createClothesAtlasSpineLoadDataByClothesId(row.hideoutClothesId);
        // The default season's path comes back untested, so this check is what keeps a missing
        // atlas out. Dropping one leaves the others in their order.
        if (exists(layer.atlasPath)) layers.push_back(std::move(layer));
    }
    return layers;
}

HideoutSpineDressUpData HideoutSpineLoadDataFactory::createSpineDressUpData(const std::string& characterId) {
    HideoutSpineDressUpData data = bodyOnly(characterId);
    std::vector<SpineLoadData> clothes =
        createClothesAtlasSpineLoadDataListByClothesType(characterId, ClothesType::Select);
    // Common layers are appended after the outfit so that they cover it; swapping the two steps
    // would put the outfit on top.
    for (SpineLoadData& layer :
         createClothesAtlasSpineLoadDataListByClothesType(characterId, ClothesType::Common))
        clothes.push_back(std::move(layer));
    // Has to come before the map access below, which would create an empty Clothes entry for a
    // prince with no layers.
    if (clothes.empty()) return data;
    std::vector<std::string>& atlases = data.atlasPathListByType[HideoutSpineType::Clothes];
    for (SpineLoadData& layer : clothes) {
        // The path is copied before the layer is moved into the list; the other way round, it
        // would be read from a moved-from string.
        atlases.push_back(layer.atlasPath);
        data.spineLoadDataList.push_back(std::move(layer));
    }
    return data;
}

HideoutSpineDressUpData
HideoutSpineLoadDataFactory::createSpineSelectedDressUpData(const std::string& characterId,
                                                            std::int64_t hideoutClothesId) {
    HideoutSpineDressUpData data = bodyOnly(characterId);
    // Leaves before the lookup, so id 0 adds neither a list entry nor a Clothes key.
    if (hideoutClothesId == 0) return data;
    SpineLoadData layer = createClothesAtlasSpineLoadDataByClothesId(hideoutClothesId);
    data.atlasPathListByType[HideoutSpineType::Clothes] = {layer.atlasPath};
    data.spineLoadDataList.push_back(std::move(layer));
    return data;
}
