#include "Classes/pelmora/parts/common/PelmoraHintPopup.h"

#include "Classes/pelmora/parts/common/CommonPopupBinding.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/Label.h"

namespace {
// The path and lines that the member assertions report.
constexpr const char* kSource = "Classes/pelmora/parts/common/PelmoraHintPopup";
} // namespace

PelmoraHintPopup* PelmoraHintPopup::create() {
    return engine::createAutoreleased<PelmoraHintPopup>();
}

PelmoraHintPopup::~PelmoraHintPopup() {
    commonpopup::releaseLabel(title);
    commonpopup::releaseLabel(hint);
    commonpopup::releaseLabel(centre);
    if (callback) callback->release();
}

bool PelmoraHintPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    const std::string n = name ? name : "";
    if (n == "txt_title") {
        commonpopup::bindLabel(title, node, kSource, 32);
        return true;
    }
    if (n == "txt_hint") {
        commonpopup::bindLabel(hint, node, kSource, 33);
        return true;
    }
    if (n == "txt_center") {
        commonpopup::bindLabel(centre, node, kSource, 34);
        return true;
    }
    return false;
}

engine::SEL_CCControlHandler PelmoraHintPopup::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<PelmoraHintPopup> kButtons[] = {
        {"btnEvent:", &PelmoraHintPopup::btnEvent},
    };
    return handlertable::find(kButtons, name);
}

void PelmoraHintPopup::setCallbackAction(engine::CallFunc* action) {
    if (action) action->retain();
    if (callback) callback->release();
    callback = action;
}

void PelmoraHintPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!commonpopup::pressCloseButton(sender, event)) return;
    if (engine::CallFunc* action = callback) {
        callback = nullptr;
        runAction(action);
        action->release();
    }
}

PelmoraHintPopupLoader* PelmoraHintPopupLoader::loader() {
    auto* l = new PelmoraHintPopupLoader();
    l->autorelease();
    return l;
}

engine::Node* PelmoraHintPopupLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return PelmoraHintPopup::create();
}
