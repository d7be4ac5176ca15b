/*
 * Fills one profile row and passes taps on it to the owner. The layout must have assigned the
 * labels and the button before initializeView runs, since a setter whose node is missing does
 * nothing. The node tag is the row's only record of its index, so it links initializeView to the
 * tap callback.
 */
#include "Classes/pelmora/parts/playerInfo/PlayerInfoPartsView.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/base/Log.h"

PlayerInfoPartsView* PlayerInfoPartsView::create() {
    return engine::createAutoreleased<PlayerInfoPartsView>();
}

PlayerInfoPartsView::PlayerInfoPartsView() {
    // Marks a row that has no index yet; a tap before initializeView would report -1.
    setTag(-1);
}

bool PlayerInfoPartsView::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    const std::string n = name ? name : "";
    if (n == "_titleLabel" || n == "_playerInfoLabel") {
        auto* label = dynamic_cast<engine::Label*>(node);
        // A wrong node type is logged and stores null, but the name still counts as handled.
        if (!label) engine::log(engine::LogLevel::Error, "PlayerInfoPartsView: %s is not a label", n.c_str());
        (n == "_titleLabel" ? _titleLabel : _playerInfoLabel) = label;
        return true;
    }
    if (n == "_tapButton") {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        if (!button) engine::log(engine::LogLevel::Error, "PlayerInfoPartsView: _tapButton is not a button");
        _tapButton = button;
        return true;
    }
    return false;
}

engine::SEL_CCControlHandler PlayerInfoPartsView::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* name) {
    static constexpr handlertable::Button<PlayerInfoPartsView> kButtons[] = {
        {"onClickTapArea", &PlayerInfoPartsView::onClickTapArea},
    };
    return handlertable::find(kButtons, name);
}

void PlayerInfoPartsView::initializeView(const char* title, int index, bool clickable) {
    // A null title leaves just the colon.
    if (_titleLabel) _titleLabel->setString(std::string(title ? title : "") + "\xEF\xBC\x9A"); // "："
    setClickable(clickable);
    setTag(index);
}

void PlayerInfoPartsView::setClickable(bool clickable) {
    if (!_tapButton) return;
    _tapButton->setEnabled(clickable);
    // A row that cannot be clicked hides its button as well as disabling it.
    _tapButton->setVisible(clickable);
    _tapButton->setZoomOnTouchDown(false);
}

void PlayerInfoPartsView::setValue(const char* text) {
    if (_playerInfoLabel) _playerInfoLabel->setString(text ? text : "");
}

// A missing label and an empty value both give an empty string.
std::string PlayerInfoPartsView::getValue() const {
    return _playerInfoLabel ? _playerInfoLabel->getString() : std::string();
}

void PlayerInfoPartsView::onClickTapArea(engine::Ref*, unsigned int) {
    // The tag is read at tap time, so a later setTag changes the index reported.
    if (_onTap) _onTap(getTag());
}
