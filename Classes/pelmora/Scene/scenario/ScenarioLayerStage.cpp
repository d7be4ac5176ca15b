// The reader's characters beyond their placement: their effect animations, the looping
// layouts of the special characters, and the window and screen shakes of a line.
#include "Classes/pelmora/Scene/scenario/ScenarioLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerSlots.h"
#include "Classes/pelmora/battle/EffectObject.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/scenario/ScenarioAnimation.h"
#include "engine/2d/Animate.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

using scenario_slots::isFadeGroupA;
using scenario_slots::isFadeGroupB;
using scenario_slots::slotOf;

// animationPartsCheck compares a node's own tag with these two to choose the bottom or the top
// half of an aura; a node with neither tag gets no aura and no bubbles.
constexpr int kBackEffectTag = 10001;
constexpr int kFrontEffectTag = 10002;
constexpr int kAuraBottomTag = 1002;
constexpr int kAuraTopTag = 1003;
constexpr int kBubblesTag = 1004;
constexpr int kCutinLoopTag = 201;
constexpr int kFaceCopyTag = 501;

// Three neighbouring ids share one icon, so 6, 7 and 8 all give ico_00041.png. The null result for
// other ids sends animationPartsCheck on to its next branches.
const char* emotionIcon(int effectId) {
    if (effectId >= 3 && effectId <= 5) return "images/ui/ico_00040.png";
    if (effectId >= 6 && effectId <= 8) return "images/ui/ico_00041.png";
    if (effectId >= 9 && effectId <= 11) return "images/ui/ico_00042.png";
    if (effectId >= 12 && effectId <= 14) return "images/ui/ico_00039.png";
    return nullptr;
}

// The movement a character effect id stands for; 0 (no value of the table) for none.
ScenarioAnimation::AnimSelect movementOf(int effectId) {
    using Anim = ScenarioAnimation::AnimSelect;
    if (effectId == 18) return ScenarioAnimation::DRIFT_OUT_RIGHT;
    if (effectId == 19) return ScenarioAnimation::DRIFT_OUT_LEFT;
    // Relies on DIP and the two values after it being consecutive in AnimSelect: id 21 becomes DIP
    // + 1. Inserting a value between them would change what lines play.
    if (effectId >= 20 && effectId <= 22) return static_cast<Anim>(ScenarioAnimation::DIP + (effectId - 20));
    // The fade ids map by a fixed offset of 8, so 30 gives value 22 and 37 gives 29. Reordering
    // AnimSelect breaks this silently, since the cast accepts any number.
    if (effectId >= 30 && effectId <= 37) return static_cast<Anim>(effectId - 8);
    return static_cast<Anim>(0);
}

// A part that follows its emitter, or nothing when the layout cannot be read.
PartsBase* loadAuraPart(const char* layout, int tag) {
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(layout));
    if (!part) {
        engine::log(engine::LogLevel::Warn, "ScenarioLayer: effect layout %s could not be read", layout);
        return nullptr;
    }
    part->setTag(tag);
    // The particle object is optional; a layout without one is still tagged and returned.
    if (auto* particle = dynamic_cast<engine::ParticleSystem*>(part->getObject("particle")))
        particle->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    return part;
}

// The holder must not be null. A child that carries the tag but is not a PartsBase is left in
// place.
void removeTaggedPart(engine::Node* holder, int tag) {
    if (auto* part = dynamic_cast<PartsBase*>(holder->getChildByTag(tag))) {
        part->stopAllActions();
        part->removeFromParentAndCleanup(true);
    }
}

} // namespace

// Runs as the last step of the hit sprite's own sequence in animationPartsCheck, so the sprite
// leaves the tree once its frames have played.
void ScenarioLayer::removeEffectAction(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
    node->removeFromParentAndCleanup(true);
}

