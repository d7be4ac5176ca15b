#include "Classes/pelmora/Scene/quest/QuestResultPopup.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MPlayerLevelDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

QuestResultPopup* QuestResultPopup::create() {
    auto* p = new QuestResultPopup();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

long long QuestResultPopup::refilledStamina(int before, int after, int staminaLimitBefore) {
    long long limit = staminaLimitBefore, sum = 0;
    // The ranks come from the reply: the climb stops at the table's last rank (a rank of
    // 2147483647 would take two billion look-ups), counted in 64 bits.
    for (long long rank = static_cast<long long>(before) + 1; rank <= after; ++rank) {
        if (!MPlayerLevelDao::isById(static_cast<int>(rank))) break;
        limit = saturate::add(limit, MPlayerLevelDao::selectById(static_cast<int>(rank)).addStaminaLimit);
        sum = saturate::add(sum, limit);
    }
    return sum;
}

void QuestResultPopup::setLimitText(int row, int increase, const std::string& label) {
    setText("txt_costValue" + std::to_string(row), std::to_string(increase));
    setText("txt_cost" + std::to_string(row) + "_1", label);
}

void QuestResultPopup::onEnter() {
    PartsBase::onEnter();
    const TAccount& before = ConfigQuest::getInstance()->getTAccount();
    const TAccount& after = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    setText("txt_rankBefore", "RANK " + std::to_string(before.lv) + " →");
    setText("txt_rankAfter", std::to_string(after.lv));
    if (getObject("txt_recStaminaValue")) {
        setText("txt_recStaminaValue",
                std::to_string(refilledStamina(before.lv, after.lv, before.staminaLimit)));
        setNodePositionX("txt_recStamina2", getNodePositionX("txt_recStaminaValue") +
                                                getNodeContentSizeWidth("txt_recStaminaValue") + 2);
    }
    // The limits come from the reply and the stored row: their differences saturate.
    const int increases[3] = {saturate::sub(after.attackCostLimit, before.attackCostLimit),
                              saturate::sub(after.staminaLimit, before.staminaLimit),
                              saturate::sub(after.friendLimit, before.friendLimit)};
    static const char* const kLabels[3] = {"02432", "02433", "02434"};
    int positive = 0, rows = 0;
    for (int v : increases)
        positive += v > 0 ? 1 : 0;
    if (static_cast<std::int64_t>(increases[0]) + increases[1] + increases[2] != 0) {
        int row = positive == 1 ? 1 : 0;
        for (int i = 0; i < 3; ++i) {
            if (increases[i] == 0) continue;
            ++rows;
            setLimitText(++row, increases[i], CCINIParserManager::getInstance()->getCNLang(kLabels[i]));
        }
        if (rows == 1) {
            setNodeVisible("node_cost1", false);
            setNodeVisible("node_cost3", false);
        } else if (rows == 2) {
            setNodeVisible("node_cost3", false);
            setNodePositionY("node_cost1", getNodePositionY("node_cost1") - 7);
            setNodePositionY("node_cost2", getNodePositionY("node_cost2") - 7);
        }
    } else {
        for (const char* n : {"node_cost1", "node_cost2", "node_cost3"})
            setNodeVisible(n, false);
        setNodePositionY("node_rank", (getNodePositionY("node_rank") + getNodePositionY("node_cost1")) / 2);
        if (getObject("node_recStamina")) setNodePositionY("node_recStamina", getNodePositionY("node_cost3"));
    }
    PelmoraSoundManager::getInstance()->playSE("13013", false, 0);
}

void QuestResultPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender) || buttonLocked) return;
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    buttonLocked = true;
    if (popupDelegate) popupDelegate->touchUpCenterBtn(this);
    // Without a closing timeline the popup goes at once rather than staying for good.
    engine::LayoutAnimationManager* manager = getAnimationManager();
    if (manager && manager->hasSequenceNamed("end"))
        hide(0);
    else
        removeFromParent();
}

void QuestResultPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (sequence && std::string(sequence) == "end") removeFromParent();
}
