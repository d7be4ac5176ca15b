/*
 * Picks the event to show, puts its picture and effect into a part, and makes the prince pictures.
 * addPrince builds on createPrince and adds the placing; both return null when no picture could be
 * made, so callers must check.
 */
#include "Classes/pelmora/parts/logInBonus/LogInBonusHelpers.h"

#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "engine/base/Log.h"

namespace loginbonus {

const EventLoginBonusData& currentEvent(const LogInBonusInfo& info) {
    // Static so that the returned reference outlives the call; the other result points into info
    // and lasts no longer than its events.
    static const EventLoginBonusData kNone;
    return info.events.empty() ? kNone : info.events.front();
}

void showEventBackground(PartsBase& part, const EventLoginBonusData& e) {
    if (!e.eventImageId.empty())
        part.setImg("img_bg", LogInBonusBaseNode::findWithoutExcludedPath(e.eventImageId));
    if (!e.effectId.empty() && LogInBonusBaseNode::isReadableLayoutPath(e.effectId)) {
        // The old effect goes first, so the two are not shown together; if the new layout fails to
        // load, the holder stays empty.
        part.removeAllChildrenObject("node_effect");
        if (engine::Node* effect = PartsBase::loadUI(e.effectId.c_str()))
            part.addChildObject("node_effect", effect);
    }
}

EmotionalPrince* createPrince(std::int64_t cardId, int face, int situation) {
    EmotionalPrince* prince = EmotionalPrince::create(CardViewSituationType(situation));
    if (!prince) {
        engine::log(engine::LogLevel::Error, "login bonus: no picture of card %lld",
                    static_cast<long long>(cardId));
        return nullptr;
    }
    prince->setCardId(static_cast<long>(cardId));
    prince->setFaceId(face);
    // Needs the card and face set above; a failure is logged and the picture kept.
    if (!prince->reload())
        engine::log(engine::LogLevel::Error, "login bonus: images of card %lld face %d not found",
                    static_cast<long long>(cardId), face);
    prince->startBlinking();
    return prince;
}

EmotionalPrince* addPrince(engine::Node* holder, std::int64_t cardId, int face, int situation, float scale) {
    if (!holder) return nullptr;
    EmotionalPrince* prince = createPrince(cardId, face, situation);
    if (!prince) return nullptr;
    prince->setAnchorPointToFaceCenter();
    holder->addChild(prince);
    prince->setScale(scale);
    return prince;
}

} // namespace loginbonus
