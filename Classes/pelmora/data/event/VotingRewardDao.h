#pragma once
// The award event's vote-count reward steps, as the last award top reply listed them: one
// step per (event, voting type, seqNo). Filled from plain reply maps, not a data table.
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "Classes/pelmora/data/RewardDtos.h"
#include "Classes/pelmora/data/event/EventTypes.h"
#include "engine/base/Value.h"

class VotingRewardDto {
public:
    virtual ~VotingRewardDto() = default;
    // Only the keys present; a contained "tReceivedVotingReward" marks the player's row.
    void setup(const engine::ValueMap& map);

    int requiredVoteCount = 0;
    std::vector<RewardCommonDto> rewardObjectList;
    int seqNo = 0;
    VotingType votingType{};
    int awardEventId = 0;
};

class VotingRewardDao {
public:
    using Key = std::tuple<int, VotingType, int>; // event, voting type, seqNo
    virtual ~VotingRewardDao() = default;

    static VotingRewardDao* getInstance();
    static void destroyInstance();

    static std::vector<VotingRewardDto> selectAll();
    static std::vector<VotingRewardDto> select(const std::function<bool(const VotingRewardDto&)>& predicate);
    static VotingRewardDto selectById(int awardEventId, VotingType votingType, int seqNo);
    static bool isById(int awardEventId, VotingType votingType, int seqNo);
    static void updateEntity(const VotingRewardDto& row);
    static void deleteEntity(const VotingRewardDto& row);
    // Replaces every step; of two equal keys the first stays.
    static void resetEntities(const engine::ValueVector& rows);

private:
    static Key keyOf(const VotingRewardDto& row) { return {row.awardEventId, row.votingType, row.seqNo}; }
    std::map<Key, VotingRewardDto> rows;
};
