#pragma once
// Texts of the ring exchange shared with other screens.
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"

class RingExchangeFunctions {
public:
    // The verb for receiving an object: "02085" for a prince style and for a card that
    // is a prince (enhance type 0), "02084" for everything else.
    static std::string getActionLabel(GameObjectType type, long id);
};
