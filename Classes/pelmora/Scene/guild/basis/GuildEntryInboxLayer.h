#pragma once
// The requests of players who asked to join the player's guild (120), answered one by one:
// an acceptance asks once (and not at all when the guild is full), a rejection twice. The
// request object keeps the stores; the screen reads them again once the answer is shown.
#include <string>

#include "Classes/pelmora/Scene/guild/basis/GuildListScreenBase.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/parts/common/ListboxView.h"

class ConfigGuildEntryReply;
namespace engine {
class Label;
}

namespace testsupport {
struct TestAccess;
}

class GuildEntryInboxLayer : public GuildListScreenBase<GuildEntryInboxLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/GuildEntryInboxLayer";
    static constexpr const char* kSourcePath = "Classes/pelmora/Scene/guild/basis/GuildEntryInboxLayer";
    static constexpr const char* kListAreaName = "_memberListArea";
    static constexpr const char* kQuestionPopupName = "join-question-confirm";

    GuildEntryInboxLayer();
    ~GuildEntryInboxLayer() override;
    static GuildEntryInboxLayer* create();
    const char* getTypeName() const override { return "GuildEntryInboxLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void reloadMemberCount();
    void reloadList();
    void showConfirmPopup(const GuildEntryInbox& request);
    void doAccept();
    void doReject();
    void movePrinceDetailScene(const GuildEntryInbox& request);

    engine::Node* getNoResultMessageNode() const { return _noresultMessageNode.get(); }

private:
    friend GuildListScreenBase;
    friend struct testsupport::TestAccess;
    // Its request lets go of the screen when it is destroyed: its ways out never wait (an
    // answer to an applicant still waits for the reply on its way).
    bool waitsForRequests() const { return false; }
    void slideListsOut();
    void slideListsIn();
    void ensureReply();
    void send(const std::string& path, std::int64_t guildEntryId);
    void showNoResultWhenEmpty();
    std::string withApplicant(const char* id) const;

    engine::RefPtr<engine::Node> _headerArea;
    engine::RefPtr<engine::Node> _listArea; // "_memberListArea"
    engine::RefPtr<engine::Label> _memberCountLabel;
    engine::RefPtr<engine::Node> _noresultMessageNode;
    engine::RefPtr<ListboxView<GuildEntryInbox>> _list;
    engine::RefPtr<ConfigGuildEntryReply> _reply; // made on first use, this screen its delegate
    GuildEntryInbox _selected;                    // the request whose confirm button was pressed last

    // Replies, one member per request path.
    void entryAcceptReply();
    void entryRejectReply();
};
