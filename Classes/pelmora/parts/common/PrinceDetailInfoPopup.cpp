/*
 * Fills and closes a popup showing a supporter's card and, when there is one, the memory piece.
 * Creation loads the layout, then setDispData writes the card block and either writes the memory
 * piece block or shrinks the frame without it. Presses arrive in btnEvent and are told apart by
 * button name; a close callback set by the owner takes the place of the built-in closing. When the
 * "end" timeline completes, the popup removes itself or hands that step to the owner.
 */
#include "Classes/pelmora/parts/common/PrinceDetailInfoPopup.h"

#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/parts/common/LentPrinceNumbers.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kLayout = "ccbi/parts/common/prince/PrinceDetailPopup";

using lentprince::comma;
using lentprince::ratio;

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

} // namespace

PrinceDetailInfoPopup* PrinceDetailInfoPopup::create() {
    return engine::createAutoreleased<PrinceDetailInfoPopup>();
}

PrinceDetailInfoPopup* PrinceDetailInfoPopup::createPopup() {
    // Null when the loaded root is not of this class, so callers must check the result.
    return dynamic_cast<PrinceDetailInfoPopup*>(PartsBase::loadUI(kLayout));
}

PrinceDetailInfoPopup* PrinceDetailInfoPopup::createPopup(const ConfigSupporter& supporter) {
    PrinceDetailInfoPopup* popup = createPopup();
    if (popup) popup->setDispData(supporter);
    return popup;
}

// The paths without a memory piece or an extra skill hide nodes and shrink frames, and no other
// path puts them back, so this expects a freshly loaded popup.
void PrinceDetailInfoPopup::setDispData(const ConfigSupporter& supporter) {
    setPrinceBlock(supporter);
    const TUserMemoryPiece& userPiece = supporter.supportMemoryPiece;
    if (MMemoryPieceDao::isById(userPiece.memoryPieceId)) {
        setMemopiBlock(userPiece);
    } else {
        // A card alone needs less room: the frame and btn_dummy shrink together to 256 and the
        // card block moves to y 19.
        setNodeVisible("node_memopi", false);
        setNodeContentHeight("popupFrame", 256);
        setNodeContentHeight("btn_dummy", 256);
        setNodePositionY("node_prince", 19);
    }
}

void PrinceDetailInfoPopup::setPrinceBlock(const ConfigSupporter& supporter) {
    const TUserCard& userCard = supporter.supportCardDto;
    const MCard& card = MCardDao::selectById(userCard.cardId);
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(userCard.cardId, 1));
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));

    // Of the two star nodes exactly one is shown, and only that one receives the rarity.
    const bool max = supporter.isLeaderLimitBreakMax;
    setNodeVisible("ccb_prince_limit_break_rare", max);
    setNodeVisible("ccb_prince_rare", !max);
    if (auto* stars = getObjectAs<PrinceRarityStars>(max ? "ccb_prince_limit_break_rare" : "ccb_prince_rare"))
        stars->setRarity(card.rare);

    setText("txt_prince_name", card.name);
    setText("txt_prince_nickname", card.shortDetail);
    showLentPrinceNumbers(*this, userCard, card, supporter.dearnessLevel, supporter.isLove);
    setNodeVisible("img_heart", supporter.isLove);
    setNodeVisible("_dearnessLevelLabel", supporter.dearnessLevel > 0);
    setText("_dearnessLevelLabel", std::to_string(supporter.dearnessLevel));

    bool princeDetailCut = false;
    const std::vector<TUserCardSkill> specific = CardSkillLogic::findSpecificSkill(userCard);
    if (specific.empty()) {
        setText("txt_prince_skill_name", text("01828"));
        setText("txt_prince_skill_detail", "");
        setNodeVisible("node_prince_skill_piece", false);
    } else {
        // Only the first skill in the list is shown, here and for the leader skill below.
        const TUserCardSkill& learned = specific.front();
        const MCardSkill& skill = MCardSkillDao::selectById(learned.skillId);
        setText("txt_prince_skill_name", skill.skillName);
        // The result tells whether the text was cut, which decides at the end if node_skill_detail
        // appears.
        princeDetailCut =
            setEllipsisTextWithIsTextOverBoxWidth("txt_prince_skill_detail", skill.skillDetail, 2);
        setImg("img_skill_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 0));
        const std::string count = std::to_string(
            MCardSkillLevelDao::selectById(learned.skillId, learned.skillLevel).activeConditionNum);
        setText("txt_piece_num", CCINIParserManager::getInstance()->getCNLang("01827", "1", count.c_str()));
        setText("txt_lv_num",
                ratio(learned.skillLevel, CardSkillLogic::getMaxSkillLevel(learned.skillId, 1)));
    }

    bool leaderDetailCut = false;
    const std::vector<TUserCardSkill> leader = CardSkillLogic::findLeaderSkill(userCard);
    if (leader.empty()) {
        setText("txt_support_skill_name", text("01828"));
        setText("txt_support_skill_detail", "");
    } else {
        const MCardSkill& skill = MCardSkillDao::selectById(leader.front().skillId);
        setText("txt_support_skill_name", skill.skillName);
        leaderDetailCut =
            setEllipsisTextWithIsTextOverBoxWidth("txt_support_skill_detail", skill.skillDetail, 2);
    }
    // One node serves both skills, so one cut text is enough: a card skill that fits and a leader
    // skill that does not still show it.
    setNodeVisible("node_skill_detail", princeDetailCut || leaderDetailCut);
}

