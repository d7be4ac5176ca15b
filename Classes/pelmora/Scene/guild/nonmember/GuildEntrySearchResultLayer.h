/*
 * Declares the result screen on top of GuildSearchLayerBase, which reaches the list through
 * resultList(). The steps are started by popup callbacks and by replies, so what one step leaves
 * for a later one sits in the request members and the saved guild name.
 */
#pragma once
// The guilds found by the entry search (130). A guild's profile leads to the entry question;
// a guild that takes players at once welcomes the player (on to the entrance and its refresh),
// any other receives a request to which the player may attach a comment.
#include <string>

#include "Classes/pelmora/Scene/guild/GuildSearchLayerBase.h"
#include "Classes/pelmora/data/guild/GuildBasis.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "engine/base/Ref.h"

class ConfigGuildEntryCandidate;
class ConfigGuildEntryCommentEdit;
class ConfigGuildEntryExec;
class GuildEntrySearchResultLayerParameter;

class GuildEntrySearchResultLayer : public GuildSearchLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/nonmember/GuildEntrySearchResultLayer";
    // Both names are lookup keys among the children: a popup isn't opened while one of its name is
    // there.
    static constexpr const char* kConfirmPopupName = "guild-entry-confirm";
    static constexpr const char* kCommentPopupName = "pelmora-popup-GuildEntryCommentEditPopup";

    GuildEntrySearchResultLayer();
    ~GuildEntrySearchResultLayer() override;
    static GuildEntrySearchResultLayer* create();
    const char* getTypeName() const override { return "GuildEntrySearchResultLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Call between onNodeLoaded and onEnter: the first makes the request this fills, the second
    // sends it.
    void setSceneParameter(GuildEntrySearchResultLayerParameter* parameter);
    void showConfirmPopup(const GuildBasis& guild);
    void doEntry(const GuildBasis& guild);
    void doRequest(const GuildBasis& guild);
    void showCommentEditPopup();
    void doSendEntryComment(const std::string& text);

protected:
    // Null until a reply with guilds has built the list.
    AbstractListboxView* resultList() const override { return _list.get(); }

private:
    void candidatesReply(const std::string& apiPath, engine::Ref* request);
    void entryReply(const std::string& apiPath, engine::Ref* request);
    void entryCommentReply(const std::string& apiPath, engine::Ref* request);
    void ask(const GuildBasis& guild, const char* messageId);
    void showGuilds();
    void showErrorPopup(const std::string& apiPath, ConfigBase* request, bool commentAgain);

    engine::RefPtr<engine::Node> _headerArea;
    engine::RefPtr<engine::Node> _searchResultListArea;
    engine::RefPtr<ConfigGuildEntryCandidate> _candidates;
    // Made by the first question and reused; after a reply it also holds the entry's status, id
    // and comment.
    engine::RefPtr<ConfigGuildEntryExec> _entry;
    engine::RefPtr<ConfigGuildEntryCommentEdit> _comment;
    engine::RefPtr<ListboxView<GuildBasis>> _list;
    // Name of the guild last asked about, for the question and the welcome text.
    std::string _entryGuildName;
};
