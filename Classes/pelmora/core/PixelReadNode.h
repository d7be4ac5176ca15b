#pragma once
// Reads one pixel of the frame buffer when its draw command runs: drawn after a node
// into an offscreen target, it tells what that node left at the point.
#include "engine/renderer/Renderer.h"
#include "engine/scene/Node.h"

class PixelReadNode : public engine::Node {
public:
    // x, y in pixels of the target.
    static PixelReadNode* create(int x, int y);
    ~PixelReadNode() override;

    void draw() override;
    const unsigned char* getPixel() const { return _pixel; } // red, green, blue, alpha

private:
    PixelReadNode() = default;

    engine::CustomCommand _command;
    int _x = 0;
    int _y = 0;
    unsigned char _pixel[4] = {0, 0, 0, 0};
};
