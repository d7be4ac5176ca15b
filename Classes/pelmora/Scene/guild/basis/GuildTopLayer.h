#pragma once
// The guild top (115): the player's guild at a glance (name, master, members, event panel,
// up to three member figures, the four facilities, banner) and the ways to the other guild
// screens with their badges. Every entry refreshes the guild state; a player found outside
// any guild is led to the entrance. The busy flag keeps a leaving screen, or one waiting
// for an item receipt, from acting twice.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/guild/GuildScreenBase.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/data/TGuildFacility.h"
#include "Classes/pelmora/data/guild/FacilityLevelupStatus.h"
#include "Classes/pelmora/data/guild/FacilityVisitStatusDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDto.h"
#include "engine/base/Ref.h"

class ConfigFacilityItemReceive;
class ConfigGuildInclusive;
class EventBannerLoader;
class FacilityLevelupViewLogic;
class GuildTopFacilityNode;
class GuildTopSelfyNode;
class SceneParameter;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class ControlButton;
class Label;
} // namespace engine

class GuildTopLayer : public GuildScreenBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/GuildTopLayer";
    static constexpr const char* kCharaDetailMotionName = "CharaDetailMotion";
    static constexpr std::int64_t kNewMemberSeconds = 259200;
    static constexpr std::size_t kSlotCount = 4;

    GuildTopLayer();
    ~GuildTopLayer() override;
    static GuildTopLayer* create();
    const char* getTypeName() const override { return "GuildTopLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;

    void updateContent();
    void updateShownMembers();
    void updateSelfyShown();
    void updateBanner();
    void updateFacility();
    void updateMemberButtonBadge();
    void updateChatButtonBadge();
    void updateManagementButtonBadge();
    void updatePartyButtonBadge();
    void reloadGuildInfo();
    void doReceiveFacilityItem(int facilityId);
    void showFacilityInfoPopup(const TGuildFacility& facility);
    void showItemReceivePopup();
    void moveScenarioScene(const FacilityVisitStatus& visit);
    void pauseAnimations();
    void startAnimations();

    void onClickedInfoButton(engine::Ref* sender, unsigned int event);
    void onClickedMemberButton(engine::Ref* sender, unsigned int event);
    void onClickedChatButton(engine::Ref* sender, unsigned int event);
    void onClickedManagementButton(engine::Ref* sender, unsigned int event);
    void onClickedBannerButton(engine::Ref* sender, unsigned int event);

    bool isBusy() const { return _busy; }
    GuildTopFacilityNode* getFacilityNode(std::size_t i) const {
        return i < kSlotCount ? _facilityNode[i] : nullptr;
    }

private:
    friend struct testsupport::TestAccess;
    // Each ends in the base class's reply, as every other answer does.
    void refreshReply(const std::string& apiPath, engine::Ref* request);
    void showPendingLevelups();
    void facilityReceiveItemReply(const std::string& apiPath, engine::Ref* request);
    void showCharaDetailMotion(const GuildMemberDto& member);
    void onClickedNewsButton(engine::Ref* sender, unsigned int event);
    void onClickedPartyButton(engine::Ref* sender, unsigned int event);

    // Buttons and the caption back act only while nothing else runs and the caption is live.
    bool canAct() const;
    // Stores the change, hides the caption; the change runs once the caption is gone.
    void leaveTo(int sceneType, SceneParameter* parameter, bool setBusy);

    bool _busy = false;
    int _featuredSlot = 0;
    std::vector<GuildMemberDto> _shownMembers;
    MBanner _banner;
    engine::RefPtr<EventBannerLoader> _bannerLoader;
    engine::RefPtr<ConfigGuildInclusive> _refresh;          // made on first use, this screen its delegate
    engine::RefPtr<ConfigFacilityItemReceive> _itemReceive; // made on first use, this screen its delegate
    std::unique_ptr<FacilityLevelupViewLogic> _levelupView; // while the level-up popups run
    // The view that has just finished, deleted a frame later or with the screen.
    std::unique_ptr<FacilityLevelupViewLogic> _finishedLevelupView;
    std::vector<FacilityLevelupStatus> _pendingLevelups; // of replies not shown yet

    engine::Label* _guildNameLabel = nullptr;                      // retained
    engine::Label* _masterNickNameLabel = nullptr;                 // retained
    engine::Label* _memberCountLabel = nullptr;                    // retained
    engine::Node* _guildEventNode = nullptr;                       // retained
    engine::Node* _guildPointNode = nullptr;                       // retained
    engine::Node* _guildRankingNode = nullptr;                     // retained
    engine::Label* _guildPointLabel = nullptr;                     // retained
    engine::Label* _guildRankingLabel = nullptr;                   // retained
    engine::Node* _newsFeedNode = nullptr;                         // retained
    engine::Node* _memberButtonBadge = nullptr;                    // retained
    engine::Node* _chatButtonBadge = nullptr;                      // retained
    engine::Node* _managementButtonBadge = nullptr;                // retained
    engine::Node* _partyButtonBadge = nullptr;                     // retained
    engine::ControlButton* _topBannerButton = nullptr;             // retained
    std::array<GuildTopFacilityNode*, kSlotCount> _facilityNode{}; // retained
    std::array<GuildTopSelfyNode*, kSlotCount> _selfyNode{};       // retained

    // Replies, one member per request path.
    void guildInclusiveRefreshReply();
    void facilityReceiveItemReply();

    GuildTopSelfyNode* getSelfyNode(std::size_t i) const { return i < kSlotCount ? _selfyNode[i] : nullptr; }
};
