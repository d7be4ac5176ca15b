#pragma once
// The guild top's news ticker: one history entry at a time (its text, cut to 19 UTF-16
// units, and its date), the next one every 7 seconds with a fade.
#include <vector>

#include "Classes/pelmora/data/guild/GuildHistoryDao.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Label;
}

class GuildNewsFeedNode : public CoreCCBNode {
public:
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/GuildNewsFeedNode";
    static GuildNewsFeedNode* create();
    ~GuildNewsFeedNode() override;
    const char* getTypeName() const override { return "GuildNewsFeedNode"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void reloadHistory();
    void switchHistoryView(float dt);
    void showMessage(int index);
    void showDate(int index);
    // The message as the ticker shows it.
    static std::string shortened(const std::string& message);
    int getIndex() const { return _index; }

private:
    void startSwitching();

    engine::Label* _messageLabel = nullptr; // retained
    engine::Label* _dateLabel = nullptr;    // retained
    std::vector<GuildHistory> _entries;
    int _index = 0;
};
