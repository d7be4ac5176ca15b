#pragma once
// The master and the sub-masters act on the members (117): the master hands the mastership
// over, appoints and releases sub-masters; both dismiss members. Three tabs, each a list of
// every member built the first time it is shown; the cells decide which buttons a member gets.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/guild/basis/GuildListScreenBase.h"
#include "Classes/pelmora/data/guild/GuildMemberDto.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/guild/basis/GuildMemberCellNode.h"

class ConfigGuildMemberDismiss;
class ConfigGuildMemberRoleUpdate;
namespace engine {
class ControlButton;
}
namespace testsupport {
struct TestAccess;
}

class GuildMemberManageLayer : public GuildListScreenBase<GuildMemberManageLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/GuildMemberManageLayer";
    static constexpr const char* kSourcePath = "Classes/pelmora/Scene/guild/basis/GuildMemberManageLayer";
    static constexpr const char* kListAreaName = "_memberListArea";
    static constexpr const char* kConfirmPopupName = "normal";
    enum Tab { MasterTab = 0, SubmasterTab = 1, MemberTab = 2 };

    GuildMemberManageLayer();
    ~GuildMemberManageLayer() override;
    static GuildMemberManageLayer* create();
    const char* getTypeName() const override { return "GuildMemberManageLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void showManageMasterList();
    void showManageSubmasterList();
    void showManageMemberList();
    void setTabButtonsVisible(bool visible);
    void reloadList();

    void doChangeMaster(const GuildMemberDto& member);
    void doAssignSubmaster(const GuildMemberDto& member);
    void doReleaseSubmaster(const GuildMemberDto& member);
    void doDismissMember(const GuildMemberDto& member);
    void movePrinceDetailScene(const GuildMemberDto& member);

    ListboxView<GuildMemberDto>* getList(Tab tab) const { return _lists[tab].get(); }
    ListboxView<GuildMemberDto>* getCurrentList() const { return _current; }

private:
    friend GuildListScreenBase;
    friend struct testsupport::TestAccess;
    void onClickedManageSubmasterButton(engine::Ref* sender, unsigned int event);
    void slideListsOut();
    void slideListsIn();
    void showTab(Tab tab);
    // Asks with the confirmation text; OK sends the role (or, with role -1, the dismissal).
    void confirm(const GuildMemberDto& member, const char* confirmId, const char* doneId, int role);
    void afterRoleDone();

    engine::RefPtr<engine::Node> _headerArea;
    engine::RefPtr<engine::Node> _listArea; // "_memberListArea"
    engine::RefPtr<engine::Node> _tabArea;
    engine::RefPtr<engine::Node> _decorationTopBarImage;
    engine::RefPtr<engine::Node> _buttonBase[3];
    engine::RefPtr<engine::ControlButton> _button[3];
    engine::RefPtr<ListboxView<GuildMemberDto>> _lists[3];
    ListboxView<GuildMemberDto>* _current = nullptr;   // one of _lists
    engine::RefPtr<ConfigGuildMemberRoleUpdate> _role; // made on first use, this screen its delegate
    engine::RefPtr<ConfigGuildMemberDismiss> _dismiss; // made on first use, this screen its delegate
    std::string _completionText;
    int _sentRole = 0;

    // Replies, one member per request path.
    void roleReply();
    void dismissReply();

    void onClickedManageMasterButton(engine::Ref* sender, unsigned int event);
    void onClickedManageMemberButton(engine::Ref* sender, unsigned int event);
};
