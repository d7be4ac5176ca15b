#pragma once
// Voice master rows as tests need them: a card's line of one voice type and the voice it names.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"

namespace testsupport {

inline void cardVoiceLine(std::int64_t cardId, int type, int seqNo, std::int64_t voiceId) {
    MCardVoice line;
    line.cardId = cardId;
    line.voiceType = static_cast<CardVoiceType>(type);
    line.seqNo = seqNo;
    line.voiceId = voiceId;
    MCardVoiceDao::updateEntity(line);
}

inline void voiceRow(std::int64_t voiceId, const std::string& file, const std::string& text = "",
                     int face = 0) {
    MVoice voice;
    voice.voiceId = voiceId;
    voice.voiceFileId = file;
    voice.voiceText = text;
    voice.charaFaceId = face;
    MVoiceDao::updateEntity(voice);
}

// The card's first line of that type, with its voice.
inline void cardVoice(std::int64_t cardId, int type, std::int64_t voiceId, const std::string& file,
                      const std::string& text = "") {
    voiceRow(voiceId, file, text);
    cardVoiceLine(cardId, type, 1, voiceId);
}

} // namespace testsupport
