#pragma once
// The opening movie; a tap stops it, and the title follows 0.1 s after its end.
#include "Classes/pelmora/Scene/movie/MovieBaseLayer.h"

class OpeningMovieLayer : public MovieBaseLayer {
public:
    static constexpr float kNextSceneDelay = 0.1f;

    static OpeningMovieLayer* create();
    const char* getTypeName() const override { return "OpeningMovieLayer"; }

    void onEnter() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onFinishedMovie() override;
    void nextSceneToAppTop(float dt);
};
