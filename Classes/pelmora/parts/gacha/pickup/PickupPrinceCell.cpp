/*
 * Fills one table row with a card's picture, attribute, stars, names, voice actor and skill texts,
 * and passes taps on its two buttons to callbacks. A list asks rowOf for a row, finds the part in
 * it with inRow and then calls setDispData, which stores the card id that btnEvent later hands
 * out. Rows are recycled, so a part can be filled many times with different cards while its
 * position and callbacks stay those given at its creation.
 */
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceCell.h"

#include <map>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

PickupPrinceCell* PickupPrinceCell::create() {
    return engine::createAutoreleased<PickupPrinceCell>();
}

engine::TableViewCell* PickupPrinceCell::rowOf(engine::TableView* table, float x, Callback info,
                                               Callback voice) {
    // A recycled row comes back as it is: x and both callbacks of this call are dropped, and the
    // old card still shows until setDispData runs.
    if (engine::TableViewCell* reused = table->dequeueCell()) return reused;
    engine::TableViewCell* cell = engine::TableViewCell::create();
    // If the layout cannot be loaded as this class, the row is returned empty and inRow gives null
    // for it.
    if (auto* part = dynamic_cast<PickupPrinceCell*>(PartsBase::loadUI(kLayout))) {
        part->setTag(kCellTag);
        part->setPosition(engine::Vec2(x, 0));
        part->setCallbackOnInfo(std::move(info));
        part->setCallbackOnVoice(std::move(voice));
        cell->addChild(part);
    }
    return cell;
}

PickupPrinceCell* PickupPrinceCell::inRow(engine::TableViewCell* cell) {
    return cell ? dynamic_cast<PickupPrinceCell*>(cell->getChildByTag(kCellTag)) : nullptr;
}
PickupPrinceCell::~PickupPrinceCell() = default;

void PickupPrinceCell::setDispData(const std::int64_t& cardId, const bool& grayOut, const bool& selected) {
    _cardId = cardId;
    const MCard& card = MCardDao::selectById(cardId);
    setImg("img_chara", PelmoraResourceUtil::getCardImagePath(cardId, 1));
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    // A rarity outside 1 to 6 counts as 0 and lights no star. With rare 4, img_rare1 to img_rare4
    // show and the last two hide.
    const int rare = card.rare >= 1 && card.rare <= 6 ? card.rare : 0;
    for (int i = 1; i <= 6; ++i)
        setNodeVisible("img_rare" + std::to_string(i), i <= rare);
    setText("txt_name", card.name);
    setText("txt_nickname", card.shortDetail);
    if (const auto cv = gachaparts::voiceActorName(cardId)) setText("txt_cv", "CV:" + *cv);
    for (const char* member :
         {"txt_leader_skil", "txt_leader_skil_detail", "txt_battle_skil", "txt_battle_skil_detail"})
        setNodeVisible(member, false);
    // The card's skills by sequence: a later one of a division replaces an earlier one.
    std::map<int, const MCardHaveSkill*> bySeq;
    // The whole table is scanned, and the map then orders the matches by seqNo. Two rows with the
    // same seqNo leave just the one read last.
    auto [it, end] = MCardHaveSkillDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) bySeq[it->second.seqNo] = &it->second;
    for (const auto& [seq, have] : bySeq) {
        const char* head = have->skillDivision == 2   ? "txt_leader_skil"
                           : have->skillDivision == 1 ? "txt_battle_skil"
                                                      : nullptr;
        // Divisions other than 1 and 2 have no label here and are skipped.
        if (!head) continue;
        const std::string detail = std::string(head) + "_detail";
        setNodeVisible(head, true);
        setNodeVisible(detail, true);
        const std::string& text = MCardSkillDao::selectById(have->skillId).skillDetail;
        if (auto* label = getObjectAs<engine::Label>(detail))
            label->setString(TextLabelUtil::trimLineCount(
                TextLabelUtil::convertLineBreakedString(label, text, false), 1, u'\u2026'));
    }
    setNodeVisible("node_select", selected);
    setNodeVisible("node_grayout", grayOut);
}

void PickupPrinceCell::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    gachaparts::playSE("11001");
    // The id is read at tap time, so a recycled row reports the card it shows now.
    if (button->getName() == "btn_info" && _callbackOnInfo) _callbackOnInfo(_cardId);
    if (button->getName() == "btn_voice" && _callbackOnVoice) _callbackOnVoice(_cardId);
}
