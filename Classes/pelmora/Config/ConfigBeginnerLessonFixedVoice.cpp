/*
 * Loads pairs of voice ids on first use and resolves them to voice rows. setup fills one left and
 * right pair for each kind of moment; the find methods pass a pair and a card type to findMVoice,
 * which picks one id and looks up its row on each call.
 */
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedVoice.h"

#include "Classes/pelmora/data/BeginnerLessonFixedData.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"

namespace {
ConfigBeginnerLessonFixedVoice* s_instance = nullptr;

// "left" must go to first and "right" to second, because findMVoice chooses by that position.
void readPair(const engine::ValueMap& map, const char* key, ConfigBeginnerLessonFixedVoice::VoiceIdSet& out) {
    if (const engine::ValueMap* group = lessonfixed::findMap(map, key)) {
        lessonfixed::readId(*group, "left", out.first);
        lessonfixed::readId(*group, "right", out.second);
    }
}
} // namespace

ConfigBeginnerLessonFixedVoice* ConfigBeginnerLessonFixedVoice::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigBeginnerLessonFixedVoice();
        s_instance->init();
        s_instance->loadFrom(kFile);
    }
    return s_instance;
}

void ConfigBeginnerLessonFixedVoice::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void ConfigBeginnerLessonFixedVoice::setup(const engine::ValueMap& map) {
    readPair(map, "navigationVoiceId", _navigation);
    readPair(map, "clearVoiceId", _clear);
    readPair(map, "selectedVoiceId", _selected);
    readPair(map, "rewardVoiceId", _reward);
}

MVoice ConfigBeginnerLessonFixedVoice::findMVoice(LessonCardType type, VoiceIdSet ids) {
    // With the pair 101 and 202, the right card gives 202; a type of 3 gives 0.
    const std::int64_t id = type == LESSON_CARD_LEFT ? ids.first : type == LESSON_CARD_RIGHT ? ids.second : 0;
    return MVoiceDao::selectById(id);
}
