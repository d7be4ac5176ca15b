#pragma once
// How a row file of the layout class table spells its rows, one line each:
//   ROW(BaseNode, "Name", Class)           BaseNodeLoader<Class>
//   ROW(Named, "Name", NameLoader)         a loader class of its own (layer, sprite,
//                                          label or node based; see BaseNodeLoader.h)
//   ROW(Particle, "Name", Class)           PelmoraParticleLoader<Class>
//   ROW(ScrollButton, "Name", Class)       ScrollButtonLoader<Class>
//   PENDING("Name")                        the class is not in the program yet
// When a class is built, turn its PENDING line into a ROW and include its header in the
// row file. A row file that uses Particle or ScrollButton includes that loader's header.
// Include this header from row files only: ROW and PENDING are short names.
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/loader/LayoutClassTable.h"

template <class T> class PelmoraParticleLoader;
template <class T> class ScrollButtonLoader;

namespace layoutrows {

template <class T> engine::NodeLoader* makeBaseNodeLoader() {
    return BaseNodeLoader<T>::loader();
}
template <class L> engine::NodeLoader* makeNamedLoader() {
    return L::loader();
}
template <class T> engine::NodeLoader* makeParticleLoader() {
    return PelmoraParticleLoader<T>::loader();
}
template <class T> engine::NodeLoader* makeScrollButtonLoader() {
    return ScrollButtonLoader<T>::loader();
}

} // namespace layoutrows

#define PELMORA_LOADER_FACTORY_BaseNode(C) &layoutrows::makeBaseNodeLoader<C>
#define PELMORA_LOADER_FACTORY_Named(C) &layoutrows::makeNamedLoader<C>
#define PELMORA_LOADER_FACTORY_Particle(C) &layoutrows::makeParticleLoader<C>
#define PELMORA_LOADER_FACTORY_ScrollButton(C) &layoutrows::makeScrollButtonLoader<C>
#define ROW(kind, name, cls)                                                                                 \
    LayoutClassRow {                                                                                         \
        name, LayoutLoaderKind::kind, #cls, PELMORA_LOADER_FACTORY_##kind(cls)                               \
    }
#define PENDING(name)                                                                                        \
    LayoutClassRow {                                                                                         \
        name, LayoutLoaderKind::Pending, nullptr, nullptr                                                    \
    }
