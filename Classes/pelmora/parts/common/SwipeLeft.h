/*
 * Declares a pager button that tells its owner which button was pressed, and a banner button whose
 * callback takes no arguments. The direction classes inherit all behaviour and differ in their
 * type name and factory, so a change to the base reaches all four. Both families get their child
 * nodes from a layout after construction, which is why the node pointers start null. Owners set
 * callbacks at any time; a press with none set does nothing further.
 */
#pragma once
// The arrow button that pages a view; SwipeRight, SwipeUp and SwipeDown are the same
// button under the class names their layouts use.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class ControlButton;
}

class SwipeLeft : public PartsBase {
public:
    // Makes an autoreleased object without loading a layout, so getButton() stays null until a
    // layout binds the button.
    static SwipeLeft* create();
    ~SwipeLeft() override;
    const char* getTypeName() const override { return "SwipeLeft"; }
    void onEnter() override { CoreCCBNode::onEnter(); }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    // The name is relative to the UI image folder; null is ignored.
    virtual void setButtonImage(const char* name);
    virtual void modifyRotation(float degrees);
    virtual void setButtonActive(bool active);
    virtual bool getSeEnable() const { return m_seEnable; }
    // Silences the press cue alone; the callback still runs.
    virtual void setSeEnable(bool enable) { m_seEnable = enable; }
    // Borrowed: the pointer stays valid while this object lives and no other button is bound, so
    // retain it to keep it longer.
    engine::ControlButton* getButton() const { return m_button; }

private:
    bool m_seEnable = true;

public:
    // Owners assign it directly.
    std::function<void(SwipeLeft*)> callback;

private:
    // Replaced when a layout binds another button, and released in the destructor.
    engine::ControlButton* m_button = nullptr; // retained
};

// Inherits the name matching too, so its layout must call the button by the same member name as
// the base's layout does.
class SwipeRight : public SwipeLeft {
public:
    static SwipeRight* create() { return engine::createAutoreleased<SwipeRight>(); }
    const char* getTypeName() const override { return "SwipeRight"; }
};
class SwipeUp : public SwipeLeft {
public:
    static SwipeUp* create() { return engine::createAutoreleased<SwipeUp>(); }
    const char* getTypeName() const override { return "SwipeUp"; }
};
class SwipeDown : public SwipeLeft {
public:
    static SwipeDown* create() { return engine::createAutoreleased<SwipeDown>(); }
    const char* getTypeName() const override { return "SwipeDown"; }
};

// A banner-shaped button with a caption and a notice line; its tap callback can be
// locked while a request is under way.
class BlackBannerButton : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/BlackBannerButton";
    static BlackBannerButton* create();
    static BlackBannerButton* createFromFile();
    ~BlackBannerButton() override;
    const char* getTypeName() const override { return "BlackBannerButton"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Replaces the earlier callback; an empty function turns the tap off.
    void setCallbackButton(std::function<void()> f) { m_onTap = std::move(f); }
    // Note the sense: true blocks the tap, false lets it through. The look of the button does not
    // change.
    void setButtonTouchValue(bool locked) { m_locked = locked; }
    void setButtonText(const std::string& text);
    void setNotifyText(const std::string& text);
    void onClickedButton(engine::Ref* sender, unsigned int event);

private:
    // Both labels may be missing from a layout; setting a text then has no effect.
    engine::Label* m_buttonText = nullptr; // retained
    engine::Label* m_notifyText = nullptr; // retained
    std::function<void()> m_onTap;
    bool m_locked = false;
};