// Plays one effect id on one node. The branches exclude each other, so at most one of them acts,
// and an id that none of them knows, such as 0, changes nothing. The delay reaches the icons, the
// hits and the movements; hearts, auras and bubbles start at once. A null node is accepted because
// a slot may have no picture or effect node.
void ScenarioLayer::animationPartsCheck(engine::Node* node, int effectId, float delay) {
    if (!node) return;
    const engine::Size size = node->getContentSize();
    if (const char* icon = emotionIcon(effectId)) {
        engine::Sprite* sprite = engine::Sprite::create(icon);
        if (!sprite) return;
        sprite->setVisible(true);
        // The icon stands at 0.625 of the width on the top edge: on a picture 320 wide, x is 200.
        sprite->setPosition(engine::Vec2(2.f * size.width / 3.2f, size.height));
        node->addChild(sprite, 10, kEffectChildTag);
        ScenarioAnimation::animationSelect(sprite, ScenarioAnimation::ICON_POP, delay);
        return;
    }
    if (effectId == 15 || effectId == 16) {
        // The kind picks both the sprite sheet and the height below: id 15 gives kind 4 at 230, id
        // 16 gives kind 5 at 210. These heights are fixed and do not follow the picture's size.
        const int kind = effectId == 15 ? 4 : 5;
        engine::Sprite* sprite = EffectObject::getEffectSprite(kind, 0);
        if (!sprite) return;
        // Hidden until its turn: the branch without a delay shows it at once, the other shows it
        // from a callback after the wait.
        sprite->setVisible(false);
        sprite->setPosition(engine::Vec2(size.width * 0.5f, kind == 4 ? 230.f : 210.f));
        sprite->setScale(1.5f);
        node->addChild(sprite, 10, kEffectChildTag);
        engine::FiniteTimeAction* animation = EffectObject::getSpriteSheetEffect(kind);
        engine::FiniteTimeAction* end =
            engine::CallFunc::create([this, sprite] { removeEffectAction(sprite); });
        if (delay <= 0.f) {
            sprite->setVisible(true);
            // Without a sheet animation the sequence holds only the removal, so the sprite does
            // not stay on the picture.
            sprite->runAction(animation ? engine::Sequence::create(animation, end)
                                        : engine::Sequence::create(end));
            ScenarioAnimation::animationSelect(node, ScenarioAnimation::HIT, delay);
        } else {
            std::vector<engine::FiniteTimeAction*> chain{
                engine::DelayTime::create(delay),
                engine::CallFunc::create([sprite] { sprite->setVisible(true); })};
            if (animation) chain.push_back(animation);
            chain.push_back(end);
            sprite->runAction(engine::Sequence::create(chain));
            ScenarioAnimation::animationSelect(node, ScenarioAnimation::HIT, 1.7f);
        }
        return;
    }
    if (effectId == 17) {
        engine::ParticleSystem* hearts =
            engine::ParticleSystem::create("pelmora/images/effects/particles/pd_heart.plist");
        if (!hearts) return;
        hearts->setPosition(engine::Vec2(size.width * 0.5f, size.height - 120.f));
        // The emitter takes itself off the node when it finishes, so no callback is needed here as
        // for the hit sprite.
        hearts->setAutoRemoveOnFinish(true);
        hearts->setScale(0.5f);
        node->addChild(hearts, 10, kEffectChildTag);
        return;
    }
    // Zero counts as false, so ids without a movement fall through to the aura branches. The
    // movement runs on the node passed in, which lets updateCharacterAnimation fade the effect
    // nodes with the same ids as the picture.
    if (const ScenarioAnimation::AnimSelect movement = movementOf(effectId)) {
        ScenarioAnimation::animationSelect(node, movement, delay);
        return;
    }
    if (effectId == 29 || effectId == 38) {
        const bool third = effectId == 38;
        // The bottom half goes on the back node only and the top half on the front node only. The
        // child check keeps one aura per node: when lines repeat the id, the running loop goes on
        // instead of being stacked or restarted.
        if (node->getTag() == kBackEffectTag && !node->getChildByTag(kAuraBottomTag))
            if (PartsBase* part =
                    loadAuraPart(third ? "ccbi/parts/anim/scenario/PrinceDarkEfePartThree_Bottom.ccbi"
                                       : "ccbi/parts/anim/scenario/PrinceDarkEfe_Bottom.ccbi",
                                 kAuraBottomTag))
                node->addChild(part);
        if (node->getTag() == kFrontEffectTag && !node->getChildByTag(kAuraTopTag))
            if (PartsBase* part =
                    loadAuraPart(third ? "ccbi/parts/anim/scenario/PrinceDarkEfePartThree_Top.ccbi"
                                       : "ccbi/parts/anim/scenario/PrinceDarkEfe_Top.ccbi",
                                 kAuraTopTag))
                node->addChild(part);
        return;
    }
    // Bubbles exist on the front node only and, like the auras, are not added twice.
    if (effectId == 39 && node->getTag() == kFrontEffectTag && !node->getChildByTag(kBubblesTag)) {
        auto* part =
            dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/anim/scenario/SoapBubble02.ccbi"));
        if (!part) return;
        part->setTag(kBubblesTag);
        part->setPosition(engine::Vec2(0.f, 0.f));
        node->addChild(part);
    }
}

