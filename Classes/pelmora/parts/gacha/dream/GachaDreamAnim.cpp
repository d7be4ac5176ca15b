/*
 * Dresses the dream layout for one card: a half-transparent prince face with closed eyes, the
 * card's voice line, and the sounds its timelines trigger. setupPrinceAnimation runs the three
 * setups, which do not depend on each other, so a missing face node or voice leaves the rest
 * working. The sounds are only registered there; they play when the timelines call the functions
 * back.
 */
#include "Classes/pelmora/parts/gacha/dream/GachaDreamAnim.h"

#include <cstdint>

#include "Classes/pelmora/data/card/MCardTextOptionDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/StrUtil.h"

namespace {
constexpr int kFaceSituation = 1208;
constexpr int kNewlineOffset = 21;
} // namespace

GachaDreamAnim* GachaDreamAnim::create() {
    return engine::createAutoreleased<GachaDreamAnim>();
}

GachaDreamAnim::~GachaDreamAnim() = default;

void GachaDreamAnim::setupPrinceAnimation(std::int64_t cardId) {
    setupPrince(cardId);
    setupVoice(cardId);
    setupSe();
}

void GachaDreamAnim::setupPrince(std::int64_t cardId) {
    engine::Node* faceNode = getObject("_princeFaceNode");
    if (!faceNode) return;
    EmotionalPrince* prince = EmotionalPrince::create(static_cast<CardViewSituationType>(kFaceSituation));
    if (!prince) return;
    prince->setSizeType(static_cast<EmotionalPrince::SizeType>(0));
    prince->setCardId(static_cast<long>(cardId));
    prince->reload();
    prince->setScale(6.0f);
    prince->setAnchorPointToFaceCenter();
    prince->closeEye();
    prince->setOpacity(128);
    prince->setVisible(true);
    faceNode->addChild(prince);
    convertMaskNode("_princeMaskAreaSprite", "_princeMaskNode", 0.01f);
}

// The break falls after positionNewline + 21 characters, counted in UTF-8 characters, not bytes.
// With positionNewline -1 the limit is 20: a line of 20 stays whole, and one of 25 becomes 20, a
// newline and the last 5.
std::string GachaDreamAnim::voiceTextOf(const std::string& text, int positionNewline) {
    const int length = StrUtil::utf8StringLength(text);
    // Formed in 64 bits: a master value near the int limit would otherwise wrap to a negative
    // break point and break a short line; below 0 the break comes before the first character.
    const std::int64_t wanted = static_cast<std::int64_t>(positionNewline) + kNewlineOffset;
    if (length <= wanted) return text;
    const int at = wanted < 0 ? 0 : static_cast<int>(wanted);
    return StrUtil::substringUTF8(text, 0, at) + "\n" + StrUtil::substringUTF8(text, at, length);
}

void GachaDreamAnim::setupVoice(std::int64_t cardId) {
    // Hidden first, so that each early return below leaves no placeholder text showing.
    setNodeVisible("_princeText", false);
    if (!MCardTextOptionDao::isById(cardId)) return;
    const MCardTextOption& option = MCardTextOptionDao::selectById(cardId);
    if (!MVoiceDao::isById(option.voiceId)) return;
    const MVoice& voice = MVoiceDao::selectById(option.voiceId);
    if (voice.voiceFileId.empty()) return;
    // The callback runs later from a timeline, so it captures its own copy of the file name.
    const std::string file = voice.voiceFileId;
    setCallFuncCcb2(
        [file](engine::Node*, PartsBase*) { PelmoraSoundManager::getInstance()->playVOICE(file.c_str()); });
    setText("_princeText", voiceTextOf(voice.voiceText, option.positionNewline));
    setNodeVisible("_princeText", true);
}

void GachaDreamAnim::setupSe() {
    setCallFuncCcb(
        [](engine::Node*, PartsBase*) { PelmoraSoundManager::getInstance()->playSE("11110", false, 0.0f); });
    setCallFuncCcb3(
        [](engine::Node*, PartsBase*) { PelmoraSoundManager::getInstance()->playSE("11111", false, 0.0f); });
}

void GachaDreamAnim::runDreamAnimation() {
    runAnimationsForSequenceNamed("rainbow", 0);
}

void GachaDreamAnim::runWaitAnimation() {
    runAnimationsForSequenceNamed("wait", 0);
}
