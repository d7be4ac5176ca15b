#pragma once
// The guild functions the player's role allows (124): inviting, the sent invitations, the
// entry requests, the settings, the facilities, and leaving or dissolving the guild, which
// are confirmed here and sent from here.
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/guild/basis/GuildListScreenBase.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/guild/basis/GuildMenuCellNode.h"

class ConfigGuildDissolve;
class ConfigGuildLeave;

namespace testsupport {
struct TestAccess;
}

class GuildManagementMenuLayer : public GuildListScreenBase<GuildManagementMenuLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/GuildManagementMenuLayer";
    static constexpr const char* kSourcePath = "Classes/pelmora/Scene/guild/basis/GuildManagementMenuLayer";
    static constexpr const char* kListAreaName = "_listArea";
    static constexpr const char* kConfirmPopupName = "normal";

    GuildManagementMenuLayer();
    ~GuildManagementMenuLayer() override;
    static GuildManagementMenuLayer* create();
    const char* getTypeName() const override { return "GuildManagementMenuLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    std::vector<GuildMenuItem> generateMenuItem();
    void doLeave();
    void doDissolve();
    void viewGuildLeavePopup();
    void viewGuildDissolvePopup();

private:
    friend GuildListScreenBase;
    friend struct testsupport::TestAccess;
    // Its ways out keep waiting for a request on its way (the base's default): a row taken
    // while the leave or dissolution is being answered would open a screen of the guild the
    // player has just left, and the answer's popup, which leads to the entrance, would be lost.
    void slideListsOut();
    void slideListsIn();
    void dissolveReply();
    void leaveReply();
    // The popup after the guild is left or dissolved; its button leads to the entrance.
    void viewGoneFromGuildPopup(const char* message, const char* name);
    // The confirmation of leaving or dissolving: its lines by the guild event, then cancel and OK.
    void viewConfirmPopup(const std::vector<const char*>& closedLines,
                          const std::vector<const char*>& openLines, ConfigBase* request,
                          const std::string& path);
    void leaveToEntrance(bool slideOut);

    engine::RefPtr<engine::Node> _headerArea;
    engine::RefPtr<engine::Node> _listArea;
    engine::RefPtr<ListboxView<GuildMenuItem>> _list;
    engine::RefPtr<ConfigGuildDissolve> _dissolve; // made on first use, this screen its delegate
    engine::RefPtr<ConfigGuildLeave> _leave;       // made on first use, this screen its delegate
};
