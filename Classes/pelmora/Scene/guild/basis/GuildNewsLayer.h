#pragma once
// The guild's news (118): the history of the last guild state, top down in one scroll view,
// the member count, and the ways to the members, the chat and the management menu, each
// with a badge when something new waits there. The screen sends nothing.
#include "Classes/pelmora/Scene/guild/basis/GuildListScreenBase.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;
namespace engine {
class Label;
}

class GuildNewsLayer : public GuildListScreenBase<GuildNewsLayer>, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/GuildNewsLayer";
    static constexpr const char* kSourcePath = "Classes/pelmora/Scene/guild/basis/GuildNewsLayer";
    static constexpr const char* kListAreaName = "_historyListArea";
    static constexpr std::int64_t kNewMemberSeconds = 259200; // three days

    GuildNewsLayer();
    ~GuildNewsLayer() override;
    static GuildNewsLayer* create();
    const char* getTypeName() const override { return "GuildNewsLayer"; }

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void onClickedMemberButton(engine::Ref* sender, unsigned int event);
    void onClickedChatButton(engine::Ref* sender, unsigned int event);
    void onClickedManagementButton(engine::Ref* sender, unsigned int event);
    void keyBackClicked(engine::Event* event) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    engine::ScrollView* getScrollView() const { return _scrollView.get(); }
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar.get(); }

private:
    friend GuildListScreenBase;
    // The news sends nothing of its own: its ways out never wait.
    bool waitsForRequests() const { return false; }
    void buildNews();
    void updateBadges();

    engine::RefPtr<engine::Node> _headerArea;
    engine::RefPtr<engine::Node> _listArea; // "_historyListArea"
    engine::RefPtr<engine::Label> _memberCountLabel;
    engine::RefPtr<engine::Node> _memberButtonBadge;
    engine::RefPtr<engine::Node> _chatButtonBadge;
    engine::RefPtr<engine::Node> _managementButtonBadge;
    engine::RefPtr<engine::ScrollView> _scrollView;
    engine::RefPtr<SpriteBuilderScrollBar> _scrollBar; // only when the news are taller than the area
};
