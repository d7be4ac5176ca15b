#pragma once
// What one received present element of a present reply changes in the player's tables:
// the grant steps that the single receive, the receive-together and the warehouse receive
// share. Counts are added in 64 bits and kept at the limit of their column.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/MItem.h"
#include "engine/base/Value.h"

namespace presentgrant {

std::int64_t accountId();
// An id of a reply list (a number or its text).
std::int64_t idOf(const engine::Value& value);

// Adds the element's "count" to the player's row of its "mItem"; returns that master row
// (not stored), whose itemType the receive-together counts by.
MItem grantItem(const engine::ValueMap& element);
void grantGold(const engine::ValueMap& element);
void grantFreeCoin(const engine::ValueMap& element);
void grantPaidCoin(const engine::ValueMap& element);
void grantFreeGachaPoint(const engine::ValueMap& element);
void addFreeGachaPoint(int points);
// The player's orbs and their recovery time from an orb reply's "user", when it has one;
// the score mode's waiting orbs go down by the orbs gained.
void applyOrbUser(const engine::ValueMap& one);
void grantStyle(const engine::ValueMap& element);
// The "memoryPieceInfo" of the map: its piece rows stored, its results kept for the screens.
void updateMemoryPieces(const engine::ValueMap& map);
// Each row of the map's "updateTUserCardList" stored.
void storeUserCards(const engine::ValueMap& map, const char* key = "updateTUserCardList");
// A new card: its book row when there is none, and its welcome party.
void cardBookAndParty(std::int64_t cardId, const engine::ValueMap& cardGameObject);

// The card game objects of an element that hold a master card, with that card's id and
// deck assign type.
struct GrantedCard {
    std::int64_t cardId = 0;
    int deckAssignType = 0;
    const engine::ValueMap* object = nullptr;
    // The card id of the player's new card ("tUserCard").
    std::int64_t userCardCardId() const;
    std::int64_t userCardId() const;
};
std::vector<GrantedCard> grantedCards(const engine::ValueMap& element);

// A refusal's (a reply of status ConfigPresentReceive::kStatusNotReceived) message element: its
// "messageTemplateId" taken; false for a present element.
bool takeRefusalMessage(const engine::ValueMap& element, bool refusal, int& messageTemplateId);
// The princes of a card present element: each card id listed; a prince that joins the card
// box (deck assign type 1) is first handed to joined, then listed by its new card and given
// its book row and party.
void grantPrinces(const engine::ValueMap& element, std::vector<std::int64_t>& receivedCardIds,
                  const std::function<void(const GrantedCard&)>& joined = nullptr);

} // namespace presentgrant
