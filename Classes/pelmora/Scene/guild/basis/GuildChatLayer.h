#pragma once
// The guild chat (119): the stored log, refreshed on entry, posting, fetching the newest
// posts, paging back at the oldest end and deleting where the guild allows it. The buttons
// always act; one chat request runs at a time, and what is asked for meanwhile waits its turn,
// so the request object on its way is never changed under it and nothing confirmed is lost.
#include "Classes/pelmora/constants/NameConstants.h"
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/guild/GuildScreenBase.h"
#include "engine/base/Ref.h"

class ConfigGuildChatDelCN;
class ConfigGuildChatLog;
class ConfigGuildChatPost;
class ConfigGuildChatRead;
class GuildChatLogScrollView;
namespace engine {
class Sprite;
}
namespace testsupport {
struct TestAccess;
}

class GuildChatLayer : public GuildScreenBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/GuildChatLayer";

    ~GuildChatLayer() override;
    static GuildChatLayer* create();
    const char* getTypeName() const override { return "GuildChatLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;

    void initChatLogView();
    void showPostingPopup();
    void doPostChat(const std::string& text);
    void doReadChat();
    void doFindPastChatLog();
    void showCampaignReceiptPopup(int index);

    void onClickedPostButton(engine::Ref* sender, unsigned int event);
    void onClickedReloadButton(engine::Ref* sender, unsigned int event);

private:
    friend struct testsupport::TestAccess;

    bool send(ConfigBase* request, const std::string& path);
    // What was asked for while another chat request ran goes, in order, once that one has
    // ended: a post, a reload, a page or a confirmed delete.
    struct PendingSend {
        enum Kind { Post, Read, Page, Delete } kind;
        std::string message;
        std::int64_t guildChatId = 0;
    };
    void queue(PendingSend pending);
    void sendPending();
    void sendDelete(std::int64_t guildChatId);

    bool _paging = true;
    bool _chatRequestRunning = false;
    std::deque<PendingSend> _pending;
    engine::RefPtr<engine::Node> _headerArea;
    engine::RefPtr<engine::Node> _historyArea;
    engine::RefPtr<engine::Sprite> _historyBackImage;
    engine::RefPtr<GuildChatLogScrollView> _logView;
    engine::RefPtr<ConfigGuildChatRead> _read; // each made on first use, this screen its delegate
    engine::RefPtr<ConfigGuildChatPost> _post;
    engine::RefPtr<ConfigGuildChatLog> _log;
    engine::RefPtr<ConfigGuildChatDelCN> _delete;
    // The error popup may send the chat request again: the guard stays until it has gone.
    std::function<void()> _whenErrorClear;

    // Replies, one member per request path.
    void chatPostReply();
    void chatLogReply();
    void chatDeleteReply();

    // The delete confirmation for a post; the id is the listener's own copy.
    void confirmDelete(std::int64_t guildChatId);
};
