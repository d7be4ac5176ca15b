/*
 * Pairs the area to ask for with the quest groups last received; the list does not record its
 * area, so changing areaId alone leaves the old area's groups here.
 */
#pragma once
// "rankingevent/disp/eventQuestList": the quest groups of an event area.
#include <cstdint>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigEventQuestList : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    virtual const engine::ValueVector& getEventQuestGroupDtoList() const { return eventQuestGroupDtoList; }
    virtual std::int64_t getAreaId() const { return areaId; }
    virtual void setAreaId(std::int64_t id) { areaId = id; }

private:
    engine::ValueVector eventQuestGroupDtoList;
    std::int64_t areaId = 0;
};
