#include "Classes/pelmora/battle/QuestMonsterRemainTurn.h"

#include "Classes/pelmora/battle/HitImageNumber.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Ref.h"

QuestMonsterRemainTurn* QuestMonsterRemainTurn::createQuestMonsterRemainTurn(int count, float scale,
                                                                             const engine::Vec2& position) {
    HitImageNumber* number = HitImageNumber::create("turn");
    if (!number) return nullptr;
    auto* node = new QuestMonsterRemainTurn();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    number->setName(kNumberName);
    number->setChainMode(false);
    number->setSignedMark(false);
    number->setRemainMode(true);
    number->setKerning(2);
    number->setScale(scale);
    number->setNumber(count);
    number->setPosition(position);
    number->adjustSprites();
    node->addChild(number);
    return node;
}

HitImageNumber* QuestMonsterRemainTurn::getHitImageNumberNode() const {
    return dynamic_cast<HitImageNumber*>(getChildByName(kNumberName));
}

void QuestMonsterRemainTurn::setNumber(int n) {
    if (HitImageNumber* number = getHitImageNumberNode()) number->setNumber(n);
}

void QuestMonsterRemainTurn::setColorOfNumber(const engine::Color3B& colour) {
    if (HitImageNumber* number = getHitImageNumberNode()) number->setColorOfNumber(colour);
}

void QuestMonsterRemainTurn::setColorToConditionAddTurnColor() {
    setColorOfNumber(engine::Color3B(255, 225, 20));
}

engine::Node* QuestMonsterRemainTurn::getRemainCountNode() const {
    HitImageNumber* number = getHitImageNumberNode();
    return number ? number->getChildByName(HitImageNumber::kDigitName) : nullptr;
}

engine::Vec2 QuestMonsterRemainTurn::getRemainTurnPosition() const {
    engine::Node* digit = getRemainCountNode();
    return digit ? digit->getPosition() : engine::Vec2::ZERO;
}

void QuestMonsterRemainTurn::addGrandChild(engine::Node* node) {
    if (HitImageNumber* number = getHitImageNumberNode()) number->addChild(node);
}

void QuestMonsterRemainTurn::grandChildParentExChange(engine::Node* newParent) {
    engine::Node* digit = getRemainCountNode();
    if (!digit || !newParent) return;
    engine::RefPtr<engine::Node> keep(digit);
    digit->removeFromParentAndCleanup(false);
    newParent->addChild(digit);
}

void QuestMonsterRemainTurn::addTurnEffect(int newCount, std::function<void()> done) {
    // The effect layout is named by MMonsterAbnormalConditionEffectDao, which this build
    // lacks: the count changes at once and the battle goes on.
    setNumber(newCount);
    setColorToConditionAddTurnColor();
    if (done) done();
}
