#pragma once
// A row of a help list: one button with the child entry's caption. A touch that scrolled the
// list (more than 6 points) never opens the entry.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class ControlButton;
class Label;
} // namespace engine

class HelpMenuListItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/help/HelpMenuListItem";
    static constexpr float kMoveThreshold = 6.f;

    static HelpMenuListItem* create();
    // Null (logged) when the layout does not give this row.
    static HelpMenuListItem* createNode();
    ~HelpMenuListItem() override;
    const char* getTypeName() const override { return "HelpMenuListItem"; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onClickedHelpButton(engine::Ref* sender, unsigned int event);

    void setButtonCaption(const char* caption);
    void setNextHelpCode(std::string code) { _nextHelpCode = std::move(code); }
    const std::string& getNextHelpCode() const { return _nextHelpCode; }
    void setCallbackOnClick(std::function<void(std::string)> f) { _clickCallback = std::move(f); }

    // The button's touches, forwarded to it: where one began and whether it moved.
    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    bool hasTouchMoved() const { return _touchMoved; }

private:
    engine::Label* _helpButtonLabel = nullptr;        // retained
    engine::ControlButton* _helpMenuButton = nullptr; // retained
    std::string _nextHelpCode = "1";
    std::function<void(std::string)> _clickCallback;
    engine::Vec2 _touchStartPoint;
    bool _touchMoved = false;
};
