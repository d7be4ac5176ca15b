#pragma once
// The badges of one score-attack quest group after a play: three rows of condition,
// reward and crowns; the badges just earned are revealed one after another, 0.2 s apart.
// OK runs the closing timeline; its end calls the owner, which removes the popup.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"

struct QuestBadgeRewardDto;

class QuestScoreBadgePopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/scoreAttack/QuestScoreBadgePopup";
    static constexpr int kChildTag = 101;
    static constexpr float kRevealInterval = 0.2f;
    enum AnimKind { kCrown = 0, kClearMark = 1 };
    struct Anim {
        int kind = kCrown;
        PartsBase* node = nullptr; // a member of the layout, not owned
        float delay = kRevealInterval;
    };

    static QuestScoreBadgePopup* create();
    ~QuestScoreBadgePopup() override = default;
    const char* getTypeName() const override { return "QuestScoreBadgePopup"; }
    void onEnter() override;

    // Once, before the popup goes on the scene; only the first three rewards show.
    void setDispData(const std::vector<QuestBadgeRewardDto>& rewards, std::int64_t questGroupId);
    void runAnimation();
    void runAnimation(float dt);
    // The back key: the same as OK.
    void keyBackClicked();

    std::vector<Anim> animList;
    int animIndex = 0;
    std::function<void(QuestScoreBadgePopup*)> closeCallback;

private:
    void installHandlers();
};

// Shared by the score badge popups and the reward cell.
namespace scorebadge {
// Reward name, empty for object types 3 and 6.
std::string rewardName(int objectType, std::int64_t objectId);
// Count with thousands separators and its unit.
std::string rewardCount(int objectType, std::int64_t objectId, int count);
// Places a full-window popup part at the window's centre with its backdrop under it.
void centreInWindow(PartsBase* popup);
// OK ("btn_ok") on release runs "end"; the end of "end" calls `closed`.
void installOkHandlers(PartsBase* popup, std::function<void()> closed);
} // namespace scorebadge
