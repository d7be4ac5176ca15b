#pragma once
// One row of the profile: a title with a full-width colon, a value, and a tap area that
// reports the row's index (its node tag) to the owner.
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/2d/Label.h"
#include "engine/base/Ref.h"
#include "engine/ui/ControlButton.h"

class PlayerInfoPartsView : public CoreCCBNode {
public:
    static PlayerInfoPartsView* create();
    PlayerInfoPartsView();
    const char* getTypeName() const override { return "PlayerInfoPartsView"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void initializeView(const char* title, int index, bool clickable);
    void setClickable(bool clickable);
    void setValue(const char* text);
    std::string getValue() const;
    void setCallbackTapArea(const std::function<void(int)>& callback) { _onTap = callback; }
    void onClickTapArea(engine::Ref* sender, unsigned int event);

    engine::Label* getTitleLabel() const { return _titleLabel.get(); }

private:
    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::Label> _playerInfoLabel;
    engine::RefPtr<engine::ControlButton> _tapButton;
    std::function<void(int)> _onTap;
};
