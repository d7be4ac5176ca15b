/*
 * Fills the popup from a training result and reports its buttons. Levels, figures and grade come
 * from the result, while the name, stars and release levels come from the master row reached
 * through the user's memory piece. The fill edits the layout in place (placeholder texts,
 * positions, frame height), so it expects a freshly loaded popup, as createPopup(result, isWait)
 * gives it. Afterwards btnEvent lets one leaving press through, with the move-page flag as its
 * lock.
 */
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingResultPopup.h"

#include <cstdio>
#include <string>

#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiNoticePopup.h"
#include "engine/base/Log.h"

namespace {

// Replaces each "{level}", resuming the search after the inserted number. "Lv{level}" with 12
// becomes "Lv12": the mark is found at 2 and the next search starts at 4.
std::string withLevel(std::string text, int level) {
    const std::string mark = "{level}";
    const std::string value = std::to_string(level);
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

std::string increase(int value) {
    return "(" + PartsBaseObj::longToStringWithComma(value, true) + ")";
}

} // namespace

MemopiTrainingResultPopup* MemopiTrainingResultPopup::createPopup() {
    auto* popup = dynamic_cast<MemopiTrainingResultPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) engine::log(engine::LogLevel::Error, "MemopiTrainingResultPopup: no popup from %s", kLayout);
    return popup;
}

MemopiTrainingResultPopup* MemopiTrainingResultPopup::createPopup(const ConfigMemopiEnhance::Result& result,
                                                                  bool isWait) {
    MemopiTrainingResultPopup* popup = createPopup();
    if (popup) popup->setDispData(result, isWait);
    return popup;
}

void MemopiTrainingResultPopup::setDispData(const ConfigMemopiEnhance::Result& result, bool isWait) {
    const ConfigMemopiEnhance::EnhanceMemoryPiece& e = result.enhanceMemoryPiece;
    const TUserMemoryPiece& row = TUserMemoryPieceDao::selectById(e.userMemoryPieceId);
    const MMemoryPiece& piece = MMemoryPieceDao::selectById(row.memoryPieceId);
    memopipopup::showPieceImage(this, row.memoryPieceId);
    char name[16];
    for (int n = 1; n <= 6; ++n) {
        std::snprintf(name, sizeof name, "img_rare%d", n);
        setNodeVisible(name, piece.rare >= n);
    }

    setText("txt_name", piece.name);
    setText("txt_lvBefore", std::to_string(e.beforeLevel));
    setText("txt_lvAfter", std::to_string(e.afterLevel));
    if (e.beforeLevel < e.afterLevel) setTextColor("txt_lvAfter", _color3BGreen);
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%d/%d", e.afterLimitBreakCount, piece.maxLimitBreakCount);
    setText("txt_limit_breakValue", ratio);
    const struct {
        const char* value;
        const char* up;
        int after, upper;
    } figures[] = {{"txt_hpValue", "txt_hpUpValue", e.afterHp, e.upperHp},
                   {"txt_attackValue", "txt_attackUpValue", e.afterAttack, e.upperAttack},
                   {"txt_cureValue", "txt_cureUpValue", e.afterRecovery, e.upperRecovery}};
    for (const auto& f : figures) {
        setText(f.value, longToStringWithComma(f.after, false));
        // Written before the value is placed, because the width read below must be that of the new
        // text. An increase at x 200 and 40 wide puts the value at 200 - 40 - 1 = 159.
        setText(f.up, increase(f.upper));
        // Each value sits just left of its increase.
        if (getObject(f.value) && getObject(f.up))
            setNodePositionX(f.value, getNodePositionX(f.up) - getNodeContentSizeWidth(f.up) - 1.f);
    }

    for (const char* node : {"node_story_info", "node_story_open", "node_skill_info", "node_skill_open"})
        setNodeVisible(node, false);
    // A notice is due when this training opened the story or when the story is still closed; one
    // opened earlier gets none. The row may already count as released after the training, so
    // e.isOpenStory is asked as well.
    const bool story =
        MemopiStoryLogic::hasStory(piece) && (e.isOpenStory || !MemopiStoryLogic::isStoryReleased(row));
    if (story) {
        setNodeVisible(e.isOpenStory ? "node_story_open" : "node_story_info", true);
        if (!e.isOpenStory)
            setText("txt_story_info", withLevel(getText("txt_story_info"), piece.storyReleaseLevel));
    }
    // The same rule for the extra skill, except that the user's row, not the master piece, tells
    // whether there is one.
    const bool skill = MemopiSkillLogic::hasExtraSkill(row) &&
                       (e.isExtraSkill || !MemopiSkillLogic::isExtraSkillReleased(row));
    if (skill) {
        setNodeVisible(e.isExtraSkill ? "node_skill_open" : "node_skill_info", true);
        if (!e.isExtraSkill)
            setText("txt_skill_info", withLevel(getText("txt_skill_info"), piece.releaseExtraSkillLevel));
    }
    // A lone notice moves to y 0 in its parent; with both, the layout's positions stand. With
    // neither, the block is hidden and the frame loses 30 of its current height, so a second fill
    // would take off 30 more.
    if (story && !skill) {
        setNodePositionY("node_story", 0.f);
    } else if (!story && skill) {
        setNodePositionY("node_skill", 0.f);
    } else if (!story && !skill) {
        setNodeVisible("node_info", false);
        if (getObject("popupFrame"))
            setNodeContentHeight("popupFrame", getNodeContentSizeHeight("popupFrame") - 30.f);
    }

    // The string chosen here is also the name of the node to show. Any value other than 1 or 2
    // falls back to the plain success.
    const char* grade = result.successType == 2   ? "super_success"
                        : result.successType == 1 ? "big_success"
                                                  : "success";
    for (const char* part : {"success", "big_success", "super_success"})
        setNodeVisible(part, std::string(part) == grade);
    auto* gradePart = getObjectAs<PartsBase>(grade);
    if (gradePart) {
        engine::Node* white = gradePart->getObject("white");
        // Puts "white" at the world origin, expressed in its parent's space. This is worked out
        // once, from the parent's transform at this moment, so a later move of the popup carries
        // the node along.
        if (white && white->getParent())
            white->setPosition(white->getParent()->convertToNodeSpace(engine::Vec2::ZERO));
    }
    if (isWait) {
        DispUtils::PartsRunSequenceNamed(this, "wait");
        DispUtils::PartsRunSequenceNamed(gradePart, "wait");
    }
}

void MemopiTrainingResultPopup::keyBackClicked() {
    if (getNodeVisible("btn_close")) invokeButtonEvent("btn_close");
}

void MemopiTrainingResultPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    engine::ControlButton* button = memopipopup::releasedButton(sender, event);
    if (!button || getIsMovePage()) return;
    const std::string& name = button->getName();
    if (name == "btn_detail") {
        setIsMovePage(true); // the screen leaves for the detail; the buttons stay locked
        if (callbackOnDetail) callbackOnDetail(this);
    } else if (name == "btn_close") {
        setIsMovePage(true);
        // A set callback takes over the sound and the closing too; hide(0) runs only without one.
        if (callbackOnClose) {
            callbackOnClose(this);
        } else {
            PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
            hide(0);
        }
    } else {
        PartsBase::btnEvent(sender, event);
    }
}

void MemopiTrainingResultPopup::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::string(sequence) == "end") {
        // Nothing here removes the popup, and "end" is not passed on to the base class.
        if (callbackOnClosed) callbackOnClosed(this);
        return;
    }
    PartsBase::completedAnimationSequenceNamed(sequence);
}
