#pragma once
// The last boss drawn as one large figure whose pieces stand for the stage's enemies:
// hits, attacks, waiting and defeat play on the pieces through the enemies' hooks.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class PartsBase;
class QuestBattle;
class QuestMonster;
class SpineLoader;
namespace engine {
class Sprite;
} // namespace engine

// The battle constructs a form for itself, runs init and hands it to the autorelease pool.
class QuestBossObject : public engine::Node {
public:
    using CallFunc = std::function<void()>;
    explicit QuestBossObject(QuestBattle* battle) : _battle(battle) {}
    const char* getTypeName() const override { return "QuestBossObject"; }
    virtual void setupView(float scale) {}
    // A white silhouette of the picture; none without one.
    static engine::Node* createWhiteSprite(engine::Sprite* sprite);

protected:
    // Not owned: the battle holds the form.
    QuestBattle* _battle = nullptr;
};

class QuestBossObjectTwelfthFirstForm : public QuestBossObject {
public:
    struct Part {
        PartsBase* part = nullptr;     // owned by the layout
        engine::Node* white = nullptr; // child of the piece's picture
    };
    static constexpr const char* kLayoutPath = "ccbi/parts/quest/LastBoss/Last_Boss";

    explicit QuestBossObjectTwelfthFirstForm(QuestBattle* battle);
    const char* getTypeName() const override { return "QuestBossObjectTwelfthFirstForm"; }
    void setupView(float scale) override;
    void setDoKnockBackAction(QuestMonster* monster, Part* part);
    void setDoDefeatedAction(QuestMonster* monster, Part* part);
    void setDoAttackAction(QuestMonster* monster, Part* part);
    void setDoWaitingAction(QuestMonster* monster, Part* part);
    void setLoadFromData(QuestMonster* monster, Part* part);
    engine::Vec2 getWingLOffsetPosition() const;
    engine::Vec2 getWingROffsetPosition() const;
    bool isWingNode(const Part* part) const { return part == &_parts[0] || part == &_parts[1]; }

private:
    PartsBase* _layout = nullptr; // child
    Part _parts[3];
};

class QuestBossObjectTwelfthLastForm : public QuestBossObject {
public:
    static constexpr const char* kLayoutPath = "ccbi/parts/quest/LastBoss/Last_Boss2";

    explicit QuestBossObjectTwelfthLastForm(QuestBattle* battle);
    ~QuestBossObjectTwelfthLastForm() override;
    const char* getTypeName() const override { return "QuestBossObjectTwelfthLastForm"; }
    void setupView(float scale) override;
    void setDoKnockBackAction(QuestMonster* monster, engine::Node* node);
    void setDoDefeatedAction(QuestMonster* monster, engine::Node* node);
    void setDoAttackAction(QuestMonster* monster, engine::Node* node);
    void setDoWaitingAction(QuestMonster* monster, engine::Node* node);
    void setLoadFromData(QuestMonster*, engine::Node*) {}
    void doAttackAction(QuestMonster* monster, engine::Node* node, float delay, CallFunc done1,
                        CallFunc done2, CallFunc done3);
    void doSpecialAttackAction(QuestMonster* monster, engine::Node* node, float delay, CallFunc done1,
                               CallFunc done2, CallFunc done3);
    void changeParentNode(engine::Node* node);

private:
    PartsBase* _layout = nullptr;       // child
    engine::RefPtr<SpineLoader> _spine; // the figure's loader; its body sits under "spine"
};
