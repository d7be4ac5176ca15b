/*
 * Turns a server reply into the argument object of the special-effect screen. createLayerParameter
 * walks from "result" to "specialEffect", has isComplete check the map, and hands it to
 * createHomeLayerParameter, which parses it with createSpecialEffect and copies the fields over.
 * Parsing is lenient and fills gaps with empty texts, zeros or no cards, so the strict check sits
 * only on the reply path.
 */
#include "Classes/pelmora/logic/SpecialEffectLogic.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace {

std::string textOf(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
}

// Reading through the text form lets 12 and "12" both give 12; a missing key or a text without
// leading digits gives 0.
std::int64_t numberOf(const engine::ValueMap& map, const char* key) {
    return static_cast<std::int64_t>(std::strtoll(textOf(map, key).c_str(), nullptr, 10));
}

} // namespace

SpecialEffectLogic::SpecialEffect SpecialEffectLogic::createSpecialEffect(engine::ValueMap map) {
    SpecialEffect effect;
    effect.commonCcbFile = textOf(map, "commonCcbFile");
    effect.baseCcbFile = textOf(map, "baseCcbFile");
    auto list = map.find("cardList");
    // Without a usable card list the two file names are still returned.
    if (list == map.end() || list->second.getType() != engine::Value::Type::VECTOR) return effect;
    for (const engine::Value& element : list->second.asValueVector()) {
        // An element that is no map reads as an empty one: a card of zeros.
        const engine::ValueMap card = element.asValueMap();
        SpecialEffectCard out;
        out.cardId = numberOf(card, "cardId");
        out.voiceId = numberOf(card, "voiceId");
        out.voiceText = textOf(card, "voiceText");
        effect.cardList.push_back(std::move(out));
    }
    return effect;
}

bool SpecialEffectLogic::isComplete(const engine::ValueMap& map) {
    for (const char* key : {"commonCcbFile", "baseCcbFile", "cardList"})
        if (map.find(key) == map.end()) return false;
    // The loop has already returned for a missing key, so at cannot throw here. An empty list
    // passes, and so do empty file names.
    return map.at("cardList").getType() == engine::Value::Type::VECTOR;
}

SpecialEffectLayerParameter* SpecialEffectLogic::createLayerParameter(const engine::ValueMap& reply) {
    auto result = reply.find("result");
    if (result == reply.end() || result->second.getType() != engine::Value::Type::MAP) return nullptr;
    const engine::ValueMap& body = result->second.asValueMap();
    auto effect = body.find("specialEffect");
    if (effect == body.end() || effect->second.getType() != engine::Value::Type::MAP ||
        !SpecialEffectLogic::isComplete(effect->second.asValueMap())) {
        // No presentation can be built: stay where the player is.
        engine::log(engine::LogLevel::Warn, "SpecialEffectLogic: special effect reply without its effect");
        return nullptr;
    }
    return createHomeLayerParameter(effect->second.asValueMap());
}

// Never answers null, unlike createLayerParameter: an incomplete map gives a parameter with empty
// fields.
SpecialEffectLayerParameter* SpecialEffectLogic::createHomeLayerParameter(const engine::ValueMap& effect) {
    const SpecialEffect built = createSpecialEffect(effect);
    auto* parameter = new SpecialEffectLayerParameter();
    parameter->commonCcbFile = built.commonCcbFile;
    parameter->baseCcbFile = built.baseCcbFile;
    parameter->cardList = built.cardList;
    parameter->returnKind = SpecialEffectLayerParameter::kReturnHome;
    return parameter;
}
