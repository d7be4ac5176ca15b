#pragma once
// Loader of the buttons that sit in scroll views: created like any own class, every
// button property applied by the stock button loader.
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/layout/UiLoaders.h"

template <class T> class ScrollButtonLoader : public ClassNodeLoader<T, engine::ControlButtonLoader> {
public:
    static ScrollButtonLoader* loader() {
        auto* l = new ScrollButtonLoader();
        l->autorelease();
        return l;
    }
};
