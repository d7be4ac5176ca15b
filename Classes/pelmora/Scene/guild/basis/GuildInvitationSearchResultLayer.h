/*
 * Holds the state of one search and of one invitation at a time. _candidates carries the search
 * terms out and the found players back, and _list shows a copy of those players. _invite and
 * _invitedName belong to the invitation being asked about or sent. eventConnectionEnd is the
 * single entry for replies and hands them to candidatesReply or inviteReply.
 */
#pragma once
// The waiting players found by the invitation search (122): each can be invited (once: the
// row then shows its disabled button) or looked at on the player's own screen.
#include "Classes/pelmora/constants/NameConstants.h"
#include <string>

#include "Classes/pelmora/Scene/guild/GuildSearchLayerBase.h"
#include "Classes/pelmora/data/guild/GuildMemberDto.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "engine/base/Ref.h"

class ConfigGuildInvitationCandidate;
class ConfigGuildInvitationExec;
class GuildInvitationSearchResultLayerParameter;

namespace testsupport {
struct TestAccess;
}

class GuildInvitationSearchResultLayer : public GuildSearchLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/GuildInvitationSearchResultLayer";
    static constexpr const char* kSourcePath =
        "Classes/pelmora/Scene/guild/basis/GuildInvitationSearchResultLayer";
    // A reference, not a copy: the string itself must be constructed before the name is first
    // read, which happens only once a popup is used.
    static inline const std::string& kQuestionPopupName =
        names::GuildInvitationSearchResultLayer::INVITE_QUESTION;

    GuildInvitationSearchResultLayer();
    ~GuildInvitationSearchResultLayer() override;
    static GuildInvitationSearchResultLayer* create();
    const char* getTypeName() const override { return "GuildInvitationSearchResultLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void candidatesReply(const std::string& apiPath, engine::Ref* request);
    // False when the server refused the reply (its error shown).
    bool accepted(const std::string& apiPath, engine::Ref* request);
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Takes effect only after onNodeLoaded, which makes the request, and must come before onEnter,
    // which sends it.
    void setSceneParameter(GuildInvitationSearchResultLayerParameter* parameter);
    void doSearch();
    void doInvite(const GuildUser& user);
    void movePrinceDetailScene(const GuildUser& user);

protected:
    // Null until a search has found somebody.
    AbstractListboxView* resultList() const override { return _list.get(); }

private:
    friend struct testsupport::TestAccess;
    void inviteReply(const std::string& apiPath, engine::Ref* request);

    void showCandidates();

    engine::RefPtr<engine::Node> _headerArea;
    engine::RefPtr<engine::Node> _memberListArea;
    // Dropped and rebuilt by each accepted search reply; stays null when that reply holds no
    // players.
    engine::RefPtr<ListboxView<GuildUser>> _list;
    engine::RefPtr<ConfigGuildInvitationCandidate> _candidates;
    // Null until the first invitation, then reused.
    engine::RefPtr<ConfigGuildInvitationExec> _invite;
    // Set when the question opens, read again for the result message.
    std::string _invitedName;
};
