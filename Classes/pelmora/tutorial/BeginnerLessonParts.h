#pragma once
// The beginner-lesson guide of a list screen: finds the lesson's next guide step for
// the screen, plays its story lines or points the guide arrow at the target, and tells
// the server the step was shown. Its own request failures go to the screen's onError.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/zelklib/network/INetworkManager.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

class ConfigBeginnerLesson;
class MStoryTextLoader;
class PelmoraCoreLayer;
class TutorialMessageParts;

class BeginnerLessonParts : public engine::Node, public INetworkManager {
public:
    // The screen the part stands on.
    enum BeginnerSceneType : int {
        BEGINNER_SCENE_QUEST_LIST = 0,
        BEGINNER_SCENE_SELECT_SUPPORTER = 1,
        BEGINNER_SCENE_KEYQUEST_QUEST_LIST = 2,
    };
    using ErrorCallback = std::function<void(const std::string& apiPath, engine::Ref* request)>;

    static BeginnerLessonParts* create();
    ~BeginnerLessonParts() override;
    const char* getTypeName() const override { return "BeginnerLessonParts"; }

    // Attaches the guide to the screen (as its child) for the screen's kind.
    bool initWithScene(PelmoraCoreLayer* layer, int sceneType, ErrorCallback onError);
    // Where an arrow step points and the area whose touches reach the screen.
    void setArrowRect(const engine::Rect& arrowTarget, const engine::Rect& touchArea, int angle);
    // Runs the lesson's next guide step of this screen; none left hides the part.
    void nextAction();
    void hideParts();
    int getSceneType() const { return _sceneType; }

    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override {}
    void eventConnectionUpdateApplication() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}

private:
    static const char* sceneNameOf(int sceneType);
    void showMessages(const std::vector<MStoryText>& lines);
    void showArrow();
    void sendGuideSeq();
    TutorialMessageParts* ensureMessageParts();

    PelmoraCoreLayer* _layer = nullptr; // not owned: the part is the layer's child
    int _sceneType = 0;
    ErrorCallback _onError;
    engine::Rect _arrowTarget;
    engine::Rect _touchArea;
    int _arrowAngle = 0;
    std::vector<MStoryText> _lines;
    int _lineIndex = 0;
    TutorialMessageParts* _messageParts = nullptr;  // retained
    MStoryTextLoader* _textLoader = nullptr;        // retained, created on first use
    ConfigBeginnerLesson* _lessonRequest = nullptr; // retained, created on first use
};
