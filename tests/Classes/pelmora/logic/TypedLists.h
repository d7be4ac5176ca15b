#pragma once
// Sort-state lists written and read as plain numbers in the tests.
#include <initializer_list>
#include <vector>

namespace typedlists {

template <class E> std::vector<E> typed(std::initializer_list<int> values) {
    std::vector<E> out;
    for (int v : values)
        out.push_back(static_cast<E>(v));
    return out;
}

template <class E> std::vector<E> typedOf(const std::vector<int>& values) {
    std::vector<E> out;
    for (int v : values)
        out.push_back(static_cast<E>(v));
    return out;
}

template <class E> std::vector<int> ints(const std::vector<E>& values) {
    std::vector<int> out;
    for (E v : values)
        out.push_back(static_cast<int>(v));
    return out;
}

} // namespace typedlists
