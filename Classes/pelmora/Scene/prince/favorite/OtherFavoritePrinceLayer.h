#pragma once
// Another player's favourite princes (SCENE_OTHER_FAVORITE_PRINCE): that player's set on the turntable, the
// theme, the friend row or the supporter node behind a switch, and the friend and guild
// actions: ask for friendship, accept or refuse one, end it, invite to the guild or
// withdraw the invitation.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceBase.h"
#include "engine/base/Ref.h"

class ConfigFriendAgree;
class ConfigFriendApproach;
class ConfigFriendDissolve;
class ConfigFriendNotAgree;
class ConfigGuildInvitationExec;
class ConfigGuildInvitationReply;
class ConfigOtherFavoritePrince;
class ConfigOthersAttributeSupport;
class ConfigSupporter;
class FriendData;
class FriendListCell;
class OtherFavoritePrinceLayerParameter;
namespace engine {
class Touch;
class Event;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class OtherFavoritePrinceLayer : public FavoritePrinceBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/favorite/OtherFavoritePrinceLayer";
    static constexpr const char* kFavoriteKey = "CN_FriendLayerToOtherFavoritePrinceLayer_Key";
    static constexpr const char* kSupporterPopupName = "pelmora-popup-SupporterInfoPopup";
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr CardVoiceType kSerifVoiceType{23};

    static OtherFavoritePrinceLayer* create();
    ~OtherFavoritePrinceLayer() override;
    const char* getTypeName() const override { return "OtherFavoritePrinceLayer"; }

    void setSceneParameter(OtherFavoritePrinceLayerParameter* parameter) { sceneParameter = parameter; }
    OtherFavoritePrinceLayerParameter* getSceneParameter() const { return sceneParameter; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;

    void setupScene() override;
    void setupTurnTable() override;
    void createEmotionalPrinceList() override;
    void setupPrinceAppearCallback();

    void onClickedSwitchButton(engine::Ref* sender, unsigned int event);
    void showSupporterInfoPopup();
    void sendOthersAttributeSupportApi(long accountId);
    void showPrinceSkillPopup(ConfigSupporter* supporter);
    void showMemopiSkillPopup(ConfigSupporter* supporter);
    // The friend row's supporter button: nothing while the popup is open or a request runs.
    void requestSupporters(std::int64_t accountId);
    bool menuSelected(int sceneType);

    // --- friend and guild actions ---
    void refreshCommunityButtons();
    void onClickedFriendApproachButton(engine::Ref* sender, unsigned int event);
    void onClickedFriendAgreeButton(engine::Ref* sender, unsigned int event);
    void onClickedFriendDissolveButton(engine::Ref* sender, unsigned int event);
    void onClickedCommunityButton(engine::Ref* sender, unsigned int event);
    void onClickedDisinviteButton(engine::Ref* sender, unsigned int event);
    void showResponsePopup(const FriendData& friendData);
    bool onTouchPopup(engine::Touch* touch, engine::Event* event);
    void showRefusal(const std::string& apiPath, ConfigBase* request);
    void showErrorPopup(const std::string& apiPath, int resultCode);

    ConfigOtherFavoritePrince* getOtherFavoritePrinceConfig() const {
        return otherFavoritePrinceConfig.get();
    }

private:
    friend struct testsupport::TestAccess;
    void refreshFriendButtons();
    // The message of a refused request, empty for a code of 0 or below.
    static std::string errorTextId(const std::string& apiPath, int resultCode);

    CardVoiceType serifVoiceType() const override { return kSerifVoiceType; }
    bool serifPlaysVoice() const override { return false; }
    void longTapped() override;
    // The other player's nickname and rank for the texts: the supporter record's when the
    // reply had one, else the friend data's own.
    std::string otherNickname() const;
    int otherRank() const;
    template <class T> T* request(engine::RefPtr<T>& field);
    // A question: its first button only closes it ("11002"), its second closes it ("11001")
    // and then runs send.
    void ask(const std::string& message, const char* cancelText, const char* okText,
             std::function<void()> send);
    void rebuild();
    void favoritePrinceReply(const std::string& apiPath, engine::Ref* request);
    void supporterReply(const std::string& apiPath, engine::Ref* request);
    void friendReply(const std::string& apiPath, engine::Ref* request);
    void guildInvitationReply(const std::string& apiPath, engine::Ref* request);

    engine::RefPtr<ConfigFriendDissolve> friendDissolveConfig;
    engine::RefPtr<ConfigFriendApproach> friendApproachConfig;
    engine::RefPtr<ConfigFriendAgree> friendAgreeConfig;
    engine::RefPtr<ConfigFriendNotAgree> friendNotAgreeConfig;
    engine::RefPtr<ConfigGuildInvitationExec> guildInvitationExecConfig;
    engine::RefPtr<ConfigGuildInvitationReply> guildInvitationReplyConfig;
    engine::RefPtr<ConfigOthersAttributeSupport> othersAttributeSupportConfig;
    engine::RefPtr<ConfigOtherFavoritePrince> otherFavoritePrinceConfig;
    OtherFavoritePrinceLayerParameter* sceneParameter = nullptr; // the scene history owns it
    bool isSending = false;
    bool _princesReady = false; // else a cover shown after the download already ended would stay for good
    engine::Node* fullBgc = nullptr; // retained
};
