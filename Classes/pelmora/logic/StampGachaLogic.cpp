/*
 * Finds the detail row a stamp count has reached. The card's rows are gathered and ordered, each
 * one takes stampPushCount stamps, and counts beyond the last row cycle through the rows of the
 * highest card number.
 */
#include "Classes/pelmora/logic/StampGachaLogic.h"

#include <algorithm>
#include <vector>

#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/data/MStampCardDetailDao.h"

namespace {
// ⌈a / b⌉ for b > 0, a >= 0.
long long ceilDiv(long long a, long long b) {
    // Adding b - 1 rounds up: with b = 10, 10 gives 1 and 11 gives 2.
    return (a + b - 1) / b;
}
} // namespace

MStampCardDetail StampGachaLogic::getMStampCardDetailByProgressCount(int progressCount,
                                                                     std::int64_t stampCardId) {
    if (!MStampCardDao::isById(stampCardId)) return {};
    const long long p = MStampCardDao::selectById(stampCardId).stampPushCount;
    if (p <= 0) return {};
    std::vector<MStampCardDetail> details;
    auto [begin, end] = MStampCardDetailDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.stampCardId == stampCardId) details.push_back(it->second);
    if (details.empty()) return {};
    std::stable_sort(details.begin(), details.end(),
                     [](const MStampCardDetail& a, const MStampCardDetail& b) {
                         // Card number leads, so details.back() below belongs to the highest one.
                         return a.cardNumber != b.cardNumber ? a.cardNumber < b.cardNumber : a.seq < b.seq;
                     });
    const long long n = static_cast<long long>(details.size());
    const long long total = p * n;
    // A negative count is not expected: it reads as no stamp yet.
    const long long progress = std::max(0, progressCount);
    if (progress <= total) {
        // Also catches 0 stamps, for which the formula below would give index -1.
        if (progress <= p) return details[0];
        return details[static_cast<std::size_t>(ceilDiv(progress, p) - 1)];
    }
    std::vector<MStampCardDetail> loop;
    for (const MStampCardDetail& d : details)
        if (d.cardNumber == details.back().cardNumber) loop.push_back(d);
    const long long rest = progress - total;
    // rest is at least 1, so the index starts at 0. With p = 10 and three loop rows, rest 31 gives
    // (4 - 1) % 3 = 0, the first row again.
    return loop[static_cast<std::size_t>((ceilDiv(rest, p) - 1) % static_cast<long long>(loop.size()))];
}
