#pragma once
// One cell of the present box's and the history's list: the picture, name, count and unit,
// message and date of one present, with the extras of princes, styles, memory pieces and
// orbs; or, for an empty list, the no-item text. Box or history is fixed by the history mode
// of the box copy when the item is made.
#include <functional>

#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class PresentListItem : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/present/PresentListItem";
    using Callback = std::function<void(PresentListItem*)>;

    // Null when the layout's root is of another class.
    static PresentListItem* createNode();
    const char* getTypeName() const override { return "PresentListItem"; }

    bool init() override;
    void onEnter() override { PartsBase::onEnter(); }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setItemInfo(ConfigPresent::PresentInfo info);
    ConfigPresent::PresentInfo getItemInfo() const { return _info; }
    void drawNoItemText(bool show);
    void drawUnderText(bool show);
    bool isTextShown() const { return _textShown; }
    void setCallbackOnReceive(Callback f) { _onReceive = std::move(f); }
    void onClickedReceiveButton(engine::Ref* sender, unsigned int event);

private:
    void drawOrb();

    ConfigPresent::PresentInfo _info;
    bool _textShown = false;
    std::function<void(bool)> _drawUnderText;  // chosen by init
    std::function<void(bool)> _drawNoItemText; // chosen by init
    Callback _onReceive;
};
