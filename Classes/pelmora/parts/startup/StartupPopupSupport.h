#pragma once
// Shared steps of the start-up popups read from their own layout files.
#include <cstring>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

// The start-up layer's member binding (StartupTouch.h), which every user of bindMembers includes.
namespace startup {
template <class T> bool bindMember(T*& slot, engine::Node* node);
} // namespace startup

namespace startuppopup {
// The root of the layout file, or null when it cannot be read.
engine::Node* readLayout(const char* layout);
// initPopup, then a closing callback that takes the popup off its parent; with
// openCallback an opening callback that does nothing as well.
void finishPopup(PelmoraPopupBase* popup, bool openCallback);

template <class T> T* createFromLayout(const char* layout, bool openCallback = true) {
    auto* popup = dynamic_cast<T*>(readLayout(layout));
    if (!popup) return nullptr;
    finishPopup(popup, openCallback);
    return popup;
}

// One layout member a popup binds by its name.
template <class T> struct Member {
    const char* name;
    T*& slot;
};
template <class T> Member<T> member(const char* name, T*& slot) {
    return {name, slot};
}
// Where a popup's binding stands, for the log of a missing member.
struct BindSite {
    const char* source;
    const char* function;
    int line;
};

// Binds the member the layout names when it is one of members and answers whether it
// was; one the layout leaves missing, or gives another type, is logged.
template <class... T>
bool bindMembers(const char* name, engine::Node* node, const BindSite& site, Member<T>... members) {
    bool known = false;
    bool bound = false;
    auto bindIfNamed = [&](auto& m) {
        if (known || std::strcmp(name, m.name) != 0) return;
        known = true;
        bound = startup::bindMember(m.slot, node);
    };
    (bindIfNamed(members), ...);
    if (known && !bound) layoutmembers::reportAssertion(site.source, site.line, site.function);
    return known;
}

// Runs a stored callback when it is set.
template <class F, class... A> void call(const F& callback, A&&... arguments) {
    if (callback) callback(static_cast<A&&>(arguments)...);
}
} // namespace startuppopup
