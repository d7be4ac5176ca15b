#pragma once
// One script line of a story unit: the message and speaker, and every change of
// presentation that comes with it. Lines arrive in replies, not as a table.
#include <array>
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

// The kind of choice point of a line ("choicePointFlg"); other values are no choice.
enum class ChoicePointFlg : std::int32_t {
    NONE = 0,
    POINTS = 1, // adds sun or moon points
    PRINCE = 2,
    EVENT = 3,
};

class MStoryText {
public:
    std::int64_t unitId = 0;
    int seqNo = 0;
    std::string textString;
    std::string speakerName;
    std::string backgroundImageId;
    int frontCharaIndex = 0;
    int stillId = 0;
    int stillFadeIn = 0;
    int stillFadeOut = 0;
    int mist = 0;
    std::string bgmid;
    std::string seId;
    int seLoop = 0;
    std::string voiceId;
    std::array<int, 10> allEffectId{};
    std::string leftCharaImageId;
    int leftCharaFaceId = 0;
    std::array<int, 10> leftCharaEffectId{};
    std::string centerCharaImageId;
    int centerCharaFaceId = 0;
    std::array<int, 10> centerCharaEffectId{};
    std::string rightCharaImageId;
    int rightCharaFaceId = 0;
    std::array<int, 10> rightCharaEffectId{};
    int choicePointFlg = 0;
    std::array<std::string, 3> choiceText{};
    std::array<int, 3> changeTendType{};
    std::array<int, 3> changeTendValue{};
    std::array<int, 3> choiceNextUnitId{};
    int nextUnitId = 0;
    int forceDesignVersion = 0;

    PELMORA_REPLY_RECORD(MStoryText)
};
