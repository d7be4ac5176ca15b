#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"

void ConfigSupporterList::setNpcSupporterList(const List& list) {
    clearNpcSupporterList();
    for (ConfigSupporter* supporter : list) {
        if (!supporter) continue;
        _npcSupporterList.emplace_back(supporter);
        // The holder retained it: hand back the caller's reference, which the list now keeps.
        supporter->release();
    }
}

void ConfigSupporterList::clearNpcSupporterList() {
    _npcSupporterList.clear();
}

ConfigSupporterList::List ConfigSupporterList::getNpcSupporterList() const {
    return view(_npcSupporterList);
}
