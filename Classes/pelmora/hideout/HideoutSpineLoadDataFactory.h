#pragma once
// Which files make a hideout prince's skeleton: his body, the outfit he wears and the
// common layers over it, and the motion set all princes share. Entry 0 of a list is the
// body; every later entry adds only its atlas, and a later atlas covers an earlier one.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/zelklib/node/CustomSkeletonAnimation.h"

enum class HideoutSpineType : int {
    Character = 2,
    Clothes = 3,
};

struct HideoutSpineDressUpData {
    std::vector<SpineLoadData> spineLoadDataList;
    // Character: the body's atlas alone; Clothes: only when a clothes layer was added.
    std::map<HideoutSpineType, std::vector<std::string>> atlasPathListByType;
};

class HideoutSpineLoadDataFactory {
public:
    HideoutSpineLoadDataFactory() = delete;

    static SpineLoadData createSpineLoadData(const std::string& characterId);
    static SpineLoadData createAnimSpineLoadData();
    // The current season's atlas, else the default season's (not checked).
    static SpineLoadData createClothesAtlasSpineLoadDataByClothesId(std::int64_t hideoutClothesId);
    // Only the layers whose atlas exists. Select always means the current prince's outfit.
    static std::vector<SpineLoadData>
    createClothesAtlasSpineLoadDataListByClothesType(const std::string& characterId, ClothesType type);
    static HideoutSpineDressUpData createSpineDressUpData(const std::string& characterId);
    // A preview in one outfit, without the common layers; 0 gives the body alone.
    static HideoutSpineDressUpData createSpineSelectedDressUpData(const std::string& characterId,
                                                                  std::int64_t hideoutClothesId);
};
