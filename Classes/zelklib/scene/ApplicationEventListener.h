#pragma once
// A listener of one named application event (sent by the Java side and the app).
#include <functional>
#include <string>

#include "engine/base/Ref.h"

class ApplicationEventListener : public engine::Ref {
public:
    using Callback = std::function<void(ApplicationEventListener*)>;
    static ApplicationEventListener* create(const std::string& name, Callback callback);
    bool init(const std::string& name, Callback callback);
    void notify();

    std::string eventName;
    Callback callback;
};
