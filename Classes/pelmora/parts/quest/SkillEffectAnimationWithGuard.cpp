/*
 * Loads a skill effect part from a layout file, attaches it to a parent and plays its named
 * timelines. Creation starts the default timeline; the caller writes the counts and asks for the
 * guard animation separately. The guard animation also starts the nested "_effect" part.
 */
#include "Classes/pelmora/parts/quest/SkillEffectAnimationWithGuard.h"

#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/parts/common/DispUtils.h"

SkillEffectAnimationWithGuard* SkillEffectAnimationWithGuard::create() {
    auto* p = new SkillEffectAnimationWithGuard();
    // The object is not in the autorelease pool yet, so a failed init has to delete it here.
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

SkillEffectAnimationWithGuard* SkillEffectAnimationWithGuard::createWithFile(const std::string& file,
                                                                             engine::Node* parent,
                                                                             const engine::Vec2& position,
                                                                             float scale) {
    auto* part = dynamic_cast<SkillEffectAnimationWithGuard*>(PartsBase::loadUI(file.c_str()));
    if (!part) return nullptr;
    part->initialization(parent, position, scale);
    part->playAnimation(ANIMATION_DEFAULT);
    return part;
}

void SkillEffectAnimationWithGuard::initialization(engine::Node* parent, const engine::Vec2& position,
                                                   float scale) {
    // Without a parent, position and scale are not applied either, yet createWithFile still plays
    // the default timeline and returns the part.
    if (!parent) return;
    parent->addChild(this);
    setPosition(position);
    setScale(scale);
}

void SkillEffectAnimationWithGuard::setDefaultAnimationValue(int count) {
    setText("_count", std::to_string(count));
}

void SkillEffectAnimationWithGuard::setGuardCountValue(int before, int after) {
    setText("_count_before", std::to_string(before));
    setText("_count_after", std::to_string(after));
}

void SkillEffectAnimationWithGuard::setGuardAnimationValue(int before, int after,
                                                           const std::string& postfix) {
    setGuardCountValue(before, after);
    // An empty postfix keeps the layout's own positions; only the two counts change.
    if (postfix.empty()) return;
    setText("_postfix", postfix);
    TextLabelUtil::centering(this, {"_prefix", "_count_before", "_postfix"});
    // "_count_after" is not among the centred labels. It takes the new x of "_count_before", as
    // does the effect node, so the number changes in place when the guard lowers the count.
    const float x = getNodePositionX("_count_before");
    setNodePositionX("_count_after", x);
    setNodePositionX("_node_effect", x);
}

std::string SkillEffectAnimationWithGuard::convertEnumToString(ANIMATIOIN_TYPE type) {
    switch (type) {
    case ANIMATION_DEFAULT:
        return "Default Timeline";
    case ANIMATION_GUARD:
        return "guard";
    // An unknown type gives an empty name, which playAnimation takes as nothing to play.
    default:
        return "";
    }
}

void SkillEffectAnimationWithGuard::playAnimation(ANIMATIOIN_TYPE type) {
    const std::string name = convertEnumToString(type);
    if (name.empty()) return;
    DispUtils::PartsRunSequenceNamed(this, name);
    if (name == "guard") playGuardCountEffect();
}

void SkillEffectAnimationWithGuard::playGuardCountEffect() {
    if (auto* effect = dynamic_cast<PartsBase*>(getObject("_effect")))
        DispUtils::PartsRunSequenceNamed(effect, "");
}
