#pragma once
// A number over a total in digit pictures from the frame cache ("<prefix>_<d>.png",
// "<prefix>_slash.png").
#include <string>
#include <vector>

#include "Classes/zelklib/layer/NodeObject.h"

namespace engine {
class Sprite;
}

class ImageNumWithSum : public NodeObject {
public:
    static ImageNumWithSum* create(const char* prefix);
    const char* getTypeName() const override { return "ImageNumWithSum"; }
    virtual bool init(const char* prefix);

    void setKerning(float k) { _kerning = k; }
    int getNumber() const { return _number; }
    // Storing the total does not redraw.
    void setTotalNumber(int total) { _total = total; }
    int getTotalNumber() const { return _total; }
    void setNumber(int number, bool force);
    const std::vector<engine::Sprite*>& getSprites() const { return _sprites; }

private:
    int _number = -1;
    int _total = 0;
    float _kerning = 0;
    std::string _prefix;
    std::vector<engine::Sprite*> _sprites; // children
};
