#pragma once
// What finishing stories has earned: up to four rewards with a picture and a line each, a
// title by the kind of completion, a caution when a hideout outfit is among them, and OK.
// Closing runs the close callback first, so the screen goes on with its next notice.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

namespace testsupport {
struct TestAccess;
}

class PrinceStoryRewardPopup : public AbstractPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceStoryRewardPopup";
    static constexpr const char* POPUP_NAME = "PrinceStoryRewardPopup";
    static constexpr int kSlots = 4;
    static constexpr int kZOrder = 2147483646;
    static constexpr int kTypeCard = 1;

    static PrinceStoryRewardPopup* create();
    // Null when the layout cannot be read.
    static PrinceStoryRewardPopup* createFromRewards(StoryRewardType type,
                                                     const std::vector<StoryCompleteRewardInfo>& rewards,
                                                     std::function<void()> onClose);
    ~PrinceStoryRewardPopup() override = default;
    const char* getTypeName() const override { return "PrinceStoryRewardPopup"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void initialize(StoryRewardType type, const std::vector<StoryCompleteRewardInfo>& rewards,
                    std::function<void()> onClose);
    // Empty (and logged) for a reward type the popup does not show.
    static std::string getThumbnailPath(const StoryCompleteRewardInfo& reward);
    static std::string getRewardDetailText(const StoryCompleteRewardInfo& reward);
    // The oldest queued completion reward over the screen at z-order 2147483646; false (and
    // nothing taken from the queue) when none is queued, an empty entry when its list is empty.
    static bool showNextStoryCompleteReward(engine::Node* screen, std::function<void()> onClose);
    static bool hasHideoutClothesReward(const std::vector<StoryCompleteRewardInfo>& rewards);

    void onClickButtonOk(engine::Ref* sender, unsigned int event);
    void onKeyBackClicked(engine::Event* event) override;
    void onCompletedOpen() override {}
    void onTouchedOutOfFrame() override {}
    void onCompletedClose() override { removeFromParent(); }

private:
    friend struct testsupport::TestAccess;

    // The label size of a reward's text: outfit names shrink with their length.
    static float getDetailFontSize(const StoryCompleteRewardInfo& reward);
    void finish(const char* sound);

    std::function<void()> onClose;
};
