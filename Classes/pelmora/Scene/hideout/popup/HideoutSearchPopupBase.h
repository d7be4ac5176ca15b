#pragma once
// What the hideout's two list filters share: they edit a copy of the screen's parameter and
// hand it back only on the decision; the name button opens the prince name picker.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

class HideoutSearchPopupCommon : public AbstractPopupBase {
public:
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded() override;
    void onTouchedOutOfFrame() override;
    void onCompletedOpen() override {}
    void onKeyBackClicked(engine::Event* event) override;
    virtual void updateView() = 0;

    void pressedDecision(engine::Ref* sender, unsigned int event);
    void pressedCancel(engine::Ref* sender, unsigned int event);
    void pressedReset(engine::Ref* sender, unsigned int event);
    void pressedPrinceName(engine::Ref* sender, unsigned int event);
    void pressedPrinceNameSort(engine::Ref* sender, unsigned int event);
    void pressedAsc(engine::Ref* sender, unsigned int event);
    void pressedDesc(engine::Ref* sender, unsigned int event);

protected:
    // The parameter's own fields, edited by the shared buttons.
    virtual std::string& nameField() = 0;
    virtual int& sortField() = 0;
    virtual bool& orderField() = 0;
    virtual void resetParameter() = 0;
    // The second sort key (level or count) starts descending.
    void chooseSecondSort(unsigned int event);
    void drawCommon(const char* secondSortMarker);

    bool _isDecided = false;
    std::string _defaultPrinceNameText;
};

template <class Parameter> class HideoutSearchPopupBase : public HideoutSearchPopupCommon {
public:
    void setParameter(Parameter parameter) {
        _parameter = std::move(parameter);
        updateView();
    }
    const Parameter& getParameter() const { return _parameter; }
    void onCompletedClose() override {
        auto callback = std::move(_decisionCallback);
        _decisionCallback = nullptr;
        const Parameter copy = _parameter;
        const bool decided = _isDecided;
        retain();
        autorelease();
        removeFromParent();
        if (decided && callback) callback(copy);
    }

    std::function<void(Parameter)> _decisionCallback;

protected:
    std::string& nameField() override { return _parameter.name; }
    int& sortField() override { return _parameter.sort; }
    bool& orderField() override { return _parameter.orderState; }
    void resetParameter() override { _parameter.reset(); }

    Parameter _parameter;
};
