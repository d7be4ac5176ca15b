#include "Classes/pelmora/Config/ConfigTips.h"

#include <cstdlib>

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Random.h"
#include "engine/base/StringUtils.h"

ConfigTips* ConfigTips::_instance = nullptr;

namespace {
const std::map<int, std::string>& categoryNames() {
    static const std::map<int, std::string> names = {
        {1, "battle_rank1"}, {2, "game_over"}, {3, "senario"}, {4, "score_charange"}, {5, "continue_disable"},
    };
    return names;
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
        name = "battle_rank1";
        const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
        for (int n = account.lv; n >= 1; --n) {
            std::string candidate = engine::StringUtils::format("battle_rank%d", n);
            if (tipsList.count(candidate)) {
                name = candidate;
                break;
            }
        }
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
