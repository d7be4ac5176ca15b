#pragma once
// A time in digit pictures from the frame cache: minutes, colon, seconds, colon and
// sixtieths ("<prefix>_<d>.png", "<prefix>_colon.png").
#include <string>
#include <vector>

#include "Classes/zelklib/layer/NodeObject.h"
#include "Classes/zelklib/layer/Subject.h"

namespace engine {
class Sprite;
}

class ImageNumTime : public NodeObject, public IObserver {
public:
    static ImageNumTime* create(const char* prefix);
    const char* getTypeName() const override { return "ImageNumTime"; }
    virtual bool init(const char* prefix);
    // Any event: data points to the new time (a double).
    void update(ISubject* subject, int eventId, void* data) override;
    void attach(ISubject*, int) override {}
    void detach(ISubject*, int) override {}
    using engine::Node::update;

    void setKerning(float k) { _kerning = k; }
    double getTime() const { return _time; }
    void setTime(double t);
    const std::vector<engine::Sprite*>& getSprites() const { return _sprites; }

private:
    void add(const std::string& frameName, float& x);

    double _time = -1.0;
    float _kerning = 0;
    bool _leadingZero = false;
    std::string _prefix;
    std::vector<engine::Sprite*> _sprites; // children
};
