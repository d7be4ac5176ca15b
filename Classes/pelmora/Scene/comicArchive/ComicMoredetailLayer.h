#pragma once
// The comic page viewer (SCENE_COMIC_MORE_DETAIL): one comic as a picture scaled to its area's width,
// dragged and pinched, with arrows to the previous and next comic of the archive's list.
// Back returns to the archive on the page of the comic shown last.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ComicMoredetailLayerParameter;
class PelmoraDownloader;
class PinchScrollView;
namespace engine {
class Sprite;
}
namespace testsupport {
struct TestAccess;
}

class ComicMoredetailLayer : public PelmoraCoreLayer, PartsBaseObj {
public:
    static constexpr int kSceneType = 229;
    static constexpr float kMinZoom = 1.0f;
    static constexpr float kMaxZoom = 1.7f;
    static constexpr const char* kTouchParticle =
        "pelmora/images/effects/particles/particle_deleff_coin.plist";

    static ComicMoredetailLayer* create();
    ComicMoredetailLayer();
    ~ComicMoredetailLayer() override;
    const char* getTypeName() const override { return "ComicMoredetailLayer"; }
    using PartsBaseObj::getObject;

    void setSceneParameter(ComicMoredetailLayerParameter* parameter);
    void buildViews() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked(engine::Event* event) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    using PelmoraCoreLayer::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void createComicView();
    void setupArrowButton();
    void setVisibleArrowButton();
    std::int64_t getIndex() const { return _index; }

private:
    std::function<void()> _pendingCaptionAction;
    PinchScrollView* _pinchView = nullptr; // child of the scroll area; dropped when the area is cleared
    engine::RefPtr<engine::Node> _scrollArea;
    engine::Sprite* _pageSprite = nullptr;    // inside the pinch view
    PelmoraDownloader* _downloader = nullptr; // owned
    std::uint64_t _request = 0;
    std::vector<int> _comicIds;
    std::int64_t _index = 0;
    std::string _returnSceneName;

    friend struct testsupport::TestAccess;
    // The picture of the comic asked for last is in the cache: show it. Older answers are
    // dropped, so only the current comic gets a view.
    void comicPictureReady(std::uint64_t request, const std::string& path);
};
