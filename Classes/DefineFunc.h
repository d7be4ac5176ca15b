#pragma once
// Holder of the full-screen flag that screens read to choose a normal or an
// enlarged layout. Every design-resolution computation sets it false again.
#include "engine/base/Ref.h"

class DefineFunc : public engine::Ref {
public:
    static DefineFunc* getInstance();
    static void destroyInstance();

    void initFullScreen() { m_isFullScreen = false; }
    bool isFullScreen() const { return m_isFullScreen; }

private:
    DefineFunc() = default;
    bool m_isFullScreen = false;
};
