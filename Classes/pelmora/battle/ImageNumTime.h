#pragma once
// A time in digit pictures from the frame cache: minutes, colon, seconds, colon and
// sixtieths ("<prefix>_<d>.png", "<prefix>_colon.png").
#include "Classes/pelmora/battle/ImageNumberBase.h"
#include "Classes/zelklib/layer/Subject.h"

class ImageNumTime : public ImageNumberBase {
public:
    static ImageNumTime* create(const char* prefix);
    const char* getTypeName() const override { return "ImageNumTime"; }
    virtual bool init(const char* prefix);
    // Any event: data points to the new time (a double).
    virtual void update(ISubject* subject, int eventId, void* data);
    using engine::Node::update;

    double getTime() const { return _time; }
    void setTime(double t);

private:
    double _time = -1.0;
    bool _leadingZero = false;
};
