#pragma once
// The confirmation of the princes chosen for a pickup-custom gacha, with how many more times
// the choice may be made again. Yes and No each run once; the back key and a touch outside
// the window answer No.
#include <cstdint>
#include <map>
#include <string>

#include "Classes/pelmora/parts/gacha/pickup/GachaAnswerPopup.h"

class PickupPrinceConfirmPopup : public GachaAnswerPopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/PickupCustom/PickupPrinceConfirmPopup";
    static const char* getPopupName() { return "PickupPrinceConfirmPopup"; }

    static PickupPrinceConfirmPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static PickupPrinceConfirmPopup* createPopup();
    const char* getTypeName() const override { return "PickupPrinceConfirmPopup"; }

    void setDispData(const std::map<int, std::int64_t>& chosen, int resetCount);
};

// "★ rare　shortDetail　name" of a card, as the pickup popups list princes.
std::string pickupPrinceLine(std::int64_t cardId);
