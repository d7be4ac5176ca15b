#include "Classes/pelmora/battle/QuestMonsterRemainTurn.h"

#include <memory>

#include "Classes/pelmora/battle/HitImageNumber.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionEffectDao.h"
#include "Classes/pelmora/logic/ConditionManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {

constexpr const char* kNumberName = "turn";

} // namespace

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

namespace {

// The add-turn condition's row of the condition effects: its success layout carries the count.
constexpr std::int64_t kAddTurnEffectRow = 1;

engine::Node* animationNodeOf(PartsBase* part) {
    if (!part) return nullptr;
    if (engine::Node* node = part->getObject("animationNode")) return node;
    return part->getChildByName("animationNode");
}

} // namespace

void QuestMonsterRemainTurn::addTurnEffect(int newCount, std::function<void()> done) {
    auto settle = [this, newCount] {
        setNumber(newCount);
        setColorToConditionAddTurnColor();
    };
    HitImageNumber* number = getHitImageNumberNode();
    const MMonsterAbnormalConditionEffect& row =
        MMonsterAbnormalConditionEffectDao::selectById(kAddTurnEffectRow, kAbnormalConditionAddTurn);
    // The row names a layout: one outside the layout folder is refused (logged) as no row.
    const std::string effectFile = resourcenames::inside(resourcenames::kLayoutFolder, row.successEffectCcb);
    if (!number || effectFile.empty()) {
        if (number)
            engine::log(engine::LogLevel::Warn,
                        "QuestMonsterRemainTurn: no add-turn effect row; the count changes at once");
        settle();
        if (done) done();
        return;
    }
    const engine::Vec2 at = getRemainTurnPosition();
    // Whether the new count is shown: the layout's "callFunc" keyframe does it, or the end when
    // the layout has none.
    auto counted = std::make_shared<bool>(false);
    // The number rebuilds its digits on a change (every child goes): the part steps out of it
    // meanwhile, its timeline running on, and comes back above the new digits.
    auto showCount = [this, settle, counted](PartsBase* part) {
        if (*counted) return;
        *counted = true;
        engine::RefPtr<PartsBase> keep(part);
        engine::Node* parent = part ? part->getParent() : nullptr;
        if (parent) part->removeFromParentAndCleanup(false);
        settle();
        engine::Node* anim = animationNodeOf(part);
        if (anim) {
            if (engine::Node* old = anim->getChildByName(HitImageNumber::kDigitName)) old->removeFromParent();
            if (engine::Node* digit = getRemainCountNode()) {
                grandChildParentExChange(anim);
                digit->setPosition(engine::Vec2::ZERO);
            }
        }
        if (HitImageNumber* shown = getHitImageNumberNode(); shown && parent) {
            shown->addChild(part);
            // Leaving its parent took the timeline's delegate off the part: its end must
            // still reach it.
            if (engine::LayoutAnimationManager* manager = part->getAnimationManager())
                manager->setDelegate(part);
        }
    };
    PartsBase* part =
        DispUtils::PartsLoadUI(number, effectFile.c_str(), [this, at, showCount, done](PartsBase* ended) {
            showCount(ended);
            HitImageNumber* shown = getHitImageNumberNode();
            if (engine::Node* anim = animationNodeOf(ended); anim && shown) {
                if (engine::Node* digit = anim->getChildByName(HitImageNumber::kDigitName)) {
                    engine::RefPtr<engine::Node> keep(digit);
                    digit->removeFromParentAndCleanup(false);
                    digit->setPosition(at);
                    shown->addChild(digit);
                }
            }
            if (done) done();
        });
    if (!part) return; // the layout could not be read: the end ran at once
    // The old digit rides with the effect until the keyframe swaps in the new count.
    if (engine::Node* anim = animationNodeOf(part)) {
        if (engine::Node* digit = getRemainCountNode()) {
            grandChildParentExChange(anim);
            digit->setPosition(engine::Vec2::ZERO);
        }
        anim->setPosition(at);
    }
    part->setCallFuncCcb([showCount](engine::Node*, PartsBase* p) { showCount(p); });
}
