#pragma once
// The prince menu (SCENE_PRINCE_TOP): the main deck on a turntable, the five main buttons with the
// count of princes against the card limit, the new-story, archive and favourite buttons.
// Every way off leaves through the caption; the first accepted one makes the screen busy.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/prince/PrinceScreenLayer.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Ref.h"

namespace testsupport {
struct TestAccess;
}

class ConfigBeginnerLesson;
class ConfigPrinceStoryList;
class EmotionalPrince;
class MStoryText;
class MStoryTextLoader;
class PrinceTopMainMenus;
class TurnTableView;
namespace engine {
class Label;
}

class PrinceTopLayer : public PrinceScreenLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/PrinceTopLayer2";
    static constexpr int kSectionTutorialTag = 101;
    static constexpr int kGuideZOrder = 2147483643;
    static constexpr int kSerifVoiceType = 16;
    static constexpr int kSerifLineLength = 19;
    static constexpr CardViewSituationType kPictureSituation = CardViewSituationType(1100);
    static constexpr float kTextureScale = 0.5f;
    static constexpr float kDefaultPictureScale = 0.425f;

    static PrinceTopLayer* create();
    PrinceTopLayer();
    ~PrinceTopLayer() override;
    const char* getTypeName() const override { return "PrinceTopLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void buildViews() override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void keyBackClicked(engine::Event* event) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void tutorialFinishError(const std::string& apiPath, engine::Ref* request);
    void lessonStepError(const std::string& apiPath, engine::Ref* request);
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;

    void setupScene();
    void onClickedNewStoryButton(engine::Ref* sender, unsigned int event);
    void onClickedFavoritePrinceButton(engine::Ref* sender, unsigned int event);
    void onClickedArchiveButton();
    // Greys the global menu out while the first-run tutorial guides here.
    void setGrayOutDisenableBtn();

    // --- guides ---
    // The first-run tutorial's step on this menu: the arrow at the deck or training button.
    void setTutorialParts();
    // The message window of the current section tutorial (the float carries nothing).
    void setSectionTutorialParts(float);
    void setSectionTutorialArrow();
    void showBeginnerLessonGuide();
    int getSectionTutorialOption() const { return _sectionTutorialOption; }

    // --- turntable ---
    void setupTurnTable();
    void createEmotionalPrinceList();
    void loadEmotionalPrince(int start);
    void showSerif(long cardId);

    // The menu hook of the global menu and the status bar: false while busy.
    bool menuSelected(int sceneType);

    bool isBusy() const { return _isBusy; }
    const std::vector<EmotionalPrince*>& getEmotionalPrinces() const { return _emotionalPrinces; }
    // The turntable on its anchor (or on the screen, without one); null before it is built.
    TurnTableView* getTurnTable() const;
    engine::Label* getSerifLabel() const { return _serifLabel; }
    bool hasAfterRequestAction() const { return static_cast<bool>(_afterRequestAction); }
    void setSectionTutorialOption(int option) { _sectionTutorialOption = option; }

private:
    friend struct testsupport::TestAccess;
    enum class Input { Stays, Off };
    // The leaving pattern: refused while busy; the sound, input off where asked, the change
    // stored and the caption hidden. False when refused.
    bool leave(const char* sound, Input input, std::function<void()> change);
    // A leave taken while already busy (after a request): the busy lock is recorded with it.
    void leaveBusy(std::function<void()> change);
    void wireMainMenus();
    // The favourite button's locked look below the open level.
    void lockFavoriteButton();
    // Picks the guide of this visit: a beginner lesson first, then the next section tutorial.
    void chooseGuide();
    // Starts the section tutorial of the current option, or shows it when started before.
    void startSectionTutorial(bool arrowOnly);
    void runAfterRequestAction();
    // Lesson 3 clears the menu's first two introductions before the buttons work again.
    void finishIntroductionsThenFree(int option);
    engine::Rect worldRectOf(engine::Node* node) const;
    void showNewStoryBadge();
    void pictureLoaded(int index);
    void swipeBegan();
    void swipeEnded();
    void tapped();
    void longTapped();
    EmotionalPrince* currentPicture() const;
    void showBlackBackground(EmotionalPrince* picture);

    std::vector<EmotionalPrince*> _emotionalPrinces; // children of the turntable's objects; null when empty
    int _sectionTutorialOption = 0;
    bool _isExiting = false;
    bool _isBusy = false;
    std::function<void()> _afterRequestAction;
    std::vector<MStoryText> _lessonTexts;
    engine::RefPtr<ConfigBeginnerLesson> _configBeginnerLesson; // owned; this screen is its delegate
    engine::RefPtr<MStoryTextLoader> _storyTextLoader;          // owned, made on first use
    float _turnFadeDuration = 0.3f;
    ConfigPrinceStoryList* _configPrinceStoryList = nullptr; // the shared object, not owned

    engine::Node* _turnTableAnchor = nullptr;   // retained
    engine::Node* _uiNode = nullptr;            // retained
    PrinceTopMainMenus* _mainMenus = nullptr;   // retained
    engine::Node* _btnNewStory = nullptr;       // retained
    engine::Node* _btnFavoritePrince = nullptr; // retained
    engine::Node* _functionNode = nullptr;      // retained
    engine::Label* _serifLabel = nullptr;       // retained

    // Replies, one member per request path.
    void sectionTutorialStartReply();
    void sectionTutorialFinishReply();

    // The tag of the beginner lesson's message part.
    static constexpr int kLessonMessageTag = 1000;
    // True when the four badge counts add up above zero and there is a new story; the
    // question is asked only then.
    static bool isNewStoryBadgeShown(int badgeSum, const std::function<bool()>& hasNewStory);
};
