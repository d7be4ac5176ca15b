#pragma once
// The event points a battle earned (scene 144, opened by the result sequence): the detail
// popup counts them up with the per-stage list and the bonus rates, then one popup per point
// and guild point reward reached, or only the event-closed popup; then the sequence goes on.
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class PelmoraTableViewDataSource;
class PelmoraTableViewDelegate;

class EventAnimLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventAnimLayer";
    static constexpr const char* kDetailLayout = "ccbi/parts/event/EventGetDetailPointPopup";
    static constexpr const char* kDetailName = "EventGetDetailPointPopup";
    static constexpr const char* kRewardName = "EventRewardPopup";
    static constexpr const char* kClosedPopupName = "event-closed-popup";

    static EventAnimLayer* create() { return engine::createAutoreleased<EventAnimLayer>(); }
    EventAnimLayer();
    ~EventAnimLayer() override;
    const char* getTypeName() const override { return "EventAnimLayer"; }

    // "× 1.80" for the buff and facility rates in percent, "--" when neither is valid.
    static std::string rateText(bool buffValid, int buff, bool facilityValid, int facility);
    static bool isStoryRewardGameObjectType(const engine::ValueMap& entry);
    // The entry of the point list to show next from `index` (story rewards passed over), or -1
    // at the end; `index` moves past it and past the story rewards after it, and `last` says
    // whether nothing after it is shown.
    static int nextPointRewardEntry(const engine::ValueVector& list, int& index, bool& last);

    void onEnter() override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void createPointPopupListView(PartsBase* popup, const std::vector<int>& values);
    void dispRewardPopup();
    void dispGuildRewardPopup();
    void goToNextScene();

private:
    void onDetailButton(PartsBase* popup);
    void showReward(const engine::ValueMap& entry, const engine::ValueMap& next, bool last,
                    const char* subTitle, bool guild);

    int rewardIndex = 0;
    bool _detailPressed = false; // the detail popup's button acts once
    std::unique_ptr<PelmoraTableViewDataSource> listDataSource;
    std::unique_ptr<PelmoraTableViewDelegate> listDelegate;
};
