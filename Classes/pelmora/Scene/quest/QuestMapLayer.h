#pragma once
// The area map of one country (SCENE_QUEST_MAP_DETAIL): the country's map part in a pinch-zoom view,
// the caption and global menu around it, and after a quest the queue of entry popups.
// Area taps open only once that queue has nothing more to show.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/base/Value.h"
#include "engine/layout/StockLoaders.h"

class ConfigShopRecoverStamina;
class ConfigStaminaItemRecovery;
class ConfigEventMap;
class EventBannerLoader;
class TutorialMessageParts;
class ConfigBeginnerLesson;
class MStoryTextLoader;
namespace engine {
class FiniteTimeAction;
class LayerColor;
} // namespace engine
class QuestMapDetail;
class PinchScrollView;

class QuestMapLayerParameter : public SceneParameter {
public:
    bool _fromCountryMap = false;
    bool _enterWithFocusInAndOut = false;
};

namespace testsupport {
struct TestAccess;
}

class QuestMapLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/quest/QuestMapLayer";
    static constexpr int kScrollViewTag = 100;

    static QuestMapLayer* createWithSpriteBuilderFile(const char* file);
    QuestMapLayer();
    ~QuestMapLayer() override;
    const char* getTypeName() const override { return "QuestMapLayer"; }

    void setSceneParameter(QuestMapLayerParameter* parameter) { _sceneParameter = parameter; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    // Per frame until the world 2/3 pictures are in; then the white cover opens.
    void checkFinishPrepareResource(float dt);
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void tutorialStartReply();
    void tutorialFinishReply();
    void keyBackClicked(engine::Event* event) override;
    // One notice in the screen's notice popup, made on first use.
    void openInformationPopup(int informationId);
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    static bool isWorld2TypeBasedWorld(int worldId) { return worldId == 2 || worldId == 3; }
    // World 2/3 maps opened from another screen: the white-in part, then the focus.
    void enterWithFocusInAndOut();
    void showEnteringFocus();
    // Sends the player to an unread area story; false when it has been read.
    bool readNewStory(std::int64_t storyId);
    // The pending section tutorial that points at an area of this country; -1 when none.
    int getEnableFromMapToQuestListSectionTutorialId() const;
    // The section tutorial that points at the area of its quest.
    void setupSectionTutorialGoToQuestList(int tutorialId);
    // First-run tutorial steps 6 and 13 on the map.
    void setTutorialParts();
    // The next beginner-lesson step of this map: messages or arrows on area buttons.
    void setupBeginnerLesson();
    void createMsgParts(int c);
    engine::Rect getTutorialTouchRect();
    void setTutorialLastScene(int c, TutorialMessageParts* parts);
    void requestTutorialStart(float dt);
    void requestTutorialFinish(float dt);

    // Banners: place 8 on normal maps; 9, 10 and 18 on event maps.
    void setBanner();
    void setEventMapBanner();
    // The event panel from the "rankingevent/disp/event" reply.
    void displayEventInfo(const engine::ValueMap& eventInfo);
    // The entry popup queue: each step that shows something runs the queue again when it
    // is dismissed; with nothing left the map takes taps.
    void dispPopup();
    bool showRoadOpenAnime();
    bool showQuestCompPopup();
    bool showRewardPopup();
    bool showMapNotOpenPopup();
    void showCardLimitOverPopup();
    void showQuestListRecoverStaminaPopup();
    void showStaminaRecoveryItemPopup(long itemId, int count);
    void onClickedStory(engine::Ref* sender, unsigned int event);
    void onClickedReward(engine::Ref* sender, unsigned int event);
    static constexpr const char* kBadgeRewardPopupName = "pelmora-popup-BadgeRewardPopup";
    bool isAnyPopupVisible() const;
    // The country's badges: owned against all badges of its quest groups.
    void showGageInfo();
    void showAreaStoryPopup();
    void showBadgeRewardPopup();

    PinchScrollView* getScrollView() const;

    ConfigShopRecoverStamina* _shopRecoverStamina = nullptr; // owned, made on first use
    QuestMapLayerParameter* _sceneParameter = nullptr;       // not owned
    std::int64_t _enterAreaGroupId = 0;
    int _eventMapState = 0;
    int _nextSceneType = 0;
    ConfigStaminaItemRecovery* _staminaItemRecovery = nullptr; // owned, made on first use
    ConfigEventMap* _eventMap = nullptr;                       // owned, event maps only
    EventBannerLoader* _bannerLoader = nullptr; // the constructor retains, the destructor releases
    MBanner _mapBanner;                         // bannerId 0: none
    MBanner _eventMenuBanner;                   // bannerId 0: none
    std::int64_t _planEventId = 0;
    std::function<void()> _captionEndAction;
    std::list<MStoryText> _lessonTexts;              // lesson messages still to show
    ConfigBeginnerLesson* _beginnerLesson = nullptr; // owned (retained), made with the screen
    MStoryTextLoader* _storyTextLoader = nullptr;    // owned (retained), made on first use
    QuestMapDetail* _mapDetail = nullptr;            // child of the scroll view
    bool _isTouchReady = false;
    PartsBase* _specialQuestBanner = nullptr; // a member of the layout, not owned
    int _isWorld2TypeMap = 0;
    bool _hasBadgeReward = false;
    int _ownBadgeCount = 0;
    int _totalBadgeCount = 1;
    engine::LayerColor* _whiteCover = nullptr; // child of the layer
    int _sectionTutorialId = -1;
    bool _isOpenAreaEffectRunning = false;
    // A stamina recovery's lost reply would leave the stones and stamina shown stale.
    PaidBalanceReload _paidReload;
    static bool _isAreaStoryRedirectPending;

private:
    void eventMapReply();
    void badgeRewardReply();
    // Adds a tutorial message part in place of the one shown, if any.
    void addMessageParts(TutorialMessageParts* parts);
    void onEnteringAnimFinished(bool again);
    // Hides the caption; without one the change happens at once.
    void leaveByCaption();
    void setupMapDetail(int prefix, std::int64_t areaGroupId);
    // The message part takes taps again once a checkpoint request has ended.
    void enableTutorialMessage();
    // Shows one banner in the named slot once its picture is in; a tap runs the banner
    // field's action as it stands then.
    void loadBannerInto(const char* slot, MBanner* banner, std::function<void(engine::Node*)> dress);
    // Zooms the map to a scale over a time, eased out by a rate above 0.
    engine::FiniteTimeAction* zoomTo(float scale, float duration, float rate);

    // Replies, one member per request path.
    void shopRecoverStaminaReply();
    void sectionTutorialStartFailed();

    friend struct testsupport::TestAccess;
    // Playable quest groups of the special quest banner's area.
    int countSpecialQuestGroups() const;
    void onSpecialQuestTapped();
};

PELMORA_NAMED_NODE_LOADER(QuestMapLayerLoader, QuestMapLayer, engine::LayerLoader);
