#pragma once
// Ready-to-show message popups with one or two buttons on the common popup layout;
// a popup removes itself from the scene graph once its closing has finished.
#include <functional>
#include <string>

#include "engine/math/Geometry.h"

class PelmoraPopupBase;

class PelmoraPopupBaseUtil {
public:
    using Handler = std::function<void(PelmoraPopupBase*)>;
    static constexpr const char* kLayout = "ccbi/parts/common/PelmoraPopupBase";
    static constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";

    PelmoraPopupBaseUtil() = delete;

    static PelmoraPopupBase* createPopup();
    static PelmoraPopupBase* createSingleButtonPopup(const std::string& title, const std::string& message,
                                                     const std::string& buttonText, const Handler& onButton,
                                                     const std::string& name,
                                                     const engine::Color3B& titleColour);
    static PelmoraPopupBase* createDoubleButtonPopup(const std::string& title, const std::string& message,
                                                     const std::string& firstText, const Handler& onFirst,
                                                     const std::string& secondText, const Handler& onSecond,
                                                     const std::string& name);
};
