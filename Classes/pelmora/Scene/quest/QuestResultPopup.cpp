/*
 * Compares the account as it was before the battle, kept in ConfigQuest, with the stored account
 * of now, and lays out what the rank-up brought. onEnter does this work: it fills the rank and
 * stamina texts, then hides and moves the limit rows to suit how many limits changed. A press of
 * the button informs the delegate first and then closes the popup, either through the closing
 * timeline or at once.
 */
#include "Classes/pelmora/Scene/quest/QuestResultPopup.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MPlayerLevelDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

namespace {
// The stamina text and two of the nodes are optional, so layouts without them are accepted;
// onEnter tests for the stamina ones before it uses them.
const layoutmembers::Contract* membersOfQuestResultPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("txt_rankBefore", engine::Label),
        LAYOUT_MEMBER("txt_rankAfter", engine::Label),
        LAYOUT_MEMBER("node_cost1", engine::Node),
        LAYOUT_MEMBER("node_cost3", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("txt_recStaminaValue", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("node_rank", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("node_recStamina", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/Scene/quest/QuestResultPopup", kMembers,
                                                   false);
    return &kContract;
}
[[maybe_unused]] const bool kQuestResultPopupRegistered =
    registerMemberContract<QuestResultPopup>(&membersOfQuestResultPopup);
} // namespace

QuestResultPopup* QuestResultPopup::create() {
    auto* p = new QuestResultPopup();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

// Example: from rank 10 to 13 with a limit of 50, and rows for 11 (+2) and 13 (+1). Rank 11 adds
// 52, rank 12 has no row and adds 52 again, rank 13 adds 53, giving 157. If the rank did not rise,
// the result is 0.
long long QuestResultPopup::refilledStamina(int before, int after, int staminaLimitBefore) {
    // Each rank reached refills the stamina to its limit; a rank without a row keeps the
    // limit as it was. The ranks come from the reply: the table's rows are walked, and the
    // ranks between them (or past its end) are counted in one step each, in 64 bits.
    long long limit = staminaLimitBefore, sum = 0;
    long long rank = before; // the last rank counted
    const auto [first, last] = MPlayerLevelDao::selectRange();
    // Relies on the rows coming in ascending rank order: the first row above the new rank ends the
    // walk, and the gap to the previous row is found by subtraction.
    for (auto it = first; it != last; ++it) {
        const MPlayerLevel& row = it->second;
        if (row.playerLevel <= before) continue;
        if (row.playerLevel > after) break;
        sum = saturate::add(sum, saturate::mul<long long>(limit, row.playerLevel - 1 - rank));
        limit = saturate::add(limit, row.addStaminaLimit);
        sum = saturate::add(sum, limit);
        rank = row.playerLevel;
    }
    // Ranks past the last matching row refill to the last known limit. In the example a final rank
    // of 15 would add 53 twice more.
    if (after > rank) sum = saturate::add(sum, saturate::mul<long long>(limit, after - rank));
    return sum;
}

// The row number selects the labels: row 2 writes to txt_costValue2 and txt_cost2_1.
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
        // Has to follow setText, since the position depends on the width of the number just
        // written.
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
    // Adding in 64 bits keeps the sum of three int values from overflowing.
    if (static_cast<std::int64_t>(increases[0]) + increases[1] + increases[2] != 0) {
        // A single increase goes to the middle row: starting at 1, the first ++row gives 2, and
        // rows 1 and 3 are hidden below. With increases of 3, 0 and 2 the count starts at 0, so
        // rows 1 and 2 are filled, row 3 is hidden and the two remaining rows are shifted.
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
        // With no limit rows to show, the rank node moves halfway towards the first row's place:
        // heights of 200 and 100 give 150.
        setNodePositionY("node_rank", (getNodePositionY("node_rank") + getNodePositionY("node_cost1")) / 2);
        if (getObject("node_recStamina")) setNodePositionY("node_recStamina", getNodePositionY("node_cost3"));
    }
    PelmoraSoundManager::getInstance()->playSE("13013", false, 0);
}

void QuestResultPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender) || getButtonLock()) return;
    // A release outside the button counts as a press too; other control events are ignored.
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    // Locked before the delegate is called, so a second press during the closing timeline cannot
    // inform it twice.
    setButtonLock(true);
    if (popupDelegate) popupDelegate->touchUpCenterBtn(this);
    // Without a closing timeline the popup goes at once rather than staying for good.
    engine::LayoutAnimationManager* manager = getAnimationManager();
    // With a closing timeline, removal is left to completedAnimationSequenceNamed, which waits for
    // the sequence called end.
    if (manager && manager->hasSequenceNamed("end"))
        hide(0);
    else
        removeFromParent();
}

void QuestResultPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    // The null test comes first because a std::string cannot be built from a null pointer. Removal
    // comes last, as it may free the popup.
    if (sequence && std::string(sequence) == "end") removeFromParent();
}
