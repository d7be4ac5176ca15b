/*
 * Loads the guides' fixed ids on first use and keeps them in one shared object. getInstance
 * creates it and reads the file, setup copies each group of the map into its own struct, and the
 * getters hand out copies. Later calls return the same object without reading again.
 */
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"

#include "Classes/pelmora/data/BeginnerLessonFixedData.h"

namespace {
ConfigBeginnerLessonFixedId* s_instance = nullptr;
using lessonfixed::findMap;
using lessonfixed::readId;
} // namespace

ConfigBeginnerLessonFixedId* ConfigBeginnerLessonFixedId::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigBeginnerLessonFixedId();
        s_instance->init();
        s_instance->loadFrom(kFile);
    }
    return s_instance;
}

void ConfigBeginnerLessonFixedId::destroyInstance() {
    // This drops the creating reference, so pointers taken from getInstance earlier must not be
    // used afterwards.
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void ConfigBeginnerLessonFixedId::setup(const engine::ValueMap& map) {
    if (const engine::ValueMap* g = findMap(map, "areaId")) {
        // Each group is looked up on its own, so a missing one does not stop the rest. The name
        // road4 occurs under both areas and quests, and the two ids are separate.
        readId(*g, "startingForest", _areaIds.startingForest);
        readId(*g, "arusutoriaCastle", _areaIds.arusutoriaCastle);
        readId(*g, "road4", _areaIds.road4);
        readId(*g, "arusutoriaDowntown", _areaIds.arusutoriaDowntown);
    }
    if (const engine::ValueMap* g = findMap(map, "areaGroupId"))
        readId(*g, "arusutoria", _areaGroupIds.arusutoria);
    if (const engine::ValueMap* g = findMap(map, "questId")) {
        readId(*g, "distantMemory", _questIds.distantMemory);
        readId(*g, "road4", _questIds.road4);
    }
    if (const engine::ValueMap* g = findMap(map, "keyQuestId")) {
        auto it = g->find("trainingKeyquestIdList");
        // A value that is not a list is passed over; ids keep the order of the file.
        if (it != g->end() && it->second.getType() == engine::Value::Type::VECTOR)
            for (const engine::Value& v : it->second.asValueVector())
                _trainingKeyquestIdList.push_back(v.asInt());
    }
    if (const engine::ValueMap* g = findMap(map, "questGroupId")) {
        readId(*g, "lessonQuest", _questGroupIds.lessonQuest);
        readId(*g, "downtownMainStory", _questGroupIds.downtownMainStory);
    }
    if (const engine::ValueMap* g = findMap(map, "cardId")) {
        readId(*g, "avi", _cardIds.avi);
        readId(*g, "exTrainer", _cardIds.exTrainer);
        readId(*g, "gold", _cardIds.gold);
    }
}
