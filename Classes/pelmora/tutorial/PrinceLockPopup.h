#pragma once
// Tells that the beginner lessons' prince stays locked until the lessons are done. A
// single-button popup: the screen sets the button's action, adds it and opens it.
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"

class PrinceLockPopup : public PelmoraSingleButtonPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/beginnerLesson/PrinceLockPopup";
    static inline const std::string& kNodeName = names::PrinceDetailLayer::LOCK_POPUP;
    static PrinceLockPopup* create();
    // Null when the layout cannot be read.
    static PrinceLockPopup* createPopup();
    const char* getTypeName() const override { return "PrinceLockPopup"; }
};
