#pragma once
#include "engine/scene/Application.h"

namespace host {

// The host's own small application delegate, standing in until the system's
// delegate is wired in: a view, the frame interval and a first scene.
class HostAppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace host
