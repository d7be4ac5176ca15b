#pragma once
// Builds the display object of one furniture row: an image or layout-file view for
// ordinary furniture, a skeleton with the current prince asleep in it for the bed.
#include "Classes/pelmora/data/MHideoutFurniture.h"

class HideoutImageFurnitureViewController;
class HideoutSpineFurnitureController;

class HideoutFurnitureFactory {
public:
    HideoutFurnitureFactory() = delete;
    // Autoreleased; null when the row has no image or layout file.
    static HideoutImageFurnitureViewController* createNormalFurniture(const MHideoutFurniture& row);
    // Owned by the caller; null when the bed's files or its skeleton are missing.
    static HideoutSpineFurnitureController* createFurnitureBed(const MHideoutFurniture& row);
};
