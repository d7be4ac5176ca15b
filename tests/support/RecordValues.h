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

// The same records in the same order.
template <class List>::testing::AssertionResult sameList(const List& a, const List& b) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size();
    auto x = a.begin();
    auto y = b.begin();
    for (std::size_t i = 0; x != a.end(); ++x, ++y, ++i)
        if (auto result = same(*x, *y); !result)
            return ::testing::AssertionFailure() << "row " << i << ": " << result.message();
    return ::testing::AssertionSuccess();
}

} // namespace recordvalues
