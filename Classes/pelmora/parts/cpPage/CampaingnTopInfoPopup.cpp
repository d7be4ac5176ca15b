/*
 * Pages through a list of campaign entries in a popup and reports when it has closed. createPopup
 * stores the entries, firstPageDisp lays out and draws page 0, and playOpenAnimation starts the
 * opening. The button handlers act only in the Open state, which the end of the opening animation
 * sets; they move _page and redraw, or start the closing animation. When that ends, the state
 * becomes Closed and the closed callback runs.
 */
#include "Classes/pelmora/parts/cpPage/CampaingnTopInfoPopup.h"

#include <algorithm>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

} // namespace

CampaingnTopInfoPopup* CampaingnTopInfoPopup::create() {
    return engine::createAutoreleased<CampaingnTopInfoPopup>();
}

CampaingnTopInfoPopup*
CampaingnTopInfoPopup::createPopup(const std::vector<ConfigCampaign::CampaignTopInfo>& entries) {
    auto* popup = dynamic_cast<CampaingnTopInfoPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "CampaingnTopInfoPopup: %s gives no popup", kLayout);
        return nullptr;
    }
    // Only stores the entries. Nothing is drawn until firstPageDisp() is called.
    popup->initialize(entries);
    return popup;
}

engine::SEL_CCControlHandler CampaingnTopInfoPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    static constexpr handlertable::Button<CampaingnTopInfoPopup> kButtons[] = {
        {"onClickedNextButton", &CampaingnTopInfoPopup::onClickedNextButton},
        {"onClickedBackButton", &CampaingnTopInfoPopup::onClickedBackButton},
        {"onClickedOkButton", &CampaingnTopInfoPopup::onClickedOkButton},
        {"onClickedDummyButton", &CampaingnTopInfoPopup::onClickedDummyButton},
    };
    // Only names aimed at this popup are looked up in the table; other targets and unknown names
    // go to the base class.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void CampaingnTopInfoPopup::firstPageDisp() {
    const engine::Size design = engine::Director::getInstance()->getWinSize();
    // Puts "base" at half the window size, for example (320, 480) in a 640 by 960 window, and
    // stretches the background over all of it.
    setNodePosition("base", design.width * 0.5f, design.height * 0.5f);
    setNodeContentSize("background", design);
    _page = 0;
    showPage();
}

void CampaingnTopInfoPopup::showPage() {
    // With an empty list or a page outside it, the display stays as it is.
    if (_page >= 0 && _page < static_cast<int>(_entries.size()))
        setDispData(_entries[static_cast<std::size_t>(_page)]);
}

bool CampaingnTopInfoPopup::isImagePage() const {
    return _page >= 0 && _page < static_cast<int>(_entries.size()) &&
           !_entries[static_cast<std::size_t>(_page)].imageId.empty();
}

void CampaingnTopInfoPopup::setDispData(const ConfigCampaign::CampaignTopInfo& entry) {
    // The same widgets serve every page, so all four are hidden first; otherwise a text page after
    // an image page would still show the image.
    for (const char* member : {"popupFrame_txt", "txt_title", "img_howtoplay", "popupFrame_img"})
        setNodeVisible(member, false);
    // The image wins: an entry with both an image and a title shows only the image.
    if (!entry.imageId.empty()) {
        setImg(std::string("img_howtoplay"), entry.imageId);
        setNodeVisible("img_howtoplay", true);
        setNodeVisible("popupFrame_img", true);
        runAnimationsForSequenceNamed("img", 0);
    } else {
        setNodeVisible("popupFrame_txt", true);
        if (!entry.title.empty()) {
            setNodeVisible("txt_title", true);
            setText("txt_title", entry.title);
        }
        runAnimationsForSequenceNamed("txt", 0);
    }
    // The message does not depend on the page kind, so it can accompany an image as well as a
    // title.
    const bool message = !entry.message.empty();
    setNodeVisible("node_char", message);
    setNodeVisible("txt_messege", message);
    if (message) setText("txt_messege", entry.message);

    const bool single = _entries.size() == 1;
    const bool first = _page == 0;
    // The first page has only the centre button. With three entries, page 0 shows the centre
    // button, page 1 back and next, and page 2 back and OK.
    setNodeVisible("node_btn_center", single || first);
    setBtnEnable("btn_next_center", single || first);
    if (single) {
        setBtnimg("btn_next_center", kSingleButtonImage);
        setText("txt_next", "OK");
    }
    for (const char* node : {"node_back_btn", "node_next_btn", "node_ok_btn"})
        setNodeVisible(node, false);
    // Buttons are disabled as well as hidden, and only those that belong to the page are enabled
    // again below.
    for (const char* button : {"btn_back", "btn_next", "btn_ok"})
        setBtnEnable(button, false);
    if (single || first) return;
    setNodeVisible("node_back_btn", true);
    setBtnEnable("btn_back", true);
    // From here on the page is at least 1, so there is always a page to go back to; only the
    // forward button depends on whether this is the last one.
    const bool last = _page + 1 >= static_cast<int>(_entries.size());
    setNodeVisible(last ? "node_ok_btn" : "node_next_btn", true);
    setBtnEnable(last ? "btn_ok" : "btn_next", true);
}

void CampaingnTopInfoPopup::playOpenAnimation() {
    _state = Opening;
    // The sequence follows the kind of the current page, so _page has to be set before this call.
    runAnimationsForSequenceNamed(isImagePage() ? "open_img" : "open_txt", 0);
    setAnimCallback([this](const char*) { _state = Open; });
}

void CampaingnTopInfoPopup::playCloseAnimation() {
    // Leaving Open here makes canChangeState() false, so a second tap cannot start another
    // closing.
    _state = Closing;
    runAnimationsForSequenceNamed(isImagePage() ? "close_img" : "close_txt", 0);
    setAnimCallback([this](const char*) {
        // Set before the callback runs, so isClosed() is already true inside it.
        _state = Closed;
        // The closed function takes the popup off the screen: it lives to the frame's end.
        retain();
        autorelease();
        // Runs a copy, so the callback may replace _onClosed without destroying the function being
        // executed.
        if (auto closed = _onClosed) closed();
    });
}

void CampaingnTopInfoPopup::onClickedNextButton(engine::Ref*, unsigned int) {
    if (!canChangeState()) return;
    se("11001");
    // Next on the last page closes the popup: with three entries, page 2 gives 2 + 1 >= 3. This
    // also covers a single entry, where page 0 is the last.
    if (_page + 1 >= static_cast<int>(_entries.size())) {
        playCloseAnimation();
        return;
    }
    ++_page;
    showPage();
}

void CampaingnTopInfoPopup::onClickedBackButton(engine::Ref*, unsigned int) {
    if (!canChangeState()) return;
    se("11002");
    // Clamped at the first page, where back plays its sound but redraws nothing.
    const int page = std::max(_page - 1, 0);
    if (page == _page) return;
    _page = page;
    showPage();
}

void CampaingnTopInfoPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (!canChangeState()) return;
    se("11001");
    playCloseAnimation();
}

// Takes the same path as the back button, state check included, so it steps back one page and
// never closes the popup.
void CampaingnTopInfoPopup::pressedBack() {
    onClickedBackButton(nullptr, 0);
}