// updateWindowAnimation passes the line's whole-screen effect ids here; those other than 1 and 2
// do nothing.
void ScenarioLayer::theEntireAnimation(int type, float delay) {
    if (type == 1) {
        ScenarioAnimation::animationSelect(_textPlayNode.get(), ScenarioAnimation::SHAKE_SMALL, delay);
    } else if (type == 2) {
        setPosition(engine::Vec2(0.f, 0.f));
        ScenarioAnimation::animationSelect(getObject("_nodeBase"), ScenarioAnimation::SHAKE_LARGE, delay);
    }
}

// Sends each of a slot's ten effect ids to the right node: auras to both effect nodes, bubbles to
// the front one, the rest to the picture. Slots whose line names no aura or bubbles are then
// cleared, so such an effect lasts only while successive lines keep naming it.
void ScenarioLayer::updateCharacterAnimation(const MStoryText& line) {
    for (int slot = 0; slot < 3; ++slot) {
        const std::size_t i = static_cast<std::size_t>(slot);
        EmotionalPrince* picture = _emotionalPrinces[i];
        engine::Node* back = _princeBackEffects[i];
        engine::Node* front = _princeFrontEffects[i];
        // Turns false as soon as the slot names 29, 38 or 39, which keeps the effect nodes'
        // children for this line.
        bool resetEffects = true;
        int group = 0;
        bool groupRun = false;
        for (int value : slotOf(line, slot).effects) {
            if (value == 1) {
                animationPartsCheck(picture, 1, 1.5f);
                continue;
            }
            if (isFadeGroupA(value) || isFadeGroupB(value)) group = value;
            if (value == 29 || value == 38) {
                animationPartsCheck(back, value, 0.f);
                animationPartsCheck(front, value, 0.f);
                resetEffects = false;
            } else if (value == 39) {
                animationPartsCheck(front, value, 0.f);
                resetEffects = false;
            } else {
                animationPartsCheck(picture, value, 0.f);
            }
            // Tested after every id so that the order in the line does not matter. With 29 then
            // 30, the fade runs on the effect nodes when 30 is read; with 30 then 29, the fade is
            // remembered in group and runs once 29 has added the aura. groupRun keeps it to one
            // run per slot.
            if (group != 0 && !resetEffects && !groupRun) {
                animationPartsCheck(back, group, 0.f);
                animationPartsCheck(front, group, 0.f);
                groupRun = true;
            }
        }
        if (!resetEffects) continue;
        for (engine::Node* effect : {back, front}) {
            if (!effect) continue;
            // An earlier fade may have left these nodes transparent. Position and opacity are
            // restored along with the clearing, or the next aura would be added to a node that
            // cannot be seen.
            effect->removeAllChildrenWithCleanup(true);
            effect->setPosition(engine::Vec2(0.f, 0.f));
            effect->setOpacity(255);
        }
    }
}

void ScenarioLayer::updateIndividualCharaEffect(const MStoryText& line) {
    for (int slot = 0; slot < 3; ++slot)
        addIndividualCharaCcb(slotOf(line, slot).imageId, slot);
}

