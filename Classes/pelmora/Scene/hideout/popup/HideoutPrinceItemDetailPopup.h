#pragma once
// A prince's own hideout item from the prince item screen: the owner, the item and the
// number held; the decision is on only when he may be chosen.
#include <cstdint>
#include <string>

#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceChoicePopupBase.h"

class HideoutPrinceItemDetailPopup : public HideoutPrinceChoicePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutPrinceItemDetailPopup";
    static HideoutPrinceItemDetailPopup* create();
    static HideoutPrinceItemDetailPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutPrinceItemDetailPopup"; }

    void setData(std::int64_t cardId, const std::string& ownerName, std::int64_t itemId, int count,
                 bool selectable);
};
