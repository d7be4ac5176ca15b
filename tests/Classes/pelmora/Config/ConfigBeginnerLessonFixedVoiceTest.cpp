// The lessons' fixed voices: each kind's left and right voice, ids as numbers or digit texts,
// and the empty row for a card type that is neither card or a voice that is not there.
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedVoice.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/card/MVoiceDao.h"

namespace {

TEST(ConfigBeginnerLessonFixedVoiceTest, EachKindSpeaksItsCardsVoiceAndOtherTypesSpeakNone) {
    for (std::int64_t id : {11, 12, 21}) {
        MVoice voice;
        voice.voiceId = id;
        voice.voiceText = "line " + std::to_string(id);
        voice.voiceFileId = "v" + std::to_string(id);
        voice.charaFaceId = static_cast<int>(id % 10);
        MVoiceDao::updateEntity(voice);
    }
    ConfigBeginnerLessonFixedVoice::destroyInstance();
    ConfigBeginnerLessonFixedVoice* voices = ConfigBeginnerLessonFixedVoice::getInstance();
    // Covers the id forms in one go: "11" as text, 12 as a number, and "21x", which reads as 21.
    // Id 404 is well formed but has no row in the voice table.
    voices->fromJSON(std::string(R"({"navigationVoiceId":{"left":"11","right":12},)"
                                 R"("rewardVoiceId":{"right":"21x"},"clearVoiceId":{"left":404}})"));
    EXPECT_EQ(voices->getNavigationVoiceId(), (ConfigBeginnerLessonFixedVoice::VoiceIdSet{11, 12}));
    EXPECT_EQ(voices->findNavigationVoiceText(LESSON_CARD_LEFT), "line 11");
    EXPECT_EQ(voices->findNavigationVoiceFileId(LESSON_CARD_RIGHT), "v12");
    EXPECT_EQ(voices->findNavigationCharaFaceId(LESSON_CARD_RIGHT), 2);
    EXPECT_EQ(voices->findRewardVoiceFileId(LESSON_CARD_RIGHT), "v21");
    EXPECT_EQ(voices->findRewardVoiceFileId(LESSON_CARD_LEFT), "") << "a side the file leaves out";
    EXPECT_EQ(voices->findClearVoiceText(LESSON_CARD_LEFT), "") << "a voice that is not there";
    // The file names no selected voice, so both sides read as 0.
    EXPECT_EQ(voices->getSelectedVoiceId(), (ConfigBeginnerLessonFixedVoice::VoiceIdSet{0, 0}));
    // Values that are neither the left nor the right card have to fall through to the empty row,
    // not to one of the two sides.
    for (int other : {0, 3, -1}) {
        const auto type = static_cast<LessonCardType>(other);
        EXPECT_EQ(voices->findNavigationVoiceText(type), "") << other;
        EXPECT_EQ(voices->findNavigationCharaFaceId(type), 0) << other;
    }
    // fromJSON() fills the existing instance, so pointers taken earlier stay valid until
    // destroyInstance().
    EXPECT_EQ(ConfigBeginnerLessonFixedVoice::getInstance(), voices);
    ConfigBeginnerLessonFixedVoice::destroyInstance();
}

} // namespace
