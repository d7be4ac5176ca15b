/*
 * Fills one row of a supporter list with the lent prince, leader skill, memory piece and event
 * bonuses, and sends its taps on. setDispData is the main path: it writes the views by their
 * layout names, leaves the thumbnail to setMemoryPiece and, for a bonus target, calls
 * setSpecialUpEffectDisp with the stored target id, which must be set before. The cell keeps a
 * bare pointer to the supporter and the button handlers read it later, so the supporter must
 * outlive the time in which the cell can be tapped.
 */
#include "Classes/pelmora/parts/quest/QuestSupporterListCell.h"

#include <set>
#include <string>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/navigation/OtherFavoritePrinceLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kPointUpLayout = "ccbi/parts/quest/QuestSupporterPointUp";

} // namespace

namespace {

// The point-up mark a cell adds, found again by this tag.
constexpr int kPointUpTag = 201;

// Ties an effect type to the sequence the mark plays and, for types with a percentage, to the
// text, the label that takes it and the setting that caps it. A row with a null label plays its
// sequence without a number.
struct SpecialUpRow {
    int type;
    const char* animation;
    const char* textId;
    const char* label;
    int capKey; // app-config entry; 0: no cap entry (the cap is 0)
};

const SpecialUpRow kSpecialUpRows[] = {
    {1, "up3", nullptr, nullptr, 0},
    {2, "up1", "01280", "_txtUpPoint", APP_CONFIG_SUPPORT_EVENT_POINT_SKILL_PERCENT_LIMIT},
    {3, "up2", "01281", "_txtUpCoin", APP_CONFIG_SUPPORT_EVENT_COIN_SKILL_PERCENT_LIMIT},
    {4, "up4", "02827", "_txtUpJewel", APP_CONFIG_SUPPORT_EVENT_JEWEL_SKILL_PERCENT_LIMIT},
    {5, "up5", nullptr, nullptr, 0},
    {6, "up6", "01282", "_txtUpMedal", APP_CONFIG_SUPPORT_EVENT_MEDAL_SKILL_PERCENT_LIMIT},
};

// Null for a type outside the table; setSpecialUpEffectDisp then writes no number and uses an
// empty sequence name.
const SpecialUpRow* specialUpRow(int type) {
    for (const SpecialUpRow& r : kSpecialUpRows)
        if (r.type == type) return &r;
    return nullptr;
}

using cnlang::lang;

// Level 0, which stands for a card with no specific skill, shares the first picture with level 1.
// Levels 2 to 9 take the second and 10 and above the third.
const char* lvBackground(int specificLevel) {
    if (specificLevel <= 1) return "images/ui/lab_00016.png";
    if (specificLevel <= 9) return "images/ui/lab_00015.png";
    return "images/ui/lab_00014.png";
}

} // namespace

QuestSupporterListCell* QuestSupporterListCell::create() {
    return engine::createAutoreleased<QuestSupporterListCell>();
}

void QuestSupporterListCell::onEnter() {
    PartsBase::onEnter();
    // In a layout without this button the cast gives null and nothing is changed.
    if (auto* button = dynamic_cast<engine::ControlButton*>(getObject("support_list_button")))
        button->setTouchExtendMargin(10.f);
}

engine::SEL_CCControlHandler QuestSupporterListCell::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<QuestSupporterListCell> kButtons[] = {
        {"btnInfo:", &QuestSupporterListCell::btnInfo},
        {"onClickedSupportListButton", &QuestSupporterListCell::onClickedSupportListButton},
    };
    // The table is consulted only for names aimed at this cell; other targets and unknown names go
    // to the base class.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void QuestSupporterListCell::setupData() {
    _configSupporterList = ConfigSupporterList::getInstance();
}

