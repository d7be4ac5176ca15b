#pragma once
// The generic two-choice popup drawn by a layout of the caller's choice: a next button,
// a close button and further buttons. It takes one answer and leaves closing to its
// owner, except for a tap outside the frame, which backs out and closes it.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class ControlButton;
}

class CommonDoubleButtonPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    using Callback = std::function<void(CommonDoubleButtonPopup*)>;
    using ClosedCallback = std::function<void(CommonDoubleButtonPopup*, bool nextChosen)>;
    using ButtonCallback = std::function<void(CommonDoubleButtonPopup*, engine::ControlButton*)>;

    static CommonDoubleButtonPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static CommonDoubleButtonPopup* createPopup(std::string layout);
    ~CommonDoubleButtonPopup() override = default;
    const char* getTypeName() const override { return "CommonDoubleButtonPopup"; }

    using PartsBaseObj::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    virtual Callback getCallbackOnNext() const { return m_onNext; }
    virtual void setCallbackOnNext(Callback f) { m_onNext = std::move(f); }
    virtual Callback getCallbackOnClose() const { return m_onClose; }
    virtual void setCallbackOnClose(Callback f) { m_onClose = std::move(f); }
    virtual ClosedCallback getCallbackOnClosed() const { return m_onClosed; }
    virtual void setCallbackOnClosed(ClosedCallback f) { m_onClosed = std::move(f); }
    virtual ButtonCallback getCallbackOnButton() const { return m_onButton; }
    virtual void setCallbackOnButton(ButtonCallback f) { m_onButton = std::move(f); }

    void onClickedNextButton(engine::Ref* sender, unsigned int event);
    void onClickedCloseButton(engine::Ref* sender, unsigned int event);
    void onClickedButton(engine::Ref* sender, unsigned int event);
    // Called by the owning screen's back-key handling; does not close the popup.
    void keyBackClicked();
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    Callback m_onNext;
    Callback m_onClose;
    ClosedCallback m_onClosed;
    ButtonCallback m_onButton;
    bool m_answered = false;
    bool m_nextChosen = false;
};

class CommonDoubleButtonPopupLoader : public engine::NodeLoader {
public:
    static CommonDoubleButtonPopupLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

// Shows any node as a modal popup centred on the visible screen over a dimming layer.
class CommonPopupBaseFunctions {
public:
    static void showPopup(engine::Node* popup, engine::Node* anchor, const engine::Vec2& centre);
    static void showPopup(engine::Node* popup, engine::Node* anchor);
};
