#pragma once
// One entry request to the player's guild: the applicant, their comment and last login,
// with a confirm and an info button. The cell only reports which request was pressed.
#include <functional>

#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Label;
}
class UserCellGuild;

class GuildEntryInboxCellNode : public CoreCCBNode, public ListboxCell<GuildEntryInbox> {
public:
    using Callback = std::function<void(const GuildEntryInbox&)>;
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildEntryInboxCellNode";
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/GuildEntryInboxCellNode";

    static GuildEntryInboxCellNode* create();
    // Null when the file gives another kind of node.
    static GuildEntryInboxCellNode* createFromFile();
    ~GuildEntryInboxCellNode() override;
    const char* getTypeName() const override { return "GuildEntryInboxCellNode"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setDispData(const GuildEntryInbox& request) override;

    void setCallbackOnClickedConfirmButton(const Callback& callback) { _onConfirm = callback; }
    void setCallbackOnClickedInfoButton(const Callback& callback) { _onInfo = callback; }
    void onClickedConfirmButton(engine::Ref* sender, unsigned int event);
    void onClickedInfoButton(engine::Ref* sender, unsigned int event);

private:
    UserCellGuild* _userCellBase = nullptr;   // retained
    engine::Label* _nickName = nullptr;       // retained
    engine::Label* _commentLabel = nullptr;   // retained
    engine::Label* _lastLoginLabel = nullptr; // retained
    GuildEntryInbox _request;                 // the cell's own copy, handed to the callbacks
    Callback _onConfirm;
    Callback _onInfo;
};
