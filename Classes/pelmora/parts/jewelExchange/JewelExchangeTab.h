#pragma once
// One tab of the jewel exchange: its text, the button of the layout made for the number of
// tabs, and the shown tab's button marked and off.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class JewelExchangeTab : public PartsBase {
public:
    using Callback = std::function<void(JewelExchangeTab*)>;
    static JewelExchangeTab* create() { return engine::createAutoreleased<JewelExchangeTab>(); }
    const char* getTypeName() const override { return "JewelExchangeTab"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual Callback getCallbackOnClickedTabButton() const { return callbackOnClickedTabButton; }
    virtual void setCallbackOnClickedTabButton(Callback f) { callbackOnClickedTabButton = std::move(f); }

    // Only 2 or 3 tabs have a layout of their own; any other count leaves the tab as it is.
    void setup(const std::string& text, int categoryCount);
    void setActiveFlag(bool active);
    void onClickedTabButton(engine::Ref* sender, unsigned int event);

private:
    Callback callbackOnClickedTabButton;
    std::string buttonName;
};
