#pragma once
// Small reads the gacha parts share: language texts, entry keys, items in their window.
#include <cstdint>
#include <functional>
#include <optional>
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
// A confirmed draw: sets the anim mode, then hands {"gachaId"} (text or number) on. Nothing
// without a callback.
void handOverDraw(const engine::ValueMap& entry, int animMode, bool idAsText,
                  const std::function<void(engine::ValueMap&)>& callback, bool hasCallback);

} // namespace gachaparts

namespace gachaparts {
// The name of the first voice actor linked to the card in table order (empty when its row has
// none); nothing when no link exists.
std::optional<std::string> voiceActorName(std::int64_t cardId);
// "CV:" and the first voice actor linked to the card in table order; "CV:" alone when none.
std::string voiceActorLine(std::int64_t cardId);
} // namespace gachaparts
