#pragma once
// A small confirmation over a shop screen: a message, OK and cancel. Either button removes
// it; OK then runs the target's handler with the button and the touch event.
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

namespace engine {
class Label;
}

class ShopPopupLayer : public PelmoraCoreLayer {
public:
    // The same layout in the program's own format, read when the studio file gives nothing.
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopPopupLayer";

    // The layer built from its studio layout at (10, 300); null when no layout can be read.
    static ShopPopupLayer* createLayer();
    const char* getTypeName() const override { return "ShopPopupLayer"; }

    void buildViews() override;
    void setPopupMessage(const std::string& text);
    // The handler OK runs. The target is not kept: it is the screen under the layer.
    void setCallback(engine::Ref* target, engine::SEL_CCControlHandler selector);

    virtual void okBtnCallback(engine::Ref* sender, unsigned int type);
    virtual void cancelBtnCallback(engine::Ref* sender, unsigned int type);

private:
    engine::Node* _content = nullptr; // the layout's root, a child of the layer
    engine::Ref* _target = nullptr;   // not owned
    engine::SEL_CCControlHandler _selector = nullptr;
};
