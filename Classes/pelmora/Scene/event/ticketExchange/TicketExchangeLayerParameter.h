#pragma once
// The ticket exchange's argument: whether it asks the server for its group's list, or shows
// the list that ConfigTicketExchange already holds.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class TicketExchangeLayerParameter : public SceneParameter {
public:
    TicketExchangeLayerParameter() = default;
    explicit TicketExchangeLayerParameter(bool reload) : reloadFlag(reload) {}
    bool reloadFlag = false;
};
