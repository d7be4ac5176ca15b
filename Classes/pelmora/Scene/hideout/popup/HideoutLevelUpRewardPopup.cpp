/*
 * Shows one reward by switching on its object type: a prince face, a memopi face or a plain
 * picture, with the texts that suit it. setRewardData fills the nodes and notes in _displayMode
 * which timeline is wanted; onEnter then plays it. The data therefore has to be set after the
 * layout is loaded and before the popup enters the scene.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutLevelUpRewardPopup.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/parts/common/MemopiFace.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "engine/2d/Label.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {
// Uses the label's present text as the format and replaces it with the result, so a second call on
// the same label no longer finds the placeholder. A missing member or one that is not a label is
// skipped.
void fillFormat(PartsBaseObj* parts, const char* member, const PelmoraFormat::Arg& value) {
    if (auto* label = dynamic_cast<engine::Label*>(parts->getObject(member)))
        label->setString(PelmoraFormat::format(label->getString(), std::vector<PelmoraFormat::Arg>{value}));
}
} // namespace

HideoutLevelUpRewardPopup* HideoutLevelUpRewardPopup::create() {
    return engine::createAutoreleased<HideoutLevelUpRewardPopup>();
}

HideoutLevelUpRewardPopup* HideoutLevelUpRewardPopup::createFromCcb() {
    return dynamic_cast<HideoutLevelUpRewardPopup*>(PartsBase::loadUI(kLayout));
}

void HideoutLevelUpRewardPopup::setRewardData(const std::shared_ptr<HideoutRewardDto>& reward) {
    // Without a reward the layout's own texts and pictures stay as they are.
    if (!reward) return;
    const int type = reward->objectType;
    const std::int64_t id = reward->objectId;
    const std::string name = PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(type), id, false);
    const std::string unit = PelmoraResourceUtil::getObjectUnit(static_cast<GameObjectType>(type), id, false);
    const std::string count = PartsBaseReader::longToStringWithComma(reward->rewardCount, false);
    // The text for the general case: name, two full-width spaces, count and unit. The default
    // branch below replaces it for types 3, 6 and 9, so it has to be set before the switch.
    setText("_normalLabel", PelmoraFormat::format("%s\u3000\u3000%s%s", name, count, unit));
    fillFormat(this, "_levelLabel", static_cast<long long>(reward->needDearnessLevel));
    // Shows one of the three picture nodes and hides the other two. The std::string makes the
    // comparison go by content; two plain char pointers would be compared by address.
    const auto show = [this](const char* only) {
        for (const char* member : {"_itemSprite", "ccb_prince", "ccb_memopi"})
            setNodeVisible(member, std::string(member) == only);
    };
    switch (type) {
    case 1:
        show("ccb_prince");
        if (auto* face = getObjectAs<PrinceFace>("ccb_prince")) {
            face->setDispData(id, false, false, 0, true);
            face->setInfoButtonVisible(false);
        }
        break;
    case 16:
        show("ccb_memopi");
        if (auto* face = getObjectAs<MemopiFace>("ccb_memopi")) {
            face->setDispData(id, false);
            face->setGradationVisible(false);
            face->setInfoButtonVisible(false);
        }
        break;
    default:
        show("_itemSprite");
        setImg("_itemSprite", PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), id));
        // These two types drop the name and show only the count followed by the unit.
        if (type == 3 || type == 6) setText("_normalLabel", PelmoraFormat::format("%s%s", count, unit));
        if (type == 9)
            setText("_normalLabel", PelmoraFormat::format(
                                        CCINIParserManager::getInstance()->getCNLang("03068"), name, count));
        // Type 21 also names the reward in the action label and selects the other timeline.
        // Nothing here sets _displayMode back to 0, so the choice lasts for this popup's lifetime.
        if (type == 21) {
            fillFormat(this, "_actionLabel", name);
            _displayMode = 1;
        }
        break;
    }
}

void HideoutLevelUpRewardPopup::onEnter() {
    AbstractPopupBase::onEnter();
    if (m_animationManager)
        m_animationManager->runAnimationsForSequenceNamed(_displayMode == 1 ? "action" : "normal");
}
