/*
 * Fills a popup layout with one memory piece's picture, figures and skill texts, and runs its
 * opening and closing. The data overloads and the max-parameter entry end in the three-argument
 * setDispData, which takes the master row, the player's row and a flag for the maximum view. The
 * flag is kept because show and hide choose their timelines by it, so the data goes in before
 * show. A press on one of the three known buttons sets the move-page flag, which blocks later
 * presses, then calls the owner or starts the closing timeline. The end of that timeline calls
 * callbackOnClosed.
 */
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"

#include <cstdio>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/parts/common/MemopiImageParts.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// Both skill texts get this limit, and a cut reported for either of them makes node_skill_detail
// appear.
constexpr int kSkillLines = 2;

using cnlang::lang;

// Two ints of at most 11 characters, the slash and the terminator need 24 bytes, so the buffer
// holds any pair; 3 and 4 give "3/4".
std::string ratio(int value, int max) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", value, max);
    return text;
}

} // namespace

MemopiSimpleDetailPopup* MemopiSimpleDetailPopup::createPopup() {
    // The cast turns a layout whose root is another class into null, just like a failed load, so
    // callers have one result to check.
    auto* popup = dynamic_cast<MemopiSimpleDetailPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) engine::log(engine::LogLevel::Error, "MemopiSimpleDetailPopup: no popup from %s", kLayout);
    return popup;
}

MemopiSimpleDetailPopup* MemopiSimpleDetailPopup::createPopup(const TUserMemoryPiece& piece) {
    MemopiSimpleDetailPopup* popup = createPopup();
    if (popup) popup->setDispData(piece);
    return popup;
}

MemopiSimpleDetailPopup* MemopiSimpleDetailPopup::createPopup(long userMemoryPieceId) {
    return createPopup(TUserMemoryPieceDao::selectById(userMemoryPieceId));
}

void MemopiSimpleDetailPopup::setDispData(long userMemoryPieceId) {
    setDispData(TUserMemoryPieceDao::selectById(userMemoryPieceId));
}

void MemopiSimpleDetailPopup::setDispData(const TUserMemoryPiece& row) {
    // The master row comes from the id inside the player's row, so the two describe the same
    // piece. The overloads that take both leave that match to their caller.
    setDispData(MMemoryPieceDao::selectById(row.memoryPieceId), row);
}

void MemopiSimpleDetailPopup::setDispData(const MMemoryPiece& piece, const TUserMemoryPiece& row) {
    setDispData(piece, row, false);
}

void MemopiSimpleDetailPopup::setMaxParamDispData(long memoryPieceId) {
    const MMemoryPiece& piece = MMemoryPieceDao::selectById(memoryPieceId);
    // The row comes from MemopiLogic instead of the player's table, so the shared path below can
    // read level, breaks and parameters even for a piece the player lacks.
    setDispData(piece, MemopiLogic::getExchangeViewTUserMemoryPiece(piece, true), true);
}

