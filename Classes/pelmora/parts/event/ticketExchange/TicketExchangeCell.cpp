/*
 * Builds one exchange row from its layout, fills it from the card tables and passes button presses
 * on with the row's index. The loader first binds the layout's nodes through
 * onAssignCCBMemberVariable, and setDispData then writes the card's picture, names, voice actor
 * and skills into whichever labels were bound. A label that was not bound is skipped, so a layout
 * may lack some of them. The index stored by setDispData is what btnEvent later hands to the
 * callback, which ties a press to the row's latest data.
 */
#include "Classes/pelmora/parts/event/ticketExchange/TicketExchangeCell.h"

#include <algorithm>
#include <vector>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// The skillDivision values that showSkills has labels for; a skill of another division is passed
// over.
constexpr int kBattleSkill = 1;
constexpr int kLeaderSkill = 2;

// The description cut to the label's first line, "…" in place of its last character when
// more lines follow.
void setOneLine(engine::Label* label, const std::string& text) {
    if (!label) return;
    label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    // The breaks have to be in the string before the cut: the inner call breaks the text for this
    // label, and the outer one keeps 1 line of that result.
    label->setString(TextLabelUtil::trimLineCount(TextLabelUtil::convertLineBreakedString(label, text, false),
                                                  1, u'\u2026'));
}

} // namespace

TicketExchangeCell* TicketExchangeCell::createFromFile() {
    // dynamic_cast gives null both for a failed load and for a root of another class, so the one
    // check below covers the two cases.
    auto* cell = dynamic_cast<TicketExchangeCell*>(PartsBase::loadUI(kLayout));
    if (!cell)
        engine::log(engine::LogLevel::Error, "TicketExchangeCell: %s does not load as the row", kLayout);
    return cell;
}

void TicketExchangeCell::setDispData(GameObjectType, long objectId, bool exchangeEnabled, int rowIndex) {
    index = rowIndex;
    const MCard& card = MCardDao::selectById(objectId);
    const std::string image = PelmoraResourceUtil::getCardImagePath(objectId, 1);
    // Tested ahead of the first setter, so the drawn parts of a row change together or not at all.
    if (!ImageManager::addTextureToCache(image)) return;
    setImg("img_prince", image);
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    setRarity(card.rare);
    if (_targetName) _targetName->setString(card.name);
    setText("txt_prince_title", card.shortDetail);
    auto [it, end] = MCvInsideDao::selectAll();
    for (; it != end; ++it) {
        // The table is scanned from the start for the card, and the break below ends the scan at
        // the first match, so of two entries for one card only the earlier is shown.
        if (it->second.cardId != objectId) continue;
        if (_targetCv) {
            _targetCv->setString("CV:" + std::string(MCvDao::selectById(it->second.cvId).cvName));
            _targetCv->setVisible(true);
        }
        break;
    }
    showSkills(objectId);
    setBtnEnable("btn_exchange", exchangeEnabled);
}

// Gathers the card's skill rows by a scan of the whole table, orders them by seqNo and writes each
// into the name and detail labels of its division. With leader skills of seqNo 1 and 3, both are
// written in that order and the text of 3 remains.
void TicketExchangeCell::showSkills(std::int64_t cardId) {
    std::vector<MCardHaveSkill> skills;
    auto [it, end] = MCardHaveSkillDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) skills.push_back(it->second);
    // Stable, so rows with an equal seqNo keep their table order and the later one in the table is
    // the one left showing.
    std::stable_sort(skills.begin(), skills.end(),
                     [](const MCardHaveSkill& a, const MCardHaveSkill& b) { return a.seqNo < b.seqNo; });
    // A later skill of a division overwrites an earlier one: the highest seqNo is shown.
    for (const MCardHaveSkill& have : skills) {
        const MCardSkill& skill = MCardSkillDao::selectById(have.skillId);
        if (have.skillDivision == kLeaderSkill) {
            if (_leaderSkillNameLabel) _leaderSkillNameLabel->setString(skill.skillName);
            setOneLine(_leaderSkillDetailLabel.get(), skill.skillDetail);
        } else if (have.skillDivision == kBattleSkill) {
            if (_battleSkillNameLabel) _battleSkillNameLabel->setString(skill.skillName);
            setOneLine(_battleSkillDetailLabel.get(), skill.skillDetail);
        }
    }
}

TicketExchangeCell::~TicketExchangeCell() = default;

bool TicketExchangeCell::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    // Pairs a layout name with the field it fills, so one loop does the cast, the logging and the
    // assignment for the text labels. A new label needs a field and a line in the table below.
    struct Typed {
        const char* name;
        engine::RefPtr<engine::Label> TicketExchangeCell::*label;
    };
    const Typed labels[] = {
        {"_targetName", &TicketExchangeCell::_targetName},
        {"_targetCv", &TicketExchangeCell::_targetCv},
        {"_battleSkillNameLabel", &TicketExchangeCell::_battleSkillNameLabel},
        {"_battleSkillDetailLabel", &TicketExchangeCell::_battleSkillDetailLabel},
        {"_leaderSkillNameLabel", &TicketExchangeCell::_leaderSkillNameLabel},
        {"_leaderSkillDetailLabel", &TicketExchangeCell::_leaderSkillDetailLabel},
        {"_remainCountLabel", &TicketExchangeCell::_remainCountLabel},
        {"_specialtxt", &TicketExchangeCell::_specialtxt},
    };
    if (target == this && name) {
        const std::string member = name;
        // Handled apart from the table because it is held as a plain node and needs no cast.
        bool own = member == "_remainCountNode";
        if (own) _remainCountNode = node;
        for (const Typed& t : labels) {
            if (member != t.name) continue;
            own = true;
            // A node of another kind is logged and leaves the field null, which the setters skip.
            // A null node clears the field without a log entry, as the check below asks for a node
            // first.
            auto* label = dynamic_cast<engine::Label*>(node);
            if (node && !label)
                engine::log(engine::LogLevel::Error, "TicketExchangeCell: %s is not a text label", name);
            this->*t.label = label;
        }
        // The fields take the newer node; the name map keeps the first.
        if (own) {
            // The base's answer is dropped on purpose of the return below: a name of this class
            // counts as taken whatever the name map did with it.
            PartsBase::onAssignCCBMemberVariable(target, name, node);
            return true;
        }
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void TicketExchangeCell::setTickExchangeCellSpecialText(const std::string& text) {
    if (_specialtxt) _specialtxt->setString(text);
}

void TicketExchangeCell::setTickExchangeCellSpecialTextVisible(bool visible) {
    if (_specialtxt) _specialtxt->setVisible(visible);
}

void TicketExchangeCell::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // Played before the name is looked up, so a button with no callback set still sounds.
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    const std::string& name = button->getName();
    // The choice rests on the node names given in the layout, not on the selector. Renaming a
    // button there leaves the handler null and its press without effect; "btn_exchange" is also
    // the name setDispData enables or disables.
    const Callback* handler = name == "btn_exchange"       ? &callbackOnExchange
                              : name == "btn_info"         ? &callbackOnInfo
                              : name == "btn_skill_detail" ? &callbackOnSkillDetail
                              : name == "btn_voice"        ? &callbackOnVoice
                                                           : nullptr;
    // Two separate tests: the pointer is null for an unlisted name, and the function behind it is
    // empty when the owner set none.
    if (handler && *handler) (*handler)(index);
}
