#pragma once
// Small reads the gacha parts share: language texts, entry keys, items in their window.
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

class MItem;

namespace gachaparts {

std::string lang(const char* id);
bool present(const engine::ValueMap& entry);
// The item row, or the table's empty row when its dates do not cover the server's time.
const MItem& itemInPeriod(std::int64_t itemId);
// How many of an item the player holds.
int ownedItemCount(std::int64_t itemId);
void playSE(const char* cue);

} // namespace gachaparts
