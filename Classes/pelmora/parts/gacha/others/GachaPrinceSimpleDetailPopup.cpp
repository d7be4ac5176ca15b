/*
 * Loads a popup from its layout and fills it from one card's master data, joined with the voice
 * actor, skill and skill level tables. The layout reader hands its nodes and buttons to the two
 * assign and resolve methods, so setDispData can then reach the nodes by name. The close button
 * and the back key share one closing path, which an owner can take over with a callback, and both
 * are ignored once the popup is no longer open.
 */
#include "Classes/pelmora/parts/gacha/others/GachaPrinceSimpleDetailPopup.h"

#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr int kSkill = 1;
constexpr int kSupportSkill = 2;

using cnlang::lang;

std::string withComma(long value) {
    return PartsBaseReader::longToStringWithComma(value, false);
}

} // namespace

GachaPrinceSimpleDetailPopup* GachaPrinceSimpleDetailPopup::create() {
    return engine::createAutoreleased<GachaPrinceSimpleDetailPopup>();
}

// The reader is created with new, so it is released here as soon as the graph is read. The cast
// gives null both for a layout that yields no root and for a root of another class, so one check
// covers both. The popup is returned without data; the overload below adds it.
GachaPrinceSimpleDetailPopup* GachaPrinceSimpleDetailPopup::createPopup() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* popup = dynamic_cast<GachaPrinceSimpleDetailPopup*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "GachaPrinceSimpleDetailPopup: layout %s unreadable", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

GachaPrinceSimpleDetailPopup* GachaPrinceSimpleDetailPopup::createPopup(const MCard& card) {
    GachaPrinceSimpleDetailPopup* popup = createPopup();
    if (popup) popup->setDispData(card);
    return popup;
}

// The popup base is offered each name first, and what it does not take goes to PartsBaseObj. Both
// bases declare this method, so the override has to pass the call on to each of them.
bool GachaPrinceSimpleDetailPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                             engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler GachaPrinceSimpleDetailPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const char* name) {
    static constexpr handlertable::Button<GachaPrinceSimpleDetailPopup> kButtons[] = {
        {"btnEvent:", &GachaPrinceSimpleDetailPopup::btnEvent},
    };
    // Selectors aimed at another target get no handler here, and the popup base is not asked.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GachaPrinceSimpleDetailPopup::setDispData(const MCard& card) {
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(card.cardId, 1));
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    if (auto* stars = getObjectAs<PrinceRarityStars>("ccb_prince_rare")) stars->setRarity(card.rare);
    setRarity(card.rare);
    setText("txt_prince_nickname", card.shortDetail);
    setText("txt_prince_name", card.name);
    // The voice actor table is searched row by row for the card, and the first match wins. A card
    // without a row leaves txt_cv as it was.
    for (auto [it, end] = MCvInsideDao::selectAll(); it != end; ++it) {
        if (it->second.cardId != card.cardId) continue;
        setText("txt_cv", "CV:" + MCvDao::selectById(it->second.cvId).cvName);
        break;
    }
    // The left-hand numbers are fixed starting values, not those of a card the player owns: a card
    // with a level cap of 60 shows "1/60", and one with four limit breaks shows "0/4".
    setText("txt_limit_breakValue", PelmoraFormat::format("%d/%d", 0, card.maxLimitBreakCount));
    setText("txt_prince_level", PelmoraFormat::format("%d/%d", 1, card.maxCardLevel));
    setText("txt_costValue", withComma(card.cost));
    setText("txt_prince_hp", withComma(card.baseHp));
    setText("txt_prince_attack", withComma(card.baseAttackPoint));
    setText("txt_prince_cure", withComma(card.baseRecoveryPoint));

    // These two point into rows, so they are set only in the second loop, when no further
    // push_back can move the elements.
    const MCardHaveSkill* skill = nullptr;
    const MCardHaveSkill* support = nullptr;
    std::vector<MCardHaveSkill> rows;
    // A card is looked up under sequence numbers 1 to 3. Each is checked first, so a gap in the
    // numbering does not stop the search.
    for (int seq = 1; seq <= 3; ++seq)
        if (MCardHaveSkillDao::isById(card.cardId, seq))
            rows.push_back(MCardHaveSkillDao::selectById(card.cardId, seq));
    // The division decides the role of a row, not its sequence number. If two rows share a
    // division, the one with the lower number is kept.
    for (const MCardHaveSkill& row : rows) {
        if (!skill && row.skillDivision == kSkill) skill = &row;
        if (!support && row.skillDivision == kSupportSkill) support = &row;
    }
    // Collects whether either skill text reported running over its box; this decides at the end if
    // node_skill_detail is shown.
    bool cut = false;
    // Without a skill the name line carries the stock text, the detail is emptied and the piece
    // node is hidden, since there is no level row to read a piece count from.
    if (!skill) {
        setText("txt_prince_skill_name", lang("02745"));
        setText("txt_prince_skill_detail", "");
        setNodeVisible("node_prince_skill_piece", false);
    } else {
        const MCardSkill& master = MCardSkillDao::selectById(skill->skillId);
        setText("txt_prince_skill_name", master.skillName);
        // The call stands to the left of the || so that it runs whatever cut already holds. With
        // the operands swapped, a cut skill text would keep the support skill's text below from
        // being set at all.
        cut = setEllipsisTextWithIsTextOverBoxWidth("txt_prince_skill_detail", master.skillDetail, 2) || cut;
        setImg("img_skill_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 0));
        setText("txt_piece_num",
                PelmoraFormat::format(lang("02744"),
                                      MCardSkillLevelDao::selectById(skill->skillId, 1).activeConditionNum));
        setText("txt_lv_num",
                PelmoraFormat::format("%d/%d", 1, CardSkillLogic::getMaxSkillLevel(skill->skillId, 1)));
    }
    if (!support) {
        setText("txt_support_skill_name", lang("02745"));
        setText("txt_support_skill_detail", "");
    } else {
        const MCardSkill& master = MCardSkillDao::selectById(support->skillId);
        setText("txt_support_skill_name", master.skillName);
        cut = setEllipsisTextWithIsTextOverBoxWidth("txt_support_skill_detail", master.skillDetail, 2) || cut;
    }
    setNodeVisible("node_skill_detail", cut);
}

// A callback replaces the whole default: with one set, neither the sound nor close() happens here,
// so the owner has to close the popup itself.
void GachaPrinceSimpleDetailPopup::closeOrCallBack() {
    if (_callbackOnClose) {
        _callbackOnClose(this);
        return;
    }
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    close();
}

void GachaPrinceSimpleDetailPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    // Closing, it takes no press: the skill detail would open over a popup on its way out.
    if (PartsBaseObj::getIsMovePage() || !sender || !isOpen()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Event values other than 32 and 64 are dropped, and so is a sender that is not a button,
    // because the button's name picks the action.
    if (!button || (event != 32 && event != 64)) return;
    const std::string name = button->getName();
    if (name == "btn_close") {
        closeOrCallBack();
    } else if (name == "btn_skill_detail" && _callbackOnSkillDetail) {
        _callbackOnSkillDetail(this);
    }
}

// Takes the same path as btn_close, so an owner's close callback also sees the back key.
void GachaPrinceSimpleDetailPopup::execBackKey() {
    if (!isOpen()) return; // already on its way out
    closeOrCallBack();
}
