#pragma once
// The prince's wake-up and bed times: two pickers, the notification switch, and the save
// through "hideout/information/lifeStyle". During the first visit it can only be saved.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

class HideoutLifeTimeData;

namespace testsupport {
struct TestAccess;
}

class HideoutLifeTimePopup : public AbstractPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutLifeTimePopup";
    static HideoutLifeTimePopup* create();
    static HideoutLifeTimePopup* createFromCcb();
    HideoutLifeTimePopup();
    ~HideoutLifeTimePopup() override;
    const char* getTypeName() const override { return "HideoutLifeTimePopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded() override;
    void onTouchedOutOfFrame() override;
    void onCompletedOpen() override {}
    void onCompletedClose() override;
    void onKeyBackClicked(engine::Event* event) override;
    void onEnter() override;

    void pressedDecision(engine::Ref* sender, unsigned int event);
    void pressedCancel(engine::Ref* sender, unsigned int event);
    void pressedCheck(engine::Ref* sender, unsigned int event);

    void updateTimeLabel(const std::string& member, const std::shared_ptr<HideoutLifeTimeData>& time);
    // The candidates more than two hours away from the other time, the window wrapping
    // past midnight; all of them when there is no other time.
    static std::vector<std::shared_ptr<HideoutLifeTimeData>>
    createTimeList(const std::vector<std::shared_ptr<HideoutLifeTimeData>>& candidates,
                   const std::shared_ptr<HideoutLifeTimeData>& other);

    const std::shared_ptr<HideoutLifeTimeData>& getWakeUpTime() const { return _wakeUpTime; }
    const std::shared_ptr<HideoutLifeTimeData>& getBedTime() const { return _bedTime; }
    bool isDecided() const { return _isDecided; }

private:
    friend struct testsupport::TestAccess;
    void pressedWakeUpTime(engine::Ref* sender, unsigned int event);
    void pressedBedTime(engine::Ref* sender, unsigned int event);

    void openPicker(bool wakeUp);

    bool _isDecided = false;

public:
    std::function<void()> callbackOnClose;

private:
    std::shared_ptr<HideoutLifeTimeData> _wakeUpTime;
    std::shared_ptr<HideoutLifeTimeData> _bedTime;
    std::vector<std::shared_ptr<HideoutLifeTimeData>> _wakeUpTimeList;
    std::vector<std::shared_ptr<HideoutLifeTimeData>> _bedTimeList;
    bool _isTutorial = false;
    // Else the save's reply or the time picker's close, after the popup is gone, would touch freed memory.
    std::shared_ptr<HideoutLifeTimePopup*> _self;
};
