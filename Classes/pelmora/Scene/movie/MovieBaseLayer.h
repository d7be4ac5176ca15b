#pragma once
// The base of the screens that play a full-screen movie: the music stops, the screen
// stays on while the movie plays, its frames are drawn fitted to the window, and the
// derived screen hears the end once. The movie can be paused under a skip question and
// turns with the device together with its popups.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}

namespace testsupport {
struct TestAccess;
}

class MovieBaseLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kOrientationModule = "ScreenOrientation";
    static constexpr int kPopupZOrder = 2147483646;

    static constexpr int kMovieZOrder = 1; // over the layout's backdrop

    MovieBaseLayer();
    ~MovieBaseLayer() override;
    const char* getTypeName() const override { return "MovieBaseLayer"; }

    void onEnter() override;
    void onExit() override;

    // Plays the movie once (looked up by the file utilities); a missing file finishes at once.
    void playMovie(const std::string& path);
    // Stops the frame step; the first call stops the movie and calls onFinishedMovie.
    void finishMovie();
    // Called once, at the end of the movie or after finishMovie.
    virtual void onFinishedMovie();
    // Turns the movie's open popup with the device.
    virtual void onChangeOrientation(int orientation);
    bool isFinishedMovie() const { return _isFinished; }

    // Pauses the movie under the skip question: OK finishes it, back plays on.
    void openSkipPopup();
    // The notice before a movie; either function may be empty and runs once the notice has
    // closed, before it leaves the layer.
    void openAttentionPopup(std::function<void()> onOk, std::function<void()> onBack);
    void resumeMovie();
    int getOrientation() const { return _orientation; }
    // The picture of the movie, once its first frame is there.
    engine::Sprite* getMovieSprite() const { return _movieSprite.get(); }

protected:
    void updateMovie(float dt);
    void onMoviePrepared();

    bool _isFinished = false;
    bool _isPaused = false;
    int _orientation = 0;
    // This layer started the movie library and stops it when it goes.
    bool _ownsLibrary = false;
    engine::RefPtr<engine::Sprite> _movieSprite;

private:
    friend struct testsupport::TestAccess;
};
