/*
 * Runs the search page by switching named layout nodes and passing taps on. Once the layout is
 * loaded, the page makes itself the edit box's delegate, and from then on the end of each edit
 * decides whether the search button is live. The screen swaps the search and reset groups through
 * the show methods, and the buttons share press, which plays a sound and runs the matching
 * callback with the page.
 */
#include "Classes/pelmora/parts/friend/FriendSearch.h"

#include <string>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kInputName = "txtFld_id_search";

} // namespace

FriendSearch* FriendSearch::create() {
    return engine::createAutoreleased<FriendSearch>();
}

engine::SEL_CCControlHandler FriendSearch::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* name) {
    static constexpr handlertable::Button<FriendSearch> kButtons[] = {
        {"btn_search", &FriendSearch::btnSearch}, {"btn_reset", &FriendSearch::btnReset},
        {"btn_copy", &FriendSearch::btnCopy},     {"btn_review", &FriendSearch::btnReview},
        {"btn_switch", &FriendSearch::btnSwitch},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void FriendSearch::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (engine::EditBox* box = getInputBox()) box->setDelegate(this);
    // Grey and dead until the player has typed something, whatever the layout says.
    setSearchBtnEnabled(false);
}

// Looked up by name on each call; null when the layout has no edit box under that name, which
// onNodeLoaded allows for.
engine::EditBox* FriendSearch::getInputBox() const {
    return getObjectAs<engine::EditBox>(kInputName);
}

// Both edit callbacks apply the same test, so the button is right whichever one arrives last. A
// missing box counts as empty.
void FriendSearch::editBoxEditingDidEnd(engine::EditBox* box) {
    setSearchBtnEnabled(box && !box->getText().empty());
}

void FriendSearch::editBoxReturn(engine::EditBox* box) {
    setSearchBtnEnabled(box && !box->getText().empty());
}

void FriendSearch::setShown(const char* name, bool shown) {
    if (engine::Node* node = getObject(name)) node->setVisible(shown);
}

// Reads the account id anew on each call and hides the reset group, but leaves the search group as
// it is; showSearchBtn sets both.
void FriendSearch::setDispData() {
    setShown("node_search_reset", false);
    _myAccountId = PlatformUtils::getAccountId<long long>();
    setText("txt_my_id", std::to_string(static_cast<long long>(_myAccountId)));
}

void FriendSearch::showMyId() {
    setShown("node_my_id", true);
}

void FriendSearch::deleteMyId() {
    setShown("node_my_id", false);
}

void FriendSearch::showSearchBtn() {
    setShown("node_search", true);
    setShown("node_search_reset", false);
}

void FriendSearch::showSearchResetBtn() {
    setShown("node_search", false);
    setShown("node_search_reset", true);
}

void FriendSearch::setReviewVisible(bool visible) {
    setShown("node_review", visible);
}

// The colour is set on the button and its label separately from the enabled state, so the three
// must change together for the look to match what a tap does.
void FriendSearch::setSearchBtnEnabled(bool enabled) {
    const engine::Color3B& colour = enabled ? _color3BWhite : _color3BGray;
    if (engine::Node* button = getObject("btn_search")) button->setColor(colour);
    setTextColor("txt_search", colour);
    setBtnEnable("btn_search", enabled);
}

// The sound comes before the callback test, so a button without a callback still clicks. The
// callback is copied because it may replace the stored one while it runs.
void FriendSearch::press(engine::Ref* sender, const char* sound, const Callback& callback) {
    if (!dynamic_cast<engine::ControlButton*>(sender)) return;
    PelmoraSoundManager::getInstance()->playSE(sound, false, 0.0f);
    if (!callback) return;
    engine::RefPtr<FriendSearch> keep(this); // the screen may remove the page meanwhile
    Callback run = callback;
    run(this);
}

void FriendSearch::btnSearch(engine::Ref* sender, unsigned int) {
    press(sender, "11001", _onSearch);
}

void FriendSearch::btnReset(engine::Ref* sender, unsigned int) {
    press(sender, "11002", _onReset);
}

void FriendSearch::btnCopy(engine::Ref* sender, unsigned int) {
    press(sender, "11001", _onCopy);
}

void FriendSearch::btnReview(engine::Ref* sender, unsigned int) {
    press(sender, "11001", _onReview);
}

void FriendSearch::btnSwitch(engine::Ref* sender, unsigned int) {
    press(sender, "11001", _onSwitch);
}
