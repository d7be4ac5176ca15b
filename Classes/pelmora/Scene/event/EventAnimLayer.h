#pragma once
// The event points a battle earned (scene 144, opened by the result sequence): the detail
// popup counts them up with the per-stage list and the bonus rates, then one popup per point
// and guild point reward reached, or only the event-closed popup; then the sequence goes on.
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/event/EventGainLayerBase.h"

namespace testsupport {
struct TestAccess;
}

class EventAnimLayer : public EventGainLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventAnimLayer";
    static constexpr const char* kDetailLayout = "ccbi/parts/event/EventGetDetailPointPopup";
    static constexpr const char* kDetailName = "EventGetDetailPointPopup";
    static constexpr const char* kRewardName = "EventRewardPopup";

    static EventAnimLayer* create() { return engine::createAutoreleased<EventAnimLayer>(); }
    const char* getTypeName() const override { return "EventAnimLayer"; }

    // "× 1.80" for the buff and facility rates in percent, "--" when neither is valid.
    static std::string rateText(bool buffValid, int buff, bool facilityValid, int facility);
    static bool isStoryRewardGameObjectType(const engine::ValueMap& entry);

    void onEnter() override;
    void keyBackClicked(engine::Event* event) override;

    void createPointPopupListView(PartsBase* popup, const std::vector<int>& values);
    void dispRewardPopup();
    void dispGuildRewardPopup();

private:
    void showReward(const engine::ValueMap& entry, const engine::ValueMap& next, bool last,
                    const char* subTitle, bool guild);

    int rewardIndex = 0;

    friend struct testsupport::TestAccess;
    // The entry of the point list to show next from `index` (story rewards passed over), or -1
    // at the end; `index` moves past it and past the story rewards after it, and `last` says
    // whether nothing after it is shown.
    static int nextPointRewardEntry(const engine::ValueVector& list, int& index, bool& last);
};
