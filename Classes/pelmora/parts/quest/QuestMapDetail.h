#pragma once
// The area map of one country: its area buttons, roads and markers, and what a tap on an
// area leads to (the area's quest list, the supporter list of a single-quest area, a
// road bonus or a hidden area's reveal). Taps are refused until the owning screen has
// shown its entry popups and clears isTouchLocked.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/quest/MArea.h"
#include "Classes/pelmora/data/quest/MAreaEffect.h"
#include "Classes/pelmora/data/quest/MDetailMapEffect.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearance.h"
#include "Classes/pelmora/data/quest/TAreaEffectStatus.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/network/INetworkManager.h"
#include "Classes/zelklib/scene/IWaitManager.h"

class AreaStorySDPrince;
class ConfigAreaAnimation;
class ConfigQuestRoadBonus;
class MAreaGroup;
class QuestRoadBonus;
namespace engine {
class Action;
class ControlButton;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class QuestMapDetail : public PartsBase, public INetworkManager, public IWaitManager {
public:
    // The kinds of area (areaType of MArea).
    enum AreaType : int {
        AREA_TYPE_NORMAL = 0,     // opens a quest list
        AREA_TYPE_ROAD = 1,       // one quest, straight to the supporter list
        AREA_TYPE_ROAD_BONUS = 2, // a treasure on the road
        AREA_TYPE_HIDDEN = 3,
        AREA_TYPE_OUTDOOR = 4, // a spot shown by a prince figure
    };
    // A pending icon change of an area, played by showIconChangeAnim.
    struct IconChangeParam {
        bool enable = false;
        std::int64_t areaId = 0;
        engine::Vec2 position;
        std::string beforeCountryImage;
        std::string afterCountryImage;
        std::string areaName;
    };
    // A pending area opening with the detail-map effect it shows on its way.
    struct AddAreaParam {
        bool enable = false;
        engine::ControlButton* targetButton = nullptr; // child of the layout
        engine::Node* areaNameNode = nullptr;          // child of the layout
        std::string roadName;
        MDetailMapEffect detailMapEffect;
    };

    static constexpr const char* kLayoutFormat = "ccbi/parts/quest/QuestMapDetail%d%lld";
    using PartCallback = std::function<void(QuestMapDetail*)>;

    static QuestMapDetail* create();
    ~QuestMapDetail() override;
    const char* getTypeName() const override { return "QuestMapDetail"; }

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    // INetworkManager
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override {}
    void eventConnectionUpdateApplication() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}
    // IWaitManager: the change runs one second later.
    void waitrunWithScene(const SceneBuildInfo& info) override;
    void waitchangeScene(const SceneBuildInfo& info) override;
    void waitPushScene(const SceneBuildInfo& info) override;
    void waitPopScene() override;
    void waitChangePreviousScene() override;

    virtual std::int64_t getAccountId() const { return accountId; }
    virtual void setAccountId(std::int64_t id) { accountId = id; }
    virtual PartCallback getCallbackCardLimitOver() const { return callbackCardLimitOver; }
    virtual void setCallbackCardLimitOver(PartCallback f) { callbackCardLimitOver = std::move(f); }
    virtual PartCallback getCallbackStamina() const { return callbackStamina; }
    virtual void setCallbackStamina(PartCallback f) { callbackStamina = std::move(f); }
    virtual PartCallback getCallbackStaminaOver() const { return callbackStaminaOver; }
    virtual void setCallbackStaminaOver(PartCallback f) { callbackStaminaOver = std::move(f); }
    virtual std::function<void(bool)> getCallbackFinishedEnteringAnim() const {
        return callbackFinishedEnteringAnim;
    }
    virtual void setCallbackFinishedEnteringAnim(std::function<void(bool)> f) {
        callbackFinishedEnteringAnim = std::move(f);
    }
    virtual std::function<void(std::int64_t, int)> getCallbackOutdoorChibi() const {
        return callbackOutdoorChibi;
    }
    virtual void setCallbackOutdoorChibi(std::function<void(std::int64_t, int)> f) {
        callbackOutdoorChibi = std::move(f);
    }
    virtual std::function<void(int)> getCallbackStoryBadge() const { return callbackStoryBadge; }
    virtual void setCallbackStoryBadge(std::function<void(int)> f) { callbackStoryBadge = std::move(f); }
    void setOpenAreaEffectFunctions(std::function<void()> start, std::function<void()> end) {
        openAreaEffectStartFunction = std::move(start);
        openAreaEffectEndFunction = std::move(end);
    }
    void setAllButtonEnableFunction(std::function<void(bool, bool)> f) {
        allButtonEnableFunction = std::move(f);
    }

