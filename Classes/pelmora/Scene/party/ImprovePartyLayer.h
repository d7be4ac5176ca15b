#pragma once
// The welcome party list (SCENE_PARTY_TOP): the player's own parties and the friends' parties the
// player is invited to, with the new-party badges, the filter of the invited list, the
// celebrations of one party or all open ones and the friend coins received as it opens.
#include <array>
#include <functional>
#include <vector>

#include "Classes/pelmora/Scene/party/ImprovePartyLayerBase.h"
#include "Classes/pelmora/data/WelcomePartyDto.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Ref.h"

class ConfigPartyCelebrate;
class ConfigPartyDispList;
class ImprovePartyLayerParameter;
class LabeledAttensionBadge;
template <class T> class ListboxView;
namespace engine {
class ControlButton;
class Label;
class Scale9Sprite;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

enum PartyDispType { PARTY_DISP_ALL = 0, PARTY_DISP_NOT_YET = 1, PARTY_DISP_JOINED = 2 };
// Advances the filter, 2 wrapping to 0.
PartyDispType operator++(PartyDispType& type, int);

class ImprovePartyLayer : public ImprovePartyLayerBase<ImprovePartyLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/party/ImprovePartyLayer";
    static constexpr const char* kReceivePopupName = "pelmora-popup-ImprovePartyReceiveCelebrationPopup";
    static constexpr int kTutorialZOrder = 2147483643;
    static constexpr int kTutorialTag = 101;
    static constexpr int kVoiceId = 6647;

    static ImprovePartyLayer* create();
    ImprovePartyLayer();
    ~ImprovePartyLayer() override;
    const char* getTypeName() const override { return "ImprovePartyLayer"; }

    // Null opens as the home screen does: voice on, tab chosen from the reply.
    void setSceneParameter(ImprovePartyLayerParameter* parameter);
    // The rows a filter keeps, in order.
    static std::vector<WelcomePartyDto> filtered(const std::vector<WelcomePartyDto>& rows,
                                                 PartyDispType type);

    // The screen never claims a touch: its rows and buttons take their own.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void popupCompleteClose() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void reportMissingMembers() const;

    void changePartyDetailScene(const WelcomePartyDto& row);
    void onClickedHostTabButton(engine::Ref* sender, unsigned int event);
    void onClickedInviteTabButton(engine::Ref* sender, unsigned int event);
    void onClickedSortButton(engine::Ref* sender, unsigned int event);
    void onClickedAllInvite(engine::Ref* sender, unsigned int event);
    // The celebrate button of a row; ignored while a celebration is on its way.
    void requestCelebrateApi(const WelcomePartyDto& row);
    void keyBackClicked(engine::Event* event) override;

    int getTabType() const { return _tabType; }
    PartyDispType getDispType() const { return _dispType; }
    ListboxView<WelcomePartyDto>* getListView(int tab) const { return _listViews[tab == 0 ? 0 : 1]; }

private:
    friend class ImprovePartyLayerBase<ImprovePartyLayer>;
    friend struct testsupport::TestAccess;
    bool requestPending() const { return _celebrating; }
    void readList();
    void initTab();
    void setTab();
    void setBtnWithType();
    void showHostTabNode();
    void showIniviteTabNode();
    void setSortButton(bool reload);
    void sortButtonFunction(bool animate, bool reload);
    void setBadges();
    void setSectionTutorialParts(float);
    void showReceivePopup();
    void celebrated(ConfigPartyCelebrate* request);
    void celebratedAll(ConfigPartyCelebrate* request);
    void refused(const std::string& path, ConfigPartyCelebrate* request, const char* title,
                 const char* button);
    void sendCelebration(bool all, std::int64_t partyId);
    void restoreScroll(ListboxView<WelcomePartyDto>* list);
    ImprovePartyLayerParameter& parameter();
    // The notice of an empty invited list, by filter.
    engine::Node* emptyInviteNode(int dispType) const;

    ImprovePartyLayerParameter* _sceneParameter = nullptr; // not owned; a default when none is given
    ImprovePartyLayerParameter* _ownParameter = nullptr;   // owned, stands in for a missing one
    int _tabType = 0;
    PartyDispType _dispType = PARTY_DISP_ALL;
    engine::RefPtr<engine::Node> _hostNode;
    engine::RefPtr<engine::Node> _invitedNode;
    engine::RefPtr<engine::Node> _hostBadgeNode;
    engine::RefPtr<engine::Node> _invitedBadgeNode;
    engine::RefPtr<LabeledAttensionBadge> _hostBadge;
    engine::RefPtr<LabeledAttensionBadge> _invitedBadge;
    engine::RefPtr<engine::Node> _listBoxNode;
    std::array<ListboxView<WelcomePartyDto>*, 2> _listViews{}; // children of _listBoxNode
    engine::RefPtr<engine::Node> _emptyHostPartyNode;
    engine::RefPtr<engine::Node> _emptyInvitePartyNode;
    engine::RefPtr<engine::Node> _emptyInviteNotYetPartyNode;
    engine::RefPtr<engine::Node> _emptyInviteJoinedPartyNode;
    engine::RefPtr<engine::Node> _sortButtonNode;
    engine::RefPtr<engine::Label> _sortButtonLabel;
    ConfigPartyCelebrate* _celebrateRequest = nullptr; // owned
    ConfigPartyDispList* _dispListRequest = nullptr;   // owned
    std::vector<WelcomePartyDto> _inviteParties;
    engine::RefPtr<engine::Scale9Sprite> _barRight;
    engine::RefPtr<engine::Scale9Sprite> _barLeft;
    engine::RefPtr<engine::Node> _imgHostTab;
    engine::RefPtr<engine::Node> _imgInvitedTab;
    bool _applySavedDispType = false;
    engine::RefPtr<engine::ControlButton> _receiveTogetherButton;
    engine::RefPtr<engine::Label> _receiveTogetherLabel;
    // Else a second celebration before the answer would be sent over the first.
    bool _celebrating = false;
    // Else a celebration's error popup closed without a retry would leave every celebrate button dead.
    bool _celebrationFailed = false;

    // Replies, one member per request path.
    void partyDispListReply(const std::string& apiPath, engine::Ref* request);
    void celebrateReply(const std::string& apiPath, engine::Ref* request);
    void sectionTutorialStartReply(const std::string& apiPath, engine::Ref* request);
    void sectionTutorialFinishReply();
    void celebrateFailed();
};
