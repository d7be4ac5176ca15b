#pragma once
// The key-quest area screen (SCENE_KEYQUEST_AREA): one list of key quests per tab (main story,
// event, daily). Inert until the restricted-function reply; taps are taken only after
// the first "quest/keyquest/enter" reply, and every way out waits for the caption to
// finish hiding.
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MKeyquest.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

template <class T> class ListboxView;
class ConfigBeginnerLesson;
class InformationPopup;
class ConfigKeyquestEnter;
class ConfigKeyquestOpen;
class MKeyquestOpenItem;
class MStoryTextLoader;
class PaidBalanceReload;
class QuestTabParts;

class KeyquestAreaLayerParameter : public SceneParameter {
public:
    KeyquestAreaLayerParameter() = default;
    KeyquestAreaLayerParameter(int keyquestAreaId, int previousSceneId, int keyquestTabType)
        : keyquestAreaId(keyquestAreaId), previousSceneId(previousSceneId), keyquestTabType(keyquestTabType) {
    }
    int keyquestAreaId = 0;
    int previousSceneId = 0; // 0 keeps home
    int keyquestTabType = 0; // taken only when it names a tab
};

namespace testsupport {
struct TestAccess;
}

class KeyquestAreaLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    // What a tap on a key quest leads to; the first rule that holds wins.
    enum class Selection {
        MoveQuestList,  // into its quests, its map or its sub-area
        ChapterZero,    // the first quest list of a world whose opening is not cleared
        WorldNotAdded,  // a main story whose world the player does not have yet
        TrainingKeyBuy, // a training key quest with too few keys
        TrainingOpen,   // a training key quest with enough keys
        UsingItem,      // can be opened with the owned keys
        ItemShortage,   // has keys to open it, but too few are owned
        Timeover,       // nothing opens it now
    };

    static constexpr const char* kLayout = "ccbi/scene/main/KeyquestAreaLayer";
    static constexpr const char* kCurrentWorldKey = "pelmora:current_world_id";

    static int s_previoutSceneId;
    static KeyquestTabType s_keyquestTabType;
    static const std::set<KeyquestTabType> s_keyquestTabTypes;
    // Each tab's layout member, and the settings key of the time it was last chosen.
    static const std::map<KeyquestTabType, std::string> s_tabButtonMemberNames;
    static const std::map<KeyquestTabType, std::string> s_tabSelectTimeKeys;
    static const std::map<WorldId, int> s_worldSceneTypes;
    // The lessons that guide on this screen, and the tab each opens.
    static const std::map<int, KeyquestTabType> s_lessonTabTypes;
    static constexpr int kSectionTutorialTag = 101;
    static constexpr int kBeginnerLessonTag = 201;

    static KeyquestAreaLayer* create();
    KeyquestAreaLayer();
    ~KeyquestAreaLayer() override;
    const char* getTypeName() const override { return "KeyquestAreaLayer"; }

    void setSceneParameter(KeyquestAreaLayerParameter* parameter);
    int getPreviousSceneId() const { return s_previoutSceneId; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    virtual void runAnimationsForSequenceNamed(const char* name, float delay);
    virtual void setAnimCallback(std::function<void()> callback) { _animCallback = std::move(callback); }
    virtual engine::LayoutAnimationManager* getAnimationManager();

    // --- screen ---
    void setCaptionName(int keyquestAreaId);
    bool checkClickNg(bool withList);
    void sceneChangeHide();
    void btnQstBanner(engine::Ref* sender, unsigned int event);
    // The score-challenge button: open or greyed by the restricted functions, with the
    // one-time release notice.
    void setScoreChallenge();
    void btnScoreChallenge(engine::Ref* sender, unsigned int event);
    void setBackground();
    void runBackgroundAnimation(KeyquestTabType tab, bool open);

    // --- lists and tabs ---
    std::vector<MKeyquest> getMKeyquestList(KeyquestTabType tab);
    static std::vector<MKeyquest> arrangeOpenedQuestToTop(const std::vector<MKeyquest>& rows);
    void createListbox();
    void setQuestTab();
    void pressedQuestTab(KeyquestTabType tab);
    void saveKeyquestTabTime(KeyquestTabType tab);
    void hideListbox();
    void autoScrollMainStoryViewToTheBottom();
    // In the lesson's arrow mode, the first shown cell of the current list that takes the
    // guide arrow keeps it.
    void updateArrowIfExist();
    void showNewWorldReleasedAnim();

    // --- selection and entry ---
    void selectKeyquest(const MKeyquest& keyquest);
    void moveQuestListScene(const MKeyquest& keyquest);
    void moveToQuestListOfChaperZero(WorldId world);
    static WorldId getCurrentWorldId();
    void requestEnterAPI();

    // --- popups ---
    void showKeyquestOpenPopup();
    void showFreeTimeNowPopup();
    void showNoPlayablePopup();
    void showTimeoverPopup();
    void showUsingItemPopup(const MKeyquestOpenItem& item);
    void showItemShortagePopup(const MKeyquest& keyquest);
    void showTrainingKeyBuyPopup(const MKeyquestOpenItem& item, int owned);
    void showTrainingQuestOpenPopup(const MKeyquestOpenItem& item, int owned);
    void showItemReceivePopup();
    // A section tutorial's rewards ({"o", "i", "c"} maps); its OK sends the enter request.
    void showTutorialItemReceivePopup(const engine::ValueVector& rewards);
    void showInformation(int informationId);
    void showNoticePopup(const std::string& topText, const std::string& bottomText);

    // --- section tutorials and the beginner lesson ---
    void setSectionTutorialInfo();
    void showSectionTutorial();
    // The tutorial of a world released just now, after its animation on the main tab.
    void showMainStorytabSectionTutorial();
    void setSectionTutorialParts(float dt);
    void setupBeginnerLesson();
    bool isLessonArrowMode() const { return _isLessonArrowMode; }

    bool hasCaptionEndAction() const { return static_cast<bool>(_captionEndAction); }
    bool isTopHierarchy(KeyquestTabType tab) const;

private:
    friend struct testsupport::TestAccess;
    void setCaptionEndAction(std::function<void()> action);
    void setEventBackground();
    ListboxView<MKeyquest>* currentListbox() const;
    void descendToSubArea(const MKeyquest& parent, int subAreaId);
    void goUpHierarchy();
    void showWorldNotAddedPopup(int worldId);

    static constexpr int kTopZOrder = 2147483647;
    static constexpr int kTutorialPopupZOrder = kTopZOrder - 1;
    template <class Popup> void openKeyquestPopup(Popup* popup, const char* name, int zOrder);
    void leaveForShop(int sceneType);
    void initializeOnRestrictReply();
    void resolveAreaAndTab();
    void showParentBanner(const MKeyquest& parent);
    void switchToTab(KeyquestTabType tab);
    QuestTabParts* tabPart(KeyquestTabType tab) const;
    engine::Size cellSize(KeyquestTabType tab, long long index);
    int cellKind(KeyquestTabType tab, const MKeyquest& row) const;
    SceneCallback sceneChangeHandler();
    // A lesson guides this screen now, before its arrow step, with a tab of its own.
    static bool isLessonArrowStep();
    ConfigBeginnerLesson* beginnerLessonConfig();
    void sendGuideSeq();
    void onSectionTutorialFinished();
    void showLessonMessages(std::int64_t unitId);
    void showDistributionPopup(bool received);
    void onDistributionReply();

    std::function<void()> _captionEndAction;
    // Each keeps its tab's rows; children of "_keyquestListArea".
    std::map<KeyquestTabType, ListboxView<MKeyquest>*> _listboxes;
    std::map<int, engine::Size> _cellSizeCache;
    std::map<KeyquestTabType, bool> _isTopHierarchy;
    ConfigBeginnerLesson* _beginnerLessonConfig = nullptr; // owned, made on first use
    ConfigKeyquestEnter* _enterConfig = nullptr;           // owned
    ConfigKeyquestOpen* _openConfig = nullptr;             // owned
    // An opening whose reply was lost would leave the key items shown as before the spending.
    std::unique_ptr<PaidBalanceReload> _paidReload;
    int _keyquestAreaId = 1;
    bool _hasSectionTutorial = false;
    bool _isLessonArrowMode = false;
    int _sectionTutorialId = 0;
    bool _isEntered = false;
    std::list<MStoryText> _lessonMessages;
    MStoryTextLoader* _lessonTextLoader = nullptr; // owned, made on first use
    InformationPopup* _informationPopup = nullptr; // not owned: a child of the screen, kept hidden
    int _bannerInformationId = 0;
    int _arrowKeyquestId = -1;
    bool _isInputLocked = false;
    engine::LayoutAnimationManager* _animationManager = nullptr; // the layout's, held by the screen
    std::function<void()> _animCallback;

    // Replies, one member per request path.
    void enterReply();
    void openReply();
    void sectionTutorialStartReply();
    void sectionTutorialFinishFailed();

    const std::vector<MKeyquest>& currentRows() const;
    static Selection decideKeyquest(const MKeyquest& keyquest);
    void requestOpenAPI(int keyquestId);
    void refreshCurrentList();
};
