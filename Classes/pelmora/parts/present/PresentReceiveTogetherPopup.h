#pragma once
// The summary of a receive-together: one line per reward category received (name, colon,
// amount and unit) in the fixed order of the categories, with the server's notice when
// presents were left in the box; more lines than the plain layout holds scroll.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;

class PresentReceiveTogetherPopup : public PelmoraPopupBase, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/present/PresentReceiveTogetherPopup2";
    using Callback = std::function<void(PresentReceiveTogetherPopup*)>;

    // Hidden and closed; leaves its parent when its close animation has ended.
    static PresentReceiveTogetherPopup* createPopup();
    ~PresentReceiveTogetherPopup() override;
    const char* getTypeName() const override { return "PresentReceiveTogetherPopup"; }

    void setCallBackOnOk(Callback f) { _onOk = std::move(f); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onEnter() override;
    void drawItem();
    void scrollViewDidScroll(engine::ScrollView* view) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

private:
    engine::RefPtr<engine::Node> _itemNode, _numbersNode, _colonNode, _listNode, _scrollNode, _messageNode;
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of _scrollNode
    engine::ScrollView* _scrollView = nullptr;    // child of _scrollNode
    Callback _onOk;
};
