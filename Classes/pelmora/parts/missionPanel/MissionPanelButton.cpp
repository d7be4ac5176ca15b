/*
 * Turns a layout file into a button with two looks and one click callback. The layout reader hands
 * over three nodes by name, and the click selector is resolved to a method of this class. After
 * that, the type setter picks the picture and shows one of the two caption nodes. The setters test
 * the bound nodes first, so a call made before binding has no effect.
 */
#include "Classes/pelmora/parts/missionPanel/MissionPanelButton.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"

MissionPanelButton* MissionPanelButton::create() {
    return engine::createAutoreleased<MissionPanelButton>();
}

MissionPanelButton::~MissionPanelButton() = default;

void MissionPanelButton::onEnter() {
    engine::Node::onEnter();
}

void MissionPanelButton::onExit() {
    engine::Node::onExit();
}

engine::Node* MissionPanelButton::createButton() {
    // The reader comes from new, so it is released here by hand once the node graph is read. The
    // root goes back as a plain Node; a caller that needs the button's own methods has to cast it.
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    return root;
}

bool MissionPanelButton::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    // A known name is answered with true even when its node is missing or of the wrong kind: the
    // failure is reported and the member stays null, which the setters allow for.
    if (target != this || !name) return false;
    const std::string n(name);
    auto report = [&] {
        layoutmembers::reportAssertion("Classes/pelmora/parts/missionPanel/MissionPanelButton", __LINE__);
    };
    if (n == "_buttonParts") {
        _button = dynamic_cast<engine::ControlButton*>(node);
        if (!_button) report();
        return true;
    }
    if (n == "_okButtonNode") {
        _okNode = node;
        if (!node) report();
        return true;
    }
    if (n == "_attensionButtonNode") {
        _attensionNode = node;
        if (!node) report();
        return true;
    }
    return false;
}

engine::SEL_CCControlHandler MissionPanelButton::onResolveCCBCCControlSelector(engine::Ref*,
                                                                               const char* name) {
    static constexpr handlertable::Button<MissionPanelButton> kButtons[] = {
        {"onClickedButtonParts", &MissionPanelButton::onClickedButtonParts},
    };
    return handlertable::find(kButtons, name);
}

void MissionPanelButton::setButtonType(MissionButtonType type) {
    // Type 0 gives btn_00004 with the OK node shown and the other hidden; type 1, or any other
    // value such as 7, gives btn_00031 with the two swapped.
    const bool ok = type == MISSION_BUTTON_OK;
    setButtonImage(ok ? "images/ui/btn_00004.png" : "images/ui/btn_00031.png");
    if (_okNode) _okNode->setVisible(ok);
    if (_attensionNode) _attensionNode->setVisible(!ok);
}

void MissionPanelButton::setButtonImage(const std::string& path) {
    if (!_button) return;
    engine::Size size;
    bool first = true;
    using State = engine::Control::State;
    // Each state gets a sprite of its own from the same image. The first one that loads fixes the
    // button's size: if NORMAL failed and HIGH_LIGHTED loaded, the size would come from the
    // latter. When none loads, the preferred size is left as it was.
    for (State state : {State::NORMAL, State::HIGH_LIGHTED, State::DISABLED, State::SELECTED}) {
        engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(path);
        if (!sprite) continue;
        if (first) size = sprite->getContentSize();
        first = false;
        _button->setBackgroundSpriteForState(sprite, state);
    }
    if (!first) _button->setPreferredSize(size);
}

void MissionPanelButton::setButtonEnable(bool enable) {
    if (_button) _button->setEnabled(enable);
}

void MissionPanelButton::onClickedButtonParts(engine::Ref* sender, unsigned int) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    // Disabled before the callback runs, so that a receiver which enables the button again through
    // the pointer has the last word.
    button->setEnabled(false);
    if (_onClick) _onClick(button);
}
