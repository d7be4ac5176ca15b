#pragma once
// Shows a story movie full screen: a black backdrop, the picture scaled to the window
// and turned to one of four orientations, a loading display while a file is fetched,
// and a full-screen catcher that turns a tap into a skip request.
#include <functional>
#include <string>

#include "engine/scene/Node.h"

class LoadingProgressBar;
class MovieManager;
class PartsBase;
class PelmoraMoviePlayer;
namespace engine {
class ControlButton;
class Event;
class EventListenerTouchOneByOne;
class LayerColor;
class Sprite;
class Touch;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class PelmoraMovieNode : public engine::Node {
public:
    enum LoadingStyle { LOADING_NONE = 0, LOADING_CONNECT = 1, LOADING_PROGRESS = 2 };

    static PelmoraMovieNode* create();
    ~PelmoraMovieNode() override;
    const char* getTypeName() const override { return "PelmoraMovieNode"; }

    void createPlayer();
    void addFile(const std::string& movie);
    void addFile(const std::string& movie, const std::string& archive);
    void setBgm(const std::string& cue);
    void start();
    void stop();
    void stopAndWaitCompletion();
    void pause(bool flag);
    bool isPaused() const;

    // 0..3 quarter turns.
    void setScreenOrientation(int orientation);
    float getMovieSpriteScale(int orientation) const;
    void updateSpriteTexture();
    void createLoading();
    void setLoadingVisible(bool visible);
    void setLoadingOrientation(int oldOrientation, int newOrientation);

    void setTapEnabled(bool enabled) { tapEnabled = enabled; }
    void setLoadingStyle(int style) { loadingStyle = style; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void onEnter() override;
    void onExit() override;
    void update(float delta) override;

    engine::Sprite* getMovieSprite() const { return movieSprite; }

    std::function<void(PelmoraMovieNode*)> onTap;
    std::function<void()> onCompletion;
    std::function<void()> onError;

private:
    friend struct testsupport::TestAccess;

    PelmoraMovieNode() = default;
    // The share of the file being fetched; 0 while its sizes are not known.
    float downloadProgress() const;

    MovieManager* movieManager = nullptr;
    PelmoraMoviePlayer* player = nullptr;
    engine::Sprite* movieSprite = nullptr;
    engine::LayerColor* backdrop = nullptr;
    engine::ControlButton* touchButton = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    int orientation = 0;
    bool tapEnabled = false;
    int loadingStyle = LOADING_NONE;
    PartsBase* connectCover = nullptr;
    LoadingProgressBar* progressBar = nullptr;
    engine::Sprite* downloadIcon = nullptr;
    float touchStartX = 0;
    float touchStartY = 0;
    bool touchMoved = false;
    bool updating = false;
};
