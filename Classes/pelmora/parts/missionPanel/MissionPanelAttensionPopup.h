#pragma once
// The panel missions' notice: one block of text in a fixed area, scrolling with a bar when it
// is taller than the area.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;

class MissionPanelAttensionPopup : public PelmoraPopupBase, public engine::ScrollViewDelegate {
public:
    using Callback = std::function<void(MissionPanelAttensionPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/missionPanel/MissionPanelAttensionPopup";

    static MissionPanelAttensionPopup* create();
    // Null (logged) when the layout cannot be read as this popup; it removes itself once closed.
    static MissionPanelAttensionPopup* createPopup();
    ~MissionPanelAttensionPopup() override;
    const char* getTypeName() const override { return "MissionPanelAttensionPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void setCallbackOnOk(Callback callback) { _onOk = std::move(callback); }
    void setAttensionText(const std::string& text);

    engine::ScrollView* getScrollView() const { return _scrollView; }
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }

private:
    engine::RefPtr<engine::Node> _scrollAreaNode;
    engine::ScrollView* _scrollView = nullptr;    // child of the area, when the text scrolls
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of the area, when the text scrolls
    Callback _onOk;
};
