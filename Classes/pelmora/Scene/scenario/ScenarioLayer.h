#pragma once
// The story reader (SCENE_SCENARIO_PLAY_TOP): plays one story as script lines fetched unit by unit
// through the shared preloader, one line at a time, on taps or auto-play; offers the
// choices of a line, the log, skipping and hiding the window; reports the end of the
// story ("quest/story/finish") and leaves for the screen the opener named.
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "engine/layout/StockLoaders.h"
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/data/story/MStillCameraWork.h"

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/MStoryTextSendItem.h"
#include "Classes/pelmora/data/story/MStory.h"
#include "Classes/pelmora/data/story/MStoryTextEffect.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/scenario/ScenarioChoicesPopup.h"
#include "Classes/pelmora/parts/scenario/ScenarioLogPlayGlayScale.h"
#include "engine/2d/Sprite.h"

class CharByCharLabel;
class ConfigFacilityVisitConfirm;
class ConfigScenario;
class EmotionalPrince;
class MStoryMovie;
class PartsBase;
class ScenarioLayerParameter;
class ScenarioFader;
class ScenarioPrinceChoice;
class ScenarioStillLoader;

namespace testsupport {
struct TestAccess;
}

class ScenarioLayer : public PelmoraCoreLayer,
                      public ScenarioChoicePopupDelegate,
                      public ScenarioLogDelegate,
                      public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/scenario/ScenarioLayer";
    static inline const std::string& kUserNameMark = names::ScenarioLayer::USER_NAME_PLACEHOLDER;
    static constexpr int kDelayedSeTag = 1000;
    static constexpr int kFaceChangeTag = 1001;
    static constexpr int kEffectChildTag = 10000;
    static constexpr int kMovieZOrder = 2147483645;
    static constexpr float kPreloadPoll = 0.1f;

    static ScenarioLayer* create();
    static ScenarioLayer* createWithSpriteBuilderFile(const char* file, engine::Ref* owner,
                                                      const engine::Size& size,
                                                      ScenarioLayerParameter* parameter);
    ScenarioLayer();
    ~ScenarioLayer() override;
    const char* getTypeName() const override { return "ScenarioLayer"; }

    bool init() override;
    void buildViews() override;
    void setSceneParameter(ScenarioLayerParameter* parameter);
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnter() override;
    void onExitTransitionDidStart() override;

    // --- loading and stepping
    void playScenario();
    void loadStoryTextMaster(std::int64_t unitId, std::function<void()> onLoaded, bool textOnly);
    void checkFinishPreload(float);
    void startPlayScenario();
    void nextBtnGo();
    void nextStoryText();
    bool moveNextGroupScenario();
    void setSkipButtonEnable(bool enable);
    void waitAnimationEnd(float);
    bool isReadOver() const;
    bool isFirstChapterStory() const;
    // The player's running date is at the story before it, and this is that story.
    bool isBeforeDateStory() const;
    bool isAfterDateStory() const;
    bool isChoiceScene() const;

    // --- one line
    void showStoryTextLine(const MStoryText& line);
    void onFaderAnimationEnd(const MStoryText& line);
    void onFinishedLoadingStillImage(const MStoryText& line);
    void setupMainMessage();
    void updateMessageLabel(const MStoryText& line);
    // text with line breaks inserted where label would wrap it; measured on measure, or on a
    // fresh 192 x 46 label without one.
    std::string createLineBrokeText(const std::string& text, CharByCharLabel* label, engine::Label* measure);
    // A text with colour runs ("</>") keeps its own line breaks.
    bool isColorJusifiedStoryText(const std::string& text) const;
    void updateSpeaker(const MStoryText& line);
    void updateMessageWindow(const MStoryText& line);
    void updateBackground(const MStoryText& line);
    void updateCharacter(const MStoryText& line, int slot);
    static UnusualCutinType getUnusualCutinTypeFromStoryText(const MStoryText& line);
    void setPrinceAndPrinceEffectVisible(bool visible, int slot);
    void setEmotionalPrincePosition(int slot, const engine::Vec2& pos);
    static bool existsFadeInOutEffect(const MStoryText& line, int slot);
    void updateVoice(const MStoryText& line);
    void updateKeepScreenState(float);
    void setVisibleVoiceImage(bool visible);
    void updateBGM(const MStoryText& line);
    void updateBgmById(std::string bgmId);
    void updateSE(const MStoryText& line);
    void stopSeCheck();
    void updateStillImage(const MStoryText& line);
    void setUnDisplayButtonEnable(bool enable);
    void getAppearedCharaIds(const MStoryText& line);
    void removeEffectAction(engine::Node* node);

    // --- characters and their effects
    void updateCharacterAnimation(const MStoryText& line);
    void updateIndividualCharaEffect(const MStoryText& line);
    void addIndividualCharaCcb(const std::string& imageId, int slot);
    void setupCharacterNodeFace(const MStoryText& line);
    void updateCutinCharacterCcb(EmotionalPrince* picture, int effectId);
    void updateCutinAllCharacterCcb(const MStoryText& line);
    void animationPartsCheck(engine::Node* node, int effectId, float delay);
    void theEntireAnimation(int type, float delay);
    static constexpr const char* kOrientationModuleName = "ScreenOrientation";
    void updateMenuDesign(const MStoryText& line);
    void updateWindowAnimation(const MStoryText& line);
    void updateLongTimeBgEffect(const MStoryText& line);
    void removeBgLongEffectAddNode();
    int getBgLongEffectId() const { return _bgLongEffectId; }

    // --- stills
    void updateStillCameraWork(const MStoryText& line);
    void configureStillCameraMode(const MStoryText& line);
    // The ice mirror starts from the card itself rather than its family's main card.
    std::vector<int> getStillIdListByCardId(long cardId, bool fromMainCard = true) const;
    bool isStillCameraMode() const { return _isStillCameraMode; }
    int getStillCameraWorkIndex() const { return _stillCameraWorkIndex; }
    const std::vector<MStillCameraWork>& getStillCameraWorks() const { return _stillCameraWorks; }

    // --- cut-ins and the sequences some of them start
    static bool is5thAnniversary(int type) { return type == 19 || type == 20; }
    void updateCutinCcb(const MStoryText& line);
    void updateCutinCcbByTimeline(const MStoryText& line);
    void settingAnimation(const MStoryText& line);
    void forwardWithoutCutinCcb();
    bool isInactiveCcbStory() const;
    void setup5thPrinceEnable(int type, int slot);
    void setup5thAnniversaryAnimationTimeline(const MStoryText& line);
    void setup5thAnniversaryAnimationEndTimeline(const MStoryText& line);
    void setup5thAnniversaryAnimation(const MStoryText& line);
    void setup5thAnniversaryAnimationRing(const MStoryText& line);
    void setup5thAnniversaryCutinPrince(const MStoryText& line);
    void setupIceMirrorStillAnimation(long cardId);
    void setupBridalAnimation(const MStoryText& line);
    void ringAnimation();
    void runEventStillGetAnim();
    int getCutinEffectId() const { return _cutinEffectId; }
    UnusualCutinType getCutinType() const { return _cutinType; }
    int getCutinTimelineIndex() const { return _cutinTimelineIndex; }
    PartsBase* getCutinPart(bool front) const;
    const std::vector<int>& getFifthStillIds() const { return _fifthStillIds; }
    bool isWaitingSwipe() const { return _isWaitingSwipe; }
    bool isEscortClearPending() const { return _isEscortClearPending; }

    // --- movies
    bool isStoryMovie(const MStoryText& line) const;
    bool playStoryMovie(const MStoryText& line);
    void playStoryMovie(const MStoryMovie& movie, int orientation, std::function<void()> onEnd,
                        std::function<void()> onError);
    void showStoryMovieSkipPopup(std::function<void()> onCancel, std::function<void()> onSkip);
    int getLastStoryMovieId() const { return _lastStoryMovieId; }

    // --- the first-run tutorial's overlay
    void setTutorialSkipButton();
    void openPopupPrinceStoryProgress();
    void setTutorialMessageParts();
    static constexpr int kTutorialProgressStep = 23;
    static constexpr const char* kProgressPopupName = "pelmora-popup-PrinceStoryProgress";

    // --- story animations and the send item
    bool hasStoryAnimation(int seqNo) const;
    bool checkStartStoryAnimation(int seqNo);
    void checkEndStoryAnimation(int seqNo);
    bool isPlayingAnimation() const { return !_playingAnimationParts.empty(); }
    bool isStoryAnimationFinish();
    void removeFinishAnimation();
    void finalizeStoryAnimation();
    std::vector<MStoryTextAnimation> getStoryAnimation(int seqNo) const;
    bool hasSendItemEffect(int seqNo) const;
    bool isLoadedSendItemEffect(int seqNo) const;
    void updateSendItemEffect();
    bool isSendItemEffectFinish() const;
    void finalizeSendItemEffect();
    void finalizeAnimation();
    bool hasSendItemSeqNextCcbAnim(const MStoryText& line) const;
    engine::Node* getSendItemEffectPart() const { return _sendItemEffectPart; }

    // --- input
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch*, engine::Event*) { _isTouchEnabled = true; }
    void handleScreenTapped();
    void onClickedAutoButton(engine::Ref* sender, unsigned int event);
    void onClickedSkipButton(engine::Ref* sender, unsigned int event);
    void onClickedMenuOpenButton(engine::Ref* sender, unsigned int event);
    void onClickedMenuCloseButton(engine::Ref* sender, unsigned int event);
    void onClickedHideButton(engine::Ref* sender, unsigned int event);
    void onClickedLogButton(engine::Ref* sender, unsigned int event);
    void startAutoPlay();
    void stopAutoPlay();
    void setAutoButtonLabel();
    void autoNextTalk(float);
    void waitAutoNextTalk(float);
    void waitVoiceEndByCcb(float);
    void animCallBackAutoPlay();
    void completedAnimationSequenceNamed(const char* name) override;
    bool isSkipStopper(int index) const;
    void keyBackClicked(engine::Event* event) override;

    // --- the end
    void storyFinishedFunction();
    void sendStoryFinish();
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void changeScene(int sceneType);
    bool showNextPrinceStoryPopup();
    bool createNextPrinceStoryPopup(std::int64_t cardId, int cardStorySeqNo, bool isNew);
    void showEscortEventClearPopup();
    bool showEscortEventSelectPrincePopup(std::function<void()> action);
    bool showEscortEventAllClearPopup(std::function<void()> action);
    // The story is the one that closes its quest's group (the before-story of a story-only
    // chapter, else the after-story of the group's last quest).
    bool isShowClearEffect() const;
    void setupQuestClearMark();

    // --- choices and log
    void choicePopupCheck();
    void showChoicesPopup(ChoicePointFlg kind);
    // The date spots of the story before a date; false when there is nothing to offer.
    bool showDateSpotChoicesPopup();
    void touchUpRightBtn(ScenarioChoicesPopup* popup) override;
    void touchUpLeftBtn(ScenarioChoicesPopup*) override {}
    void touchUpLogBtn(ScenarioLogPlayGlayScale* log) override;
    void showPrinceChoicesPopup();
    // A prince confirmed in the prince choice: the story follows his unit.
    void touchUpRightBtn(ScenarioPrinceChoice* popup);
    bool isOpenAllChoices() const;
    ScenarioPrinceChoice* getPrinceChoice() const { return _princeChoice; }

    // For the screens that follow and for tests.
    const std::vector<MStoryText>& getStoryTexts() const { return _storyTexts; }
    const std::vector<MStoryText>& getLogTexts() const { return _logTexts; }
    int getCurrentTextIndex() const { return _currentTextIndex; }
    int getShownSeqNo() const { return _shownSeqNo; }
    bool isTouchEnabled() const { return _isTouchEnabled; }
    bool isAutoPlay() const { return _isAutoPlay; }
    float getAutoPlayInterval() const { return _autoPlayInterval; }
    bool isStoryFinishSent() const { return _isStoryFinishSent; }
    bool isLinePresented() const { return _isLinePresented; }
    const std::vector<std::int64_t>& getGroupStoryIds() const { return _groupStoryIds; }
    ScenarioChoicesPopup* getChoicesPopup() const { return _choicesPopup; }
    std::int64_t getSelectedDateSpotId() const { return _selectedDateSpotId; }
    CharByCharLabel* getMessageLabel() const { return _messageLabel; }
    CharByCharLabel* getStillMessageLabel() const { return _stillMessageLabel; }
    EmotionalPrince* getEmotionalPrince(int slot) const {
        return slot >= 0 && slot < 3 ? _emotionalPrinces[static_cast<std::size_t>(slot)] : nullptr;
    }

