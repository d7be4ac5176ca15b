#include "Classes/zelklib/data/SortedRows.h"

#include <numeric>

namespace gamedata {

std::vector<std::size_t> stableOrder(std::size_t n,
                                     bool (*less)(const void* context, std::size_t a, std::size_t b),
                                     const void* context) {
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [less, context](std::size_t a, std::size_t b) { return less(context, a, b); });
    return order;
}

} // namespace gamedata
