#include "Classes/pelmora/Config/ConfigPuzzle.h"

#include "Classes/pelmora/Config/ConfigPeaceBoard.h"

using engine::Value;
using engine::ValueMap;

std::string ConfigPeacePattern::frameName() const {
    const auto slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

void ConfigPeaceLib::setup(const ValueMap& map) {
    auto intOf = [&](const char* key) {
        auto it = map.find(key);
        return it == map.end() ? 0 : it->second.asInt();
    };
    colorType = intOf("colorType");
    attr = intOf("attr");
    kind = intOf("kind");
    patterns.clear();
    // An entry without "patterns" is a piece without pictures.
    if (auto it = map.find("patterns"); it != map.end()) {
        for (const Value& v : it->second.asValueVector()) {
            if (v.getType() != Value::Type::MAP) continue;
            const ValueMap& p = v.asValueMap();
            ConfigPeacePattern pattern;
            if (auto t = p.find("type"); t != p.end()) pattern.type = t->second.asInt();
            if (auto u = p.find("url"); u != p.end()) pattern.url = u->second.asString();
            patterns.push_back(pattern);
        }
    }
}

ConfigPuzzle::ConfigPuzzle() = default;
ConfigPuzzle::~ConfigPuzzle() = default;

void ConfigPuzzle::setup(const ValueMap& map) {
    _board.reset();
    _peaceLibList.clear();
    if (auto it = map.find("peaceBoard"); it != map.end() && it->second.getType() == Value::Type::MAP) {
        auto* board = new ConfigPeaceBoard();
        board->setup(it->second.asValueMap());
        _board = board;
        board->release();
    }
    if (auto it = map.find("peacelist"); it != map.end()) {
        for (const Value& v : it->second.asValueVector()) {
            // Empty objects take no index.
            if (v.getType() != Value::Type::MAP || v.asValueMap().empty()) continue;
            auto* lib = new ConfigPeaceLib();
            lib->setup(v.asValueMap());
            _peaceLibList.emplace_back(lib);
            lib->release();
        }
    }
}

ConfigPeaceLib* ConfigPuzzle::getPeaceLib(int type) const {
    if (type < 0 || type >= getPeaceLibCount()) return nullptr;
    return _peaceLibList[static_cast<std::size_t>(type)].get();
}
