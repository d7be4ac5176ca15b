/*
 * Offers its owner two callbacks, one for a tap and one repeated during a hold, and keeps the
 * touch handling behind them to itself. The owner sets the callbacks and the label, and may switch
 * the button on and off at any time, even from within a callback. Either callback may be left
 * empty.
 */
#pragma once
// A button part that reports a tap and, while held, repeats a press callback: the
// repeat starts 0.6 s after the touch and fires every 0.3 s; a hold never ends in a tap.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class CommonPressButton : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    using Callback = std::function<void(CommonPressButton*)>;
    static CommonPressButton* create();
    ~CommonPressButton() override;
    const char* getTypeName() const override { return "CommonPressButton"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    virtual Callback getCallbackOnButton() const { return m_onButton; }
    virtual void setCallbackOnButton(Callback f) { m_onButton = std::move(f); }
    virtual Callback getCallbackPressButton() const { return m_onPress; }
    virtual void setCallbackPressButton(Callback f) { m_onPress = std::move(f); }

    void setLabel(std::string text);
    // Also stops a hold in progress; enableButton does not resume it, so a new touch is needed.
    void disableButton();
    void enableButton();
    void onClickedButton(engine::Ref* sender, unsigned int event);
    void setPressButton(engine::Ref* sender, unsigned int event);
    void setDragExit(engine::Ref* sender, unsigned int event);
    void setTouchCancel(engine::Ref* sender, unsigned int event);
    // One-shot step between the touch and the repeat.
    void buttonPressCheck(float dt);
    void buttonPress(float dt);

private:
    // Set when the finger leaves the button and cleared by the next touch down; while it is set, a
    // release is not a tap.
    bool m_dragExited = false;
    Callback m_onButton;
    Callback m_onPress;
};

// Lets a layout create this part as one of its nodes.
class CommonPressButtonLoader : public engine::NodeLoader {
public:
    static CommonPressButtonLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
