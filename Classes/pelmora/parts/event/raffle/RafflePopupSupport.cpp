/*
 * Turns off the pressed button before running its action, and leaves the length count to the
 * engine; senders of another class just run the action.
 */
#include "Classes/pelmora/parts/event/raffle/RafflePopupSupport.h"

#include "engine/base/StringUtils.h"
#include "engine/ui/ControlButton.h"

namespace rafflepopup {

void press(engine::Ref* sender, std::function<void()> action) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    if (action) action();
}

int utf16Length(const std::string& text) {
    return engine::StringUtils::utf16Length(text);
}

} // namespace rafflepopup
