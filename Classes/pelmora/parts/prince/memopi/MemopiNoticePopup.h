#pragma once
// What the limit-break and grant popups share: one "btn_ok" that closes them once, the
// back key as that button, and the owner told when "end" has run; and the memory-piece
// picture the result and limit-break popups show.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

namespace memopipopup {

// "img_memopi" shows the piece, not greyed, with the download mark while it loads, and is
// kept inside "node_memopi_frame" when that has a size.
void showPieceImage(PartsBase* part, std::int64_t memoryPieceId);

// A touch that ends on a button, inside or outside it.
inline engine::ControlButton* releasedButton(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    return button && (event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside) ? button
                                                                                                 : nullptr;
}

} // namespace memopipopup

template <class Derived> class MemopiNoticePopup : public PartsBase {
public:
    using Callback = std::function<void(Derived*)>;

    void btnEvent(engine::Ref* sender, unsigned int event) override {
        engine::ControlButton* button = memopipopup::releasedButton(sender, event);
        if (!button || getIsMovePage()) return;
        if (button->getName() != "btn_ok") {
            PartsBase::btnEvent(sender, event);
            return;
        }
        setIsMovePage(true); // a second tap finds the popup closing
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        hide(0);
    }
    void completedAnimationSequenceNamed(const char* sequence) override {
        if (sequence && std::string(sequence) == "end") {
            if (callbackOnClosed) callbackOnClosed(static_cast<Derived*>(this));
            return;
        }
        PartsBase::completedAnimationSequenceNamed(sequence);
    }
    void keyBackClicked() { invokeButtonEvent("btn_ok"); }

    Callback callbackOnClosed; // the owner removes the popup and opens the next one here

protected:
    static Derived* loadPopup(const char* layout) {
        return dynamic_cast<Derived*>(PartsBase::loadUI(layout));
    }
};
