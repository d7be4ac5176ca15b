/*
 * Registers the loaders for the celebration pass's three node classes, adding only those the
 * shared library lacks.
 */
#include "Classes/pelmora/parts/mission/CelebrationLoaders.h"

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/mission/CelebrationItemNode.h"
#include "Classes/pelmora/parts/mission/CelebrationMissionListCell.h"
#include "Classes/pelmora/parts/mission/CelebrationPopup.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {
// The name check makes repeated calls harmless: the first registers the loader, and later ones
// find it and leave it in place. The name must match the class name used in the layout.
template <class T> void registerOnce(engine::NodeLoaderLibrary* library, const char* name) {
    if (!library->getNodeLoader(name)) library->registerNodeLoader(name, BaseNodeLoader<T>::loader());
}
} // namespace

void registerCelebrationPartLoaders() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    registerOnce<CelebrationItemNode>(library, "CelebrationItemNode");
    registerOnce<CelebrationMissionListCell>(library, "CelebrationMissionListCell");
    registerOnce<CelebrationPopup>(library, "CelebrationPopup");
}
