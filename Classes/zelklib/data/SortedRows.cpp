/*
 * Opens new blocks for long texts, gives each thread its own slot for the blocks in use, and sorts
 * positions instead of rows for the tables.
 */
#include "Classes/zelklib/data/SortedRows.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>

namespace gamedata {

const char* TextBlocks::keepInNewBlock(std::string_view s) {
    constexpr std::size_t kFirst = 4096, kLargest = 64 * 1024;
    const std::size_t need = s.size() + 1;
    // A text of half a block or more has a block of its own; the current one stays open.
    if (need > kLargest / 2) {
        auto own = std::make_unique<char[]>(need);
        std::memcpy(own.get(), s.data(), s.size());
        own[s.size()] = '\0';
        const char* p = own.get();
        _blocks.push_back(std::move(own));
        return p;
    }
    _blockSize = _blockSize ? std::min(2 * _blockSize, kLargest) : kFirst;
    // A first text of 10000 bytes needs 10001, so 4096 doubles to 16384; need is at most 32768
    // here, so kLargest still holds.
    while (_blockSize < need)
        _blockSize *= 2;
    _blocks.push_back(std::unique_ptr<char[]>(new char[_blockSize]));
    _next = _blocks.back().get();
    _left = _blockSize;
    // The new block has more than s.size() bytes left, so keep() copies and does not return here.
    return keep(s);
}

TextBlocks*& currentTextBlocksSlot() {
    thread_local TextBlocks* current = nullptr;
    return current;
}

std::vector<std::size_t> stableOrder(std::size_t n,
                                     bool (*less)(const void* context, std::size_t a, std::size_t b),
                                     const void* context) {
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Equal keys must stay in load order, as sortOrder() keeps the first of them.
    std::stable_sort(order.begin(), order.end(),
                     [less, context](std::size_t a, std::size_t b) { return less(context, a, b); });
    return order;
}

} // namespace gamedata
