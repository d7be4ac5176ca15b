#pragma once
// The caption strip at the top of a screen: title (or title image), an optional second
// title line and the back button with its label. It slides in and out with the "start"
// and "end" timelines of its layout and tells its delegate about the back button and
// the ends of both timelines; texts, sounds and screen changes are the delegate's.
#include <string>

#include "Classes/zelklib/layer/CCBInterfaceHandler.h"
#include "Classes/zelklib/layer/CoreLayer.h"
#include "engine/layout/StockLoaders.h"

class Caption;
namespace engine {
class ControlButton;
class Label;
class LayoutAnimationManager;
class Sprite;
} // namespace engine

class CaptionDelegate {
public:
    virtual ~CaptionDelegate() = default;
    virtual void pressedBack(Caption* caption) = 0;
    virtual void notifyCaptionStartComplete(Caption* caption) = 0;
    virtual void notifyCaptionEndComplete(Caption* caption) = 0;
};

namespace testsupport {
struct TestAccess;
}

class Caption : public CoreLayer, public CCBInterfaceHandler {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/Caption";
    static Caption* create();
    ~Caption() override;
    const char* getTypeName() const override { return "Caption"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void completedAnimationSequenceNamed(const char* name) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setDelegate(CaptionDelegate* delegate) { m_delegate = delegate; }
    CaptionDelegate* getDelegate() const { return m_delegate; }
    void setCaptionName(const std::string& name);
    void setCustomCaptionName(const std::string& name, const std::string& subName);
    void setBackVisible(bool visible);
    void setCaptionTileImgVisible(bool visible);
    void setButtonEnable(bool enable);
    bool getButtonEnable() const;
    void show();
    void hide();
    // Whether the last of the two was a hide.
    bool isHidden() const { return m_hidden; }
    engine::Vec2 getBackBtnPosition() const;
    engine::Size getBackBtnSize() const;
    void pressedBack(engine::Ref* sender, unsigned int event);

    engine::ControlButton* getBackButton() const { return m_backButton; }

private:
    friend struct testsupport::TestAccess;

    void runTimeline(const char* name);

    engine::LayoutAnimationManager* m_animationManager = nullptr; // not owned
    CaptionDelegate* m_delegate = nullptr;                        // not owned
    engine::ControlButton* m_backButton = nullptr;                // retained
    engine::Label* m_backButtonTxt = nullptr;                     // retained
    engine::Label* m_captionName = nullptr;                       // retained
    engine::Label* m_captionSubName = nullptr;                    // retained
    engine::Sprite* m_captionTitleImg = nullptr;                  // retained
    bool m_hidden = false;
};

class CaptionLoader : public engine::LayerLoader {
public:
    static CaptionLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
