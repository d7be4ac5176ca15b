#pragma once
// The guiding overlay of the section tutorials and beginner lessons: a message window
// that plays a story unit one tap at a time, a skip button, a guide arrow and the areas
// in which touches go through to the screen below. Every other touch is the overlay's.
// Screens add it as a child (tag 101 for section tutorials) and remove it in their
// finish or error callbacks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "Classes/zelklib/network/INetworkManager.h"
#include "Classes/zelklib/scene/IWaitManager.h"
#include "engine/math/Geometry.h"

namespace engine {
class ControlButton;
class EventListenerTouchOneByOne;
class Label;
class LayerColor;
class Touch;
class Event;
} // namespace engine
class ConfigSectionTutorial;
class GameDataLogic;
class MStoryTextLoader;
class PelmoraCoreLayer;
class TutorialMessageWnd;

class TutorialMessageParts : public CoreCCBNode, public INetworkManager, public IWaitManager {
public:
    static constexpr int kSectionTutorialTag = 101;
    static constexpr int kArrowTag = 100;
    static constexpr float kAreaInset = 10;
    static constexpr std::uint8_t kAllGrayOpacity = 128; // half-dark: the screen shows through
    static constexpr int kFingerTag = 110;

    using PartsCallback = std::function<void(TutorialMessageParts*)>;
    using TouchBeganCallback = std::function<bool(engine::Touch*, engine::Event*)>;
    using TouchEndedCallback = std::function<void(engine::Touch*, engine::Event*)>;

    static TutorialMessageParts* create();
    // Reads the overlay from "ccbi/parts/tutorial/TutorialMessageParts"; null when unreadable.
    static TutorialMessageParts* createMsgParts();
    ~TutorialMessageParts() override;
    const char* getTypeName() const override { return "TutorialMessageParts"; }

    // INetworkManager: replies of the story request and of the overlay's own tutorial
    // requests.
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionStart(std::string apiPath) override {}
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    // The replies to this overlay's own section request.
    void sectionStartReply();
    void sectionFinishReply();
    void eventConnectionReview() override {}
    void eventConnectionUpdateApplication() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}
    // IWaitManager: handed on to the screen's wait manager, when one is set.
    void waitrunWithScene(const SceneBuildInfo& info) override;
    void waitchangeScene(const SceneBuildInfo& info) override;
    void waitPushScene(const SceneBuildInfo& info) override;
    void waitPopScene() override;
    void waitChangePreviousScene() override;
    // Touches of the overlay's own listener.
    virtual bool ccTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void ccTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void ccTouchEnded(engine::Touch* touch, engine::Event* event);

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override {}
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // --- set-up ---
    void setWaitManager(IWaitManager* manager) { _waitManager = manager; }
    IWaitManager* getWaitManager() const { return _waitManager; }
    // First-run tutorial: lays the window out (0 bottom) and shows the next message unit
    // of the tutorial state, hiding the window when there is none.
    void initializeParts(int positionType);
    // Section tutorials: the story unit of the tutorial (or of the screen and option) is
    // fetched 0.1 s later. A section without a story unit, or whose lines do not arrive,
    // reports the initial error instead.
    void initializeSectionParts(PelmoraCoreLayer* layer, int tutorialId);
    void initializeSectionParts(PelmoraCoreLayer* layer, int sceneType, int option, int windowPosition);
    void initializeSectionParts(PelmoraCoreLayer* layer, std::int64_t unitId, int sceneType, int option,
                                int windowPosition);
    // One beginner-lesson message: sets the tag, hides the skip button and shows the line.
    void setupMsgPartsForBeginnerLesson(const MStoryText& line, IWaitManager* wait, int tag);

    // --- window and messages ---
    void setMessageWindow(const MStoryText& line);
    void setMessageList(const std::vector<MStoryText>& lines);
    void setWindowVisible(bool visible);
    void resetMessageWindow();
    void setNextStoryImage();
    // Shows the layout of a story-text effect as a story image (0 or an unknown effect: none).
    void addStoryImage(int effectId);
    void setSkipButtonVisible(bool visible);
    // The background layer greys the whole window behind the messages.
    void setBackGroundAllGray();
    void onClickedSkipButton(engine::Ref* sender, unsigned int event);

    // --- callbacks (each receives the overlay) ---
    void setCallbackEnable(bool enable) { _callbackEnable = enable; }
    void setCallbackMessageFinish(PartsCallback cb) { _onMessageFinish = std::move(cb); }
    void setCallbackClickedSkipBtn(PartsCallback cb) { _onClickedSkip = std::move(cb); }
    void setCallbackSectionInitialError(PartsCallback cb) { _onSectionInitialError = std::move(cb); }
    void setCallbackSectionNoTextError(PartsCallback cb) { _onSectionNoTextError = std::move(cb); }
    void setCallbackSetNextMessage(PartsCallback cb) { _onSetNextMessage = std::move(cb); }
    void setCallbackTouchBegan(TouchBeganCallback cb) { _onTouchBegan = std::move(cb); }
    // The end of a touch the touch-began callback claimed inside an area.
    void setCallbackTouchEnded(TouchEndedCallback cb) { _onTouchEnded = std::move(cb); }
    // Off: the overlay takes no touch at all, and every touch goes on to the screen below.
    void setTouchesEnabled(bool enabled) { _touchesEnabled = enabled; }
    bool isTouchesEnabled() const { return _touchesEnabled; }

    // --- touch gating: touches go through only inside these rectangles ---
    void setTouchEnableArea(const engine::Rect& rect, bool shrink);
    void clearTouchEnableArea() { _touchEnableAreas.clear(); }
    bool isTouchEnableArea(const engine::Vec2& point) const;

    // --- guide arrow ---
    // Hides the window and lets the screen take its touches; the arrow only points.
    void initializeArrowMode();
    // An overlay that only points: its empty step stays until the screen takes it away.
    void keepEmptyStepForArrow();
    void createGuideArrow();
    void setArrowVisible(bool visible, int index);
    void setArrowPosition(const engine::Vec2& point, int index);
    void setArrowAdjustPosition(const engine::Rect& target, int angle, int index);

    // --- guide finger (child of tag 110) ---
    // Moves the finger along the path, over and over, drawing under trace tag 300 + i
    // while it moves toward point i. Fewer than two points do nothing.
    void moveFingerParts(const std::vector<engine::Vec2>& points);
    int getTraceTag() const { return _traceTag; }

    // --- the forced tutorial's own requests (the debug road's skip and its clear) ---
    void requestStartForceTutorial(float elapsed);
    void requestClearForceTutorial(float elapsed);
    // Marks the account registered and reloads the game data, then opens the title.
    void requestDataAll(float elapsed);
    ConfigSectionTutorial* getSectionRequest() const { return _sectionRequest.get(); }

    // State that screens and tests read.
    TutorialMessageWnd* getMessageWnd() const { return _ccbTutorialMsgWnd; }
    bool isWindowVisible() const;
    bool getCallbackEnable() const { return _callbackEnable; }
    int getMessageIndex() const { return _messageIndex; }
    const std::vector<MStoryText>& getMessageList() const { return _messageList; }
    int getSectionTutorialId() const { return _tutorialId; }
    const std::vector<engine::Rect>& getTouchEnableAreas() const { return _touchEnableAreas; }
    engine::Node* getGuideArrow(int index) const { return getChildByTag(kArrowTag + index); }
    // Advances as a tap on the overlay does: shows the whole line, then the next one,
    // then runs the message-finish callback.
    void advanceMessage();

