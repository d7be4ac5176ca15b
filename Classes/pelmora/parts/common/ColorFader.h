#pragma once
// A full-screen cover of one colour that fades a screen out and back in; while it is
// shown, touches do not reach the screen below.
#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class LayerColor;
}

class IFader {
public:
    virtual ~IFader() = default;
    virtual void fadeIn(float duration, std::function<void()> completion) = 0;
    virtual void fadeOut(float duration, std::function<void()> completion) = 0;
};

class ColorFader : public engine::Node, public IFader {
public:
    static ColorFader* create(const engine::Color3B& colour);
    const char* getTypeName() const override { return "ColorFader"; }
    bool initWithColor(const engine::Color3B& colour);

    void setFadeColor(const engine::Color3B& colour);
    void fadeIn(float duration, std::function<void()> completion) override;
    void fadeOut(float duration, std::function<void()> completion) override;
    void fadeOutAndIn(float duration, std::function<void()> middle, std::function<void()> completion);

private:
    engine::LayerColor* m_cover = nullptr; // child
};
