#pragma once
// The navigation hooks as they were, given back when the object goes, after a failed assertion
// too, so that a test's stand-in scene never reaches a later test in the binary.
#include "Classes/pelmora/navigation/PelmoraNavigation.h"

namespace testsupport {

class NavigationKept {
public:
    NavigationKept() : _saved(PelmoraNavigation::get()) {}
    ~NavigationKept() { PelmoraNavigation::get() = _saved; }
    NavigationKept(const NavigationKept&) = delete;
    NavigationKept& operator=(const NavigationKept&) = delete;

private:
    PelmoraNavigation _saved;
};

} // namespace testsupport
