/*
 * Offers a web animation for playing or previewing and reports the user's choice to the host.
 * createPopup loads the layout, which binds the nodes and buttons, and setDispData then fills in
 * the title, the two durations and the thumbnail. The three buttons all go through press, which
 * lets only the first of them reach its callback. No movie is started here: playing, previewing
 * and going back are left to the host's callbacks.
 */
#include "Classes/pelmora/parts/webAnim/WebAnimPlayMoviePopup.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/webAnim/WebAnimSupport.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/webAnim/WebAnimPlayMoviePopup";
}

// Null comes back both when the caller asks for no layout and when the layout does not yield this
// class, so the result has to be checked before use. Only the second case is logged.
WebAnimPlayMoviePopup* WebAnimPlayMoviePopup::createPopup(bool withoutLayout) {
    if (withoutLayout) return nullptr;
    auto* popup = dynamic_cast<WebAnimPlayMoviePopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "WebAnimPlayMoviePopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

WebAnimPlayMoviePopup::~WebAnimPlayMoviePopup() = default;

// The names bound here are taken as handled whether or not the node suits the member, which is why
// the code below tests each label and button before using it.
bool WebAnimPlayMoviePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    const std::string n = name ? name : "";
    if (n == "titleLabel") return webanim::bindMember(_title, node, kSource, __LINE__), true;
    if (n == "duration") return webanim::bindMember(_duration, node, kSource, __LINE__), true;
    if (n == "previewDuration") return webanim::bindMember(_previewDuration, node, kSource, __LINE__), true;
    if (n == "movieImg") return webanim::bindMember(_thumbnail, node, kSource, __LINE__), true;
    if (n == "window") return webanim::bindMember(_window, node, kSource, __LINE__), true;
    if (n == "playBtn") return webanim::bindMember(_playButton, node, kSource, __LINE__), true;
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler WebAnimPlayMoviePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    static constexpr handlertable::Button<WebAnimPlayMoviePopup> kButtons[] = {
        {"onClickedBackButton", &WebAnimPlayMoviePopup::onClickedBackButton},
        {"onClickedPlayButton", &WebAnimPlayMoviePopup::onClickedPlayButton},
        {"onClickedPreviewButton", &WebAnimPlayMoviePopup::onClickedPreviewButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void WebAnimPlayMoviePopup::setDispData(MWebAnimation record) {
    if (_title) _title->setString(record.title);
    if (_duration) _duration->setString(record.playTime);
    if (_previewDuration) _previewDuration->setString(record.previewPlayTime);
    webanim::setThumbnail(_thumbnail.get(), record.imageId);
    // Without a video path there is nothing to play, so the play button is disabled. The preview
    // button does not depend on this path.
    if (record.videoPath.empty() && _playButton) _playButton->setEnabled(false);
}

// One latch serves all three buttons: after play has been pressed, a quick press on back or
// preview does nothing. It is set before the callback runs, so a press arriving from within the
// callback is dropped too. Nothing in this class clears it, so a popup takes one button press in
// its life.
void WebAnimPlayMoviePopup::press(const Callback& callback) {
    if (_pressed) return;
    _pressed = true;
    if (callback) callback(this);
}

void WebAnimPlayMoviePopup::onClickedBackButton(engine::Ref*, unsigned int) {
    press(_onBack);
}
void WebAnimPlayMoviePopup::onClickedPlayButton(engine::Ref*, unsigned int) {
    press(_onPlay);
}
void WebAnimPlayMoviePopup::onClickedPreviewButton(engine::Ref*, unsigned int) {
    press(_onPreview);
}

void WebAnimPlayMoviePopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // Touches that end before the popup is open are ignored, so a tap left over from opening it
    // cannot count as going back.
    if (!isOpen() || !touch) return;
    // A tap outside the window counts as back, and one inside does nothing here. The popup does
    // not close itself at this point; it only hands itself to the callback.
    if (webanim::isOutsideWindow(_window.get(), touch->getLocation()) && _onBack) _onBack(this);
}
