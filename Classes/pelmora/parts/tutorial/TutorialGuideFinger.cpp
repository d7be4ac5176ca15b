/*
 * Holds the parts of a guide layout that are bound by name while the layout is read, and releases
 * them when the node is destroyed. It offers no button handlers of its own; setButtonsEnabled()
 * only switches the log button on or off.
 */
#include "Classes/pelmora/parts/tutorial/TutorialGuideFinger.h"

#include <string_view>

#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

TutorialGuideFinger* TutorialGuideFinger::create() {
    return engine::createAutoreleased<TutorialGuideFinger>();
}

// Counterpart of the bindings below: every member bound there is released here, so the two lists
// must change together.
TutorialGuideFinger::~TutorialGuideFinger() {
    memberbinding::release(_naviCharaNode);
    memberbinding::release(_naviCharaSprite);
    memberbinding::release(_windowBaseNode);
    memberbinding::release(_windowFrameSprite);
    memberbinding::release(_logButtonNode);
    memberbinding::release(_logButton);
    memberbinding::release(_charaNameNode);
    memberbinding::release(_charaNameLabel);
    memberbinding::release(_messageAreaNode);
    memberbinding::release(_nextSprite);
}

void TutorialGuideFinger::onEnter() {
    CoreCCBNode::onEnter();
}

void TutorialGuideFinger::onExit() {
    CoreCCBNode::onExit();
}

// No name resolves to a handler, so the layout gets none from this node.
engine::SEL_CCControlHandler TutorialGuideFinger::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

// The target is ignored and the name alone decides. A null or unknown name gives false.
bool TutorialGuideFinger::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name) return false;
    PELMORA_BIND_MEMBER("_naviCharaNode", _naviCharaNode)
    PELMORA_BIND_MEMBER("_naviCharaSprite", _naviCharaSprite)
    PELMORA_BIND_MEMBER("_windowBaseNode", _windowBaseNode)
    PELMORA_BIND_MEMBER("_windowFrameSprite", _windowFrameSprite)
    PELMORA_BIND_MEMBER("_logButtonNode", _logButtonNode)
    PELMORA_BIND_MEMBER("_logButton", _logButton)
    PELMORA_BIND_MEMBER("_charaNameNode", _charaNameNode)
    PELMORA_BIND_MEMBER("_charaNameLabel", _charaNameLabel)
    PELMORA_BIND_MEMBER("_messageAreaNode", _messageAreaNode)
    PELMORA_BIND_MEMBER("_nextSprite", _nextSprite)
    return false;
}

// Has no effect while no log button is bound.
void TutorialGuideFinger::setButtonsEnabled(bool enabled) {
    if (_logButton) _logButton->setEnabled(enabled);
}
