#pragma once
// The battle party as live units: the scene's party members in party order (owned by
// the scene graph) and the party-wide timed skill effects, saved into the battle's
// resume data under the scene's key.
#include <memory>
#include <vector>

#include "Classes/pelmora/data/SerializableObject.h"
#include "engine/base/Value.h"

class QuestPlayer;
class SkillEffectLogicManager;
struct SkillEffectData;

class BattleMemberLogicManager : private SerializableObject {
public:
    static std::unique_ptr<BattleMemberLogicManager> create();
    // Null when the map cannot be read.
    static std::unique_ptr<BattleMemberLogicManager> createWithSaveData(const engine::ValueMap& map);
    ~BattleMemberLogicManager() override;

    engine::ValueMap serialize() const override;
    bool deserialize(const engine::ValueMap& map) override;

    void addMember(QuestPlayer* player) { _memberList.push_back(player); }
    // Takes each unit and its skill meter off the scene and forgets them.
    void clearMember();
    const std::vector<QuestPlayer*>& getMemberList() const { return _memberList; }
    // The member of that player index, or null.
    QuestPlayer* getMember(int playerIndex) const;
    // A timed effect of the prince's skill, owned by the prince's player index.
    bool activateSkillEffect(int slotKind, const SkillEffectData& data, const QuestPlayer* prince);
    // Age the party-wide timed effects; the first two also age each prince's own and
    // refresh the princes' status icons.
    void execByTurn();
    void execByEndPlayerPhase();
    void execByStage();
    // Never empty.
    const std::unique_ptr<SkillEffectLogicManager>& getSkillEffectLogicManager() const {
        return _skillEffectLogicManager;
    }

private:
    BattleMemberLogicManager();
    std::vector<QuestPlayer*> _memberList; // children of the party layer; not owned
    std::unique_ptr<SkillEffectLogicManager> _skillEffectLogicManager;
};
