/*
 * Fills the event notices from ConfigEvent and handles their closing. The story and result popups
 * accept a button release, block further presses, call hide and remove themselves from their
 * parent when the "end" timeline completes. The period popup only supplies its text and leaves the
 * rest to its base.
 */
#include "Classes/pelmora/parts/event/EventNoticePopups.h"

#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

namespace {

using cnlang::lang;

// A release inside or outside a button of a part not moving page.
engine::ControlButton* acceptedButton(PartsBase& part, engine::Ref* sender, unsigned int event) {
    if (!sender || part.getIsMovePage()) return nullptr;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside))
        return nullptr;
    return button;
}

void removeAtEnd(engine::Node& node, const char* sequence) {
    // Removal may drop the last reference to the node, so callers make this their final step.
    if (sequence && std::string(sequence) == "end") node.removeFromParent();
}

} // namespace

void EventStoryPopup::onEnter() {
    PartsBase::onEnter();
    // The texts are read on each entry, so ConfigEvent must hold the reward data before the popup
    // is added.
    setDispData();
}

void EventStoryPopup::setDispData() {
    const engine::ValueMap& m = ConfigEvent::getInstance()->getEventStoryPointReward();
    // For an event without a story, the layout's own texts and visibility stay untouched.
    if (getDataInt(m, "isStoryEvent") == 0) return;
    const int received = getDataInt(m, "receivedStoryRewardNum");
    const int total = getDataInt(m, "totalStoryRewardNum");
    setText("txt_release_story_progress", PelmoraFormat::format(lang("01891"), received, total));
    setText("txt_next_needed_point", longToStringWithComma(getDataLL(m, "nextStoryNeededPoint"), false));
    // Measured after the text is set, since the width depends on the number shown.
    const float needed = getNodeContentSizeWidth("txt_next_needed_point");
    // Places the two side texts around a number centred on x = 0, with a gap of 3. A number 60
    // wide and a left text 40 wide give -(30 + 20 + 3) = -53.
    setNodePositionX("txt_next_story_left",
                     -(needed * 0.5f + getNodeContentSizeWidth("txt_next_story_left") * 0.5f + 3));
    setNodePositionX("txt_next_story_right",
                     needed * 0.5f + getNodeContentSizeWidth("txt_next_story_right") * 0.5f + 3);
    // With all stories received, say 5 of 5, there is no next one, so the point and release nodes
    // are hidden.
    if (received == total) {
        setNodeVisible("node_needed_point", false);
        setNodeVisible("node_release", false);
        setText("txt_next_story_title", lang("01892"));
    } else {
        // The server's title is an argument, never a format.
        setText("txt_next_story_title", PelmoraFormat::format("『%s』", getDataStr(m, "nextStoryTitle")));
    }
}

void EventStoryPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    engine::ControlButton* button = acceptedButton(*this, sender, event);
    // A disabled button takes no touch: only the pressed one is disabled.
    if (!button || !button->isEnabled()) return;
    button->setEnabled(false);
    const std::string& name = button->getName();
    if (name == "btn_read_story") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
        if (_onReadStory) _onReadStory();
    } else if (name == "btn_dummy") {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0);
    }
    // Runs for any accepted button, whatever its name.
    hide(0);
}

void EventStoryPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    removeAtEnd(*this, sequence);
}

// A period without a tilde shows whole.
void EventCommunityPeriodPopup::setDispData() {
    // Splitting drops the tilde, so the format puts it back: "5/1~5/8" shows as "5/1" with "~5/8"
    // on the line below.
    const std::string& period = ConfigEvent::getInstance()->getGuildEventPeriod();
    const std::vector<std::string> pieces = DebugParamUtil::split(period, '~');
    setText("txt_community_period",
            pieces.size() >= 2 ? PelmoraFormat::format("%s\n~%s", pieces[0], pieces[1]) : period);
}

void EventResultNotifyPopup::onEnter() {
    PartsBase::onEnter();
    PelmoraSoundManager::getInstance()->playSE("13013", false, 0);
}

void EventResultNotifyPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    // The button's name is not examined: any button closes the notice.
    if (!acceptedButton(*this, sender, event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    // This is the latch: acceptedButton refuses a part that is moving page, so later taps are
    // dropped while the notice closes.
    setIsMovePage(true);
    hide(0);
}

void EventResultNotifyPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    removeAtEnd(*this, sequence);
}
