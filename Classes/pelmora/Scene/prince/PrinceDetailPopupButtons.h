#pragma once
// The skill, close and end-of-closing buttons of a prince's simple detail popup, alike on every
// prince grid: the skill button swaps the popup for the prince's skill popup, the close button
// runs the screen's own step (a lock changed in the popup is re-read there) and hides the popup,
// and the end of its hiding removes it, so that the next long press opens a new one.
#include <cstdint>
#include <functional>

namespace engine {
class Node;
}
class PrinceBookItem;
class PrinceSimpleDetailPopup;
class TUserCard;

namespace princedetailpopup {

// The card's simple detail popup, named, its detail button running detail with the owned
// card's id; null when it cannot be read. The caller wires the rest and adds it. The detail
// button's sound plays at the screen's pitch.
PrinceSimpleDetailPopup* createPrincePopup(const TUserCard& card, std::function<void(long)> detail,
                                           float detailPitch = 1.0f);

// A memory piece's simple detail popup on owner at zOrder (none while one is shown): its detail
// button runs detail with the piece's id, its skill button swaps it for the piece's skill popup.
void showMemopiPopup(engine::Node* owner, long userMemoryPieceId, int zOrder,
                     std::function<void(long)> detail);

// The prince's skills over owner, closed by its own close or the back key.
void showPrinceSkillPopup(engine::Node* owner, std::int64_t userCardId);

// The skill popup goes on owner. onClose runs after the close sound, before the popup hides.
void setButtons(engine::Node* owner, PrinceSimpleDetailPopup* popup,
                std::function<void(std::int64_t userCardId)> onClose);

// The back key with the skill popup on owner: it closes as its own close would, and the key goes
// no further while it is still closing. False when owner has none.
bool keyBackSkillPopup(engine::Node* owner);

// The shown grid item of that prince below from (items are named "thumb_<user card id>"), or null
// once its row has scrolled away: the long-pressed item may have been reused since.
PrinceBookItem* shownItem(engine::Node* from, std::int64_t userCardId);

} // namespace princedetailpopup
