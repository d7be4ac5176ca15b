#pragma once
// The fever's decoration: streaks and glitter rising endlessly from below the screen to
// above it at random places, speeds and sizes, fading away when the fever ends.
#include <vector>

#include "Classes/zelklib/node/GameObject.h"

namespace engine {
class Sprite;
}

namespace testsupport {
struct TestAccess;
}

class QuestFeverDeco : public GameObject {
public:
    static QuestFeverDeco* create();
    const char* getTypeName() const override { return "QuestFeverDeco"; }
    bool init() override;
    // Starts the rising; each sprite keeps the wait, place and speed drawn here.
    void entry();
    // Fades out in 0.2 s and leaves; sprites still rising leave when their rise ends.
    void dismiss();
    static float getRandomX();

private:
    friend struct testsupport::TestAccess;

    void rise(engine::Sprite* sprite, float extent, float x, float wait, float duration);

    // Children of this node (not owned).
    std::vector<engine::Sprite*> _streaks;
    std::vector<engine::Sprite*> _glitters;
    bool _dismissing = false;
    float _glitterScaleMin = 0.8f, _glitterScaleMax = 2.5f;
    float _streakScaleMin = 0.8f, _streakScaleMax = 2.5f;
    float _glitterOpacityMin = 0.5f, _glitterOpacityMax = 0.8f;
    float _streakOpacityMin = 0.5f, _streakOpacityMax = 0.8f;
    float _glitterRiseFrom = 1.5f, _glitterRiseTo = 0.5f;
    float _streakRiseFrom = 0.1f, _streakRiseTo = 0.5f;
    float _glitterFirstDelayMax = 2.f;
    float _streakFirstDelayMax = 2.f;
    int _streakCount = 16;
    int _glitterCountPerImage = 8;
};
