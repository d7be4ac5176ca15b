/*
 * Supplies mission pass tests with reward rows written through MMissionPassRewardDao and with a
 * visibility check on named layout nodes. Rows have to be written before a part is given data that
 * refers to them by group 1 and reward id.
 */
#pragma once
// The mission pass parts from their layouts, over reward rows of season 1.
#include <cstdint>

#include "Classes/pelmora/data/MMissionPassRewardDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class MissionPassFixture : public AppLayoutPartsFixture {
protected:
    static void reward(std::int64_t id, int track, int type, int count, int points = 0) {
        MMissionPassReward row;
        row.missionPassRewardGroupId = 1;
        row.missionPassRewardId = id;
        row.missionPassRewardType = track;
        row.gameObjectType = type;
        row.objectId = 5;
        row.objectCount = count;
        row.needPoint = points;
        MMissionPassRewardDao::updateEntity(row);
    }
    // A name the part does not know counts as not shown, so an expected false holds for a missing
    // node as well as a hidden one.
    static bool shown(PartsBase* part, const char* name) {
        engine::Node* node = part->getObject(name);
        return node && node->isVisible();
    }
};
