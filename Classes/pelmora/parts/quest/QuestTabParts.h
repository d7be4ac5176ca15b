#pragma once
// One tab of a tabbed quest list: open (shown, its button idle) or closed (pressable),
// an animated change between the two, and a badge for new content.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class QuestTabParts : public PartsBase {
public:
    enum TabState { kClosed = 0, kOpen = 1, kChanging = 2 };

    static QuestTabParts* create();
    ~QuestTabParts() override = default;
    const char* getTypeName() const override { return "QuestTabParts"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // Members are stored by name.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // At once: closed tabs take presses, the open one does not.
    void initTabButton(bool closed);
    void setCallbackPressedBtn(std::function<void()> f) { callbackPressedBtn = std::move(f); }
    bool isTabButtonEnable() const { return tabState == kClosed; }
    // Animated; ignored while a change runs or when the tab is already so. A layout without the
    // timeline changes at once.
    void setEnabledTabButton(bool enable);
    void setNewBadge(bool show);
    void pressedTabButton(engine::Ref* sender, unsigned int event);

    std::function<void()> callbackPressedBtn;
    int tabState = kOpen;
};
