#pragma once
// An invitation the player's guild has sent: the invited player and a cancel button; the
// player block's info button reports the row as well.
#include <functional>

#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/layout/LayoutInterfaces.h"

class GuildInvitationBaseCellNode;

class GuildInvitationOutboxCellNode : public CoreCCBNode,
                                      public engine::LayoutNodeLoaderListener,
                                      public ListboxCell<GuildInvitationOutbox> {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildInvitationOutboxCellNode";
    static constexpr const char* kSourcePath =
        "Classes/pelmora/parts/guild/basis/GuildInvitationOutboxCellNode";
    using Callback = std::function<void(const GuildInvitationOutbox&)>;

    static GuildInvitationOutboxCellNode* create();
    // Null when the file gives another kind of node.
    static GuildInvitationOutboxCellNode* createFromFile();
    ~GuildInvitationOutboxCellNode() override;
    const char* getTypeName() const override { return "GuildInvitationOutboxCellNode"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setDispData(const GuildInvitationOutbox& invitation) override;

    void setCallbackOnClickedCancelButton(const Callback& callback) { _onCancel = callback; }
    void setCallbackOnClickedInfoButton(const Callback& callback) { _onInfo = callback; }
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

private:
    GuildInvitationBaseCellNode* _invitationBaseNode = nullptr; // retained
    GuildInvitationOutbox _invitation;                          // the row shown, handed to the callbacks
    Callback _onCancel, _onInfo;
};
