#pragma once
// The hideout room (SCENE_HIDEOUT): the room content in a zoomable scroll view, the walking
// prince and his furniture, the caption and the four buttons that fade 3 s after the last
// touch. It is built once the top reply, the enter transition, an unfinished date and the
// walking-figure loading are all settled, whichever comes last.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/layout/StockLoaders.h"
#include "engine/math/Geometry.h"
#include "engine/ui/ScrollView.h"

class ColorFader;
class HideoutCharacterController;
class HideoutContent;
class HideoutLayerParameter;
class HideoutRewardDto;
class MHideoutFurniture;
class PaidBalanceReload;
class PinchScrollView;
class TutorialMessageParts;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class Action;
class EventListenerCustom;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

// Stops a glide before a pinch zoom starts; one instance serves every room.
class HideoutLayerScrollViewDelegate : public engine::ScrollViewDelegate {
public:
    void scrollViewWillZoom(engine::ScrollView* view) override;
};

class HideoutLayer : public PelmoraCoreLayer, public PartsBaseObj, public HideoutCaptionDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutLayer";
    static constexpr int kPopupZOrder = 2147483642;
    static constexpr int kTutorialZOrder = 2147483641;
    static constexpr float kMaxZoom = 2.4f;
    static constexpr float kMinZoom = 0.45f;
    static constexpr int kDateTutorialId = 159;

    static HideoutLayer* create();
    HideoutLayer();
    ~HideoutLayer() override;
    const char* getTypeName() const override { return "HideoutLayer"; }

    void setSceneParameter(HideoutLayerParameter* parameter) { _parameter = parameter; }

    // Engine, layout and screen framework.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void tutorialStartError();
    void tutorialFinishError();
    void popupCompleteClose() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption*) override {}
    void notifyCaptionStartComplete(Caption*) override {}
    void notifyCaptionEndComplete(Caption*) override {}

    // The caption's delegate.
    void pressedBack(HideoutCaption* caption) override;
    void pressedRight(HideoutCaption* caption) override;
    void onCompletedAnimationShow(HideoutCaption* caption) override;
    void onCompletedAnimationHide(HideoutCaption* caption) override;

    // The frame of the room.
    void setupScene();
    void setupCaption();
    void setupDateIcon();
    void setupCharacter();
    void setupFurnitures();
    void initFurnitureRecordPlayer();
    void initFurnitureDearnessFountain();
    void initFurnitureBed();
    void initFurnitureCloset();
    void cacheEmotionalPrince();
    void lockControl(bool swallow);
    void unlockControl();
    void setUIVisible(bool visible);
    void scheduleUIInvisible();
    void unscheduleUIInvisible();
    void registerEventListeners();
    void unregisterEventListeners();

    // The camera.
    void setupScrollView();
    void scrollToTargetAndScaleObject(engine::Node* node, float duration, const engine::Vec2& anchor,
                                      float scale, std::function<void()> done);
    void scrollToTargetObject(engine::Node* node, float duration, const engine::Vec2& anchor,
                              std::function<void()> done);
    void focusCharacter();
    void setupFirstFocus();
    void setupTutorialStartFocus();
    void focusDearnessFountain(std::function<void()> done);
    void eventHandlerFallOutsideMotionStart();
    void clearScrollViewTouches();
    void setupTouchCover();
    bool onCoverTouchBegan(engine::Touch* touch, engine::Event* event);
    void onCoverTouchMoved(engine::Touch* touch, engine::Event* event);
    void onCoverTouchEnded(engine::Touch* touch, engine::Event* event);
    void onCoverTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Room buttons.
    void pressedGiveDream(engine::Ref* sender, unsigned int event);
    void pressedTakeWalk(engine::Ref* sender, unsigned int event);
    void pressedGift(engine::Ref* sender, unsigned int event);
    void pressedDate(engine::Ref* sender, unsigned int event);

    // Flows of the room.
    void displayActionAlertPopup();
    void displayGoodMorningPopup();
    void displayGoodNightPopup();
    void displayWakeupPopup();
    void displayPresentPopup();
    void displayTakeWalkPopup();
    void takeWalk(bool alone);
    void displayDateAskPopup();
    void displayDateInvitePopup(bool fromSetup);
    void displayDateResumeConfirmPopup();
    void displayDateCancelConfirmPopup();
    void displayHowToDateTodayPopup();
    void disableDateButton();
    void displayLockDatePopup();
    bool needDateWarningPopup(const std::string& characterId) const;
    void displayDateWarningPopup(const std::string& characterId, std::function<void()> start);
    void startDate();
    void changeSceneToScenario();
    void pressedRecordPlayer();
    void displayRecordPlayerPopup();
    void pressedDearnessFountain();
    void displayGiveDreamPopup();
    void displayGetDreamPopup();
    void playGiveDreamEffect();
    void onFinishedGiveDream();
    void displayLevelUpPopup();
    void displayLevelUpRewardPopup();
    void displayStoryReleasePopup();
    void displayFurnitureReleasePopup();
    void displayReleasedFurnitureListPopup();
    void displayDearnessFountainFullPopup();
    void pressedCloset();
    void displayClothesSelectPopup();
    bool tryPlayTutorial();
    bool tryPlayClothesTutorial();
    bool tryPlayDateTutorial();
    void playTutorial();
    void onTutorialMessageFinished(TutorialMessageParts* parts);
    void displayHowToPlayPopup();
    void displayClothesHowToPopup();
    void displayDateHowToPopup();
    void displayLifeTimePopup();
    void displayLifeTimeSelectedPopup();

    // Read by tests and the flows.
    HideoutContent* getContent() const { return _content; }
    PinchScrollView* getScrollView() const { return _scrollView; }
    HideoutCaption* getCaption() const { return _caption.get(); }

