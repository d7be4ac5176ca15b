/*
 * Runs a by-value copy of the text through four in-place StrUtil steps, so the caller's own string
 * stays unchanged.
 */
#include "Classes/pelmora/logic/SortedListSupport.h"

#include "Classes/zelklib/utils/StrUtil.h"

namespace sortedlist {

std::string normalised(std::string text) {
    StrUtil::removeHalfAndFullSymbol(text);
    StrUtil::convertAlphabetFullToHalf(text);
    StrUtil::convertAlphabetUpperToLower(text);
    StrUtil::convertNumberFullToHalf(text);
    return text;
}

} // namespace sortedlist
