#pragma once
// The guild's open invitations (123): one is withdrawn after a question, the invited
// player's princes open from the row. The request object drops the withdrawn invitation
// from the stores; the list follows once the result popup is closed.
#include "Classes/pelmora/constants/NameConstants.h"
#include <string>

#include "Classes/pelmora/Scene/guild/basis/GuildListScreenBase.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/parts/common/ListboxView.h"

class ConfigGuildInvitationReply;
namespace engine {
class Label;
}

class GuildInvitationOutboxLayer : public GuildListScreenBase<GuildInvitationOutboxLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/GuildInvitationOutboxLayer";
    static constexpr const char* kSourcePath = "Classes/pelmora/Scene/guild/basis/GuildInvitationOutboxLayer";
    static constexpr const char* kListAreaName = "_memberListArea";

    GuildInvitationOutboxLayer();
    ~GuildInvitationOutboxLayer() override;
    static GuildInvitationOutboxLayer* create();
    const char* getTypeName() const override { return "GuildInvitationOutboxLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void doCancel(const GuildInvitationOutbox& invitation);
    void movePrinceDetailScene(const GuildInvitationOutbox& invitation);

    ListboxView<GuildInvitationOutbox>* getInvitationList() const { return _list.get(); }
    engine::Label* getInfoLabel() const { return _labelInfo.get(); }

private:
    friend GuildListScreenBase;
    void slideListsOut();
    void slideListsIn();
    void reloadRows();

    engine::RefPtr<engine::Node> _headerArea;
    engine::RefPtr<engine::Node> _listArea;   // "_memberListArea"
    engine::RefPtr<engine::Label> _labelInfo; // "label_info"
    engine::RefPtr<ListboxView<GuildInvitationOutbox>> _list;
    engine::RefPtr<ConfigGuildInvitationReply> _cancel; // made on first use, this screen its delegate
    std::string _withdrawnName;
};