// Keeps the looping layouts of two special image ids in step with the slot's picture. They hang on
// the picture's parent, as siblings in front of and behind it, so a picture without a parent gets
// none.
void ScenarioLayer::addIndividualCharaCcb(const std::string& imageId, int slot) {
    if (slot < 0 || slot > 2) return;
    EmotionalPrince* picture = _emotionalPrinces[static_cast<std::size_t>(slot)];
    engine::Node* holder = picture ? picture->getParent() : nullptr;
    if (!holder) return;
    struct Loop {
        const char* front;
        int frontTag;
        const char* back;
        int backTag;
    };
    const Loop* loop = nullptr;
    static const Loop kSombrak{"ccbi/parts/anim/scenario/SombrakLoop", 301,
                               "ccbi/parts/anim/scenario/SombrakLoopBack", 302};
    static const Loop kPrince99002{"ccbi/parts/anim/scenario/Prince99002_front", 303,
                                   "ccbi/parts/anim/scenario/Prince99002_back", 304};
    if (imageId == "99004") loop = &kSombrak;
    if (imageId == "99002") loop = &kPrince99002;
    // For a picture anchored at its bottom edge this is its middle: scale 0.5, height 800 and y
    // 100 give 300.
    const float height =
        picture->getScale() * (picture->getContentSize().height * 0.5f) + picture->getPositionY();
    // Drops the loops that do not belong to the current image. For 99002, tags 301 and 302 go
    // while 303 and 304 stay; for an ordinary image all four go.
    for (int tag : {301, 302, 303, 304})
        if (!loop || (tag != loop->frontTag && tag != loop->backTag)) removeTaggedPart(holder, tag);
    if (!loop) return;
    // A loop already running is kept, so it does not jump back to its start on every line.
    if (!dynamic_cast<PartsBase*>(holder->getChildByTag(loop->frontTag))) {
        if (auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(loop->front))) {
            part->setTag(loop->frontTag);
            part->setPosition(engine::Vec2(0.f, height));
            holder->addChild(part, 2);
        }
    }
    if (!dynamic_cast<PartsBase*>(holder->getChildByTag(loop->backTag))) {
        if (auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(loop->back))) {
            part->setTag(loop->backTag);
            part->setPosition(engine::Vec2(0.f, height));
            if (auto* particle = dynamic_cast<engine::ParticleSystem*>(part->getObject("_particle")))
                particle->setBlendFunc(engine::BlendFunc{1, 771});
            holder->addChild(part);
            // Places the picture between its loops: the back part has the default order 0, the
            // picture 1 and the front part 2.
            picture->setLocalZOrder(1);
        }
    }
}

// Puts a second copy of the centre picture into the cut-in's face node, with the card, size and
// placement of the picture on stage but the face named by the line.
void ScenarioLayer::setupCharacterNodeFace(const MStoryText& line) {
    PartsBase* cutin = getCutinPart(true);
    engine::Node* face = cutin ? cutin->getObject("_characterNodeFace") : nullptr;
    const long cardId = static_cast<long>(gamedata::parseDecimal(line.centerCharaImageId.c_str()));
    EmotionalPrince* center = _emotionalPrinces[1];
    // Checked before the old copy is removed, so when something is missing the previous face
    // stays.
    if (!face || !center || !MCardDao::isById(cardId)) return;
    if (engine::Node* old = face->getChildByTag(kFaceCopyTag)) old->removeFromParentAndCleanup(true);
    EmotionalPrince* copy = EmotionalPrince::create(CardViewSituationType(1400));
    if (!copy) return;
    copy->setCardId(center->getCardId());
    // Card, size and face are all set before reload(), so that the copy is loaded with them.
    copy->setSizeType(center->getSizeType());
    copy->setFaceId(line.centerCharaFaceId);
    copy->reload();
    copy->startBlinking();
    copy->setAnchorPoint(center->getAnchorPoint());
    copy->setPosition(center->getPosition());
    copy->setScale(center->getScale());
    copy->setVisible(true);
    copy->setTag(kFaceCopyTag);
    face->addChild(copy);
}

void ScenarioLayer::updateCutinCharacterCcb(EmotionalPrince* picture, int) {
    if (!picture) return;
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/anim/scenario/SombrakLoop"));
    if (!part) return;
    part->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    part->setTag(kCutinLoopTag);
    const engine::Size size = picture->getContentSize();
    // Child positions count from the picture's lower left corner, so half the size is its centre:
    // 600 by 800 gives (300, 400). As a child, the loop moves and scales with the picture.
    part->setPosition(engine::Vec2(size.width / 2.f, size.height / 2.f));
    picture->addChild(part);
}

void ScenarioLayer::updateCutinAllCharacterCcb(const MStoryText& line) {
    for (int slot = 0; slot < 3; ++slot) {
        EmotionalPrince* picture = _emotionalPrinces[static_cast<std::size_t>(slot)];
        if (!picture) continue;
        // The last of the ten ids switches the cut-in loop: 9000 and above adds it, while 8999 or
        // 0 removes it. updateCharacterAnimation reads the same value, but no branch there reacts
        // to such high ids.
        const int tenth = slotOf(line, slot).effects[9];
        if (tenth >= 9000)
            updateCutinCharacterCcb(picture, tenth);
        else
            removeTaggedPart(picture, kCutinLoopTag);
    }
}
