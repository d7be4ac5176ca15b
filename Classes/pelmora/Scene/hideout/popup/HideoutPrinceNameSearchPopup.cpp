/*
 * Gives the shared name picker its data: the hideout princes with a character record, sorted by
 * reading. createFromCcb() must point the shared layout's class name at this class before loading,
 * or the layout would build whichever class was registered last.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceNameSearchPopup.h"

#include <algorithm>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/AbstractPrinceNameSelectItem.h"
#include "engine/layout/NodeLoaderLibrary.h"

HideoutPrinceNameSearchPopup* HideoutPrinceNameSearchPopup::create() {
    return engine::createAutoreleased<HideoutPrinceNameSearchPopup>();
}

HideoutPrinceNameSearchPopup* HideoutPrinceNameSearchPopup::createFromCcb() {
    // The shared layout names the abstract class: read it as this one.
    LayoutClassLoaderLibrary::getInstance()->changeRegisterCustomClassLoader(
        "AbstractPrinceNameSearchPopup", BaseNodeLoader<HideoutPrinceNameSearchPopup>::loader());
    // The registration is not undone after loading, so it stays until another call changes it.
    return dynamic_cast<HideoutPrinceNameSearchPopup*>(PartsBase::loadUI(kLayout));
}

std::vector<HideoutPrinceNameSearchPopup::Item> HideoutPrinceNameSearchPopup::createDataList() {
    const std::vector<MHideoutPrince> princes = HideoutWork::getHideoutPrinceList();
    std::vector<Item> items;
    items.reserve(princes.size());
    for (const MHideoutPrince& prince : princes) {
        // Checked before selectById(), so a hideout prince without a character record is left out
        // of the list.
        if (!MCharacterDao::isById(prince.characterId)) continue;
        const MCharacter& character = MCharacterDao::selectById(prince.characterId);
        auto item = std::make_shared<AbstractPrinceNameSelectItemData>();
        item->name = character.characterName;
        item->kanaName = character.kanaName;
        // The kana row comes from the first character of the reading, not of the displayed name.
        item->kanaRowType = StrUtil::getFirstCharKanaRowType(item->kanaName);
        items.push_back(std::move(item));
    }
    // Sorted by reading, so the order can differ from that of the displayed names. std::sort is
    // not stable: princes with equal readings may come in either order.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a->kanaName < b->kanaName; });
    return items;
}
