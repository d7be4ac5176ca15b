#pragma once
// What the hideout's two list filters share: they edit a copy of the screen's parameter and
// hand it back only on the decision; the name button opens the prince name picker.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"

class HideoutSearchPopupCommon : public HideoutDecisionPopupBase {
public:
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded() override;
    virtual void updateView() = 0;

    void pressedReset(engine::Ref* sender, unsigned int event);
    void pressedPrinceName(engine::Ref* sender, unsigned int event);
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

    std::string _defaultPrinceNameText;

private:
    void pressedPrinceNameSort(engine::Ref* sender, unsigned int event);
    void pressedAsc(engine::Ref* sender, unsigned int event);
};

template <class Parameter> class HideoutSearchPopupBase : public HideoutSearchPopupCommon {
public:
    void setParameter(Parameter parameter) {
        _parameter = std::move(parameter);
        updateView();
    }
    const Parameter& getParameter() const { return _parameter; }
    std::function<void(Parameter)> _decisionCallback;

protected:
    // The edited copy goes to the owner on the decision only.
    std::function<void()> takeCloseCallback() override {
        auto callback = std::move(_decisionCallback);
        _decisionCallback = nullptr;
        if (!_isDecided || !callback) return nullptr;
        return [callback = std::move(callback), copy = _parameter] { callback(copy); };
    }
    std::string& nameField() override { return _parameter.name; }
    int& sortField() override { return _parameter.sort; }
    bool& orderField() override { return _parameter.orderState; }
    void resetParameter() override { _parameter.reset(); }

    Parameter _parameter;
};
