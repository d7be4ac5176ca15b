/*
 * Keeps the vote reward steps of the award event in one ordered map, owned by an instance created
 * on first use. Reply maps are read by VotingRewardDto::setup, and the row's key is then taken
 * from the filled fields. Reading a step can also store a received mark in
 * TReceivedVotingRewardDao, so parsing is not free of side effects. Queries return copies.
 */
#include "Classes/pelmora/data/event/VotingRewardDao.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/event/TReceivedVotingReward.h"
#include "Classes/pelmora/data/event/TReceivedVotingRewardDao.h"

using R = PartsBaseReader;

namespace {

std::unique_ptr<VotingRewardDao>& instance() {
    static std::unique_ptr<VotingRewardDao> dao;
    return dao;
}

// Tells an absent key, which keeps the field, from a present one holding 0.
bool has(const engine::ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

} // namespace

void VotingRewardDto::setup(const engine::ValueMap& map) {
    if (has(map, "requiredVoteCount")) requiredVoteCount = R::getDataInt(map, "requiredVoteCount");
    if (has(map, "rewardObjectList")) {
        rewardObjectList.clear();
        for (const engine::Value& v : R::getDataVec(map, "rewardObjectList")) {
            RewardCommonDto reward;
            // A non-map element still adds a default reward, so later rewards keep their
            // positions.
            if (v.getType() == engine::Value::Type::MAP) reward.setup(v.asValueMap());
            rewardObjectList.push_back(reward);
        }
    }
    if (has(map, "tReceivedVotingReward")) {
        TReceivedVotingReward received;
        received.setup(R::getDataMap(map, "tReceivedVotingReward"));
        // Stored during parsing, so the mark is kept even if resetEntities then drops this step as
        // a duplicate.
        TReceivedVotingRewardDao::updateEntity(received);
    }
    if (has(map, "seqNo")) seqNo = R::getDataInt(map, "seqNo");
    if (has(map, "votingType")) votingType = static_cast<VotingType>(R::getDataInt(map, "votingType"));
    if (has(map, "awardEventId")) awardEventId = R::getDataInt(map, "awardEventId");
}

VotingRewardDao* VotingRewardDao::getInstance() {
    if (!instance()) instance() = std::make_unique<VotingRewardDao>();
    return instance().get();
}

// Pointers from getInstance dangle after this; the next access starts with an empty store.
void VotingRewardDao::destroyInstance() {
    instance().reset();
}

std::vector<VotingRewardDto> VotingRewardDao::selectAll() {
    // nullptr makes an empty std::function, which select takes as "accept every row".
    return select(nullptr);
}

std::vector<VotingRewardDto>
VotingRewardDao::select(const std::function<bool(const VotingRewardDto&)>& predicate) {
    std::vector<VotingRewardDto> out;
    for (const auto& [key, row] : getInstance()->rows)
        if (!predicate || predicate(row)) out.push_back(row);
    return out;
}

VotingRewardDto VotingRewardDao::selectById(int awardEventId, VotingType votingType, int seqNo) {
    const auto& rows = getInstance()->rows;
    const auto it = rows.find(Key(awardEventId, votingType, seqNo));
    // A miss gives a default step; isById tells it from a stored one.
    return it == rows.end() ? VotingRewardDto() : it->second;
}

bool VotingRewardDao::isById(int awardEventId, VotingType votingType, int seqNo) {
    return getInstance()->rows.count(Key(awardEventId, votingType, seqNo)) != 0;
}

void VotingRewardDao::updateEntity(const VotingRewardDto& row) {
    // The last write wins here, unlike in resetEntities.
    getInstance()->rows[keyOf(row)] = row;
}

void VotingRewardDao::deleteEntity(const VotingRewardDto& row) {
    getInstance()->rows.erase(keyOf(row));
}

void VotingRewardDao::resetEntities(const engine::ValueVector& list) {
    auto& rows = getInstance()->rows;
    rows.clear();
    for (const engine::Value& v : list) {
        // An element that is not a map reads as an empty one: a row at its defaults.
        VotingRewardDto row;
        row.setup(v.asValueMap());
        // The key needs the filled fields, so setup comes first. If two elements share key (7, 1,
        // 2) and require 10 and 20 votes, the 10 stays.
        rows.emplace(keyOf(row), row);
    }
}
