#pragma once
// The caption bar of every hideout screen: title, a left button (back, or top in the room),
// an optional right button (menu or prince change) with its badge, and the dearness strip.
// Presses and the ends of its show and hide timelines go to the screen's delegate.
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class HideoutCaption;

class HideoutCaptionDelegate {
public:
    virtual ~HideoutCaptionDelegate() = default;
    virtual void pressedBack(HideoutCaption* caption) = 0;
    virtual void pressedRight(HideoutCaption* caption) = 0;
    virtual void onCompletedAnimationShow(HideoutCaption* caption) = 0;
    virtual void onCompletedAnimationHide(HideoutCaption* caption) = 0;
};

class HideoutCaption : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    enum class LeftButtonType : int { Back = 0, Top = 1 };
    enum class RightButtonType : int { None = 0, Menu = 1, PrinceChange = 2 };

    static HideoutCaption* create();
    ~HideoutCaption() override;
    const char* getTypeName() const override { return "HideoutCaption"; }

    void setDelegate(HideoutCaptionDelegate* delegate) { _delegate = delegate; }
    HideoutCaptionDelegate* getDelegate() const { return _delegate; }
    void setButtonEnable(bool enable) { _isButtonEnable = enable; }
    bool isButtonEnable() const { return _isButtonEnable; }
    void setLeftButtonType(LeftButtonType type);
    void setRightButtonType(RightButtonType type);
    void hideBackButton();
    void setCaptionTitle(const std::string& title);
    void show();
    void hide();
    void updateMenuBadgeView();
    void showBottomInfoNode();

    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    bool onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                   const engine::Value& value) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void pressedBack(engine::Ref* sender, unsigned int event);
    void pressedRight(engine::Ref* sender, unsigned int event);

private:
    HideoutCaptionDelegate* _delegate = nullptr; // not owned
    bool _isButtonEnable = true;
    std::string _levelFormat;
};

PELMORA_NAMED_NODE_LOADER(HideoutCaptionLoader, HideoutCaption, engine::NodeLoader);