    // Area buttons
    void btnImageChange(const std::string& image, engine::ControlButton* button, bool highlight,
                        bool newAreaMark);
    void setRoadVisible(std::int64_t roadNo, bool visible);
    void showCost(engine::ControlButton* button, MArea area);
    void showAreaName(engine::ControlButton* button, MArea area);
    void buttonSetting(engine::ControlButton* button, MArea area, int shiftGroupSeq, const std::string& image,
                       bool isEventCountry);
    void showNextIcon(engine::ControlButton* button, MArea area, bool raised);
    void showEventIcon(engine::ControlButton* button, MArea area);
    void showClearRewardIcon(engine::ControlButton* button, GameObjectType rewardType);
    void showEmergencyIcon(engine::ControlButton* button, MArea area, int minutes);
    void eventAreaSetting(engine::ControlButton* button, MArea area, int shiftGroupSeq);
    // Tutorial helpers on "btn_area_<n>"; a missing button is ignored.
    void setImageTargetArea(int btnNo, const std::string& image);
    void setImageTargetIcon(int btnNo);
    void setAreaVisible(int btnNo, bool visible);
    void showArrow(engine::ControlButton* button, int angle);
    void removeArrow(engine::ControlButton* button);

    // Area animations: decided once on entering, played when the screen asks for them.
    void setupAreaAnimationExec();
    void addAreaAnimSetting();
    void addAreaAnimSetting(const MAreaEffect& effect);
    void iconChangeAnimSetting(engine::ControlButton* button, MArea area, const std::string& afterImage);
    bool showIconChangeAnim();
    bool showNewAreaOpenedAnim();
    void moveToNewOpenedArea();
    void showDetailMapEffectAreaPointOpenAfterMove();
    void showAreaAnim();
    // The small prince figures of a button (holders 105 and 106) and the player's jump-in.
    using ChibiTapCallback = std::function<void(AreaStorySDPrince*)>;
    void setupChibiSelfy(engine::ControlButton* button, std::int64_t playerCardId, std::int64_t storyCardId,
                         bool visible, ChibiTapCallback onTap);
    void showChibiJumpIn(engine::ControlButton* button);

    // Selection
    void selectArea(std::int64_t areaId, engine::ControlButton* button);
    void selectHiddenArea(std::int64_t areaId, engine::ControlButton* button);
    void selectAreaWorld2(std::int64_t areaId, engine::ControlButton* button);
    void selectAreaWorld2(std::int64_t areaId) { selectAreaWorld2(areaId, nullptr); }
    static void addAreaIdList(const MArea& area);
    static std::int64_t getLastSelectedAreaId(std::int64_t areaGroupId);
    std::int64_t getAreaId(std::int64_t areaGroupId, const MArea& area, bool preferGiven) const;
    std::int64_t convertAreaIdToAreaBtnId(std::int64_t areaId) const;
    std::vector<std::int64_t> getUnSelectedAreaBtnIds() const;
    static bool hasAvailableShowNextQuest(std::int64_t areaId);
    void checkAllClear(int shiftGroupSeq);
    void areaStoryCardSetting();
    void areaStoryBadgeSetting();

    // Map effects: background, music, area-group layouts and the detail-map effect parts.
    void setupMapEffect(const MAreaGroup& group, std::int64_t time);
    void setupDetailMapEffect(const MAreaGroup& group, std::int64_t time);
    void setupAreaGroupEffect(const MAreaGroup& group, std::int64_t time);
    void showDetailMapEffectOnEnter();
    void showDetailMapEffectNotAutoRemove(const std::vector<MDetailMapEffect>& effects);
    void showDetailMapEffectNotAutoRemoveWithAreaGroupId(const std::vector<MDetailMapEffect>& effects,
                                                         std::int64_t areaGroupId);
    void showDetailMapEffectNotAutoRemoveWithTriggerQuestStatus(const std::vector<MDetailMapEffect>& effects,
                                                                const std::set<int>& statuses);
    void showDetailMapEffect(const std::vector<MDetailMapEffect>& effects,
                             std::function<void(PartsBase*)> onEnd);
    void showDetailMapEffectWithAreaGroupId(const std::vector<MDetailMapEffect>& effects,
                                            std::int64_t areaGroupId, std::function<void(PartsBase*)> onEnd);
    void showDetailMapEffectWithTriggerQuestStatus(const std::vector<MDetailMapEffect>& effects,
                                                   const std::set<int>& statuses,
                                                   std::function<void(PartsBase*)> onEnd);
    void setupBackground(const std::string& image);
    static std::string addSuffixToCCBFileName(const std::string& name);
    void showAreaEffect(engine::ControlButton* button, const std::string& name);
    void roadImageOff(const std::string& image, engine::ControlButton* button, AreaType type);

