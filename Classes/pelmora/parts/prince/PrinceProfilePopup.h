#pragma once
// One long profile text of a prince, scrolled when it is taller than its area. It never
// closes itself: the close button, the back key and a tap outside its frame go through the
// owner's close callback.
#include "Classes/pelmora/constants/NameConstants.h"
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;
namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

class PrinceProfilePopup : public PelmoraPopupBase, public engine::ScrollViewDelegate {
public:
    using Callback = std::function<void(PrinceProfilePopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceProfilePopup";
    static inline const std::string& kNodeName = names::PrinceDetailLayer::PROFILE_POPUP;

    static PrinceProfilePopup* create();
    // Read from its layout, closed; removed from its parent once its close has run. Null when
    // the layout does not yield this class.
    static PrinceProfilePopup* createPopup();
    ~PrinceProfilePopup() override;
    const char* getTypeName() const override { return "PrinceProfilePopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void setProfileText(const std::string& text);
    void setCallbackOnClose(Callback callback) { _callbackOnClose = std::move(callback); }
    void keyBackClicked();
    void onClickedCloseButton(engine::Ref* sender, unsigned int event);
    // The scroll bar follows the text.
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    void requestClose();

    engine::Node* _profileArea = nullptr;         // retained
    engine::Label* _profileLabel = nullptr;       // retained
    engine::Scale9Sprite* _imgBg = nullptr;       // retained
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "_profileArea" for a tall text
    Callback _callbackOnClose;
};