private:
    // Runs step a moment later, after the reply that asked for it is done.
    void followUp(void (TutorialMessageParts::*step)(float));
    // The section's finish on the overlay's own request object: after its own start reply,
    // and when the last message of a section whose screen installed no finish callback is read.
    void requestFinishSectionTutorial(float elapsed);
    void requestStoryText(float elapsed);
    void reportInitialError();
    // The reload's player data could not be applied: the screen's data-load error popup, whose
    // button reloads again.
    void showDataLoadError();
    void showLine(const MStoryText& line);
    ConfigSectionTutorial* sectionRequest();
    engine::Vec2 shifted(const engine::Vec2& screenPoint) const;

    TutorialMessageWnd* _ccbTutorialMsgWnd = nullptr;
    engine::ControlButton* _partsSkipButton = nullptr;
    engine::Node* _drawnodeAddNode = nullptr;
    engine::Node* _messageNode = nullptr;
    engine::LayerColor* _backLayer = nullptr;
    engine::Node* _imageAddNode = nullptr;
    engine::Node* _spotlightAddNode = nullptr;
    engine::Label* _skipButtonCaptionLabel = nullptr;

    engine::EventListenerTouchOneByOne* _touchListener = nullptr; // retained
    IWaitManager* _waitManager = nullptr;                         // not owned
    MStoryTextLoader* _storyTextLoader = nullptr;                 // retained, created on first use
    engine::RefPtr<ConfigSectionTutorial> _sectionRequest;        // created on first use
    engine::RefPtr<GameDataLogic> _gameDataLogic;                 // while the reload runs
    int _traceTag = 0;

    bool _callbackEnable = false;
    bool _windowShown = false;
    int _tutorialId = 0;
    int _sceneType = 0;
    int _option = 0;
    std::int64_t _storyUnitId = 0;
    std::vector<MStoryText> _messageList;
    int _messageIndex = 0; // the line on screen
    std::vector<engine::Rect> _touchEnableAreas;

    PartsCallback _onMessageFinish;
    PartsCallback _onClickedSkip;
    PartsCallback _onSectionInitialError;
    PartsCallback _onSectionNoTextError;
    PartsCallback _onSetNextMessage;
    TouchBeganCallback _onTouchBegan;
    TouchEndedCallback _onTouchEnded;
    bool _touchesEnabled = true;
};
