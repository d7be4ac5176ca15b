#pragma once
// The base of the screens that play a full-screen movie: the music stops, the screen
// stays on while the movie plays, and the derived screen hears the end once.
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class MovieBaseLayer : public PelmoraCoreLayer {
public:
    const char* getTypeName() const override { return "MovieBaseLayer"; }

    void onEnter() override;
    void onExit() override;

    void playMovie(const std::string& path);
    void finishMovie();
    // Called once, at the end of the movie or after finishMovie.
    virtual void onFinishedMovie();
    bool isFinishedMovie() const { return m_isFinished; }

protected:
    bool m_isFinished = false;
};
