#pragma once
// The units of a stage: the party's and the enemies' views, the enemies the party aims at,
// how both come onto the field, and their share of the resume data. The battle derives
// from it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/math/Geometry.h"

class ConfigMonster;
class ConfigPlayer;
class PartsBase;
class QuestMonster;
namespace engine {
class Node;
}

class QuestBattleUnits : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleUnits& units() override { return *this; }
    const QuestBattleUnits& units() const override { return *this; }
    // The enemies' and the party's layers (layout members), else the screen itself.
    engine::Node* monsterLayer() const { return _monsterLayer.get(); }
    engine::Node* monsterParent() const override;
    engine::Node* playerParent() const;
    std::map<int, engine::Node*>& skillLabelNodes() { return _skillLabelNodeMap; }
    // The stage's enemies, children of the enemy layer (not owned).
    const std::vector<QuestMonster*>& getMonsterList() const override { return _monsterList; }

    // --- the party's views ---
    void setupPlayerView();
    // The party row of the given players, in slot order (the tuning table shows copies).
    void setupPlayerView(const std::vector<ConfigPlayer*>& players);
    // Empties the party row and drops the members' skill label nodes.
    void destroyPlayerView();
    // Cuts every party card's cached picture down to its 368 x 256 centre.
    void resizePrinceTexture();
    const std::map<int, engine::Node*>& getSkillLabelNodeMap() const { return _skillLabelNodeMap; }

    // --- the enemies' views and the targets ---
    void setupMonsterView(int stage);
    // The enemies of that list, hidden, with the boss objects and the defeat hooks; the
    // current enemies stay (destroyMonsterView first).
    void setupMonsterView(const std::vector<ConfigMonster*>& configs);
    void destroyMonsterView();
    virtual bool isDefeatAll();
    QuestMonster* getTargetMonster() const;
    // Drops defeated enemies from the targets, keeping the fighting order.
    void resetTargetMonsterList();

    // --- resume data: the board and the units ---
    void serializeBoardAndUnits(engine::ValueMap& map);
    void restoreBoardAndUnits(const engine::ValueMap& map);

    // --- party and enemy entry ---
    // Screen anchors: 0 bottom left, 1 bottom right, 2 centre, 3 top left, 4 top right.
    engine::Vec2 getGameObjectPosition(int anchor, float x, float y) const;
    // The party runs in from the right; the event goes out when the last member arrives.
    void entryPlayer(std::string eventName);
    void entryPartyBeforeQuestStartPhase();
    void entryPartyAfterQuestStartPhase();
    void entryEnemyBeforeQuestStartPhase();
    void transformEnemyBeforeQuestStartPhase();
    // The first three enemies walk in from the left to their places.
    void entryMonster(float duration);

protected:
    virtual ~QuestBattleUnits();
    void runPartyIn(const char* eventName);
    // The last member has arrived: the party has run in, and the event goes out.
    void partyRanIn(const std::string& eventName);
    engine::RefPtr<engine::Node> _monsterLayer, _playerLayer; // layout members

    std::vector<QuestMonster*> _monsterList; // children of the enemy layer; not owned
    std::map<int, engine::Node*> _skillLabelNodeMap;
    int _entryPlayerCount = 0;

private:
    // The enemies of a list, in the form of that stage's.
    void createMonsterViews(const std::vector<ConfigMonster*>& configs, int stage);

protected:
    // --- what the units ask of the battle ---
    virtual int getRestorePhase() const = 0;
    virtual bool isVisibleEnemyRemainTurn() = 0;
    virtual bool isExistNavigationBar() const = 0;
    virtual float unitViewScale() const = 0;
    virtual engine::RefPtr<PartsBase>* partsTapWaitSlot(int index) = 0;
};
