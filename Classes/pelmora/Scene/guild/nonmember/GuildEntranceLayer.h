#pragma once
// The guild hub of a player outside any guild (126): search, create, await invitations,
// read them (with their count), help and the guild banner. Every entry refreshes the guild
// state; a player found to be a member by then is told so and led to the guild top.
// Every scene change waits for the caption to slide out.
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/Scene/guild/GuildScreenBase.h"
#include "Classes/pelmora/data/MBanner.h"
#include "engine/base/Ref.h"

class ConfigGuildInclusive;
class EventBannerLoader;
class LabeledAttensionBadge;
class SceneParameter;
namespace engine {
class ControlButton;
}

class GuildEntranceLayer : public GuildScreenBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/nonmember/GuildEntranceLayer";
    static constexpr int kTutorialTag = 101;

    GuildEntranceLayer();
    ~GuildEntranceLayer() override;
    static GuildEntranceLayer* create();
    const char* getTypeName() const override { return "GuildEntranceLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;

    void onClickedCreateButton(engine::Ref* sender, unsigned int event);
    void onClickedSearchButton(engine::Ref* sender, unsigned int event);
    void onClickedHelpButton(engine::Ref* sender, unsigned int event);
    void onClickedBannerButton(engine::Ref* sender, unsigned int event);

    void updateContent();
    void updateBanner();
    void reloadGuildInfo();
    void setSectionTutorialParts(float dt);

private:
    void onClickedAwaitingButton(engine::Ref* sender, unsigned int event);
    void onClickedInvitationButton(engine::Ref* sender, unsigned int event);
    // Stores the change and hides the caption; the change runs once the caption is gone.
    void leaveTo(int sceneType, std::shared_ptr<SceneParameter> parameter = nullptr);
    void goToGuildTop();

    engine::RefPtr<LabeledAttensionBadge> _invitationButtonBadge;
    engine::RefPtr<engine::ControlButton> _bannerButton;
    engine::RefPtr<ConfigGuildInclusive> _refresh; // made on the first refresh, this screen its delegate
    engine::RefPtr<EventBannerLoader> _bannerLoader;
    MBanner _banner;

    // Replies, one member per request path.
    void guildInclusiveRefreshReply();
    void sectionTutorialStartReply();
    void sectionTutorialFinishReply();
};
