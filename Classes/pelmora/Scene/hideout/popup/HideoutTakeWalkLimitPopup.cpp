// The walk's two guards: the limit notice and the walk alone.
#include "Classes/pelmora/Scene/hideout/popup/HideoutTakeWalkLimitPopup.h"

#include "Classes/pelmora/Scene/hideout/popup/HideoutTakeWalkSoloPopup.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

HideoutTakeWalkLimitPopup* HideoutTakeWalkLimitPopup::create() {
    return engine::createAutoreleased<HideoutTakeWalkLimitPopup>();
}

HideoutTakeWalkLimitPopup* HideoutTakeWalkLimitPopup::createFromCcb() {
    return dynamic_cast<HideoutTakeWalkLimitPopup*>(PartsBase::loadUI(kLayout));
}

HideoutTakeWalkSoloPopup* HideoutTakeWalkSoloPopup::create() {
    return engine::createAutoreleased<HideoutTakeWalkSoloPopup>();
}

HideoutTakeWalkSoloPopup* HideoutTakeWalkSoloPopup::createFromCcb() {
    return dynamic_cast<HideoutTakeWalkSoloPopup*>(PartsBase::loadUI(kLayout));
}

// _isDecided starts false, so a close without a decision counts as a cancel. Only the chosen
// callback is moved out; an unset one comes back empty.
std::function<void()> HideoutTakeWalkSoloPopup::takeCloseCallback() {
    std::function<void()> callback = _isDecided ? std::move(_decisionCallback) : std::move(_cancelCallback);
    // Clearing both drops whatever the unused callback captured and keeps either from being handed
    // out a second time.
    _decisionCallback = nullptr;
    _cancelCallback = nullptr;
    return callback;
}
