#pragma once
// What tests reach inside the classes that name this their friend: the teardown of the
// process-wide services the game never tears down (so that the next getInstance() starts as in
// a fresh process), what the scene history holds that the game never reads, and where a popup
// stands.
#include <cstddef>

namespace testsupport {

struct TestAccess {
    template <class T> static void destroy() { T::destroyInstance(); }
    // The parameters removed from an application manager's history and not yet deleted.
    template <class M> static std::size_t removedParameterCount(const M& manager) {
        return manager.m_removedParameters.size();
    }
    // The parameters of changes handed to its wait manager and not yet run.
    template <class M> static std::size_t waitingParameterCount(const M& manager) {
        return manager.m_waitingParameters.size();
    }
    // Where a popup stands (AbstractPopupBase::State).
    template <class P> static int stateOf(const P& popup) { return popup.getState(); }
};

} // namespace testsupport
