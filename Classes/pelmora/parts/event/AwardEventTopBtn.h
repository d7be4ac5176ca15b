#pragma once
// Two stacked award buttons: an upper part with its own button, text image and count badge,
// and a lower button with a text image, with an optional quest-bonus line. Its owner gives
// the images and callbacks; without them its buttons do nothing.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class AwardEventTopBtn : public PartsBase {
public:
    using Callback = std::function<void()>;
    static AwardEventTopBtn* create() { return engine::createAutoreleased<AwardEventTopBtn>(); }
    const char* getTypeName() const override { return "AwardEventTopBtn"; }

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setCallbackAboveButton(Callback f) { callbackAbove = std::move(f); }
    void setCallbackBelowButton(Callback f) { callbackBelow = std::move(f); }
    void setVisibleBelowButton(bool visible);
    // A path that gives no texture leaves that image as it is.
    void setImageAboveButton(const std::string& buttonImagePath, const std::string& textImagePath);
    void setImageBelowButton(const std::string& path);
    void setQuestEffect(const std::string& text);
    // 0 hides the badge; above 99 it reads 99+.
    void setVoteButtonBadge(int count);
    void onClickedQuestButton(engine::Ref* sender, unsigned int event);

private:
    PartsBase* aboveParts() const { return getObjectAs<PartsBase>("_aboveBtnParts"); }

    Callback callbackAbove;
    Callback callbackBelow;
};
