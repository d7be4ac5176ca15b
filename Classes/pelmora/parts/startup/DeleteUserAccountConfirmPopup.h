/*
 * Declares a popup that combines a scrolling text, an agreement flag and two callbacks. It is its
 * scroll view's delegate, so it receives the scroll events and forwards them to the bar. The click
 * handlers share _agreed with updateUi, and the opener's callbacks are run by OK and back.
 */
#pragma once
// The account deletion confirmation: a scrolling text whose buttons toggle the
// agreement tick; OK shows only while agreed.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;
namespace engine {
class ControlButton;
class Scale9Sprite;
} // namespace engine

class DeleteUserAccountConfirmPopup : public PelmoraPopupBase, public engine::ScrollViewDelegate {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/startup/DeleteUserAccountConfirmPopup";
    static constexpr const char* kSource = "Classes/pelmora/parts/startup/DeleteUserAccountConfirmPopup";

    static DeleteUserAccountConfirmPopup* createPopup();
    ~DeleteUserAccountConfirmPopup() override;
    const char* getTypeName() const override { return "DeleteUserAccountConfirmPopup"; }

    void onEnter() override;
    void execBackKey() override;
    // Called by the scroll view once onEnter has set the delegate, not by the buttons.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    virtual Callback getCallbackOnOk() const { return _onOk; }
    virtual void setCallbackOnOk(Callback callback) { _onOk = std::move(callback); }
    virtual Callback getCallbackOnBack() const { return _onBack; }
    virtual void setCallbackOnBack(Callback callback) { _onBack = std::move(callback); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedBackButton(engine::Ref* sender, unsigned int event);
    void onClickedRadioButton(engine::Ref* sender, unsigned int event);
    // Has to follow each change of _agreed, since the nodes do not watch the flag.
    void updateUi();

    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }
    engine::ScrollView* getScrollView() const { return _scrollView; }

private:
    Callback _onOk;
    Callback _onBack;
    // Starts unticked and is not reset by onEnter, so a popup that enters again keeps the player's
    // last choice.
    bool _agreed = false;
    engine::ControlButton* _okButton = nullptr;        // retained
    engine::Scale9Sprite* _noEnableOkButton = nullptr; // retained
    engine::Node* _scrollArea = nullptr;               // retained
    engine::ScrollView* _scrollView = nullptr;         // retained
    engine::Node* _checkedImage = nullptr;             // retained
    // Not retained, unlike the members above: _scrollArea owns it as its parent, and the
    // destructor has nothing to release for it.
    SpriteBuilderScrollBar* _scrollBar = nullptr;      // child of _scrollArea, or null
};
