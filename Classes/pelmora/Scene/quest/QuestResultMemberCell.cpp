/*
 * Fills one member's picture, stats and gauge from one of two sources. setDispData reads the
 * stored card of a deck slot, while setDispDataByLvupInfo takes the new stats and their increases
 * from a level-up entry of the reply. Both give the gauge the card as it was before the battle, so
 * that it can animate towards the new state. setDispDataNoMember blanks the cell for an empty
 * place in the party.
 */
#include "Classes/pelmora/Scene/quest/QuestResultMemberCell.h"

#include <string>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestResultLv.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckCard.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"

namespace {
// Formats an increase for the labels beside the stats: 12 becomes (+12).
std::string plus(int v) {
    return "(+" + std::to_string(v) + ")";
}

const layoutmembers::Contract* membersOfQuestResultMemberCell() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("img_leader", engine::Node),
        LAYOUT_MEMBER("ccb_lv", QuestResultLv),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/Scene/quest/QuestResultMemberCell",
                                                   kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kQuestResultMemberCellRegistered =
    registerMemberContract<QuestResultMemberCell>(&membersOfQuestResultMemberCell);
} // namespace

QuestResultMemberCell* QuestResultMemberCell::create() {
    auto* p = new QuestResultMemberCell();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

// The result is null when the layout node is missing or has another type, so callers test it.
QuestResultLv* QuestResultMemberCell::getLv() const {
    return getObjectAs<QuestResultLv>("ccb_lv");
}

// Mixes two states on purpose: the stats shown are the stored ones of now, while the gauge starts
// from the card before the battle.
void QuestResultMemberCell::setDispData(const TUserCard& before, const TUserDeckCard& slot) {
    const TUserCard& current = TUserCardDao::selectById(slot.userCardId);
    memberCardId = current.cardId;
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(CardStyleLogic::getDispCardId(current), 0));
    setNodeVisible("node_up_effect", false);
    setText("label_hp", std::to_string(current.hp));
    setText("label_attack", std::to_string(current.attackPoint));
    setText("label_recover", std::to_string(current.recoveryPoint));
    setNodeVisible("ccb_lv", true);
    if (QuestResultLv* lv = getLv()) {
        lv->setDispData(before);
        // A card that now stands at its maximum gets no action list, so startAnim has no sequence
        // to play for it.
        if (current.cardLevel < current.maxCardLevel) lv->prepareAnim();
    }
    for (const char* n :
         {"story_anim", "label_hp_plus", "label_attack_plus", "label_recover_plus", "exp_up_effect"})
        setNodeVisible(n, false);
    // Must come after the loop above, which hides the same node for cards without an experience
    // bonus.
    if (ConfigQuest::getInstance()->hasCardExpUprated(current.userCardId))
        setNodeVisible("exp_up_effect", true);
}

void QuestResultMemberCell::setDispDataByLvupInfo(const TUserCard& before, const engine::ValueMap& card) {
    memberCardId = getDataLL(card, "cardId");
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(CardStyleLogic::getDispCardId(before), 0));
    setNodeVisible("img_prince", true);
    setNodeVisible("node_up_effect", false);
    setText("label_hp", std::to_string(getDataInt(card, "afterHp")));
    // The increase labels get their text here but are hidden further down; finishLevelAnimation
    // reveals them once the gauges are done.
    setText("label_hp_plus", plus(getDataInt(card, "upperHp")));
    setText("label_attack", std::to_string(getDataInt(card, "afterAttack")));
    setText("label_attack_plus", plus(getDataInt(card, "upperAttack")));
    setText("label_recover", std::to_string(getDataInt(card, "afterHeal")));
    setText("label_recover_plus", plus(getDataInt(card, "upperHeal")));
    setNodeVisible("ccb_lv", true);
    if (QuestResultLv* lv = getLv()) {
        lv->setDispData(before);
        // Has to follow setDispData, which sets the experience, the cursor and the threshold row
        // that prepareAnim starts from.
        lv->prepareAnim();
    }
    for (const char* n : {"exp_up", "story_anim", "label_hp_plus", "label_attack_plus", "label_recover_plus",
                          "exp_up_effect"})
        setNodeVisible(n, false);
    if (ConfigQuest::getInstance()->hasCardExpUprated(before.userCardId))
        setNodeVisible("exp_up_effect", true);
    // Tells finishLevelAnimation that this cell has increase labels worth showing.
    hasLevelUpInfo = true;
}

void QuestResultMemberCell::setDispDataNoMember() {
    for (const char* n : {"img_leader", "node_up_effect", "img_prince", "node_normal", "node_bar", "ccb_lv",
                          "story_anim", "exp_up", "exp_up_effect"})
        setNodeVisible(n, false);
    if (QuestResultLv* lv = getLv()) {
        lv->setNodeVisible("txt_lvValue", false);
        lv->setNodeVisible("ccb_lv_after", false);
    }
    // startStoryAnimation finds cells by this id, so clearing it keeps a card's story mark off an
    // empty place.
    memberCardId = 0;
}
