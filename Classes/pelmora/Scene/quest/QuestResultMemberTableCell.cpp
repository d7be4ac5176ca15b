/*
 * Brings three lists together to fill the party row: the deck's slots, the cards as they were
 * before the battle, and the reply's level-up entries, joined by userCardId. setDispData has to
 * run first, because it prepares the gauges that startLevelAnimation plays and getMaxDuration
 * measures. finishLevelAnimation then forces the final state, whether the gauges have ended or
 * not, and startStoryAnimation marks cells by card id.
 */
#include "Classes/pelmora/Scene/quest/QuestResultMemberTableCell.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestResultLv.h"
#include "Classes/pelmora/Scene/quest/QuestResultMemberCell.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"

QuestResultMemberTableCell* QuestResultMemberTableCell::create() {
    auto* p = new QuestResultMemberTableCell();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

// Builds the layout name from the index, so cell(2) looks up ccb_member2. The result is null if
// that node is missing or of another type.
QuestResultMemberCell* QuestResultMemberTableCell::cell(int index) const {
    return getObjectAs<QuestResultMemberCell>("ccb_member" + std::to_string(index));
}

void QuestResultMemberTableCell::setDispData(const TUserDeck& deck) {
    // Sorts a copy so the caller's deck keeps its order; slots with equal numbers stay in their
    // original sequence.
    std::vector<TUserDeckCard> slots = deck.deckCardList;
    std::stable_sort(slots.begin(), slots.end(),
                     [](const TUserDeckCard& a, const TUserDeckCard& b) { return a.slotNo < b.slotNo; });
    ConfigQuest* quest = ConfigQuest::getInstance();
    std::map<long long, engine::ValueMap> levelUps;
    for (const engine::Value& v : quest->levelUpCardList) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& card = getDataMap(v.asValueMap(), "card");
        if (card.empty()) continue;
        // The id arrives as text and is turned into a number to match the slots. Text that is not
        // a number gives 0, and for a repeated id the last entry wins.
        levelUps[std::strtoll(getDataStr(card, "userCardId").c_str(), nullptr, 10)] = card;
    }
    std::map<long long, TUserCard> before;
    for (const TUserCard& c : quest->getTUserCardList())
        before[c.userCardId] = c;
    int index = 1;
    for (const TUserDeckCard& slot : slots) {
        if (index > kCellCount) break;
        // Cells follow the sorted position rather than the slot number: slots 1, 3 and 4 fill
        // cells 1, 2 and 3. The index advances even if a cell is missing, so the later members
        // keep their places.
        QuestResultMemberCell* member = cell(index++);
        if (!member) continue;
        auto it = before.find(slot.userCardId);
        // A card the finish reply did not snapshot shows as it is stored now: a look-up that
        // insisted on it would throw out of the result screen and end the app.
        TUserCard card = it != before.end() ? it->second : TUserCardDao::selectById(slot.userCardId);
        if (it == before.end())
            engine::log(engine::LogLevel::Error, "QuestResultMemberTableCell: no battle data for card %lld",
                        static_cast<long long>(slot.userCardId));
        if (auto up = levelUps.find(slot.userCardId); up != levelUps.end())
            member->setDispDataByLvupInfo(card, up->second);
        else
            member->setDispData(card, slot);
    }
    // Blanks the places left over; a party of three leaves cells 4 and 5 without a member.
    for (; index <= kCellCount; ++index)
        if (QuestResultMemberCell* member = cell(index)) member->setDispDataNoMember();
    setNodeVisible("_messageLabel", false);
}

// Starts only as many gauges as there are cards from before the battle, capped at the five cells:
// three cards start three gauges, seven start five.
void QuestResultMemberTableCell::startLevelAnimation() {
    const int n =
        std::min<int>(kCellCount, static_cast<int>(ConfigQuest::getInstance()->getTUserCardList().size()));
    for (int i = 1; i <= n; ++i)
        if (QuestResultMemberCell* member = cell(i))
            if (QuestResultLv* lv = member->getLv()) lv->startAnim();
}

// The longest gauge decides. With level gains of 0 and 2 the times are 1.8 and 2.6 seconds, so the
// result is 2.6; with no gauge found it is 0. It depends on the level counts made by prepareAnim.
float QuestResultMemberTableCell::getMaxDuration() {
    float longest = 0;
    const int n =
        std::min<int>(kCellCount, static_cast<int>(ConfigQuest::getInstance()->getTUserCardList().size()));
    for (int i = 1; i <= n; ++i)
        if (QuestResultMemberCell* member = cell(i))
            if (QuestResultLv* lv = member->getLv()) longest = std::max(longest, lv->getTotalAnimTime());
    return longest;
}

void QuestResultMemberTableCell::finishLevelAnimation() {
    for (int i = 1; i <= kCellCount; ++i) {
        QuestResultMemberCell* member = cell(i);
        if (!member) continue;
        if (QuestResultLv* lv = member->getLv()) {
            // The order matters: stopping first removes the remaining fills, and endAnim may then
            // start a new action for the mark, which a later stop would cancel.
            lv->stopAllActions();
            lv->endAnim();
        }
        if (member->hasLevelUpInfo)
            for (const char* n : {"label_hp_plus", "label_attack_plus", "label_recover_plus"})
                member->setNodeVisible(n, true);
    }
    PelmoraSoundManager::getInstance()->stopSENoWait(true);
}

// Ids are card ids, not user card ids. Each id marks at most the first cell that matches, and an
// id outside the party does nothing.
void QuestResultMemberTableCell::startStoryAnimation(const std::list<long>& cardIds) {
    for (long id : cardIds) {
        for (int i = 1; i <= kCellCount; ++i) {
            QuestResultMemberCell* member = cell(i);
            if (!member || member->memberCardId != id) continue;
            member->setNodeVisible("story_anim", true);
            if (auto* anim = dynamic_cast<PartsBase*>(member->getObject("story_anim")))
                anim->runAnimationsForSequenceNamed("Default Timeline", 0);
            break;
        }
    }
}
