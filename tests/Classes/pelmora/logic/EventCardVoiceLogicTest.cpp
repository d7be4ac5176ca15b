// The line of an event card: its row of the voice type and screen with the lowest phase, then
// the first card line of that type and order in key order, whatever the card; the empty voice
// when a step finds nothing.
#include "Classes/pelmora/logic/EventCardVoiceLogic.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/event/MEventCardVoiceDao.h"

namespace {

constexpr auto kEscort = EventVoiceDispType::EscortSelect;
const CardVoiceType kType = static_cast<CardVoiceType>(33);

void eventLine(std::int64_t eventCard, int term, int seqNo) {
    MEventCardVoice r;
    r.eventCardId = eventCard;
    r.dispType = kEscort;
    r.termType = static_cast<EventVoiceTermType>(term);
    r.voiceType = kType;
    r.seqNo = seqNo;
    MEventCardVoiceDao::updateEntity(r);
}

void cardLine(std::int64_t card, int seqNo, std::int64_t voiceId) {
    MCardVoice r;
    r.cardId = card;
    r.voiceType = kType;
    r.seqNo = seqNo;
    r.voiceId = voiceId;
    MCardVoiceDao::updateEntity(r);
    MVoice v;
    v.voiceId = voiceId;
    v.voiceText = "line " + std::to_string(voiceId);
    v.voiceFileId = "v" + std::to_string(voiceId);
    MVoiceDao::updateEntity(v);
}

TEST(EventCardVoiceLogic, TheLowestPhaseThenTheFirstCardLine) {
    EXPECT_TRUE(EventCardVoiceLogic::findCardVoiceByVoiceType(30011, kType, kEscort).voiceText.empty());
    eventLine(30011, 1, 2);
    eventLine(30011, 0, 1); // the lower phase wins
    cardLine(20002, 1, 902);
    cardLine(10001, 1, 901); // the lower card id wins, whatever the event card
    cardLine(10001, 2, 903);
    const MVoice& voice = EventCardVoiceLogic::findCardVoiceByVoiceType(30011, kType, kEscort);
    EXPECT_EQ(voice.voiceText, "line 901");
    EXPECT_EQ(voice.voiceFileId, "v901");
    EXPECT_TRUE(EventCardVoiceLogic::findCardVoiceByVoiceType(30011, static_cast<CardVoiceType>(35), kEscort)
                    .voiceFileId.empty());
}

TEST(EventCardVoiceLogic, AMissingVoiceRowIsTheEmptyVoice) {
    eventLine(30011, 0, 7);
    MCardVoice r;
    r.cardId = 10001;
    r.voiceType = kType;
    r.seqNo = 7;
    r.voiceId = 999;
    MCardVoiceDao::updateEntity(r);
    EXPECT_TRUE(EventCardVoiceLogic::findCardVoiceByVoiceType(30011, kType, kEscort).voiceFileId.empty());
}

} // namespace
