#pragma once
// What the key-item popups share: reading their layout, the key item as shown (absent
// outside its validity window) and the language texts used as formats.
#include <string>

#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace keyquestpopup {

// The popup of the layout, prepared and removing itself once closed; null otherwise.
template <class Popup> Popup* readPopup(const char* layout);
// The item row, or the table's null row outside its validity window.
const MItem& shownItem(std::int64_t itemId);
std::string text(const char* key);

} // namespace keyquestpopup
