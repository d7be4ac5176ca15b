#pragma once
// What the jewel parts share: the current row of an item (the empty row while it is outside
// both of its validity dates), a button's picture in all of its states, and the picture path
// of a set prize's server-given image name.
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
// "images/ui/" + the server's parcel image name, or "" (logged under who) when the name
// is not a plain relative name: a set then shows no picture.
std::string parcelImagePath(const std::string& parcelImage, const char* who);
// The name itself under the same rule, for parts that take it without a folder.
bool isReadableParcelImage(const std::string& parcelImage, const char* who);

} // namespace jewelrow
