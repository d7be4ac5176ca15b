#pragma once
// The full-screen guide overlay: a message window that plays a list of messages one
// tap at a time, a voice line, a skip button, a band behind the window, a story image,
// an action title bar, guide arrows and a finger that traces a path. With its touch
// listener installed only touches inside the chosen areas and pieces reach the screen
// below; every other touch is the overlay's and moves the messages on.
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/MessageWnd.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "Classes/zelklib/network/INetworkManager.h"
#include "Classes/zelklib/scene/IWaitManager.h"
#include "engine/math/Geometry.h"

namespace engine {
class ControlButton;
class EventListenerTouchOneByOne;
class FiniteTimeAction;
class LayerColor;
class Touch;
class Event;
} // namespace engine
class PelmoraCoreLayer;
enum class CardVoiceType : int; // declared in data/card/CardTypes.h
class TutorialGuideFinger;

namespace testsupport {
struct TestAccess;
}

class MessageParts : public CoreCCBNode, public INetworkManager, public IWaitManager {
public:
    // A touch-enabled piece: a rectangle and two triangles (points 1-3 and 4-6), all
    // in screen coordinates.
    struct PeaceTouchInfo {
        engine::Rect rect;
        engine::Vec2 point1, point2, point3, point4, point5, point6;
    };
    static constexpr int kPeaceSlots = 10;

    using PartsCallback = std::function<void(MessageParts*)>;
    using TouchBeganCallback = std::function<bool(engine::Touch*, engine::Event*)>;
    using TouchCallback = std::function<void(engine::Touch*, engine::Event*)>;

    static MessageParts* create();
    static MessageParts* createMsgParts();
    ~MessageParts() override;
    const char* getTypeName() const override { return "MessageParts"; }

    virtual bool getCanTouchEvent() const { return m_canTouchEvent; }
    virtual void setCanTouchEvent(bool can) { m_canTouchEvent = can; }
    // INetworkManager: the overlay sends no requests of its own.
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool retry) override;
    // IWaitManager: handed on to the owner's wait manager.
    void waitrunWithScene(const SceneBuildInfo& info) override;
    void waitchangeScene(const SceneBuildInfo& info) override;
    void waitPushScene(const SceneBuildInfo& info) override;
    void waitPopScene() override;
    void waitChangePreviousScene() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // The members the layout left out, once it is read (one offered as none or of another kind
    // was reported when it came).
    void reportMissingMembers() const;

    // --- set-up ---
    void initializeParts(MessageWnd::MsgWndPosType posType);
    void initializeSectionParts(PelmoraCoreLayer* layer, PelmoraSceneType scene, ConfigGacha::GachaMode mode,
                                MessageWnd::MsgWndPosType posType);
    void sectionPartsSetting(float delta);
    void setWaitManager(IWaitManager* manager) { m_waitManager = manager; }

    // --- window and messages ---
    void setMessageWindow(const std::string& text, std::int64_t charaId, int posType);
    void setSerif(long cardId, CardVoiceType type);
    void playSerifVoice(const std::string& voice);
    void stopSerifVoice();
    void setWindowVisible(bool visible);
    bool isDisplayedAll() const;
    void messageFinish();
    bool messageFinished() const;
    // The records the taps play through, from the first.
    void setMessageList(const std::vector<MStoryText>& list);
    void setNextStoryImage();
    void setBackGroundVisible(bool visible, float height);
    void createActionTitleBar(const std::string& title);
    void removeActionTitleBar();
    void resetMessageWindow();

    // --- skip ---
    void setSkipButtonVisible(bool visible);
    void onClickedSkipButton(engine::Ref* sender, unsigned int event);
    void skipScene();

    // --- touch gating ---
    void setTouchEnableArea(const engine::Rect& rect, bool inset);
    void clearTouchEnableArea();
    void addTouchEnablePeace(const PeaceTouchInfo& peace);
    void resetTouchEnablePeace();
    bool isTouchEnableArea(const engine::Vec2& point) const;
    void initializeArrowMode();
    void setTouchEnable(bool enable);

    // --- callbacks ---
    void setCallbackMessageFinish(PartsCallback cb) { m_onMessageFinish = std::move(cb); }
    void setCallbackClickedSkipBtn(PartsCallback cb) { m_onClickedSkip = std::move(cb); }
    void setCallbackTouchBegan(TouchBeganCallback cb) { m_onTouchBegan = std::move(cb); }
    void setCallbackTouchMoved(TouchCallback cb) { m_onTouchMoved = std::move(cb); }
    void setCallbackTouchEnded(TouchCallback cb) { m_onTouchEnded = std::move(cb); }
    void setCallbackTouchEndedOutArea(TouchCallback cb) { m_onTouchEndedOutArea = std::move(cb); }
    void setCallbackLoadSectionStory(PartsCallback cb) { m_onLoadSectionStory = std::move(cb); }
    void setCallbackSetNextMessage(PartsCallback cb) { m_onSetNextMessage = std::move(cb); }
    void setCallbackEnable(bool enable) { m_callbackEnable = enable; }

    // --- guide arrows ---
    void createGuideArrow();
    int addGuideArrow();
    void setArrowPosition(const engine::Vec2& point, int index);
    void setArrowRotate(int angle, int index);
    // Where an arrow turned by angle (0, 90, 180, 270) points at rect: the middle of the edge it faces.
    static engine::Vec2 arrowAnchor(const engine::Rect& rect, int angle);
    void setArrowAdjustPosition(const engine::Rect& rect, int angle, int index);
    void setArrowVisible(bool visible, int index);

    // --- guide finger and traced lines ---
    void createGuideFinger();
    void touchFingerParts(const std::vector<engine::Vec2>& points, int index);
    void moveFingerParts(const std::vector<engine::Vec2>& points);
    void lineRender(float delta);
    void clearMoveParts();

    // State the owner and tests read.
    MessageWnd* getMessageWnd() const { return _ccbPartsMsgWnd; }
    int getMessageIndex() const { return m_messageIndex; }
    bool getCallbackEnable() const { return m_callbackEnable; }

