/*
 * Checks a prince's time-of-day rule in two steps: needsWarning tells whether there is a condition
 * at all, and showWarning compares it with the present time slot. When the slot fits, the start
 * action runs at once without a popup; otherwise it waits behind the go-ahead button.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateWarning.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"

namespace hideoutdate {

namespace {

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// The warning's text, or null when now is the prince's time of day.
const char* warningText(const std::string& characterId) {
    // A night-only prince asked for outside the night slot gives 03156. At night this test fails
    // and the daytime test follows, which works the same way with 03157.
    if (HideoutWork::isNightDateOnlyPrince(characterId) && !HideoutWork::isItNightNowByDateTimeSlot())
        return "03156";
    if (HideoutWork::isDaytimeDateOnlyPrince(characterId) && !HideoutWork::isItDaytimeNowByDateTimeSlot())
        return "03157";
    return nullptr;
}

} // namespace

bool needsWarning(const std::string& characterId) {
    return HideoutWork::isDateConditionTypeSpecial(characterId);
}

void showWarning(PelmoraCoreLayer* layer, const std::string& characterId, const WarningButtons& buttons,
                 std::function<void()> start) {
    const char* message = warningText(characterId);
    if (!message) {
        if (start) start();
        return;
    }
    // Copied because buttons is a reference, and the date menu passes a temporary: by the time a
    // button is tapped, that object is gone.
    std::function<void()> onBack = buttons.onBack;
    layer->viewDoubleButtonPopup(text(message), text(buttons.backText),
                                 engine::CallFunc::create([layer, onBack] {
                                     playSE("11002");
                                     layer->hidePopup(false);
                                     if (onBack) onBack();
                                 }),
                                 text(buttons.goText), engine::CallFunc::create([layer, start] {
                                     playSE("11001");
                                     layer->hidePopup(false);
                                     if (start) start();
                                 }),
                                 buttons.popupName);
}

} // namespace hideoutdate
