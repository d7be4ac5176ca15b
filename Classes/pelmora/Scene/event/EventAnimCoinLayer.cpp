/*
 * Fills one popup with the coin figures held by ConfigQuest and starts the count up to their
 * total. Its buttons lead to goToNextScene, and the back key takes the same road by pressing the
 * centre button. The popup's name ties the two together, as keyBackClicked finds it by that name.
 */
#include "Classes/pelmora/Scene/event/EventAnimCoinLayer.h"

#include <cstdio>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

namespace {

using cnlang::lang;

} // namespace

void EventAnimCoinLayer::createCoinPopupListView(PartsBase* popup, const std::vector<int>& values) {
    layoutStages(popup, values, lang("00388"), lang("00389"), true);
}

void EventAnimCoinLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With a root node already set, entering again adds no second popup.
    if (m_rootNode) return;
    PartsBase* popup = loadDetailPopup(kDetailLayout);
    if (!popup) return;
    ConfigQuest* quest = ConfigQuest::getInstance();
    const std::vector<int> stages = quest->getEventCoinBaseList();
    // Any count but one shows the list area, an empty list too.
    createCoinPopupListView(popup, stages);
    // A single stage also goes into the plain base number; the size check guarantees that front()
    // has an element.
    if (stages.size() == 1) popup->setText("txt_numBase", comma(stages.front()));
    popup->setNodeVisible("_bonusTimeNode", false);
    // Lowers each node by its own offset, so a y of 100 becomes 92 for the first; a node the
    // layout lacks is skipped.
    for (auto [member, down] : {std::pair{"_basePointNode", 8.0f}, std::pair{"_upPointNode", 14.0f}})
        if (popup->getObject(member)) popup->setNodePositionY(member, popup->getNodePositionY(member) - down);
    if (quest->isValidSkillCoinBonusRate()) {
        char text[64];
        // The rate is in hundredths: 150 shows as "× 1.50".
        std::snprintf(text, sizeof text, "\xC3\x97 %.2f", quest->getSkillCoinBonusRate() / 100.0);
        popup->setText("txt_numUpEffect", text);
    } else {
        restRate(popup);
    }
    popup->setText(
        "txt_notice",
        PelmoraFormat::format(
            lang("00387"), PelmoraAppConfig::getAsInt(APP_CONFIG_SUPPORT_EVENT_COIN_SKILL_PERCENT_LIMIT, 0)));
    startCountUp(popup, quest->getEventCoinTotal());
    onAnyButtonOnce(popup, [this] { goToNextScene(); });
    popup->setName(kDetailName);
    addChild(popup);
    PelmoraSoundManager::getInstance()->playSE("13015", false, 0.0f);
}

void EventAnimCoinLayer::keyBackClicked(engine::Event*) {
    // An open popup takes the back key first, and the detail's button is not pressed on that call.
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressIdle(kDetailName, "btn_center");
}