private:
    friend struct testsupport::TestAccess;

    engine::Vec2 shifted(const engine::Vec2& screenPoint) const;
    engine::Node* readGuideLayout(const char* path) const;
    TutorialGuideFinger* getFinger() const;
    void addLine(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to);
    void releasePathSteps();

    MessageWnd* _ccbPartsMsgWnd = nullptr;
    engine::ControlButton* _partsSkipButton = nullptr;
    engine::Node* _drawnodeAddNode = nullptr;
    engine::Node* _messageNode = nullptr;
    engine::LayerColor* _backLayer = nullptr;
    engine::Node* _imageAddNode = nullptr;
    std::set<std::string> _offeredMembers; // the names the layout gave, for the check after loading

    bool m_canTouchEvent = false;
    bool m_callbackEnable = false;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr; // retained
    IWaitManager* m_waitManager = nullptr;

    std::vector<MStoryText> m_messageList;
    int m_messageIndex = 0;
    std::vector<engine::Rect> m_touchEnableAreas;
    std::array<PeaceTouchInfo, kPeaceSlots> m_peaces{};
    int m_peaceCount = 0;

    PartsCallback m_onMessageFinish;
    PartsCallback m_onClickedSkip;
    TouchBeganCallback m_onTouchBegan;
    TouchCallback m_onTouchMoved;
    TouchCallback m_onTouchEnded;
    TouchCallback m_onTouchEndedOutArea;
    PartsCallback m_onLoadSectionStory;
    PartsCallback m_onSetNextMessage;

    PelmoraSceneType m_sceneType{};
    ConfigGacha::GachaMode m_gachaMode{};

    int m_arrowCount = 0;
    std::vector<engine::Vec2> m_guidePoints;
    int m_currentSegmentTag = 0;
    std::vector<engine::FiniteTimeAction*> m_pathSteps; // retained
};
