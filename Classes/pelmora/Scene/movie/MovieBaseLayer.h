#pragma once
// The base of the screens that play a full-screen movie: the music stops, the screen
// stays on while the movie plays, and the derived screen hears the end once. The movie can
// be paused under a skip question and turns with the device together with its popups.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class MovieBaseLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kOrientationModule = "ScreenOrientation";
    static constexpr int kPopupZOrder = 2147483646;

    const char* getTypeName() const override { return "MovieBaseLayer"; }

    void onEnter() override;
    void onExit() override;

    void playMovie(const std::string& path);
    void finishMovie();
    // Called once, at the end of the movie or after finishMovie.
    virtual void onFinishedMovie();
    // Turns the movie's open popup with the device.
    virtual void onChangeOrientation(int orientation);
    bool isFinishedMovie() const { return m_isFinished; }

    // Pauses the movie under the skip question: OK finishes it, back plays on.
    void openSkipPopup();
    // The notice before a movie; either function may be empty and runs once the notice has
    // closed, before it leaves the layer.
    void openAttentionPopup(std::function<void()> onOk, std::function<void()> onBack);
    void resumeMovie();
    bool isPausedMovie() const { return m_isPaused; }
    int getOrientation() const { return m_orientation; }

protected:
    bool m_isFinished = false;
    bool m_isPaused = false;
    int m_orientation = 0;
};