void PrinceDetailInfoPopup::setMemopiBlock(const TUserMemoryPiece& userPiece) {
    const MMemoryPiece& piece = MMemoryPieceDao::selectById(userPiece.memoryPieceId);
    if (auto* thumb = getObjectAs<MemopiThumbnailViewItem>("ccb_memopi_thumb"))
        thumb->setStatus(
            MemopiThumbnailViewItem::Status::createDetailInfoPopupStatus(userPiece.memoryPieceId));
    if (auto* stars = getObjectAs<MemopiRarityStars>("ccb_memopi_rare")) stars->setDispData(userPiece);

    setText("txt_memopi_name", piece.name);
    setText("txt_memopi_limit_breakValue", ratio(userPiece.limitBreakCount, piece.maxLimitBreakCount));
    // The highest level comes from the user's record, whereas the limit break maximum above comes
    // from the master data.
    setText("txt_memopi_level", ratio(userPiece.memoryPieceLevel, userPiece.maxMemoryPieceLevel));
    setText("txt_memopi_costValue", comma(piece.cost));
    setText("txt_memopi_hp", comma(userPiece.hp));
    setText("txt_memopi_attack", comma(userPiece.attackPoint));
    setText("txt_memopi_cure", comma(userPiece.recoveryPoint));

    // Stays false for the fallback text, so only a real skill text that was cut can bring up the
    // detail node.
    bool normalCut = false;
    if (MemopiSkillLogic::hasNormalSkill(userPiece))
        normalCut = setEllipsisTextWithIsTextOverBoxWidth(
            "txt_memopi_skill_detail", MemopiSkillLogic::getNormalSkill(userPiece).skillDetail, 2);
    else
        setText("txt_memopi_skill_detail", text("01830"));

    bool extraCut = false;
    // The extra skill must be both released and present; one that exists but is not yet released
    // takes the compact layout below, with a skill background 54 high and a frame 410 high.
    if (MemopiSkillLogic::isExtraSkillReleased(userPiece) && MemopiSkillLogic::hasExtraSkill(userPiece)) {
        extraCut = setEllipsisTextWithIsTextOverBoxWidth(
            "txt_memopi_extra_skill_detail", MemopiSkillLogic::getExtraSkill(userPiece).skillDetail, 2);
    } else {
        setNodeVisible("node_extra_skill", false);
        setNodeContentHeight("mempi_skill_background", 54);
        setNodeContentHeight("popupFrame", 410);
        setNodePositionY("node_prince", 95);
        setNodePositionY("node_memopi", -145);
    }
    setNodeVisible("node_memopi_skill_detail", normalCut || extraCut);
}

void PrinceDetailInfoPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    // Once closing has begun the press is dropped before its button is even looked at, so the
    // close steps cannot run twice.
    if (getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A release outside the button counts as a press too; other events and other kinds of sender
    // stop here.
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "btn_close") {
        setIsMovePage(true); // closing: every later press is ignored
        // An owner callback replaces both the sound and the hide call, so it has to close the
        // popup itself; the flag is already set and later presses are dropped.
        if (callbackOnClose) {
            callbackOnClose(this);
        } else {
            PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
            hide(0);
        }
    } else if (name == "btn_skill_detail") {
        if (callbackOnSkillDetail) callbackOnSkillDetail(this);
    } else if (name == "btn_memopi_skill_detail") {
        if (cllbackOnMemopiSkillDetail) cllbackOnMemopiSkillDetail(this);
    } else {
        PartsBase::btnEvent(sender, event);
    }
}

void PrinceDetailInfoPopup::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::string(sequence) == "end") {
        // With a callback set the popup is not removed here, and taking it out of the tree is left
        // to the owner.
        if (callbackOnClosed)
            callbackOnClosed(this);
        else {
            // Still inside the timeline's own callback: stay alive to the end of the frame.
            retain();
            autorelease();
            removeFromParent();
        }
        return;
    }
    PartsBase::completedAnimationSequenceNamed(sequence);
}

void PrinceDetailInfoPopup::keyBackClicked() {
    // The back key is handed to the close button by name, so closing keeps its single path through
    // btnEvent.
    invokeButtonEvent("btn_close");
}
