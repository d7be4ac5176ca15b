#pragma once
// A number drawn with digit pictures already in the sprite-frame cache ("<prefix>_<d>.png",
// "<prefix>_plus.png", "<prefix>_minus.png"), aligned on the node's origin.
#include <string>
#include <vector>

#include "Classes/zelklib/layer/NodeObject.h"

namespace engine {
class Sprite;
}

class ImageNumber : public NodeObject {
public:
    static ImageNumber* create(const char* prefix);
    const char* getTypeName() const override { return "ImageNumber"; }
    virtual bool init(const char* prefix);

    // Redraws only for a different number.
    void setNumber(int n);
    int getNumber() const { return _number; }
    void setSignedMark(bool v) { _signedMark = v; }
    void setKerning(float k) { _kerning = k; }
    void setTextAlignment(int alignment) { _alignment = alignment; }
    int getTextAlignment() const { return _alignment; }
    void doDecorationAction(float delay);
    const std::vector<engine::Sprite*>& getSprites() const { return _sprites; }

private:
    int _number = -1;
    bool _signedMark = false;
    float _kerning = 0;
    int _alignment = 0;
    std::string _prefix;
    std::vector<engine::Sprite*> _sprites; // children
};
