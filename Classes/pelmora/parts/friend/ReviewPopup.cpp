/*
 * Drives a popup with a three-way choice whose state lives in the settings store. Loading binds
 * the optional buttons and labels; show and show2 refresh them from the store before adding the
 * popup to a parent. Picking an option writes the store, redraws from it and then tells the
 * opener, while the other buttons only run their callback. The callbacks go through run, which
 * holds the popup alive in case one removes it.
 */
#include "Classes/pelmora/parts/friend/ReviewPopup.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

ReviewPopup* ReviewPopup::create() {
    return engine::createAutoreleased<ReviewPopup>();
}

ReviewPopup* ReviewPopup::createPopup() {
    auto* popup = dynamic_cast<ReviewPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as the review popup", kLayout);
        return nullptr;
    }
    popup->initPopup();
    // The close action takes the popup off its parent. It is set after initPopup, on a popup that
    // has no parent yet.
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

ReviewPopup::~ReviewPopup() = default;

bool ReviewPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    const std::string n = name ? name : "";
    // The array index is one less than the number in the name: index 0 takes _btn_1, _btn_1_red
    // and _txt_btn_1. A node of the wrong type leaves null, which the later code tests for.
    for (int i = 0; i < 3; ++i) {
        const std::string k = std::to_string(i + 1);
        if (n == "_btn_" + k) {
            _btn[i] = dynamic_cast<engine::ControlButton*>(node);
            return true;
        }
        if (n == "_btn_" + k + "_red") {
            _btnRed[i] = dynamic_cast<engine::ControlButton*>(node);
            return true;
        }
        if (n == "_txt_btn_" + k) {
            _txtBtn[i] = dynamic_cast<engine::Label*>(node);
            return true;
        }
    }
    if (n == "img_window") {
        _imgWindow = dynamic_cast<engine::Sprite*>(node);
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler ReviewPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                        const char* name) {
    static constexpr handlertable::Button<ReviewPopup> kButtons[] = {
        {"onClickedOkButton", &ReviewPopup::onClickedOkButton},
        {"onClickedLaterButton", &ReviewPopup::onClickedLaterButton},
        {"onClickedCancelButton", &ReviewPopup::onClickedCancelButton},
        {"onClickedBtn1", &ReviewPopup::onClickedBtn1},
        {"onClickedBtn2", &ReviewPopup::onClickedBtn2},
        {"onClickedBtn3", &ReviewPopup::onClickedBtn3},
        {"onClickedBtn4", &ReviewPopup::onClickedBtn4},
        {"onClickedBtn5", &ReviewPopup::onClickedBtn5},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void ReviewPopup::setDispData() {
    _chosen = CNUserDefault::getIntegerForKey(ConfigAllFileData::kSelectedLineKey, 1);
    // A stored value other than 2 or 3 is shown as option 1, so exactly one option is marked. For
    // a stored 5 the first option is marked, while _chosen keeps the 5.
    const int chosen = _chosen == 2 || _chosen == 3 ? _chosen : 1;
    static const char* const picked[] = {"10169", "10170", "10171"};
    static const char* const other[] = {"10172", "10173", "10174"};
    // For option 2 the labels read 10172, 10170 and 10174, and only the second place shows its red
    // button. The two buttons of a place are never visible together.
    for (int i = 0; i < 3; ++i) {
        const bool on = i + 1 == chosen;
        if (_txtBtn[i])
            _txtBtn[i]->setString(CCINIParserManager::getInstance()->getCNLang(on ? picked[i] : other[i]));
        if (_btn[i]) _btn[i]->setVisible(!on);
        if (_btnRed[i]) _btnRed[i]->setVisible(on);
    }
}

// Uses the highest int as z-order, to lie above siblings with a lower one. Without a parent only
// the display is refreshed.
void ReviewPopup::show(engine::Node* parent) {
    setDispData();
    if (parent) parent->addChild(this, 2147483647);
}

// Two below the z-order used by show, so a popup added with show to the same parent lies above
// this one.
void ReviewPopup::show2(engine::Node* parent) {
    setDispData();
    if (parent) parent->addChild(this, 2147483645);
}

// The fixed size stands in when the layout has no window sprite.
engine::Size ReviewPopup::getSize() const {
    return _imgWindow ? _imgWindow->getContentSize() : engine::Size(100, 100);
}

// An empty callback makes the button do nothing. The copy keeps the function valid if the callback
// sets a new one on the popup.
void ReviewPopup::run(const Callback& callback) {
    if (!callback) return;
    engine::RefPtr<ReviewPopup> keep(this);
    Callback f = callback;
    f(this);
}

// The store must be written before setDispData, which reads the choice back from it. The callback
// comes last, so getChosenOption already gives the new option.
void ReviewPopup::choose(int option) {
    CNUserDefault::setIntegerForKey(ConfigAllFileData::kSelectedLineKey, option);
    setDispData();
    run(_onSelFinish);
}

void ReviewPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    run(_onOk);
}

void ReviewPopup::onClickedLaterButton(engine::Ref*, unsigned int) {
    run(_onLater);
}

void ReviewPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    run(_onCancel);
}

void ReviewPopup::onClickedBtn1(engine::Ref*, unsigned int) {
    choose(1);
}

void ReviewPopup::onClickedBtn2(engine::Ref*, unsigned int) {
    choose(2);
}

void ReviewPopup::onClickedBtn3(engine::Ref*, unsigned int) {
    choose(3);
}

void ReviewPopup::onClickedBtn4(engine::Ref*, unsigned int) {
    run(_onDelFinish);
}

void ReviewPopup::onClickedBtn5(engine::Ref*, unsigned int) {
    run(_onClose);
}
