/*
 * Declares the member row as a layout node, a list cell for GuildMemberDto and a PartsBaseObj, the
 * last giving access to layout nodes by name. The screen picks a control type and sets its
 * callbacks, then fills the row; filling works out the buttons once, and a tap later reports the
 * stored member.
 */
#pragma once
// One member of the player's guild, with the management buttons the screen's mode allows
// (hand over the mastership, appoint or release a sub-master, expel) and an info button.
// A button calls back with the shown member, then plays the confirm cue.
#include <functional>

#include "Classes/pelmora/data/guild/GuildMemberDto.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

// Only pointers to this type and to Label appear here, so the full headers are left to the source
// file.
class UserCellGuild;
namespace engine {
class Label;
}

class GuildMemberCellNode : public CoreCCBNode, public ListboxCell<GuildMemberDto>, public PartsBaseObj {
public:
    // Decides which management button setDispData may show. AssignSubmaster covers two buttons,
    // assign and release, chosen by the member's role; the other modes use one or none.
    enum ControlType : int { ChangeMaster = 0, AssignSubmaster = 1, DismissMember = 2, ViewOnly = 3 };
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildMemberCellNode";
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/GuildMemberCellNode";
    using Callback = std::function<void(const GuildMemberDto&)>;

    static GuildMemberCellNode* create();
    // The result can be null and has to be checked before a control type or callback is set on it.
    static GuildMemberCellNode* createFromFile();
    ~GuildMemberCellNode() override;
    const char* getTypeName() const override { return "GuildMemberCellNode"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Set before setDispData.
    void setControlType(ControlType type) { _controlType = type; }
    // Must be called again after a change of control type, since the buttons are worked out only
    // here.
    void setDispData(const GuildMemberDto& member) override;
    // The five setters can be called before or after setDispData: the callback is looked up at the
    // tap and plays no part in which buttons are visible.
    void setCallbackOnClickedDismissButton(const Callback& callback) { _onDismiss = callback; }
    void setCallbackOnClickedReleaseButton(const Callback& callback) { _onRelease = callback; }
    void setCallbackOnClickedAssignButton(const Callback& callback) { _onAssign = callback; }
    void setCallbackOnClickedChangeButton(const Callback& callback) { _onChange = callback; }
    void setCallbackOnClickedInfoButton(const Callback& callback) { _onInfo = callback; }

    void onClickedDismissButton(engine::Ref* sender, unsigned int event);
    void onClickedChangeButton(engine::Ref* sender, unsigned int event);
    void onClickedInfoButton(engine::Ref* sender, unsigned int event);

private:
    // Private handlers can still serve the layout, because the table naming them is built inside a
    // member function of this class.
    void onClickedReleaseButton(engine::Ref* sender, unsigned int event);
    void onClickedAssignButton(engine::Ref* sender, unsigned int event);
    // Takes one of the stored callbacks and passes _member to it; may be given an empty one.
    void press(const Callback& callback);

    UserCellGuild* _userCellBase = nullptr;   // retained
    engine::Label* _nickNameLabel = nullptr;  // retained
    engine::Label* _titleLabel = nullptr;     // retained
    engine::Label* _profileLabel = nullptr;   // retained
    engine::Label* _lastLoginLabel = nullptr; // retained
    engine::Node* _masterIcon = nullptr;      // retained
    engine::Node* _submasterIcon = nullptr;   // retained
    engine::Node* _dismissButton = nullptr;   // retained
    engine::Node* _releaseButton = nullptr;   // retained
    engine::Node* _assignButton = nullptr;    // retained
    engine::Node* _changeButton = nullptr;    // retained
    // Starts as ViewOnly, so a cell whose mode was never set offers no management button.
    ControlType _controlType = ViewOnly;
    // Own copy of the row's data, replaced by each setDispData and read by the button handlers.
    GuildMemberDto _member;
    Callback _onDismiss, _onRelease, _onAssign, _onChange, _onInfo;
};
