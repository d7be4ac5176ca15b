#pragma once
// The choices of a story line as up to three buttons over the reader. A press opens a
// yes/no confirmation; its yes saves the answer on the device and tells the reader,
// its no brings the choices back.
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/layout/StockLoaders.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/scenario/ScenarioChoiceConfirmation.h"

class ScenarioChoicesPopup;
namespace engine {
class Event;
class Touch;
} // namespace engine

class ScenarioChoicePopupDelegate {
public:
    virtual void touchUpRightBtn(ScenarioChoicesPopup*) {}
    virtual void touchUpLeftBtn(ScenarioChoicesPopup*) {}

protected:
    ~ScenarioChoicePopupDelegate() = default;
};

namespace testsupport {
struct TestAccess;
}

class ScenarioChoicesPopup : public PartsBase, public ScenarioChoiceConfirmationDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/scenario/ScenarioChoicesPopup";

    static ScenarioChoicesPopup* create();
    const char* getTypeName() const override { return "ScenarioChoicesPopup"; }

    void onEnter() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // POINTS: choices with sun or moon points; EVENT: event choices.
    void setDispData(const MStoryText& line, bool allOpen, ChoicePointFlg kind, bool readOver);
    // Date-spot mode: the buttons are the spots (at most three, one per holder of the layout).
    void setIsDateSpotMode(bool dateSpotMode) { _isDateSpotMode = dateSpotMode; }
    bool isDateSpotMode() const { return _isDateSpotMode; }
    void setDispData(const std::vector<std::int64_t>& dateSpotIds);
    void setCallbackOnClickedLogButton(std::function<void(ScenarioChoicesPopup*)> cb) {
        _callbackOnClickedLogButton = std::move(cb);
    }
    // Runs with the spot's id when a spot is pressed, before its confirmation opens.
    void setCallbackOnClickedDateSpotButton(std::function<void(std::int64_t)> cb) {
        _callbackOnClickedDateSpotButton = std::move(cb);
    }
    void onClickedLogButton(engine::Ref* sender, unsigned int event);
    void showEvolutionConfirmPopup(int n);
    void showDateConfirmPopup(int n);

    void touchUpLeftBtn(ScenarioChoiceConfirmation* confirmation) override;
    void touchUpRightBtn(ScenarioChoiceConfirmation* confirmation) override;
    virtual ScenarioChoicePopupDelegate* getScenarioChoicesPopupDelegate() const { return _delegate; }
    virtual void setScenarioChoicesPopupDelegate(ScenarioChoicePopupDelegate* delegate) {
        _delegate = delegate;
    }

    // The popup's own listener: it takes every touch so that nothing below gets one.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    bool isBusy() const { return _isBusy; }
    std::int64_t getUnitId() const { return _unitId; }

private:
    friend struct testsupport::TestAccess;

    void refreshLabels(int i, const MStoryText& line);
    void refreshChoiceEnablings(const MStoryText& line, bool allOpen);
    void refreshEventChoiceEnablings(bool allOpen, bool readOver);
    int selectedFlag(int k) const;
    int savedChoice(int saved) const;
    void addDateSpotLabel(engine::Node* holder, int k, std::int64_t dateSpotId);
    void backToChoices();
    void confirmedWithoutConfirmation();

    ChoicePointFlg _choicePointFlg = ChoicePointFlg::NONE;
    std::int64_t _unitId = 0;
    bool _isBusy = false;
    bool _isDateSpotMode = false;
    std::vector<std::int64_t> _dateSpotIds;
    std::function<void(ScenarioChoicesPopup*)> _callbackOnClickedLogButton;
    std::function<void(std::int64_t)> _callbackOnClickedDateSpotButton;
    ScenarioChoicePopupDelegate* _delegate = nullptr; // not owned
};

PELMORA_NAMED_NODE_LOADER(ScenarioChoicesPopupLoader, ScenarioChoicesPopup, engine::NodeLoader);