void MemopiSimpleDetailPopup::setDispData(const MMemoryPiece& piece, const TUserMemoryPiece& row,
                                          bool maxParamView) {
    // show and hide read this when their delay has passed, not when they are called.
    isMaxParamView = maxParamView;
    // Hidden before anything else, because the picture's completion can only turn the mark on;
    // filling the popup again with an owned piece would otherwise keep the earlier mark.
    setNodeVisible("not_have_memopi", false);

    if (auto* image = getObjectAs<MemopiImageParts>("img_memopi")) {
        // Ownership is asked by master id and not taken from the row, since the row may be one
        // built for the maximum view.
        const bool owned = MemopiLogic::hasPiece(static_cast<long>(piece.memoryPieceId));
        const bool isPiece = MemopiLogic::isPiece(piece);
        // The mark for a piece not owned follows the picture, once it has arrived; the
        // picture is a child of this popup, so its completion never outlives it.
        image->setDispData(piece.memoryPieceId, !owned, true, [this, owned, isPiece] {
            if (isPiece && !owned) setNodeVisible("not_have_memopi", true);
        });
        // The picture is bounded only when both sides of the frame are positive; a zero side would
        // leave it no room.
        const engine::Size frame = getNodeContentSize("node_memopi_frame");
        if (frame.width > 0 && frame.height > 0) image->setMemopiImageMaxSize(frame);
    }
    if (auto* stars = getObjectAs<MemopiRarityStars>("ccb_rarity"))
        stars->setDispData(piece, row, maxParamView);
    setText("txt_name", piece.name);

    // Anything that is not a piece gets "--" in the same six fields, so no text from the layout or
    // an earlier fill remains there.
    if (MemopiLogic::isPiece(piece)) {
        setText("txt_limit_breakValue", ratio(row.limitBreakCount, piece.maxLimitBreakCount));
        // The level cap is read from the row, while the limit break cap comes from the master
        // piece: level 40 with a cap of 50 reads "40/50".
        setText("txt_lvValue", ratio(row.memoryPieceLevel, row.maxMemoryPieceLevel));
        setText("txt_hpValue", longToStringWithComma(row.hp, false));
        setText("txt_attackValue", longToStringWithComma(row.attackPoint, false));
        setText("txt_cureValue", longToStringWithComma(row.recoveryPoint, false));
        setText("txt_costValue", std::to_string(piece.cost));
    } else {
        for (const char* label : {"txt_limit_breakValue", "txt_lvValue", "txt_hpValue", "txt_attackValue",
                                  "txt_cureValue", "txt_costValue"})
            setText(label, "--");
    }

    bool cutNormal = false;
    if (MemopiSkillLogic::hasNormalSkill(row))
        cutNormal = setEllipsisTextWithIsTextOverBoxWidth(
            "txt_memopi_skill_detail", MemopiSkillLogic::getNormalSkill(row).skillDetail, kSkillLines);
    else
        setText("txt_memopi_skill_detail", lang("02346"));

    bool cutExtra = false;
    if (MemopiSkillLogic::hasExtraSkill(row)) {
        // The maximum view shows the release level even when its row counts as released, because
        // that row says nothing about the player's own progress.
        if (!maxParamView && MemopiSkillLogic::isExtraSkillReleased(row))
            setNodeVisible("txt_exSkillRelease", false);
        else
            setText("txt_exSkillRelease", PelmoraFormat::format(lang("02347"), piece.releaseExtraSkillLevel));
        cutExtra = setEllipsisTextWithIsTextOverBoxWidth(
            "txt_memopi_extra_skill_detail", MemopiSkillLogic::getExtraSkill(row).skillDetail, kSkillLines);
    } else {
        setNodeVisible("node_extra_skill", false);
    }
    // The whole texts are offered only when one of them did not fit.
    setNodeVisible("node_skill_detail", cutNormal || cutExtra);
}

void MemopiSimpleDetailPopup::setDetailButtonVisible(bool visible) {
    setNodeVisible("btn_detail", visible);
    setBtnEnable("btn_detail", visible);
}

void MemopiSimpleDetailPopup::show(float delay) {
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this] {
                                           // The timeline starts before the popup turns visible,
                                           // within the same call, so the popup does not appear in
                                           // the pose it had before.
                                           runAnimationsForSequenceNamed(
                                               isMaxParamView ? "defaultMax" : "Default Timeline", 0);
                                           setVisible(true);
                                       })));
}

void MemopiSimpleDetailPopup::hide(float delay) {
    // This only starts the closing timeline; the popup stays on its parent until the owner reacts
    // to callbackOnClosed.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this] {
                                           runAnimationsForSequenceNamed(isMaxParamView ? "endMax" : "end",
                                                                         0);
                                       })));
}

void MemopiSimpleDetailPopup::keyBackClicked() {
    invokeButtonEvent("btn_close");
}

void MemopiSimpleDetailPopup::removeFromScreen() {
    // The extra reference goes to the autorelease pool, so dropping the parent's reference cannot
    // free the popup while one of its own callbacks is still running. The pair has to come before
    // the removal.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

void MemopiSimpleDetailPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A release outside the button counts as a press too. Once the move-page flag is set, even
    // buttons meant for the base class are dropped.
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside) || getIsMovePage()) return;
    const std::string& name = button->getName();
    if (name == "btn_detail") {
        setIsMovePage(true);
        if (callbackOnDetail) callbackOnDetail(this);
    } else if (name == "btn_skill_detail") {
        setIsMovePage(true);
        if (callbackOnSkillDetail) callbackOnSkillDetail(this);
    } else if (name == "btn_close") {
        setIsMovePage(true);
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        hide(0);
    } else {
        PartsBase::btnEvent(sender, event);
    }
}

void MemopiSimpleDetailPopup::completedAnimationSequenceNamed(const char* sequence) {
    // A std::string must not be built from null, so null becomes an empty name, matches neither
    // ending and goes on to the base class.
    const std::string name = sequence ? sequence : "";
    if (name == "end" || name == "endMax") {
        // No member is touched after this call, since the owner may take the popup off its parent
        // inside it.
        if (callbackOnClosed) callbackOnClosed(this);
        return;
    }
    PartsBase::completedAnimationSequenceNamed(sequence);
}
