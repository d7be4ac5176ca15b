#pragma once
// Which card id a player's card shows, the kind of a card id, the cards of one prince
// family, and the announcement of newly released styles.
#include <cstdint>
#include <functional>
#include <set>

class PelmoraCoreLayer;
class TUserCard;

class CardStyleLogic {
public:
    // The style the card is dressed in, else its own card id.
    static std::int64_t getDispCardId(const TUserCard& card);
    // The same for a player's card by its user card id; 0 when the player has no such card.
    static std::int64_t getDispCardId(std::int64_t userCardId);
    // 0 below 10000, 1 from 10000, 2 from 20000, 3 from 30000 on.
    static int getStyleType(std::int64_t cardId);
    // The card's base form, its evolutions and every alternative version of the prince
    // with their evolutions.
    static std::set<long> getRelatedCardIdSet(std::int64_t cardId);
    // Announces the styles the last story released; false when there are none or no layer.
    static bool showStyleReleasePopup(PelmoraCoreLayer* layer, const std::function<void()>& onClose);
    // The popup and the story state sit above the rules: the popup's side fills this in.
    using StyleReleasePopupHook = std::function<bool(PelmoraCoreLayer*, const std::function<void()>&)>;
    static void setStyleReleasePopupHook(StyleReleasePopupHook hook);
};
