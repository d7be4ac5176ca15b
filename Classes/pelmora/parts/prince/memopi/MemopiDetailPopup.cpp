/*
 * Shows one memory piece in a popup whose frame fits the length of its description. Create the
 * popup first and fill it once it is loaded, since the fitting measures the text just set and
 * shifts nodes from where the layout placed them. Closing goes one way for the button and the back
 * key: the move-page flag goes up, the hide animation runs, and its "end" sequence tells the
 * owner.
 */
#include "Classes/pelmora/parts/prince/memopi/MemopiDetailPopup.h"

#include <string>

#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiRelativePrinceGroup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr float kTextHeight = 130.f; // the height the layout is laid out for
} // namespace

MemopiDetailPopup* MemopiDetailPopup::createPopup() {
    auto* popup = dynamic_cast<MemopiDetailPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) engine::log(engine::LogLevel::Error, "MemopiDetailPopup: no popup from %s", kLayout);
    return popup;
}

// The related princes are filled by the nested group, when the layout has one. The shifts below
// are relative to the present positions, so they count on a layout that has not been fitted yet.
void MemopiDetailPopup::setDispData(long memoryPieceId) {
    const MMemoryPiece& piece = MMemoryPieceDao::selectById(memoryPieceId);
    setText("memory_name", piece.name);
    setText("txt_battle_skill_detail", piece.detail);
    if (auto* group = getObjectAs<MemopiRelativePrinceGroup>("memopi_relative_prince_group"))
        group->setDispData(memoryPieceId);
    if (!getObject("txt_battle_skill_detail")) return;
    // A text 90 high gives d = 40: the frame loses 40, the title comes down 20 and the two lower
    // nodes go up 20. A text 170 high gives d = -40 and moves everything outwards.
    const float d = kTextHeight - getNodeContentSizeHeight("txt_battle_skill_detail");
    setNodeContentHeight("popupFrame", getNodeContentSizeHeight("popupFrame") - d);
    setNodePositionY("node_title", getNodePositionY("node_title") - d / 2);
    setNodePositionY("node_prince_title", getNodePositionY("node_prince_title") + d / 2);
    setNodePositionY("node_relative_prince_group", getNodePositionY("node_relative_prince_group") + d / 2);
}

void MemopiDetailPopup::keyBackClicked() {
    invokeButtonEvent("btn_close");
}

void MemopiDetailPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Closing answers once: the back key presses the button whatever its state.
    if (!button || event != kTouchUpInside || getIsMovePage()) return;
    button->setEnabled(false);
    if (button->getName() != "btn_close") {
        PartsBase::btnEvent(sender, event);
        return;
    }
    // Set before hide, so that another press during the closing animation is turned away by the
    // check above.
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    hide(0);
}

void MemopiDetailPopup::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::string(sequence) == "end") {
        // Nothing touches the popup after this call, as the owner may let go of it in the
        // callback.
        if (callbackOnClosed) callbackOnClosed(this);
        return;
    }
    PartsBase::completedAnimationSequenceNamed(sequence);
}
