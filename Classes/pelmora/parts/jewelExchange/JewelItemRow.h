#pragma once
// What the jewel parts share: the current row of an item (the empty row while it is outside
// both of its validity dates), and a button's picture in all of its states.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MItem.h"

namespace engine {
class ControlButton;
}

namespace jewelrow {

MItem currentItem(std::int64_t itemId);
// Nothing when the picture cannot be loaded: the button keeps its layout's.
void setButtonImage(engine::ControlButton* button, const std::string& image);

} // namespace jewelrow
