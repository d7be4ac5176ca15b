#pragma once
// A present's detail: its message as the title, its date, and in a vertical scroll view the
// picture, name, count and unit and the whole detail text. The box offers receive and back,
// the history only close; the buttons only call back.
#include <functional>

#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/core/PelmoraBaseNode.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;

// The scrolling content of the detail; its layout places it as the container of the popup's
// scroll view.
class PresentDetail : public PelmoraBaseNode,
                      public PartsBaseObj,
                      public engine::LayoutMemberVariableAssigner {
public:
    const char* getTypeName() const override { return "PresentDetail"; }
    void onEnter() override { PelmoraBaseNode::onEnter(); }
    using PartsBaseObj::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    bool onAssignCCBCustomProperty(engine::Ref*, const char*, const engine::Value&) override { return false; }

    void setItemInfo(ConfigPresent::PresentInfo info);
    float getHeight();
    void resizeObject();
};

class PresentDetailPopup : public PelmoraPopupBase, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/present/PresentDetailPopup";
    using Callback = std::function<void(PresentDetailPopup*)>;

    // Not opened nor added; leaves its parent when its close animation has ended.
    static PresentDetailPopup* createPopup();
    ~PresentDetailPopup() override;
    const char* getTypeName() const override { return "PresentDetailPopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setItemInfo(ConfigPresent::PresentInfo info);
    ConfigPresent::PresentInfo getItemInfo() const { return _info; }
    void setCallBackOnReceive(Callback f) { _onReceive = std::move(f); }
    void setCallBackOnBack(Callback f) { _onBack = std::move(f); }
    void setCallBackOnClose(Callback f) { _onClose = std::move(f); }
    void onClickedReceiveButton(engine::Ref*, unsigned int) { call(_onReceive); }
    void onClickedBackButton(engine::Ref*, unsigned int) { call(_onBack); }
    void onClickedCloseButton(engine::Ref*, unsigned int) { call(_onClose); }
    void scrollViewDidScroll(engine::ScrollView* view) override;
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }

private:
    void call(const Callback& f) {
        if (f) f(this);
    }

    engine::RefPtr<engine::Label> _timeAndDate, _titleLabel;
    engine::RefPtr<engine::ScrollView> _scrollviewDetail;
    engine::RefPtr<engine::Node> _scrollBarPosition, _presentNode, _historyNode;
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of _scrollBarPosition
    ConfigPresent::PresentInfo _info;
    Callback _onReceive, _onBack, _onClose;
};