private:
    friend struct testsupport::TestAccess;
    // A screen narrower than the message block shrinks the four message windows to it.
    void fitMessageWindowsToScreen();
    void showFixedBackground();
    void popMessageWindow(const MStoryText& line, int cutin);
    void onTextFinished();
    std::string replaceUserName(const std::string& text) const;
    // The effect tagged 401 taken off, its id left as it is; purge: the engine's caches
    // (fonts kept) go too.
    void removeBgLongEffect(bool purge);
    bool openMovieAttention(const MStoryMovie& movie, std::function<void()> onEnd,
                            std::function<void()> onError);
    bool isTutorialProgressStep() const;
    bool showEscortFollowUpPopup(const char* layout, std::function<void()> action);
    void backToSupporterChoice();
    // Every story of the card read, and not a reading again: the cleared popup, whose close
    // leaves for next.
    bool showPreEvoStoryClearedPopup(std::int64_t userCardId, std::int64_t cardId, std::size_t evolutions,
                                     int next);
    // A choice whose popup could not open: the player is told and the reading left for home.
    void choiceNotShown();
    // The chosen line (ConfigScenario's choice) read on, or the date story finished.
    void goOnWithChoice();
    void placeLogButton(ScenarioChoicesPopup* popup);
    void openLog();
    // Opened from the story archive or an event's story groups: choices are asked, never kept.
    bool isArchiveReading() const;
    // The prince choice applied without asking at the current line; 0 for none.
    int findAppliedPrinceChoice();
    void showEmptyUnitPopup(std::int64_t unitId, std::function<void()> onLoaded, bool textOnly,
                            bool retryAllowed);
    void finishSkip();
    // Tags a cut-in part and sends the ends of its timelines through the reader.
    void attachCutinTimelines(PartsBase* part);
    void continueAfterFinishReply();
    // The chapter title again, for the clear of the quest's group.
    void openChapterClear(bool storyOnlyQuest, int nextSceneType);
    void leaveAfterReport();
    void sendDateQuestStart();
    void sendDatePlayFinish();
    // A guild facility visit read to its end is confirmed; its rewards are shown before leaving.
    void visitConfirmCommunication();
    void onVisitConfirmed();
    bool menuOpen() const;
    const char* menuToOpen();
    void stopLineSounds();
    const MStoryText* currentLine() const;
    // A layout member's visibility, nothing for one the layout left out (hidden).
    static void showNode(engine::Node* node, bool visible) {
        if (node) node->setVisible(visible);
    }
    static bool isShown(const engine::Node* node) { return node && node->isVisible(); }

    // The reader's own layout members: the node bound last (the name map keeps the first).
    engine::RefPtr<engine::Node> _characterBaseNode;
    engine::RefPtr<engine::Node> _characterNode[3];
    engine::RefPtr<engine::Node> _stillBalloon;
    engine::RefPtr<engine::Node> _stillTextArea;
    engine::RefPtr<engine::Node> _textPlayNode;
    engine::RefPtr<engine::Sprite> _stillImage;
    engine::RefPtr<engine::Node> _logButtonNode;
    engine::RefPtr<engine::Node> _cutinPartsAddNode;
    engine::RefPtr<engine::Node> _frontCutinPartsAddNode;
    engine::RefPtr<engine::Node> _frontSendItemEffectNode;
    engine::RefPtr<engine::Node> _frontStoryAnimationNode;
    engine::RefPtr<engine::Node> _bgLongEffectAddNode;
    std::vector<MStoryText> _storyTexts;
    std::vector<MStoryText> _logTexts;
    int _currentTextIndex = 0;
    int _shownSeqNo = 0;
    int _storyAnimationState = 0;
    std::string _userName;
    MStoryTextSendItem _sendItem;
    std::vector<MStoryTextAnimation> _storyAnimations;
    MStory _story;
    ScenarioLayerParameter* _sceneParameter = nullptr; // not owned
    ConfigScenario* _configScenario = nullptr;         // the single instance
    std::vector<std::int64_t> _groupStoryIds;
    int _groupStoryIndex = 0;
    bool _isTextLoaded = false;
    bool _isDoorLoading = false; // the door screen before a date is still opening
    bool _isTouchEnabled = true;
    bool _isLinePresented = false;
    bool _isAutoPlay = false;
    float _autoPlayInterval = 3.f;
    bool _isStoryFinishSent = false;
    int _eventStillId = -1;
    engine::RefPtr<ConfigFacilityVisitConfirm> _facilityVisitConfirm;
    engine::RefPtr<ScenarioFader> _fader;
    std::array<engine::Node*, 3> _princeBackEffects{};
    std::array<engine::Node*, 3> _princeFrontEffects{};
    std::array<EmotionalPrince*, 3> _emotionalPrinces{}; // children of the character slots
    engine::Vec2 _textPlayNodePosition;
    ScenarioChoicesPopup* _choicesPopup = nullptr; // a child while open
    std::string _reservedBgmId;
    CharByCharLabel* _messageLabel = nullptr;      // a child of "_mainMessageArea"
    CharByCharLabel* _stillMessageLabel = nullptr; // a child of "_stillTextArea"; still designs only
    std::function<void()> _textFinishedCallback;   // run by the labels once their text is whole
    int _bgLongEffectId = 0;                       // the long background effect on screen; 0 without one
    std::vector<std::int64_t> _appearedCharaIds;
    engine::Node* _sendItemEffectPart = nullptr;     // a child of "_frontSendItemEffectNode" while shown
    std::list<engine::Node*> _playingAnimationParts; // children of "_frontStoryAnimationNode"
    bool _isMenuVisibleBeforeAnimation = false;
    // The cut-in on screen: its effect row, type and timeline; 0, 0 and 1 without one.
    int _cutinEffectId = 0;
    UnusualCutinType _cutinType{};
    int _cutinTimelineIndex = 1;
    bool _isAutoPlayPausedByCutin = false;
    bool _isFifthPrinceHidden = false;
    std::vector<int> _fifthStillIds;
    bool _isWaitingSwipe = false;
    engine::Vec2 _swipeStartPoint;
    std::unique_ptr<ScenarioStillLoader> _stillLoader;
    bool _isStillCameraMode = false;
    std::vector<MStillCameraWork> _stillCameraWorks;
    int _stillCameraWorkIndex = 0;
    int _lastStoryMovieId = 0;
    std::int64_t _choicePrinceCardId = 0; // the prince chosen earlier in a story list
    // The spot picked in the date spot choice before a date; 0 until one is picked.
    std::int64_t _selectedDateSpotId = 0;
    bool _isEscortClearPending = false;
    // The units a skip has walked into, so a loop of next units ends it; the flag marks the
    // skip's own continuation in a new unit.
    std::set<std::int64_t> _skipWalkedUnits;
    bool _isSkipWalking = false;
    // The finish reply already handled: a second one would end the story twice (two offers of
    // the next story, two scene changes).
    bool _isFinishReplied = false;
    ScenarioPrinceChoice* _princeChoice = nullptr; // a child while open
    // What a cut-in's sequence does when one of its timelines ends; empty: the reader's own
    // timeline handling.
    std::function<void()> _cutinEndCallback;

    // Replies, one member per request path.
    void scenarioFinishReply(engine::Ref* request);
    void facilityConfirmVisitReply(engine::Ref* request);
    void questBattleStartReply(engine::Ref* request);
    void questPlayFinishReply(engine::Ref* request);
};

PELMORA_NAMED_NODE_LOADER(ScenarioLayerLoader, ScenarioLayer, engine::NodeLoader);
