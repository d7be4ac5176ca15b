#pragma once
// A number drawn with digit pictures already in the sprite-frame cache ("<prefix>_<d>.png",
// "<prefix>_plus.png", "<prefix>_minus.png"), aligned on the node's origin.
#include "Classes/pelmora/battle/ImageNumberBase.h"
#include "engine/renderer/FontDefinition.h"

class ImageNumber : public ImageNumberBase {
public:
    static ImageNumber* create(const char* prefix);
    const char* getTypeName() const override { return "ImageNumber"; }
    virtual bool init(const char* prefix);

    // Redraws only for a different number.
    void setNumber(int n);
    int getNumber() const { return _number; }
    void setSignedMark(bool v) { _signedMark = v; }
    void setTextAlignment(engine::TextHAlignment alignment) { _alignment = alignment; }
    engine::TextHAlignment getTextAlignment() const { return _alignment; }
    void doDecorationAction(float delay);

private:
    int _number = -1;
    bool _signedMark = false;
    engine::TextHAlignment _alignment = engine::TextHAlignment::LEFT;
};
