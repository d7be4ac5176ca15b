#pragma once
// What a banner's link does, built on demand and run on the screen shown now.
#include <functional>
#include <utility>

class PelmoraCoreLayer;

class BannerAction {
public:
    enum ActionType : int { SceneChange = 0, Popup = 1, Other = 2 };

    BannerAction() = default;
    BannerAction(ActionType type, std::function<void(PelmoraCoreLayer*)> function)
        : type(type), function(std::move(function)) {}
    virtual ~BannerAction() = default;

    void execute(PelmoraCoreLayer* layer) const {
        if (function) function(layer);
    }

    ActionType type = Other;
    std::function<void(PelmoraCoreLayer*)> function;
};
