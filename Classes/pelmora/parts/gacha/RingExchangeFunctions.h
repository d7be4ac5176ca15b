#pragma once
// Texts of the ring exchange shared with other screens.
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"

class MItem;

class RingExchangeFunctions {
public:
    // The ring popup's title: "10346" for a prince card, "10347" for a style, "10345" else,
    // each formatted with the ring item's name.
    static std::string getTitleLabel(GameObjectType type, long id, const MItem& item);
    // The verb for receiving an object: "02085" for a prince style and for a card that
    // is a prince (enhance type 0), "02084" for everything else.
    static std::string getActionLabel(GameObjectType type, long id);
};
