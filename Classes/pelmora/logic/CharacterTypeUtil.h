#pragma once
// The evolution form of a card, from the evolution table, and how each form is shown.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "engine/math/Geometry.h"

class TUserCard;

class CharacterTypeUtil {
public:
    CharacterTypeUtil() = delete;
    // The form the evolution that yields the card gives it; None for a card that no
    // evolution yields.
    static CharacterType getType(std::int64_t cardId);
    // A value outside the forms logs an error and answers the empty text (name, paths)
    // or white instead of failing the screen.
    static std::string getName(CharacterType type);
    // Only the evolved forms (1 to 4) have an icon, a mark and a colour.
    static std::string getIconPath(CharacterType type);
    static std::string getMarkPath(CharacterType type);
    static engine::Color3B getTextColor(CharacterType type);
    // The sun or moon balance point of the card; 0 for the other forms.
    static int getBalancePoint(const TUserCard& card, CharacterType type);
};
