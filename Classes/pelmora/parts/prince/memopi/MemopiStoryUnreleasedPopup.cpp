/*
 * Shows the level stored as a memory piece's story release level and offers two buttons, OK and
 * close. Either one sets the move-page flag, so a second press is ignored, and then calls its own
 * callback or hides the popup. When the "end" timeline completes, callbackOnClosed tells the
 * owner.
 */
#include "Classes/pelmora/parts/prince/memopi/MemopiStoryUnreleasedPopup.h"

#include <cstdio>
#include <string>

#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

MemopiStoryUnreleasedPopup* MemopiStoryUnreleasedPopup::createPopup() {
    auto* popup = dynamic_cast<MemopiStoryUnreleasedPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) engine::log(engine::LogLevel::Error, "MemopiStoryUnreleasedPopup: no popup from %s", kLayout);
    return popup;
}

MemopiStoryUnreleasedPopup* MemopiStoryUnreleasedPopup::createPopup(const MMemoryPiece& piece) {
    MemopiStoryUnreleasedPopup* popup = createPopup();
    if (popup) popup->setDispData(piece);
    return popup;
}

MemopiStoryUnreleasedPopup* MemopiStoryUnreleasedPopup::createPopup(long memoryPieceId) {
    return createPopup(MMemoryPieceDao::selectById(memoryPieceId));
}

void MemopiStoryUnreleasedPopup::setDispData(const MMemoryPiece& piece) {
    char text[32];
    // Level 30 gives "Lv:30"; even the longest int needs only 15 bytes with the prefix and
    // terminator.
    std::snprintf(text, sizeof text, "Lv:%d", piece.storyReleaseLevel);
    setText("txt_release_level", text);
    // Centring follows the text, because the width of the pair depends on the number just written.
    nodeCentering(std::vector<std::string>{"txt_release_level", "txt_release"}, 0.f);
}

void MemopiStoryUnreleasedPopup::setDispData(long memoryPieceId) {
    setDispData(MMemoryPieceDao::selectById(memoryPieceId));
}

void MemopiStoryUnreleasedPopup::keyBackClicked() {
    invokeButtonEvent("btn_close");
}

void MemopiStoryUnreleasedPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside) || getIsMovePage()) return;
    const std::string& name = button->getName();
    // Pointing at the member lets both buttons share the path below and also selects the sound;
    // null marks a button left to the base class.
    Callback* callback = name == "btn_close" ? &callbackOnClose : name == "btn_ok" ? &callbackOnOk : nullptr;
    if (!callback) {
        PartsBase::btnEvent(sender, event);
        return;
    }
    setIsMovePage(true);
    // A set callback takes over the closing, as hide is not called here. Without one, OK closes
    // the popup with the same sound as the close button.
    if (*callback) {
        PelmoraSoundManager::getInstance()->playSE(callback == &callbackOnOk ? "11001" : "11002", false,
                                                   0.0f);
        (*callback)(this);
    } else {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        hide(0);
    }
}

void MemopiStoryUnreleasedPopup::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::string(sequence) == "end") {
        // The owner may remove the popup in this call, so nothing is touched after it.
        if (callbackOnClosed) callbackOnClosed(this);
        return;
    }
    PartsBase::completedAnimationSequenceNamed(sequence);
}
