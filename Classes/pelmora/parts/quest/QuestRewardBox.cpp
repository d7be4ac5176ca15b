/*
 * Builds a treasure box part from a reward map and puts it over the whole scene, then decides when
 * a press on it counts. A press is answered only after arm has installed the callback: attachAbove
 * waits for a running timeline, while showTakeable arms first and then starts the timeline.
 * showFirstOf sits on top of both and takes its reward from a list.
 */
#include "Classes/pelmora/parts/quest/QuestRewardBox.h"

#include <utility>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"

namespace questrewardbox {

QuestRoadBonus* create(const engine::ValueMap& reward, const std::string& name) {
    auto* part = dynamic_cast<QuestRoadBonus*>(PartsBase::loadUI(QuestRoadBonus::kLayout));
    if (!part) {
        engine::log(engine::LogLevel::Error, "QuestRoadBonus: %s does not load", QuestRoadBonus::kLayout);
        return nullptr;
    }
    part->setName(name);
    const int o = PartsBaseObj::getDataInt(reward, "o");
    const long long c = PartsBaseObj::getDataLL(reward, "c");
    const long long i = PartsBaseObj::getDataLL(reward, "i");
    const auto type = static_cast<GameObjectType>(o);
    // The number under "o" is used as the object type throughout, for the box design as well as
    // for the name and picture.
    part->setTreasureBoxImg(PelmoraResourceUtil::getTreasureBoxImgType(type, c, i));
    part->setupData(ConfigEvent::getItemName(type, static_cast<long>(c), static_cast<long>(i)),
                    ConfigEvent::getImageName(type, static_cast<long>(i)));
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    part->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    return part;
}

namespace {

// Climbs to the node without a parent, which may be the owner itself. With a null owner the part
// is added nowhere.
void addToTop(QuestRoadBonus* part, engine::Node* owner) {
    engine::Node* root = owner;
    while (root && root->getParent())
        root = root->getParent();
    if (root) root->addChild(part);
}

// Until this has run the part has no callback, so a press only makes its sound. Running it again
// replaces the earlier callback.
void arm(QuestRoadBonus* part, QuestRoadBonus::Callback taken) {
    part->setCallbackBonus([taken = std::move(taken)](QuestRoadBonus* bonus) {
        // The callback may itself remove the part; this extra reference keeps it alive until
        // removeFromParent has been called.
        bonus->retain();
        if (taken) taken(bonus);
        bonus->removeFromParent();
        bonus->release();
    });
}

} // namespace

void attachAbove(QuestRoadBonus* part, engine::Node* owner, QuestRoadBonus::Callback taken) {
    if (!part) return;
    addToTop(part, owner);
    auto* manager = part->getAnimationManager();
    // Without a running sequence no end would be reported, and the reward could never be taken.
    if (manager && manager->getRunningSequenceName()) {
        part->setAnimCallback([part, taken = std::move(taken)](const char*) { arm(part, taken); });
    } else {
        arm(part, std::move(taken)); // nothing to wait for
    }
}

QuestRoadBonus* show(engine::Node* owner, const engine::ValueMap& reward, const std::string& name,
                     QuestRoadBonus::Callback taken) {
    QuestRoadBonus* part = create(reward, name);
    // A null part is passed on as it is, since attachAbove returns at once for it.
    attachAbove(part, owner, std::move(taken));
    return part;
}

QuestRoadBonus* showTakeable(engine::Node* owner, const engine::ValueMap& reward, const std::string& name,
                             QuestRoadBonus::Callback taken) {
    QuestRoadBonus* part = create(reward, name);
    if (!part) return nullptr;
    addToTop(part, owner);
    // Armed before the timeline starts, so even the earliest press takes the reward.
    arm(part, std::move(taken));
    part->runAnimationsForSequenceNamed("Default Timeline", 0);
    return part;
}

engine::ValueMap firstOf(const engine::ValueVector& rewards) {
    // The type is tested first because asValueMap is meant for a value that holds a map.
    if (rewards.empty() || rewards.front().getType() != engine::Value::Type::MAP) return {};
    return rewards.front().asValueMap();
}

QuestRoadBonus* showFirstOf(engine::Node* owner, engine::ValueVector& rewards, const std::string& name,
                            QuestRoadBonus::Callback taken, bool takeable) {
    if (rewards.empty()) return nullptr;
    const engine::ValueMap first = firstOf(rewards);
    // Only one branch runs, so taken is moved once. It is called from a later press, by which time
    // the list has been emptied.
    QuestRoadBonus* part = takeable ? showTakeable(owner, first, name, std::move(taken))
                                    : show(owner, first, name, std::move(taken));
    // Emptied only once the part stands: clearing first lost a reward the player never saw.
    if (part) rewards.clear();
    return part;
}

} // namespace questrewardbox