    // Scrolling and focus
    engine::Rect getAreaRect(std::int64_t areaBtnId);
    engine::Rect getAreaRectByAreaId(std::int64_t areaId);
    void changeMapPosition(std::int64_t areaGroupId, MArea area, bool useGivenArea, bool animate);
    void changeMapPositionByMArea(std::int64_t areaGroupId, const MArea& area, bool useGivenArea,
                                  bool animate);
    void setTutorailMapPosition();
    void setBeginnerLessonMapPosition(std::int64_t areaId);
    void showAreaFocusIn(bool withPrinceAction, bool afterAreaOpen);
    engine::Action* createShowAreaFocusInSequence(engine::Node* button, bool withPrinceAction,
                                                  bool afterAreaOpen, bool showMarkers);
    void showAreaFocusOut();
    void showAreaFocusInWithQuestClearEffect(bool withPrinceAction, bool afterAreaOpen);

    // The treasure of a road bonus; taking it reopens the map.
    void showRoadBonusAnime();

    std::vector<std::int64_t> btnAreaIds;
    QuestRoadBonus* roadBonus = nullptr; // on the scene root, not owned
    std::vector<MArea> areaList;
    ConfigQuestRoadBonus* roadBonusConfig = nullptr; // the shared request object once asked
    engine::Node* nextIcon = nullptr;                // child of a button
    engine::Node* eventIcon = nullptr;               // child of a button
    engine::Node* emergencyIcon = nullptr;           // child of a button
    engine::Node* clearRewardIcon = nullptr;         // child of a button
    MArea nextIconArea;
    bool isAreaAnimReserved = false;
    bool isRoadBonusRequesting = false;
    bool isWorld2AreaSelected = false;
    int world2Type = 0;
    engine::Vec2 focusTargetPosition;
    engine::Vec2 mapPosition;
    std::int64_t focusedAreaId = 0;
    std::int64_t focusedAreaBtnId = 0;
    std::int64_t pendingClearEffectCount = 0;

    std::int64_t lastSelectedAreaId = 0;
    std::int64_t newOpenedAreaId = 0;
    std::int64_t openMainQuestAreaId = 0;
    float mapScale = 1.0f;
    int areaStoryCount = 0;
    std::map<std::int64_t, AreaStorySDPrince*> outdoorPrinceMap; // children of the layout
    bool isTouchLocked = false;
    bool isDetailMapEffectApplied = false;
    std::int64_t accountId = 0;
    int shiftGroupSeq = 0;
    PartCallback callbackCardLimitOver;
    PartCallback callbackStamina;
    PartCallback callbackStaminaOver;
    std::function<void(bool)> callbackFinishedEnteringAnim;
    std::function<void(std::int64_t, int)> callbackOutdoorChibi;
    std::function<void(int)> callbackStoryBadge;
    IconChangeParam iconChangeParam;
    AddAreaParam addAreaParam;
    std::map<std::int64_t, int> areaBtnIdMap;
    TAreaEffectStatus areaEffectStatus;
    ConfigAreaAnimation* areaEffectStatusRequest = nullptr; // retained once created
    std::function<void()> openAreaEffectStartFunction;
    std::function<void()> openAreaEffectEndFunction;
    std::function<void(bool, bool)> allButtonEnableFunction;

    // The last chosen area of each country, the most recent at the back.
    static std::vector<MArea> areaIdList;

private:
    friend struct testsupport::TestAccess;
    // The area pass: the effect that decides the area's look now (the default row when none).
    MAreaEffect currentAreaEffect(const MArea& area, std::int64_t now) const;
    // World-2 maps: every outdoor spot shows one prince of the cleared area stories pointing to it.
    std::vector<MQuestGroupAreaStoryAppearance> areaStoryCandidates() const;
    // The effect one priority below, valid now (the default row when none).
    static MAreaEffect previousAreaEffect(const MAreaEffect& effect, std::int64_t now);
    void reopenReply();
    // Returns the area's button when the area's effect changes its icon, else null.
    engine::ControlButton* setupArea(const MArea& area, int number, std::int64_t now, bool eventCountry);
    void registerAreaEffectStatus();
    void finishAreaAnim(engine::Node* holder, engine::Node* part);
    void revealNewArea();
    void changeToQuestList();
    void runAfterOneSecond(std::function<void()> change);
};

PELMORA_NAMED_NODE_LOADER(QuestMapDetailLoader, QuestMapDetail, engine::NodeLoader);
