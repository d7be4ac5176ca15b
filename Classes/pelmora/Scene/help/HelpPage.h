#pragma once
// A help page (SCENE_HELP_PAGE): the selected entry's text in a scrolling label.
#include <functional>

#include "Classes/pelmora/Scene/help/HelpScreenBase.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;

class HelpPage : public HelpScreenBase, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kInquiryHelpCode = "30";
    static constexpr float kTextWidth = 300.f;

    static HelpPage* create();
    ~HelpPage() override;
    const char* getTypeName() const override { return "HelpPage"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    engine::ScrollView* getScrollView() const { return _scrollView; }
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }

private:
    // One label of the page's text, its bottom at y.
    engine::Node* addTextLabel(float y);

    engine::Node* _helpScrollArea = nullptr;      // retained
    engine::Node* _nodeBase = nullptr;            // retained
    engine::Node* _nodeScrollBase = nullptr;      // retained
    engine::ScrollView* _scrollView = nullptr;    // child of _helpScrollArea
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of _helpScrollArea
};
