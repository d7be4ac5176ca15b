/*
 * Wraps a single image-number child and forwards number, colour and position requests to it. The
 * child is looked up by name on each call, so the setters do nothing when it is absent.
 */
#pragma once
// The turns left before an enemy acts, in image digits after the turn icon.
#include <functional>

#include "engine/scene/Node.h"

class HitImageNumber;

class QuestMonsterRemainTurn : public engine::Node {
public:
    static QuestMonsterRemainTurn* createQuestMonsterRemainTurn(int count, float scale,
                                                                const engine::Vec2& position);
    const char* getTypeName() const override { return "QuestMonsterRemainTurn"; }

    HitImageNumber* getHitImageNumberNode() const;
    HitImageNumber* getRemainTurnNode() const { return getHitImageNumberNode(); }
    void setNumber(int n);
    void setColorOfNumber(const engine::Color3B& colour);
    void setColorToConditionAddTurnColor();
    engine::Node* getRemainCountNode() const;
    engine::Node* getRemainTurnCountNode() const { return getRemainCountNode(); }
    engine::Vec2 getRemainTurnPosition() const;
    void addGrandChild(engine::Node* node);
    void grandChildParentExChange(engine::Node* newParent);
    // Shows newCount partway through the effect or at its end, then runs done, which may be empty.
    // Without a number node or a usable effect layout, the count changes at once.
    void addTurnEffect(int newCount, std::function<void()> done);
};
