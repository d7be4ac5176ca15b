/*
 * Gives tests short builders for table rows, and a way to read the scene back by node name. A test
 * fills tables, loads a part with load(), which also adds it to the scene, then takes a Dump and
 * compares its fields. A Dump is a snapshot, so it has to be taken again after each change to the
 * scene. The tables are process-wide and are emptied both before and after a test.
 */
#pragma once
// The icon, cell and popup parts read from their layout fixtures, with the language
// texts of the fixture folder, empty tables per test, the scene read back through the
// JSON scene dump and, on request, the sound library so that cues can be seen.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkillDao.h"
#include "Classes/zelklib/sound/Adx2Manager.h"
#include "engine/scene/SceneDump.h"
#include "middleware/CriAtomEx.h"
#include "middleware/inspect/Sound.h"
#include "middleware/platform/AssetFolder.h"
#include "middleware/sound/SoundBankFormat.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

namespace iconstest {

// Run in SetUp and in TearDown, so a test neither sees earlier rows nor leaves its own behind. A
// builder for a further table needs its table listed here.
inline void clearTables() {
    MCardDao::getInstance()->resetEntities(nullptr, false, false);
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
    MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
    MCardSkillLevelDao::getInstance()->resetEntities(nullptr, false, false);
    MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    MMemoryPieceLimitBreakSkillDao::getInstance()->resetEntities(nullptr, false, false);
    MDearnessLevelDao::getInstance()->resetEntities(nullptr, false, false);
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    MItemDao::getInstance()->resetEntities(nullptr, false, false);
}

// Name and detail are made from the id, so a test can tell which card is shown: id 5 gives "Prince
// 5" and "the 5". The limit break maximum is fixed at 4.
inline void card(std::int64_t id, int rare, int attr = 1, int enhanceType = 0, int cost = 12) {
    MCard c;
    c.cardId = id;
    c.rare = rare;
    c.attr = attr;
    c.enhanceType = enhanceType;
    c.cost = cost;
    c.name = "Prince " + std::to_string(id);
    c.shortDetail = "the " + std::to_string(id);
    c.maxLimitBreakCount = 4;
    MCardDao::updateEntity(c);
}

inline void piece(std::int64_t id, int rare, int deckAssignType = 1, int enhanceType = 0) {
    MMemoryPiece p;
    p.memoryPieceId = id;
    // The cast does not check the range, so a test can also store a rarity that the enum does not
    // name.
    p.rare = static_cast<MemoryPieceRarityType>(rare);
    p.deckAssignType = deckAssignType;
    p.enhanceType = enhanceType;
    p.cost = 7;
    p.name = "Piece " + std::to_string(id);
    p.maxLimitBreakCount = 4;
    MMemoryPieceDao::updateEntity(p);
}

// Stores the skill text only; a card's link to a skill and the skill's levels need rows of their
// own.
inline void skill(std::int64_t id, const std::string& name, const std::string& detail) {
    MCardSkill s;
    s.skillId = id;
    s.skillName = name;
    s.skillDetail = detail;
    MCardSkillDao::updateEntity(s);
}

// Takes the row's name as a plain string, so keys can be used without an enum entry.
inline void appConfig(const std::string& name, const std::string& value) {
    MAppConfig row;
    row.name = name;
    row.val = value;
    MAppConfigDao::updateEntity(row);
}

// The JSON scene dump, with its nodes found by name (the first in drawing order).
class Dump {
public:
    // The scene is dumped and parsed once, here. If parsing fails the tree is null, and lookups
    // then behave as if no node existed.
    explicit Dump(const engine::Node* root)
        : json(cJSON_Parse(engine::dumpSceneJson(root).c_str()), cJSON_Delete) {}
    // The result points into this Dump's tree and ends with it. Keep the Dump in a variable; a
    // pointer taken from a temporary one is dangling in the next statement.
    const cJSON* node(const std::string& name) const { return find(json.get(), name); }
    bool has(const std::string& name) const { return node(name) != nullptr; }
    // The node's own visible flag.
    bool visible(const std::string& name) const {
        // A missing node gives false, so check has() too where the node must exist.
        const cJSON* n = node(name);
        return n && cJSON_IsTrue(cJSON_GetObjectItem(n, "visible"));
    }
    std::string field(const std::string& name, const char* key) const {
        const cJSON* v = node(name) ? cJSON_GetObjectItem(node(name), key) : nullptr;
        if (cJSON_IsString(v)) return v->valuestring;
        // Numbers come out with six decimals: 13 reads "13.000000". Use number() to compare
        // values. A missing node or key, or a value of another kind, gives an empty string.
        if (cJSON_IsNumber(v)) return std::to_string(v->valuedouble);
        return "";
    }
    double number(const std::string& name, const char* key) const {
        const cJSON* v = node(name) ? cJSON_GetObjectItem(node(name), key) : nullptr;
        // The fallback is far outside layout values, so a missing key fails a comparison instead
        // of passing as 0.
        return cJSON_IsNumber(v) ? v->valuedouble : -1e9;
    }
    std::string text(const std::string& name) const { return field(name, "text"); }
    // The image file of a sprite, relative to the fixture folder.
    std::string image(const std::string& name) const {
        const std::string full = field(name, "image");
        const auto at = full.find("/parts/images/");
        // Skips the 7 characters of "/parts/": ".../parts/images/ui/a.png" becomes
        // "images/ui/a.png". A path without that folder is returned whole.
        return at == std::string::npos ? full : full.substr(at + 7);
    }
    std::string color(const std::string& name) const { return field(name, "color"); }
    // For nodes that have a tag but no name of their own; null when no node carries the tag.
    const cJSON* byTag(int tag) const { return findTag(json.get(), tag); }

private:
    // A node is tested before its children, so the outermost match on the first matching branch
    // wins.
    static const cJSON* find(const cJSON* n, const std::string& name) {
        if (!n) return nullptr;
        const cJSON* own = cJSON_GetObjectItem(n, "name");
        if (cJSON_IsString(own) && name == own->valuestring) return n;
        const cJSON* child = nullptr;
        // The loop macro accepts a null array, so a node without children simply ends the search
        // on that branch.
        cJSON_ArrayForEach(child, cJSON_GetObjectItem(n, "children")) {
            if (const cJSON* hit = find(child, name)) return hit;
        }
        return nullptr;
    }
    static const cJSON* findTag(const cJSON* n, int tag) {
        if (!n) return nullptr;
        const cJSON* own = cJSON_GetObjectItem(n, "tag");
        // The type is checked first, since a node without a numeric tag must not match tag 0.
        if (cJSON_IsNumber(own) && own->valueint == tag) return n;
        const cJSON* child = nullptr;
        cJSON_ArrayForEach(child, cJSON_GetObjectItem(n, "children")) {
            if (const cJSON* hit = findTag(child, tag)) return hit;
        }
        return nullptr;
    }
    // The deleter is a plain function pointer, so it has to be passed along with the tree in the
    // constructor.
    std::unique_ptr<cJSON, void (*)(cJSON*)> json;
};

class IconsFixture : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        // Drops texts that an earlier test may have loaded, so the next use creates a fresh
        // instance. TearDown does the same for the tests that follow.
        CCINIParserManager::destroyInstance();
        clearTables();
    }
    void TearDown() override {
        sound.reset();
        clearTables();
        CCINIParserManager::destroyInstance();
        PartsFixture::TearDown();
    }
    // The name must be the class name used in the layout file, and it has to be registered before
    // load() reads a layout that uses it.
    template <class T> void registerLoader(const char* name) {
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(name, BaseNodeLoader<T>::loader());
    }
    template <class T> T* load(const char* file) {
        // Null when the layout can't be read as a T; in that case nothing is added to the scene.
        // Otherwise the scene holds the part, and callers must not release it.
        T* part = dynamic_cast<T*>(PartsBase::loadUI(file));
        if (part) scene->addChild(part);
        return part;
    }
    Dump dump() const { return Dump(scene); }

    // Starts the sound library with the confirm and back cues.
    void startSound() {
        // Sound is started only on request, so tests that don't look at cues run without it.
        // TearDown ends it before the tables are cleared.
        sound = std::make_unique<SoundCues>(std::vector<middleware::soundbank::Cue>{
            {3, "11001", 500, false, 1, 0}, {4, "11002", 700, false, 1, 0}});
    }
    // Reads the log without emptying it, so a second call returns the earlier cues again together
    // with the new ones.
    static std::vector<std::string> cues() {
        std::vector<std::string> out;
        for (const auto& s : middleware::inspect::soundStartLog())
            out.push_back(s.cue);
        return out;
    }

private:
    std::unique_ptr<SoundCues> sound;
};

} // namespace iconstest
