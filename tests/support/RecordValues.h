#pragma once
// Records compared by their columns' values (toValueMap), the form they are stored and sent
// in; a difference names the columns that differ.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Value.h"

namespace recordvalues {

inline ::testing::AssertionResult sameValues(const engine::ValueMap& a, const engine::ValueMap& b) {
    if (a == b) return ::testing::AssertionSuccess();
    std::string differ;
    for (const auto& [name, value] : a) {
        const auto other = b.find(name);
        if (other == b.end())
            differ += " " + name + " (" + value.getDescription() + " / none)";
        else if (!(other->second == value))
            differ +=
                " " + name + " (" + value.getDescription() + " / " + other->second.getDescription() + ")";
    }
    for (const auto& [name, value] : b)
        if (!a.count(name)) differ += " " + name + " (none / " + value.getDescription() + ")";
    return ::testing::AssertionFailure() << "columns differ:" << differ;
}

template <class R>::testing::AssertionResult same(const R& a, const R& b) {
    return sameValues(a.toValueMap(), b.toValueMap());
}

// A record set up from `input`, the test's own row, writes it back: the defaults with the
// input's columns over them. The expected side never passes through toValueMap of another
// record, so a write that loses a column the same way on both sides still fails.
template <class R>::testing::AssertionResult keepsRow(const engine::ValueMap& input) {
    R copy;
    copy.setup(input);
    engine::ValueMap expected = R{}.toValueMap();
    for (const auto& [name, value] : input)
        expected[name] = value;
    return sameValues(expected, copy.toValueMap());
}

} // namespace recordvalues
