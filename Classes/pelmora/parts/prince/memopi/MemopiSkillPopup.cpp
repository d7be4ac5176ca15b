/*
 * Shows the normal and extra skill texts of a memory piece and handles closing. An owned piece
 * gets the skills its row yields, while a master piece gets those found for its highest limit
 * break count. openOn creates the filled popup, arranges its removal and adds it to the owner. The
 * close button hands over to callbackOnClose or, without one, calls hide; the end of the "end"
 * timeline then reaches callbackOnClosed.
 */
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLimitBreakLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// Limits the texts of an owned piece only; the master view sets its texts without a line limit.
constexpr int kDetailLines = 4;

using cnlang::lang;

std::string releaseText(int level) {
    return PelmoraFormat::format(lang("02349"), level);
}

} // namespace

MemopiSkillPopup* MemopiSkillPopup::createPopup() {
    // Null covers both a failed load and a layout whose root is another class, and the filling
    // overloads pass it on to their caller.
    auto* popup = dynamic_cast<MemopiSkillPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) engine::log(engine::LogLevel::Error, "MemopiSkillPopup: no popup from %s", kLayout);
    return popup;
}

MemopiSkillPopup* MemopiSkillPopup::createPopup(const TUserMemoryPiece& piece) {
    MemopiSkillPopup* popup = createPopup();
    if (popup) popup->setDispData(piece);
    return popup;
}

MemopiSkillPopup* MemopiSkillPopup::createPopup(long userMemoryPieceId) {
    MemopiSkillPopup* popup = createPopup();
    if (popup) popup->setDispData(userMemoryPieceId);
    return popup;
}

MemopiSkillPopup* MemopiSkillPopup::createPopup(const MMemoryPiece& master) {
    MemopiSkillPopup* popup = createPopup();
    if (popup) popup->setDispData(master);
    return popup;
}

void MemopiSkillPopup::setDispData(const TUserMemoryPiece& piece) {
    const MMemoryPiece& master = MMemoryPieceDao::selectById(piece.memoryPieceId);
    if (MemopiSkillLogic::hasNormalSkill(piece))
        setEllipsisText("txt_memopi_skill_detail", MemopiSkillLogic::getNormalSkill(piece).skillDetail,
                        kDetailLines);
    else
        setText("txt_memopi_skill_detail", lang("02348"));

    // Without an extra skill there is neither a text nor a release level to fill, so the smaller
    // layout ends the work here.
    if (!MemopiSkillLogic::hasExtraSkill(piece)) {
        setDispDontHaveExSkill();
        return;
    }
    setEllipsisText("txt_memopi_extra_skill_detail", MemopiSkillLogic::getExtraSkill(piece).skillDetail,
                    kDetailLines);
    // The level matters only while the skill is locked, so a released skill hides the line.
    if (MemopiSkillLogic::isExtraSkillReleased(piece))
        setNodeVisible("txt_exSkillRelease", false);
    else
        setText("txt_exSkillRelease", releaseText(master.releaseExtraSkillLevel));
}

void MemopiSkillPopup::setDispData(long userMemoryPieceId) {
    const TUserMemoryPiece piece = TUserMemoryPieceDao::selectById(userMemoryPieceId);
    setDispData(piece);
}

void MemopiSkillPopup::setDispData(const MMemoryPiece& master) {
    // The placeholders go in first because the lookups below overwrite only what they find; a
    // piece without a normal skill row keeps this text.
    setText("txt_memopi_skill_detail", lang("02756"));
    setText("txt_memopi_extra_skill_detail", lang("02756"));
    setText("txt_exSkillRelease", "");
    // Skill ids depend on the limit break count, so the highest count is needed before either
    // lookup. Both ids are checked with isById before their row is read.
    const int maxBreaks = MemopiLimitBreakLogic::findMaxLimitBreakCount(master.memoryPieceId);
    const long id = static_cast<long>(master.memoryPieceId);
    const std::int64_t normal = MemopiSkillLogic::getNormalSkillId(id, maxBreaks);
    if (MCardSkillDao::isById(normal))
        setText("txt_memopi_skill_detail", MCardSkillDao::selectById(normal).skillDetail);
    const std::int64_t extra = MemopiSkillLogic::getExtraSkillId(id, maxBreaks);
    if (MCardSkillDao::isById(extra)) {
        setText("txt_memopi_extra_skill_detail", MCardSkillDao::selectById(extra).skillDetail);
        // A master piece has no player's level to compare with, so the release level is shown
        // whenever the extra skill exists.
        setText("txt_exSkillRelease", releaseText(master.releaseExtraSkillLevel));
    } else {
        setDispDontHaveExSkill();
    }
}

// Positions and height are set as fixed values, not as offsets, so a second call leaves the same
// layout.
void MemopiSkillPopup::setDispDontHaveExSkill() {
    setNodeVisible("node_extra_skill", false);
    setNodePositionY("node_normal_skill", 0.f);
    setNodePositionY("txt_title", 37.f);
    setNodeContentHeight("popupFrame", 140.f);
}

void MemopiSkillPopup::keyBackClicked() {
    invokeButtonEvent("btn_close");
}

void MemopiSkillPopup::removeFromScreen() {
    // The pool holds this extra reference, so the popup survives the loss of its parent while its
    // own callback is still on the stack.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

void MemopiSkillPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // Other buttons go to the base class without setting the move-page flag here, so they do not
    // block a later close.
    if (button->getName() != "btn_close") {
        PartsBase::btnEvent(sender, event);
        return;
    }
    setIsMovePage(true); // closing: later taps are ignored
    // An owner that sets this callback takes over the closing: no sound is played and hide is not
    // called here, so callbackOnClosed follows only if the owner has the "end" timeline run.
    if (callbackOnClose) {
        callbackOnClose(this);
    } else {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        hide(0);
    }
}

namespace {
// Named, taken off its owner when its timeline has closed it (alive to the end of that frame:
// the call comes from the popup's own timeline), and added to the owner.
template <class Shown> MemopiSkillPopup* openWith(engine::Node* owner, const Shown& shown, int z) {
    // The type of shown selects the createPopup overload, which lets the three openOn versions
    // share this body. A null owner returns null before any layout is loaded.
    MemopiSkillPopup* popup = owner ? MemopiSkillPopup::createPopup(shown) : nullptr;
    if (!popup) return nullptr;
    popup->setName(MemopiSkillPopup::kNodeName);
    popup->setCallbackOnClosed([](MemopiSkillPopup* closed) { closed->removeFromScreen(); });
    owner->addChild(popup, z);
    return popup;
}
} // namespace

MemopiSkillPopup* MemopiSkillPopup::openOn(engine::Node* owner, const TUserMemoryPiece& piece, int z) {
    return openWith(owner, piece, z);
}

MemopiSkillPopup* MemopiSkillPopup::openOn(engine::Node* owner, long userMemoryPieceId, int z) {
    return openWith(owner, userMemoryPieceId, z);
}

MemopiSkillPopup* MemopiSkillPopup::openOn(engine::Node* owner, const MMemoryPiece& master, int z) {
    return openWith(owner, master, z);
}

void MemopiSkillPopup::completedAnimationSequenceNamed(const char* sequence) {
    // The null check comes first because a std::string cannot be built from null; a null name goes
    // to the base class.
    if (sequence && std::string(sequence) == "end") {
        // The callback set by openOn takes the popup off its parent here, so the method returns
        // without touching it again.
        if (callbackOnClosed) callbackOnClosed(this);
        return;
    }
    PartsBase::completedAnimationSequenceNamed(sequence);
}
