#include "Classes/pelmora/parts/event/raffle/RafflePopupSupport.h"

#include "engine/ui/ControlButton.h"

namespace rafflepopup {

void press(engine::Ref* sender, std::function<void()> action) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    if (action) action();
}

int utf16Length(const std::string& text) {
    int units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue; // a continuation byte
        units += c >= 0xF0 ? 2 : 1;       // outside the basic plane: a surrogate pair
    }
    return units;
}

} // namespace rafflepopup
