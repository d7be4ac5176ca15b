#pragma once
// The battle party as data: one ConfigPlayer per member, built from the quest's deck and
// supporter (or the fixed tutorial members), saved under "_memberList".
#include <memory>
#include <vector>

#include "Classes/pelmora/data/SerializableObject.h"

class ConfigPlayer;

class BattleMemberDataManager : private SerializableObject {
public:
    static std::unique_ptr<BattleMemberDataManager> create();
    // Empty when the map lacks "_memberList".
    static std::unique_ptr<BattleMemberDataManager> createWithSaveData(const engine::ValueMap& map);
    ~BattleMemberDataManager() override;

    void clear();
    // Deck cards of the quest's deck (at most 5 with a supporter card, else 6), then the
    // supporter, always last.
    void setup();
    void setupTutorialBattle1();
    void setupTutorialBattle2();

    int getTotalHp() const;
    int getTotalAttackPoint() const;
    ConfigPlayer* getLeaderPrince() const; // first member with the leader flag, or null
    ConfigPlayer* getFriendPrince() const; // first member with the friend flag, or null
    // Members hold one reference each; the copy holds none.
    std::vector<ConfigPlayer*> getMemberList() const { return _memberList; }
    // Takes over one reference of the caller's player.
    void addMember(ConfigPlayer* player);

    engine::ValueMap serialize() const override;
    bool deserialize(const engine::ValueMap& map) override;

private:
    BattleMemberDataManager() = default;
    std::vector<ConfigPlayer*> _memberList;
};
