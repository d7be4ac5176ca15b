#pragma once
// The two conditions of the event story lists' search, joined by or: part of a card's name,
// and one prince of the event stories.
#include "Classes/pelmora/logic/CardSelectLogic.h"

struct EventStoryPrinceSelectParam {
    CardSelectCondtion cardNameCondition;
    CardSelectCondtion princeCondition;
};
