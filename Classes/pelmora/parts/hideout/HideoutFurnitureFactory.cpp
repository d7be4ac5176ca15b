/*
 * Builds room furniture in two stages: load data resolves and checks the file paths of a row, then
 * a view or controller is made from them. Ordinary furniture picks its load data by file type. The
 * bed is a stack of skeleton layers, to which the current prince's body and night wear are added
 * when their rows and files are found. A null from the load data ends either build with null.
 */
#include "Classes/pelmora/parts/hideout/HideoutFurnitureFactory.h"

#include <memory>
#include <vector>

#include "Classes/pelmora/data/MHideoutPrinceClothesDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutSpineLoadDataFactory.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureLoadData.h"
#include "Classes/pelmora/parts/hideout/HideoutImageFurnitureViewController.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureController.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr const char* kHideoutRoot = "images/hideout/";

// Character ids and clothes atlases come from the tables: a layer must stay in its folder.
bool usable(const std::string& path) {
    // The folder test comes before the disk lookup, so a path outside the root is refused without
    // asking the file system.
    return !path.empty() && HideoutFurnitureLoadDataFactory::isInsideFolder(path, kHideoutRoot) &&
           engine::FileUtils::getInstance()->isFileExist(path);
}

} // namespace

HideoutImageFurnitureViewController*
HideoutFurnitureFactory::createNormalFurniture(const MHideoutFurniture& row) {
    switch (row.furnitureFileType) {
    case FurnitureFileType::IMAGE: {
        // The shared pointer takes over the raw object the factory returns, which frees it when
        // this case ends.
        const std::shared_ptr<HideoutImageFurnitureLoadData> data(
            HideoutFurnitureLoadDataFactory::createImageFurnitureLoadData(row));
        return data ? HideoutImageFurnitureViewController::create(data) : nullptr;
    }
    case FurnitureFileType::CCB: {
        const std::shared_ptr<HideoutCCBFurnitureLoadData> data(
            HideoutFurnitureLoadDataFactory::createCCBFurnitureLoadData(row));
        return data ? HideoutImageFurnitureViewController::create(data) : nullptr;
    }
    default:
        return nullptr;
    }
}

HideoutSpineFurnitureController* HideoutFurnitureFactory::createFurnitureBed(const MHideoutFurniture& row) {
    // Held from here, so that every road out of the build lets go of it.
    const std::shared_ptr<HideoutSpineFurnitureLoadData> bed(
        HideoutFurnitureLoadDataFactory::createSpineFurnitureLoadData(row));
    if (!bed) return nullptr;
    // Only the bed layer is required. Body and clothes are appended behind it in that order, so
    // the model receives one to three layers.
    std::vector<SpineLoadData> layers{{bed->jsonPath, bed->atlasPath}};

    const std::string characterId = HideoutWork::getCurrentCharacterMaster().characterId.str();
    if (MCharacterDao::isById(characterId)) {
        SpineLoadData body = HideoutSpineLoadDataFactory::createSpineLoadData(characterId);
        if (usable(body.jsonPath) && usable(body.atlasPath)) layers.push_back(body);
    }
    const MHideoutPrinceClothes nightWear = HideoutWork::getCurrentCharacterNightWare();
    if (MHideoutPrinceClothesDao::isById(nightWear.hideoutPrinceClothesId)) {
        SpineLoadData clothes = HideoutSpineLoadDataFactory::createClothesAtlasSpineLoadDataByClothesId(
            nightWear.hideoutClothesId);
        // The atlas alone decides here; the json path of the clothes layer is not tested, unlike
        // that of the body.
        if (usable(clothes.atlasPath)) layers.push_back(clothes);
    }

    std::shared_ptr<HideoutSpineFurnitureModel> model(
        HideoutSpineFurnitureModel::create(bed->hideoutFurnitureId, layers));
    if (!model) return nullptr;
    return HideoutSpineFurnitureController::create(model);
}
