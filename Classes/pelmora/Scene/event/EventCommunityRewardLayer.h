#pragma once
// The reward list of an event with a guild part (SCENE_EVENT_COMMUNITY_REWARD_OLD): the player's point and
// ranking rewards and the guild's, on four tabs, each list asked for when first needed; built like the
// ranking reward list.
#include "Classes/pelmora/Scene/event/EventRewardLayer.h"

class ConfigEventGuildReward;
namespace testsupport {
struct TestAccess;
}

class EventCommunityRewardLayer : public EventRewardLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventCommunityRewardLayer";

    static EventCommunityRewardLayer* create() {
        return engine::createAutoreleased<EventCommunityRewardLayer>();
    }
    EventCommunityRewardLayer();
    ~EventCommunityRewardLayer() override;
    const char* getTypeName() const override { return "EventCommunityRewardLayer"; }

    // Whether the master data backs the tab (0 player points, 1 player ranking, 2 guild points,
    // 3 guild ranking).
    static bool backed(int tab);

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void sendDefaultApi();
    void setupButton();
    void enableButtons();
    void createViewEvent();
    void createViewRanking();
    void createViewGuildEvent();
    void createViewGuildRanking();

protected:
    // A press on a tab of the other object is taken meanwhile.
    bool isWaitingFor(int tab) const override;

private:
    void eventRewardReply(const std::string& apiPath);
    void guildRewardReply(const std::string& apiPath);
    void select(int tab);
    void setButtons(int open);
    engine::Node* joinGuildRow();
    engine::Node* endRow(const char* layout);

    engine::RefPtr<ConfigEventGuildReward> _guildEventReward;
    std::array<SpriteBuilderScrollBar*, 4> _scrollBars{}; // one per tab, children of "node_position"

    friend struct testsupport::TestAccess;
    // The x of each shown holder of a row of `shown` holders centred on 160.
    static float holderX(int shown, int index) {
        return (shown == 2 ? 121.f : shown == 3 ? 82.f : 43.f) + 78.f * index;
    }
};
