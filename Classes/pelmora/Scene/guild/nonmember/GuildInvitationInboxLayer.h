#pragma once
// The invitations a player outside any guild has received (128). Accepting takes two
// confirmations (the guild's profile, then its name), sends the acceptance, welcomes the
// player, reloads the whole guild state and leads to the entrance, whose refresh goes on
// to the guild top.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/guild/GuildScreenBase.h"
#include "Classes/pelmora/data/guild/GuildInvitationInboxDao.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "engine/base/Ref.h"

class ConfigGuildInclusive;
class ConfigGuildInvitationReply;

class GuildInvitationInboxLayer : public GuildScreenBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/nonmember/GuildInvitationInboxLayer";
    static constexpr const char* kConfirmPopupName = "guild-entry-confirm";

    ~GuildInvitationInboxLayer() override;
    static GuildInvitationInboxLayer* create();
    const char* getTypeName() const override { return "GuildInvitationInboxLayer"; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;

    void showConfirmPopup(const GuildInvitationInbox& invitation);
    void doAccept(const GuildInvitationInbox& invitation);
    void reloadGuildData(float dt);
    void moveGuildTopScene(float dt);
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;

    ListboxView<GuildInvitationInbox>* getInvitationList() const { return _list.get(); }
    engine::Node* getNoResultMessageNode() const { return _noresultMessageNode.get(); }

private:
    void buildList();
    void leave(std::function<void()> change);

    engine::RefPtr<engine::Node> _headerArea;
    engine::RefPtr<engine::Node> _invitationListArea;
    engine::RefPtr<engine::Node> _noresultMessageNode;
    engine::RefPtr<ListboxView<GuildInvitationInbox>> _list;
    engine::RefPtr<ConfigGuildInvitationReply> _reply; // made on first use, this screen its delegate
    engine::RefPtr<ConfigGuildInclusive> _refresh;     // made on first use, this screen its delegate
    std::string _acceptedGuildName;

    // Replies, one member per request path.
    void acceptReply();
    void guildInclusiveReply();
};
