#pragma once
// What the point and coin gain screens share (scenes 144 and 145): the detail popup with its
// per-stage list, the count-up of the total, the rate label, and one hand-back to the result
// sequence.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class PelmoraTableViewDataSource;
class PelmoraTableViewDelegate;

class EventGainLayerBase : public PelmoraCoreLayer, public PartsBaseObj {
public:
    EventGainLayerBase();
    ~EventGainLayerBase() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Hands control back to the result sequence, once.
    void goToNextScene();

protected:
    // The detail popup of the layout, or null (logged) after handing control back: a screen
    // without it would have no way on.
    PartsBase* loadDetailPopup(const char* layout);
    // More than one stage (or none, when `emptyIsAList`): the list area shown, the window
    // grown, the list made; returns whether it was.
    bool layoutStages(PartsBase* popup, const std::vector<int>& values, const std::string& stageText,
                      const std::string& unitText, bool emptyIsAList = false);
    // The same layout without the list; returns whether the list is to be made.
    static bool layoutStageArea(PartsBase* popup, const std::vector<int>& values, bool emptyIsAList = false);
    void createStageListView(PartsBase* popup, const std::vector<int>& values, const std::string& stageText,
                             const std::string& unitText);
    // "--" on a label at rest: still, shown, opaque, unscaled.
    static void restRate(PartsBase* popup);
    static void startCountUp(PartsBase* popup, std::int64_t target);
    // A press on any button of the popup closes it; the first one only runs `then`.
    void onAnyButtonOnce(PartsBase* popup, std::function<void()> then);
    // The back key presses the child's button while none of its timelines runs; false when it
    // did not.
    bool pressIdle(const char* child, const char* button);

    static std::string comma(std::int64_t v);

private:
    bool _detailPressed = false;
    std::unique_ptr<PelmoraTableViewDataSource> listDataSource;
    std::unique_ptr<PelmoraTableViewDelegate> listDelegate;
};
