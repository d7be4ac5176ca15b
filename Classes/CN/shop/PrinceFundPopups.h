/*
 * Declares two popups that keep their layout nodes by name and pass input to callbacks set by
 * their owner. createPopup is the way to get a working one: it loads the layout and prepares
 * closing, and may return null. The owner then sets callbacks and content before showing it. The
 * first popup forwards each close click, while the second remembers that a button was pressed and
 * ignores later presses.
 */
#pragma once
// The level fund screen's two popups: what a receipt brought (its only button goes to the
// screen's callback), and the prompt to buy the fund first, which takes one decision.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/ScrollView.h"

// Takes the scroll delegate role because its layout has a scroll view. It does not close itself on
// a click; that is up to the callback.
class PrincesFoundPopup : public PelmoraPopupBase, public engine::ScrollViewDelegate, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/cn/parts/shop/PrinceFoundPopup";
    using Callback = std::function<void(PrincesFoundPopup*)>;

    // Gives a bare object without layout nodes; createPopup gives one read from kLayout.
    static PrincesFoundPopup* create();
    static PrincesFoundPopup* createPopup();
    ~PrincesFoundPopup() override = default;
    const char* getTypeName() const override { return "PrincesFoundPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void scrollViewDidScroll(engine::ScrollView*) override {} // no scroll bar is attached

    // Type 0 and 1 name the receipt; another keeps the layout's title.
    void setItemInfo(int type, int amount);
    // Replaces any earlier callback; an empty one makes the close button do nothing.
    void setCallBackOnClose(Callback callback) { _onClose = std::move(callback); }
    void onClickedCloseButton(engine::Ref*, unsigned int) {
        if (_onClose) _onClose(this);
    }
    using PartsBaseObj::getObject;

private:
    Callback _onClose;
};

// Keeps the decision and the closing apart: the next, close and button callbacks fire on input,
// and the closed callback fires once the popup has closed, telling whether Next had been pressed.
class PrinceFoundIsPurchase : public PelmoraPopupBase, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/cn/parts/shop/PrinceFoundIsPurchase";
    using Callback = std::function<void(PrinceFoundIsPurchase*)>;
    using ClosedCallback = std::function<void(PrinceFoundIsPurchase*, bool pressedNext)>;
    using ButtonCallback = std::function<void(PrinceFoundIsPurchase*, engine::Ref* button)>;

    static PrinceFoundIsPurchase* create();
    // Null stands for kLayout, and the result is null when the layout does not give this class.
    static PrinceFoundIsPurchase* createPopup(const char* layoutPath);
    ~PrinceFoundIsPurchase() override = default;
    const char* getTypeName() const override { return "PrinceFoundIsPurchase"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // A touch that ends outside the frame closes the prompt, decided or not.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The getters return copies, so changing the returned function does not alter the popup's own.
    virtual Callback getCallbackOnNext() const { return _onNext; }
    virtual void setCallbackOnNext(Callback f) { _onNext = std::move(f); }
    virtual Callback getCallbackOnClose() const { return _onClose; }
    virtual void setCallbackOnClose(Callback f) { _onClose = std::move(f); }
    virtual ClosedCallback getCallbackOnClosed() const { return _onClosed; }
    virtual void setCallbackOnClosed(ClosedCallback f) { _onClosed = std::move(f); }
    virtual ButtonCallback getCallbackOnButton() const { return _onButton; }
    virtual void setCallbackOnButton(ButtonCallback f) { _onButton = std::move(f); }

    void onClickedNextButton(engine::Ref* sender, unsigned int event);
    void onClickedCloseButton(engine::Ref* sender, unsigned int event);
    void btnEvent(engine::Ref* sender, unsigned int event);
    void keyBackClicked();
    // True once a button handler has accepted a press; closing by a touch outside the frame does
    // not set it.
    bool isPressed() const { return _pressed; }

private:
    Callback _onNext, _onClose;
    ClosedCallback _onClosed;
    ButtonCallback _onButton;
    bool _pressed = false;
    // Set only by the Next button, so the back key and the close button report false to _onClosed.
    bool _pressedNext = false;
};
