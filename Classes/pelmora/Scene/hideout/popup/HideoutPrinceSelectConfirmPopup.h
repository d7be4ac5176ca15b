#pragma once
// Confirms a prince from the prince select screen: his picture, name and dearness level
// against his cap, with the note for a first choice or for a change.
#include <string>

#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceChoicePopupBase.h"

class HideoutPrinceSelectConfirmPopup : public HideoutPrinceChoicePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutPrinceSelectConfirmPopup";
    static HideoutPrinceSelectConfirmPopup* create();
    static HideoutPrinceSelectConfirmPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutPrinceSelectConfirmPopup"; }

    void setData(const std::string& characterId);
};
