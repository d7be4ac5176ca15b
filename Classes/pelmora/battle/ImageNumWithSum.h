#pragma once
// A number over a total in digit pictures from the frame cache ("<prefix>_<d>.png",
// "<prefix>_slash.png").
#include "Classes/pelmora/battle/ImageNumberBase.h"

class ImageNumWithSum : public ImageNumberBase {
public:
    static ImageNumWithSum* create(const char* prefix);
    const char* getTypeName() const override { return "ImageNumWithSum"; }
    virtual bool init(const char* prefix);

    int getNumber() const { return _number; }
    // Storing the total does not redraw.
    void setTotalNumber(int total) { _total = total; }
    int getTotalNumber() const { return _total; }
    void setNumber(int number, bool force);

private:
    int _number = -1;
    int _total = 0;
};
