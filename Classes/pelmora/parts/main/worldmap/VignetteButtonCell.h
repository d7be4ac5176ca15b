#pragma once
// One button of the country strip under the country map: the country's picture, grey
// until it is opened, with its "next", completion, count and "new" marks.
#include <functional>

#include "Classes/pelmora/Scene/main/AreaGroupStatusData.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class VignetteButtonCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/VignetteButtonCell";
    static constexpr int kCountLimit = 99;

    static VignetteButtonCell* create();
    // The cell read from its layout; null (logged) when the layout lacks it.
    static VignetteButtonCell* createFromLayout();
    const char* getTypeName() const override { return "VignetteButtonCell"; }

    void setupData(const AreaGroupStatusData& data);
    void showActiveMode(bool active);
    // Clears the cloud of a newly released country, then reports its end.
    void activateVignetteIcon(const AreaGroupStatusData& data);
    void setCallbackFinishedActivationAnim(std::function<void()> callback) {
        _finishedActivationAnim = std::move(callback);
    }

    const AreaGroupStatusData& getData() const { return _data; }
    bool isActiveMode() const { return _isActiveMode; }

private:
    AreaGroupStatusData _data;
    bool _isActiveMode = false;
    std::function<void()> _finishedActivationAnim;
};
