#pragma once
// The container widget: pages of page views and touchable panels. Its children keep
// the positions they are given (absolute layout); with clipping on, touches outside
// it do not reach the widgets inside it.
#include "engine/ui/Widget.h"

namespace engine {

class Layout : public Widget {
public:
    enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };
    enum class ClippingType { STENCIL, SCISSOR };
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };

    static Layout* create();
    bool init() override;

    void setLayoutType(Type type) { _layoutType = type; }
    Type getLayoutType() const { return _layoutType; }
    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    void setClippingType(ClippingType type) { _clippingType = type; }
    ClippingType getClippingType() const { return _clippingType; }
    void setBackGroundColorType(BackGroundColorType type) { _colorType = type; }
    BackGroundColorType getBackGroundColorType() const { return _colorType; }
    void setBackGroundColor(const Color3B& color) { _backGroundColor = color; }
    const Color3B& getBackGroundColor() const { return _backGroundColor; }
    void setBackGroundColorOpacity(unsigned char opacity) { _backGroundColorOpacity = opacity; }
    unsigned char getBackGroundColorOpacity() const { return _backGroundColorOpacity; }

    // Places the children for the layout type; the absolute layout leaves them.
    virtual void doLayout() {}
    void requestDoLayout() { doLayout(); }

    const char* getTypeName() const override { return "Layout"; }

protected:
    bool getPaintClip(Rect* nodeRect) const override {
        if (!_clippingEnabled) return false;
        *nodeRect = Rect(Vec2::ZERO, _contentSize);
        return true;
    }

public:
    void dumpProperties(DumpWriter& out) const override;

protected:
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    Type _layoutType = Type::ABSOLUTE;
    bool _clippingEnabled = false;
    ClippingType _clippingType = ClippingType::STENCIL;
    BackGroundColorType _colorType = BackGroundColorType::NONE;
    Color3B _backGroundColor = Color3B::WHITE;
    unsigned char _backGroundColorOpacity = 255;
};

} // namespace engine
