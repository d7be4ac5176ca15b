/*
 * Turns what the login bonus data names into things a node can use: text colour numbers into
 * colours, and image and layout names into paths that are checked before loading. The four
 * convertColor overloads share pick and differ just in which colour 0 and 1 stand for.
 * findWithoutExcludedPath ends in readableImagePath, so a prefixed name meets the same check as a
 * plain one.
 */
#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"

#include <algorithm>

#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "engine/base/Log.h"
#include "file-magic-pro/SafePathJoin.h"

namespace names::LogInBonusBaseNode {
const std::string EXCLUDED_DIR = "excluded/";
} // namespace names::LogInBonusBaseNode

namespace {
// The order of CONVERT_COLORS.
enum { WHITE = 0, BROWN = 1, GOLD = 2, RED = 3 };

// Value 0 (and any value outside 0-3) gives `zero`, 1 gives `one`; 2 and 3 are the same
// in every table.
engine::Color3B pick(int value, int zero, int one) {
    const engine::Color3B* colors = palette::LogInBonusBaseNode::CONVERT_COLORS;
    switch (value) {
    case 1:
        return colors[one];
    case 2:
        return colors[GOLD];
    case 3:
        return colors[RED];
    default:
        return colors[zero];
    }
}
} // namespace

void LogInBonusBaseNode::onEnter() {
    PartsBase::onEnter();
}

void LogInBonusBaseNode::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
}

bool LogInBonusBaseNode::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// Event date and advent day texts give white for 0 and brown for 1; day and countdown texts give
// the reverse. A value such as 7 falls to the default and takes the colour of 0.
engine::Color3B LogInBonusBaseNode::convertColor(EventDateTextColorType type) {
    return pick(static_cast<int>(type), WHITE, BROWN);
}
engine::Color3B LogInBonusBaseNode::convertColor(DayTextColorType type) {
    return pick(static_cast<int>(type), BROWN, WHITE);
}
engine::Color3B LogInBonusBaseNode::convertColor(AdventDayTextColorType type) {
    return pick(static_cast<int>(type), WHITE, BROWN);
}
engine::Color3B LogInBonusBaseNode::convertColor(CountdownRewardTextColorType type) {
    return pick(static_cast<int>(type), BROWN, WHITE);
}

bool LogInBonusBaseNode::isExcludedImage(const std::string& path) {
    const std::string& prefix = names::LogInBonusBaseNode::EXCLUDED_DIR;
    return !path.empty() && path.compare(0, prefix.size(), prefix) == 0;
}

bool LogInBonusBaseNode::isReadableLayoutPath(const std::string& path) {
    if (SafePathJoin::isSafeRelativeName(path)) return true;
    engine::log(engine::LogLevel::Error, "login bonus: layout path \"%s\" refused", path.c_str());
    return false;
}

// For "excluded/a b.png" the result is "ab.png"; spaces in a name without the prefix stay. The
// prefix alone leaves "", which readableImagePath hands back without logging.
std::string LogInBonusBaseNode::findWithoutExcludedPath(const std::string& path) {
    std::string rest = path;
    if (isExcludedImage(path)) {
        rest = path.substr(names::LogInBonusBaseNode::EXCLUDED_DIR.size());
        // Must come before the check: with its space gone, ". ./a" turns into "../a".
        rest.erase(std::remove(rest.begin(), rest.end(), ' '), rest.end());
    }
    // Checked once the prefix is stripped too.
    return readableImagePath(rest);
}

std::string LogInBonusBaseNode::readableImagePath(const std::string& path) {
    // The image names come from the reply: one that is absolute or climbs out with ".."
    // would load a file outside the resources.
    if (!path.empty() && !SafePathJoin::isSafeRelativeName(path)) {
        engine::log(engine::LogLevel::Error, "login bonus: image path \"%s\" refused", path.c_str());
        return "";
    }
    return path;
}
