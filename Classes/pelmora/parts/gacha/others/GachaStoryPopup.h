#pragma once
// Announces the princes with something new to read or hear after a draw or an evolution;
// the names grow the popup up to ten, more scroll inside a taller one. It fills itself on
// entering the scene from the popup mode set last; the owner's OK callback closes it.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/base/Ref.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;
namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

class GachaStoryPopup : public PelmoraPopupBase, public engine::ScrollViewDelegate {
public:
    using OkCallback = std::function<void(GachaStoryPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaStoryPopup2";

    static GachaStoryPopup* create();
    static GachaStoryPopup* createPopup();
    ~GachaStoryPopup() override;
    const char* getTypeName() const override { return "GachaStoryPopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    virtual void setDispData();
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void setCallBackOnOk(OkCallback cb) { _onOk = std::move(cb); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

    // The names listed for the current popup mode, one a line, and how many.
    static std::string namesText(int& count);
    bool isScrolling() const { return _scrollBar != nullptr; }

private:
    OkCallback _onOk;
    // The layout's members, each kept while bound.
    engine::RefPtr<engine::Node> _popupNode;
    engine::RefPtr<engine::Node> _topNode;
    engine::RefPtr<engine::Node> _bottomNode;
    engine::RefPtr<engine::Node> _scroll;     // the frame of the scrolling variant
    engine::RefPtr<engine::Node> _scrollArea; // takes the scroll view and its bar
    engine::RefPtr<engine::Label> _princeName;
    engine::RefPtr<engine::Scale9Sprite> _popupFrame;
    SpriteBuilderScrollBar* _scrollBar = nullptr; // a child of the scroll area, not owned
    engine::RefPtr<engine::Label> _titles[2];
    engine::RefPtr<engine::Label> _messages[2];
};