protected:
    HideoutLayerParameter* _parameter = nullptr; // not owned
    HideoutContent* _content = nullptr;          // the scroll view's container
    PinchScrollView* _scrollView = nullptr;      // in "_scrollArea"
    std::unique_ptr<HideoutCharacterController> _characterController;
    // Else after a gift's lost reply the room would offer dreams and items already spent.
    std::unique_ptr<PaidBalanceReload> _paidReload;
    bool _isControlEnabled = true;
    engine::RefPtr<HideoutCaption> _caption;
    std::function<void()> _afterCaptionHidden;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _coverListener;
    std::deque<std::shared_ptr<HideoutRewardDto>> _levelUpRewardQueue;
    std::deque<std::int64_t> _releasedStoryQueue;
    std::deque<std::shared_ptr<MHideoutFurniture>> _releasedFurnitureQueue;
    bool _isEnterTransitionFinished = false;
    bool _isTopReceived = false;
    bool _isDateResolved = false;
    bool _isChibiLoadingFinished = false;
    bool _isChibiLoadingShown = false;
    bool _showReleasedFurnitureList = false;
    TutorialMessageParts* _tutorialMessage = nullptr; // a child
    int _sectionTutorialId = 0;
    // Else a tutorial call's error popup closed without a retry would leave the room locked for good.
    bool _tutorialCallFailed = false;
    ColorFader* _fader = nullptr; // a child
    std::vector<engine::RefPtr<engine::EventListenerCustom>> _eventListeners;
    engine::RefPtr<engine::Action> _uiFadeAction;
    engine::RefPtr<engine::Action> _captionFadeAction;

private:
    void datePlayStartError();
    void fountainDrawError();
    void sendPointsAgain();
    void clampContainer();
    engine::Vec2 princeFocusAnchor(float zoom) const;
    engine::Vec2 fountainAnchor() const;
    void pressedBed();
    void wakeUpSequence();
    void showInterfaceAgain();
    // Takes up the section: its start request first, or play at once when it was started.
    bool startSectionTutorial(int id, const std::function<void()>& play);
    void displayHowToPopup(int groupId, int sectionId, bool lock);
    void sendTop();
    void onTopReceived();
    engine::Node* characterView() const;
    // Else a second tap, or a leave, before "hideout/date/playStart" answers would start the date twice
    // or with no story to open.
    bool _isDateStarting = false;
    // Else a second tap on the fountain before its answer would draw its points twice.
    bool _isFountainDrawing = false;

    // Replies, one member per request path.
    void tutorialExecStartReply();
    void tutorialExecFinishReply();

    friend struct testsupport::TestAccess;

    // Where the container goes so that the point (in the container at scale 1) sits at the
    // anchor of the view at that zoom, kept inside the room.
    static engine::Vec2 targetOffset(const engine::Vec2& point, const engine::Vec2& anchor, float scale,
                                     const engine::Size& viewSize, const engine::Size& contentSize);
    // The offset brought within the scroll view's smallest and largest offsets.
    static engine::Vec2 clampOffset(const engine::Vec2& position, const engine::Vec2& smallest,
                                    const engine::Vec2& largest);
};

PELMORA_NAMED_NODE_LOADER(HideoutLayerLoader, HideoutLayer, engine::LayerLoader);
