/*
 * Creates the container widget and supplies its part of cloning: a fresh Layout and a copy of the
 * layout, clipping and background settings.
 */
#include "engine/ui/LayoutWidget.h"

#include "engine/scene/SceneDump.h"

namespace engine {

Layout* Layout::create() {
    return createAutoreleased<Layout>();
}

bool Layout::init() {
    if (!Widget::init()) return false;
    // Positions refer to the lower left corner.
    setAnchorPoint(Vec2::ZERO);
    return true;
}

Widget* Layout::createCloneInstance() {
    return Layout::create();
}

void Layout::copySpecialProperties(Widget* model) {
    auto* layout = dynamic_cast<Layout*>(model);
    // A model of another type has none of these settings, so the current ones stay.
    if (!layout) return;
    _layoutType = layout->_layoutType;
    _clippingEnabled = layout->_clippingEnabled;
    _clippingType = layout->_clippingType;
    _colorType = layout->_colorType;
    _backGroundColor = layout->_backGroundColor;
    _backGroundColorOpacity = layout->_backGroundColorOpacity;
}

void Layout::dumpProperties(DumpWriter& out) const {
    Widget::dumpProperties(out);
    if (_clippingEnabled) out.add("clipping", true);
}

} // namespace engine
