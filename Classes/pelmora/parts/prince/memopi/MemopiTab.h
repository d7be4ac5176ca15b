#pragma once
// The tab strip over the screens that list princes and memory pieces side by side (and
// stills, where the layout has "btn_still"). The current tab is the one whose button is
// disabled; an active tab is one whose button can be pressed.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class ControlButton;
}

class MemopiTab : public PartsBase {
public:
    using Callback = std::function<void(engine::ControlButton*)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/memopi/MemopiTab";

    static MemopiTab* create();
    const char* getTypeName() const override { return "MemopiTab"; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    // The callback runs before the strip changes its buttons, so it still sees the old tab.
    virtual void btnEvent(engine::ControlButton* button);

    // Memory pieces current when b (prince and still buttons enabled); princes current
    // otherwise, with the still button disabled too.
    void setPrinceTabActive(bool b);
    // Princes current when b; memory pieces current otherwise, with the still button disabled.
    void setMemopiTabActive(bool b);
    void setPrinceTabDeactive();
    void setMemopiTabDeactive();
    void setStillTabDeactive();
    // False when the button is missing.
    bool isPrinceTabActive();
    bool isMemopiTabActive();
    bool isStillTabActive();
    // "btn_memopi" in world space, its origin half a button lower; empty without the button.
    engine::Rect getMemopiTabButtonRect() const;

    Callback callbackOnPrinceTab;
    Callback callbackOnMemopiTab;
    Callback callbackOnStillTab;

private:
    void enable(bool prince, bool memopi, bool still);
    bool isEnabled(const char* member);
};
