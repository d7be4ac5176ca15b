#pragma once
// A popup with one button whose look lives wholly in its layout. The button, or a tap
// outside the window once it is open, runs the one button callback; the popup removes
// itself from its parent when it has closed.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class PelmoraSingleButtonPopupBase : public PelmoraPopupBase, public PartsBaseObj {
public:
    static PelmoraSingleButtonPopupBase* create();
    // Null when the layout cannot be read or its root is another class.
    static PelmoraSingleButtonPopupBase* createFromFile(const char* path);
    ~PelmoraSingleButtonPopupBase() override;
    const char* getTypeName() const override { return "PelmoraSingleButtonPopupBase"; }

    using PartsBaseObj::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void setCallbackOnButton(std::function<void()> callback) { m_onButton = std::move(callback); }
    void setCallbackOnOpen(engine::CallFunc* action);
    void setCallbackOnClose(engine::CallFunc* action);
    virtual bool getOpenFlg() const { return m_openFlg; }
    virtual void setOpenFlg(bool open) { m_openFlg = open; }
    void onClickedButton(engine::Ref* sender, unsigned int event);
    void runCallbackOnTouchedOutsideFrame(engine::Touch* touch);

private:
    void installDefaultCallbacks();
    void installCallbacks(bool actionBeforeFlag);
    engine::CallFunc* closingAction();

    engine::CallFunc* m_onOpenAction = nullptr;  // retained
    engine::CallFunc* m_onCloseAction = nullptr; // retained
    std::function<void()> m_onButton;
    bool m_openFlg = false;
    bool m_buttonActive = true;
};

class PelmoraSingleButtonPopupBaseLoader : public engine::NodeLoader {
public:
    static PelmoraSingleButtonPopupBaseLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
