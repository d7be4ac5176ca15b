/*
 * Declares a list cell that takes a GuildUser and reports taps with that same type. It combines a
 * layout node, a listener told when loading has finished, and the interface through which a list
 * fills its cells. The callbacks can be set before or after the data, because they are read only
 * when a button is tapped.
 */
#pragma once
// A player the guild may invite: the player block and an invite button, or a disabled one
// while an invitation to that player is pending.
#include <functional>

#include "Classes/pelmora/data/guild/GuildMemberDto.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/layout/LayoutInterfaces.h"

// A forward declaration is enough for the pointer member; the source file includes the full type,
// which it needs to call and release the block.
class GuildInvitationBaseCellNode;

class GuildInvitationCandidateCellNode : public CoreCCBNode,
                                         public engine::LayoutNodeLoaderListener,
                                         public ListboxCell<GuildUser> {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildInvitationCandidateCellNode";
    static constexpr const char* kSourcePath =
        "Classes/pelmora/parts/guild/basis/GuildInvitationCandidateCellNode";
    using Callback = std::function<void(const GuildUser&)>;

    static GuildInvitationCandidateCellNode* create();
    static GuildInvitationCandidateCellNode* createFromFile();
    ~GuildInvitationCandidateCellNode() override;
    const char* getTypeName() const override { return "GuildInvitationCandidateCellNode"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setDispData(const GuildUser& user) override;
    // Both setters copy the callback and replace the former one; an empty callback turns the tap
    // into a no-op.
    void setCallbackOnClickedInviteButton(const Callback& callback) { _onInvite = callback; }
    void setCallbackOnClickedInfoButton(const Callback& callback) { _onInfo = callback; }
    void onClickedInviteButton(engine::Ref* sender, unsigned int event);

private:
    GuildInvitationBaseCellNode* _invitationBaseNode = nullptr; // retained
    engine::Node* _inviteButton = nullptr;                      // retained
    // Shown in place of _inviteButton, never together with it once setDispData has run.
    engine::Node* _disabledButton = nullptr;                    // retained
    Callback _onInvite, _onInfo;
};
