#pragma once
// The files one furniture row is drawn from, for the season and the time slot now. An
// object exists only with its paths found; the display object copies them and keeps none.
// `create` gives a new object, owned by the caller, or null.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutFurniture.h"

class HideoutFurnitureLoadDataBase {
public:
    virtual ~HideoutFurnitureLoadDataBase() = default;
    virtual bool init(const MHideoutFurniture& row) = 0;
};

class HideoutImageFurnitureLoadData : public HideoutFurnitureLoadDataBase {
public:
    static HideoutImageFurnitureLoadData* create(const MHideoutFurniture& row);
    bool init(const MHideoutFurniture& row) override;
    bool createImagePath(const MHideoutFurniture& row);

    std::string imagePath;
};

class HideoutCCBFurnitureLoadData : public HideoutFurnitureLoadDataBase {
public:
    static HideoutCCBFurnitureLoadData* create(const MHideoutFurniture& row);
    bool init(const MHideoutFurniture& row) override;
    bool createCCBPath(const MHideoutFurniture& row);

    // Without the ".ccbi" extension.
    std::string ccbPath;
};

class HideoutSpineFurnitureLoadData : public HideoutFurnitureLoadDataBase {
public:
    explicit HideoutSpineFurnitureLoadData(std::int64_t furnitureId) : hideoutFurnitureId(furnitureId) {}
    static HideoutSpineFurnitureLoadData* create(const MHideoutFurniture& row);
    bool init(const MHideoutFurniture& row) override;
    bool createJsonPath(const MHideoutFurniture& row);
    bool createAtlasPath(const MHideoutFurniture& row);

    std::int64_t hideoutFurnitureId = 0;
    std::string jsonPath;
    std::string atlasPath;
};

class HideoutFurnitureLoadDataFactory {
public:
    HideoutFurnitureLoadDataFactory() = delete;
    static HideoutImageFurnitureLoadData* createImageFurnitureLoadData(const MHideoutFurniture& row);
    static HideoutCCBFurnitureLoadData* createCCBFurnitureLoadData(const MHideoutFurniture& row);
    static HideoutSpineFurnitureLoadData* createSpineFurnitureLoadData(const MHideoutFurniture& row);
    // True when path is root followed by a plain relative name: table texts (file, season
    // folder, time slot) are joined into furniture paths and must not leave their folder.
    static bool isInsideFolder(const std::string& path, const std::string& root);
};
