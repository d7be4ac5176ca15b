#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionLayerBase.h"

#include <cstring>
#include <string>

#include "Classes/zelklib/layer/LayoutMembers.h"

HideoutCaptionLayerBase::~HideoutCaptionLayerBase() {
    if (_captionView && _captionView->getDelegate() == this) _captionView->setDelegate(nullptr);
}

bool HideoutCaptionLayerBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    if (target == this && name && std::strcmp(name, "_captionView") == 0) {
        auto* caption = dynamic_cast<HideoutCaption*>(node);
        if (!caption) {
            const std::string source = std::string("Classes/pelmora/Scene/hideout/scene/") + getTypeName();
            layoutmembers::reportAssertion(source.c_str(), __LINE__);
        }
        _captionView = caption;
        return true;
    }
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void HideoutCaptionLayerBase::setupCaption(HideoutCaption::RightButtonType right, const std::string& title) {
    if (!_captionView) return;
    _captionView->setDelegate(this);
    _captionView->setRightButtonType(right);
    _captionView->setLeftButtonType(HideoutCaption::LeftButtonType::Back);
    _captionView->setCaptionTitle(title);
}

void HideoutCaptionLayerBase::leaveAfterCaption(std::function<void()> next) {
    // Set before the hide starts, so an end reported at once still finds it.
    afterCaptionHideAction = std::move(next);
    setTouchEnabled(false);
    // A change the scene manager drops keeps this screen: without the record it would stay
    // with touch off, its caption hidden and the back key dead.
    lockForLeave([this] {
        setTouchEnabled(true);
        if (_captionView) _captionView->show();
    });
    if (_captionView)
        _captionView->hide();
    else
        onCompletedAnimationHide(nullptr);
}

void HideoutCaptionLayerBase::onCompletedAnimationHide(HideoutCaption* caption) {
    (void)caption;
    if (!afterCaptionHideAction) return;
    std::function<void()> action = std::move(afterCaptionHideAction);
    afterCaptionHideAction = nullptr;
    action();
}
