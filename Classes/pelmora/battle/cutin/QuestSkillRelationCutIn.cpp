/*
 * Shows a skill fired by several princes on the layout made for their number. startAnimation takes
 * the lists stored by setSkillInfo, numbers the layout's nodes from 1 to match the list positions,
 * and gives each prince a picture, a shadow and an attribute background. Portraits are then
 * clipped under their masks, and bars and effects are added again so that they come after them.
 * The layout's end finishes the cut-in.
 */
#include "Classes/pelmora/battle/cutin/QuestSkillRelationCutIn.h"

#include "Classes/pelmora/battle/cutin/CutInSteps.h"

#include <cstdio>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"

namespace {
// The format must take exactly one int: "_charaImg%d" with 3 gives "_charaImg3". Results are cut
// at 63 characters.
std::string numbered(const char* format, int k) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, k);
    return buf;
}
} // namespace

QuestSkillRelationCutIn* QuestSkillRelationCutIn::create(const std::function<void(int)>& onComplete) {
    return make(new QuestSkillRelationCutIn(), onComplete);
}

// Both lists are read by the same index, so they need the same order and one attribute per card.
// Call this before startAnimation.
void QuestSkillRelationCutIn::setSkillInfo(const std::vector<std::int64_t>& cardIds,
                                           const std::vector<int>& attributes, const std::string& name,
                                           const std::string& message) {
    _cardIds = cardIds;
    _attributes = attributes;
    _skillName = name;
    _message = message;
}

std::string QuestSkillRelationCutIn::layoutPath(std::size_t cards) {
    // Six is the largest layout, so seven cards also use CooperationSkill_6. There is no lower
    // limit here; startAnimation asks only from two cards up.
    const std::size_t n = cards > 6 ? 6 : cards;
    return "ccbi/parts/quest/cooperationSkill/CooperationSkill_" + std::to_string(n);
}

void QuestSkillRelationCutIn::startAnimation() {
    PartsBase* part = nullptr;
    if (_cardIds.size() >= 2)
        part = DispUtils::PartsLoadUI(this, layoutPath(_cardIds.size()).c_str(),
                                      [this](PartsBase*) { finish(); });
    if (part) {
        for (std::size_t i = 0; i < _cardIds.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            const std::string picture = PelmoraResourceUtil::getCardImagePath(_cardIds[i], 0);
            part->setImg(numbered("_charaImg%d", k), picture);
            part->setImg(numbered("_charaShadow%d", k), picture);
            // With three cards and two attributes, the third still gets its picture and shadow,
            // but no background or clipping, and the loop ends.
            if (i >= _attributes.size()) break;
            // Attribute 0 leaves the layout's own background in place; 3 loads
            // tab_property_00003.png.
            if (_attributes[i] != 0) {
                const std::string bg = numbered("images/ui/tab_property_%05d.png", _attributes[i]);
                part->setImg(numbered("_charaBgA%d", k), bg);
                part->setImg(numbered("_charaBgB%d", k), bg);
            }
            auto* mask =
                dynamic_cast<engine::Sprite*>(part->getObject((numbered("_charaMask%d", k)).c_str()));
            auto* img = dynamic_cast<engine::Sprite*>(part->getObject((numbered("_charaImg%d", k)).c_str()));
            auto* shadow =
                dynamic_cast<engine::Sprite*>(part->getObject((numbered("_charaShadow%d", k)).c_str()));
            engine::Node* parent = CutInSteps::clipUnderMask(mask, img, shadow);
            if (!parent) break;
            // Adding the bars again puts them last among the parent's children, after the clipped
            // portrait. The extra reference keeps each bar alive while it has no parent.
            for (const char* bar : {"_charaBarUpper%d", "_charaBarLower%d"}) {
                auto* b = dynamic_cast<engine::Sprite*>(part->getObject((numbered(bar, k)).c_str()));
                if (!b) continue;
                engine::RefPtr<engine::Node> keep(b);
                b->removeFromParentAndCleanup(false);
                parent->addChild(b);
            }
        }
        // Done after all the bars have moved, so the effects end up behind none of them in child
        // order. Gaps in the numbering are skipped, and removal without cleanup leaves running
        // actions alone.
        for (int j = 1; j <= 10; ++j) {
            engine::Node* effect = part->getObject((numbered("_charaBarEffect%d", j)).c_str());
            if (!effect || !effect->getParent()) continue;
            engine::Node* parent = effect->getParent();
            engine::RefPtr<engine::Node> keep(effect);
            effect->removeFromParentAndCleanup(false);
            parent->addChild(effect);
        }
        part->setText("_skillName", _skillName);
        part->setText("_message", _message);
    }
    if (_enableSound) PelmoraSoundManager::getInstance()->playSE("12038", false);
}