void QuestSupporterListCell::setDispData(ConfigSupporter* const& supporter) {
    _supporter = supporter;
    // For a null supporter, or an NPC entry without a positive id, no view is touched. The pointer
    // is already replaced at this point, so the button handlers see the new value.
    if (!supporter || (supporter->isNpc && supporter->npcId <= 0)) return;
    const ConfigSupporter& s = *supporter;
    const TUserCard& card = s.supportCardDto;

    setNodeVisible("_npcSupportNode", false);
    setNodeVisible("img_base", true);
    setText("txt_user_name", s.nickname);
    setNodeVisible("node_friend", s.isFriend);
    setText("txt_lv", std::to_string(card.cardLevel));
    setMemoryPiece(s);

    const std::vector<TUserCardSkill> leader = CardSkillLogic::findLeaderSkill(card);
    if (leader.empty()) {
        setText("txt_leaderSkillDetail", lang("01279"));
    } else if (auto* label = getObjectAs<engine::Label>("txt_leaderSkillDetail")) {
        // Only the first leader skill is shown. The line breaks are worked out with the label
        // itself, so this branch needs the label object, and the text is then cut to two lines
        // with an ellipsis.
        const std::string detail = MCardSkillDao::selectById(leader.front().skillId).skillDetail;
        label->setString(TextLabelUtil::trimLineCount(
            TextLabelUtil::convertLineBreakedString(label, detail, false), 2, u'\u2026'));
    }

    const MCard& master = MCardDao::selectById(card.cardId);
    // A master row with card id 0 means the card is unknown here. Such a card can still count as
    // selectable below when the entry does not use the attribute icon, but the visibility calls at
    // the end of the method hide its picture and OK node.
    const bool found = master.cardId != 0;
    // An entry of the quest list's attribute tab may lend a card this client has no row of.
    const bool selectable = found || !s.useAttrIcon;
    for (const char* n : {"img_chara", "img_rabel_lv", "txt_friendcoin_title", "txt_friendcoin"})
        setNodeVisible(n, true);
    // The picture follows the display card that CardStyleLogic picks for the lent card, while the
    // stars come from the master row of the card id itself.
    const std::string picture = PelmoraResourceUtil::getCardImagePath(CardStyleLogic::getDispCardId(card), 1);
    // An NPC gets its picture and leaves the buttons alone, since its info button is hidden
    // further down. A selectable prince gets the picture and both buttons. An entry that cannot be
    // selected loses the picture, the level mark, the coin texts and both buttons.
    if (s.isNpc) {
        setImg("img_chara", picture);
    } else if (selectable) {
        setImg("img_chara", picture);
        setBtnEnable("btn_ok", true);
        setBtnEnable("btn_info", true);
        setNodeVisible("btn_info", true);
    } else {
        for (const char* n : {"img_chara", "img_rabel_lv", "txt_friendcoin_title", "txt_friendcoin"})
            setNodeVisible(n, false);
        setBtnEnable("btn_ok", false);
        setBtnEnable("btn_info", false);
        setNodeVisible("btn_info", false);
    }
    setNodeVisible("img_mask", true);
    // Runs only when the layout has both nodes, and after setImg, so the mask meets the picture of
    // this supporter.
    if (getObject("img_mask") && getObject("img_chara")) convertMaskNode("img_mask", "img_chara", 0.01f);
    setNodeVisible("img_style", card.princeStyleId != 0);

    // The attribute carried by the entry wins over the master row, so an entry from the attribute
    // tab shows its icon even when the card is unknown.
    if (s.useAttrIcon) {
        setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(s.iconAttr, 1));
        setNodeVisible("img_attr", true);
    } else if (found) {
        setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(master.attr, 1));
        setNodeVisible("img_attr", true);
    } else {
        setNodeVisible("img_attr", false);
    }

    // A rarity outside 1 to 7 counts as 0 and lights no star. The layout has two sets of stars and
    // only the set being shown is updated: rarity 5 without limit break shows img_rare1 to
    // img_rare5 and hides 6 and 7.
    const int stars = master.rare >= 1 && master.rare <= 7 ? master.rare : 0;
    setNodeVisible("node_limit_break_rare", s.isLeaderLimitBreakMax);
    setNodeVisible("node_rare", !s.isLeaderLimitBreakMax);
    const char* starPattern = s.isLeaderLimitBreakMax ? "img_limit_break_rare%d" : "img_rare%d";
    for (int i = 1; i <= 7; ++i)
        setNodeVisible(PelmoraFormat::format(starPattern, i), stars >= i);

    setNodeVisible("img_heart", s.isLove);
    setNodeVisible("_dearnessLevelLabel", s.dearnessLevel > 0);
    setText("_dearnessLevelLabel", std::to_string(s.dearnessLevel));

    setNodeVisible("node_npc_icon", s.isNpc);
    setImg("img_base", "images/ui/tab_00239.png");
    if (s.isNpc) {
        setImg("img_base", "images/ui/tab_00240.png");
        setImg("img_memopi_base", "images/ui/resources-phonehd/fra_00046.png");
        setNodeVisible("img_friend", false);
        setNodeVisible("btn_info", false);
    }
    // Lent princes always show their event bonuses; an NPC only when its row says so.
    if (s.isSpecialUpEffectTarget) setSpecialUpEffectDisp(_specialUpEffectTargetId);

    const std::vector<TUserCardSkill> specific = CardSkillLogic::findSpecificSkill(card);
    setImg("img_lvBackground", lvBackground(specific.empty() ? 0 : specific.front().skillLevel));

    // These come last on purpose of order: they override what the branches above set, so an
    // unknown card ends without picture, OK or info button, and an NPC without info button even
    // when its card is known.
    setNodeVisible("node_ok", found);
    setNodeVisible("img_chara", found);
    setNodeVisible("btn_info", found && !s.isNpc);
}

