#pragma once
// Which voice a lesson's prince speaks at each moment, for the left and the right card, read
// once from the app's "pelmora/data/beginnerLessonFixedVoice.json". A missing file or kind
// leaves its ids at 0, whose lookups give the empty voice row.
#include <cstdint>
#include <string>
#include <utility>

#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/zelklib/network/ConfigBase.h"

// The two prince cards of a lesson; any other value selects neither (held as an int, so that
// such a value is one the type can take).
enum LessonCardType : int { LESSON_CARD_LEFT = 1, LESSON_CARD_RIGHT = 2 };

class ConfigBeginnerLessonFixedVoice : public ConfigBase {
public:
    static constexpr const char* kFile = "pelmora/data/beginnerLessonFixedVoice.json";
    using VoiceIdSet = std::pair<std::int64_t, std::int64_t>; // left, right

    static ConfigBeginnerLessonFixedVoice* getInstance();
    // Tests: the next getInstance reads the file again.
    static void destroyInstance();

    void setup(const engine::ValueMap& map) override;

    virtual VoiceIdSet getNavigationVoiceId() const { return _navigation; }
    virtual VoiceIdSet getClearVoiceId() const { return _clear; }
    virtual VoiceIdSet getSelectedVoiceId() const { return _selected; }
    virtual VoiceIdSet getRewardVoiceId() const { return _reward; }

    static MVoice findMVoice(LessonCardType type, VoiceIdSet ids);
    std::string findNavigationVoiceText(LessonCardType type) const {
        return findMVoice(type, _navigation).voiceText;
    }
    std::string findNavigationVoiceFileId(LessonCardType type) const {
        return findMVoice(type, _navigation).voiceFileId;
    }
    int findNavigationCharaFaceId(LessonCardType type) const {
        return findMVoice(type, _navigation).charaFaceId;
    }
    std::string findClearVoiceText(LessonCardType type) const { return findMVoice(type, _clear).voiceText; }
    std::string findClearVoiceFileId(LessonCardType type) const {
        return findMVoice(type, _clear).voiceFileId;
    }
    int findClearCharaFaceId(LessonCardType type) const { return findMVoice(type, _clear).charaFaceId; }
    std::string findSelectedVoiceText(LessonCardType type) const {
        return findMVoice(type, _selected).voiceText;
    }
    std::string findSelectedVoiceFileId(LessonCardType type) const {
        return findMVoice(type, _selected).voiceFileId;
    }
    int findSelectedCharaFaceId(LessonCardType type) const { return findMVoice(type, _selected).charaFaceId; }
    std::string findRewardVoiceText(LessonCardType type) const { return findMVoice(type, _reward).voiceText; }
    std::string findRewardVoiceFileId(LessonCardType type) const {
        return findMVoice(type, _reward).voiceFileId;
    }
    int findRewardCharaFaceId(LessonCardType type) const { return findMVoice(type, _reward).charaFaceId; }

private:
    VoiceIdSet _navigation{0, 0};
    VoiceIdSet _clear{0, 0};
    VoiceIdSet _selected{0, 0};
    VoiceIdSet _reward{0, 0};
};
