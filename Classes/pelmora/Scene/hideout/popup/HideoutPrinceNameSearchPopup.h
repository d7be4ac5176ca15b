#pragma once
// Picks a hideout prince's name from all hideout princes, by kana reading; the list box, the
// kana rows and the result are the shared name picker's.
#include <vector>

#include "Classes/pelmora/parts/common/AbstractPrinceNameSearchPopup.h"

class HideoutPrinceNameSearchPopup : public AbstractPrinceNameSearchPopup {
public:
    static HideoutPrinceNameSearchPopup* create();
    static HideoutPrinceNameSearchPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutPrinceNameSearchPopup"; }
    std::vector<Item> createDataList() override;
};