// Puts the lent memory piece into its holder as a thumbnail. The holder is emptied before the id
// is checked, so a supporter without a known piece does not keep the thumbnail of the one before.
void QuestSupporterListCell::setMemoryPiece(const ConfigSupporter& supporter) {
    engine::Node* holder = getObject("node_memopi_thumb");
    if (!holder) return;
    holder->removeAllChildren();
    const std::int64_t id = supporter.supportMemoryPiece.memoryPieceId;
    if (!MMemoryPieceDao::isById(id)) return;
    engine::Sprite* sprite = engine::Sprite::create(
        PelmoraResourceUtil::getMemopiImagePath(id, PelmoraResourceUtil::MEMOPI_IMAGE_SMALL));
    // The width is the divisor of the scale below, so a sprite without width is not used. The
    // scale follows the width alone: an area 60 wide and an image 120 wide give 0.5, for the
    // height too.
    if (!sprite || sprite->getContentSize().width <= 0) return;
    sprite->setScale(getNodeContentSizeWidth("node_memopi_thumb_area") / sprite->getContentSize().width);
    holder->addChild(sprite);
}

// Shows the mark for the event bonuses that the card and the memory piece have for this id. The
// types of both are merged first to choose the sequence, and then the two values of the chosen
// type are added. Without a supporter the lookups get card id 0 and an empty piece.
void QuestSupporterListCell::setSpecialUpEffectDisp(std::int64_t id) {
    const std::int64_t cardId = _supporter ? _supporter->supportCardDto.cardId : 0;
    engine::Node* holder = getObject("node_up_effect");
    if (!holder) return;
    const auto cardValues = CardSkillLogic::getSpecialUpEffectType(cardId, id);
    const auto pieceValues = MemopiSkillLogic::getSpecialUpEffectType(
        _supporter ? _supporter->supportMemoryPiece : TUserMemoryPiece{}, id);
    std::set<int> types;
    for (const auto& [type, value] : cardValues)
        types.insert(static_cast<int>(type));
    for (const auto& [type, value] : pieceValues)
        types.insert(static_cast<int>(type));
    // Cleared and hidden before the early exits, so a supporter without bonuses, or a part that
    // cannot be created, leaves no old mark.
    holder->removeAllChildren();
    holder->setVisible(false);
    if (types.empty()) return;
    PartsBase* part = DispUtils::PartsCreate(kPointUpLayout);
    if (!part) return;
    part->setTag(kPointUpTag);
    holder->addChild(part);
    holder->setVisible(true);

    // The set is sorted, so the lowest type is shown. With several types the suffix selects
    // another sequence and type 5 is passed over: {2, 5} plays up1Animation with the number of
    // type 2, while {5} alone plays up5 without a number.
    int shown = *types.begin();
    std::string suffix;
    if (types.size() > 1) {
        suffix = "Animation";
        for (int t : types)
            if (t != 5) {
                shown = t;
                break;
            }
    }
    const SpecialUpRow* row = specialUpRow(shown);
    if (row && row->label) {
        const auto key = static_cast<SkillLogic::SpecialUpEffectType>(shown);
        const auto card = cardValues.find(key);
        const auto piece = pieceValues.find(key);
        // Master rates near the int limits: summed without overflow.
        int value = saturate::add(card == cardValues.end() ? 0 : card->second,
                                  piece == pieceValues.end() ? 0 : piece->second);
        const int cap =
            row->capKey ? PelmoraAppConfig::getAsInt(static_cast<PelmoraAppConfigKey>(row->capKey), 0) : 0;
        // The cap applies to the sum, not to each source: 30 from the card and 25 from the piece
        // make 55, and a cap of 50 shows 50.
        if (cap < value) value = cap;
        part->setText(row->label, PelmoraFormat::format(lang(row->textId), value) + "%UP");
    }
    DispUtils::PartsRunSequenceNamed(part, std::string(row ? row->animation : "") + suffix);
}

// btnInfo disables the button it was tapped on and does not enable it again; an owner can do so
// through here.
void QuestSupporterListCell::setInfoButtonEnable(bool enable) {
    if (getObjectAs<engine::ControlButton>("btn_info")) setBtnEnable("btn_info", enable);
}

void QuestSupporterListCell::btnInfo(engine::Ref* sender, unsigned int) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // Disabled before the callback and the scene change, so a second tap cannot start another
    // change.
    button->setEnabled(false);
    // Read before the callback, which may rebuild the list the supporter belongs to.
    const bool known = _supporter != nullptr;
    const std::int64_t accountId = known ? _supporter->accountId : 0;
    const bool isFriend = known && _supporter->isFriend;
    // Runs even without a supporter; only the scene change needs one. After this call the code
    // uses the copied values and does not touch the supporter again.
    if (_callbackOnInfoBtn) _callbackOnInfoBtn();
    if (!known) return;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
        SCENE_OTHER_FAVORITE_PRINCE, new OtherFavoritePrinceLayerParameter(accountId, 1, isFriend, false)));
}

void QuestSupporterListCell::onClickedSupportListButton(engine::Ref*, unsigned int) {
    // Hands the stored pointer over as it is, so the callback gets null when setDispData was last
    // given null.
    if (_callbackOnSupportListBtn) _callbackOnSupportListBtn(_supporter);
}
