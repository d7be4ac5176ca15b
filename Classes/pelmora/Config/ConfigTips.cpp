#include "Classes/pelmora/Config/ConfigTips.h"

#include <climits>
#include <cstdlib>

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Random.h"
#include "engine/base/StringUtils.h"

ConfigTips* ConfigTips::_instance = nullptr;

namespace {
constexpr const char* kTipsFile = "pelmora/data/appTips.json";

const std::map<int, std::string>& categoryNames() {
    static const std::map<int, std::string> names = {
        {1, "battle_rank1"}, {2, "game_over"}, {3, "senario"}, {4, "score_charange"}, {5, "continue_disable"},
    };
    return names;
}

// n when the name is "battle_rank" followed by n written as "%d" writes it (no sign, no
// leading zero, within int); 0 otherwise.
int battleRankLevel(const std::string& name) {
    static const std::string prefix = "battle_rank";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string digits = name.substr(prefix.size());
    if (digits[0] == '0' || digits.size() > 10) return 0;
    long long n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n > INT_MAX ? 0 : static_cast<int>(n);
}
} // namespace

ConfigTips* ConfigTips::getInstance() {
    if (!_instance) {
        _instance = new ConfigTips();
        _instance->init();
        _instance->loadFrom(kTipsFile);
    }
    return _instance;
}

void ConfigTips::destroyInstance() {
    if (_instance) _instance->release();
    _instance = nullptr;
}

void ConfigTips::setup(const engine::ValueMap& map) {
    auto it = map.find("tipsList");
    if (it != map.end() && it->second.getType() == engine::Value::Type::MAP)
        tipsList = it->second.asValueMap();
}

const engine::ValueVector& ConfigTips::getTipsStringList(Category category) {
    static const engine::ValueVector empty;
    std::string name;
    if (category == CATEGORY_BATTLE) {
        // The list of the highest level from the player's own down to 1. Found among the
        // file's names rather than by counting down, so a level read from a damaged account
        // row cannot make this take billions of steps.
        name = "battle_rank1";
        const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
        int best = 0;
        for (const auto& [key, value] : tipsList) {
            const int n = battleRankLevel(key);
            if (n >= 1 && n <= account.lv && n > best) best = n;
        }
        if (best > 0) name = engine::StringUtils::format("battle_rank%d", best);
    } else {
        auto it = categoryNames().find(category);
        name = it == categoryNames().end() ? "default" : it->second;
    }
    auto it = tipsList.find(name);
    if (it == tipsList.end() || it->second.getType() != engine::Value::Type::VECTOR) return empty;
    return it->second.asValueVector();
}

std::string ConfigTips::getTipsString(Category category) {
    engine::ValueVector tips = getTipsStringList(category);
    if (tips.empty()) return {};
    return tips[static_cast<size_t>(engine::random::rand()) % tips.size()].asString();
}
