/*
 * Answers two archive questions from stored replies. The release info is a shared instance whose
 * list each well-formed reply replaces, and isReleased is true for a card missing from that list.
 * The archive info is asked per card, and its replies are merged into a map of card and voice
 * type, where anything missing counts as locked. The defaults are thus opposite: no data means
 * released for cards, but locked for voices.
 */
#include "Classes/pelmora/Config/ConfigCardArchive.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "engine/base/Log.h"

namespace {
ConfigCardReleaseInfo* s_releaseInfo = nullptr;

// The leading decimal digits; none give 0.
std::int64_t leadingInteger(const std::string& text) {
    // "12ab" gives 12. A number too large for 64 bits is clamped to the limit rather than wrapped,
    // so an oversized voice key still fails the int range check in setup.
    return std::strtoll(text.c_str(), nullptr, 10);
}
} // namespace

const std::string& ConfigCardReleaseInfo::RequestTag = reqpath::ConfigCardReleaseInfo::RequestTag;
const std::string& ConfigCardArchiveInfo::RequestTag = reqpath::ConfigCardArchiveInfo::RequestTag;

ConfigCardReleaseInfo* ConfigCardReleaseInfo::getInstance() {
    if (!s_releaseInfo) s_releaseInfo = new ConfigCardReleaseInfo();
    return s_releaseInfo;
}

void ConfigCardReleaseInfo::destroyInstance() {
    if (s_releaseInfo) s_releaseInfo->release();
    s_releaseInfo = nullptr;
}

bool ConfigCardReleaseInfo::request() {
    return sendTo(RequestTag, false, false);
}

void ConfigCardReleaseInfo::setup(const engine::ValueMap& reply) {
    PartsBaseReader::dispValueMap(reply);
    auto result = reply.find("result");
    if (result == reply.end()) return; // the previous list stays
    // A list of another type is a malformed reply, not an empty list: emptying it would show
    // every prince as released.
    if (result->second.getType() != engine::Value::Type::VECTOR) {
        engine::log(engine::LogLevel::Error,
                    "card/archive/getNonReleaseList: \"result\" is no list; the list stays");
        return;
    }
    // Emptied only once the new list is known to be usable, so a malformed reply never costs the
    // old one.
    nonReleaseCardIds.clear();
    for (const engine::Value& id : result->second.asValueVector())
        nonReleaseCardIds.push_back(leadingInteger(id.asString()));
}

bool ConfigCardReleaseInfo::isReleased(std::int64_t id) const {
    return std::find(nonReleaseCardIds.begin(), nonReleaseCardIds.end(), id) == nonReleaseCardIds.end();
}

bool ConfigCardArchiveInfo::requestEnableMap(std::int64_t id, bool card) {
    // Stored before sending because putBack takes both values from the fields when it builds the
    // body.
    cardId = id;
    isCard = card;
    return sendTo(RequestTag, false, false);
}

engine::ValueMap ConfigCardArchiveInfo::putBack() {
    // The parameters belong to this one path; under any other the body is empty.
    if (getApiPath() != RequestTag) return {};
    return {{"cardId", engine::Value(std::to_string(static_cast<long long>(cardId)))},
            {"isCard", engine::Value(std::string(isCard ? "true" : "false"))}};
}

void ConfigCardArchiveInfo::setup(const engine::ValueMap& reply) {
    PartsBaseReader::dispValueMap(reply);
    // A failed reply leaves the voice types learned so far untouched.
    if (PartsBaseReader::getDataInt(reply, "status") != 0) return;
    for (const engine::Value& entry : PartsBaseReader::getDataVec(reply, "result")) {
        if (entry.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& card = entry.asValueMap();
        // Creates the card's entry on first sight and otherwise reuses it. Types absent from this
        // reply keep their earlier state: after one reply with type 3 and another with type 4,
        // both are held.
        auto& types = voiceEnableMap[PartsBaseReader::getDataLL(card, "cardId")];
        for (const auto& [key, value] : PartsBaseReader::getDataMap(card, "voiceEnableMap")) {
            // A key past the int range, cut, would unlock a real voice type: it is refused.
            const std::int64_t type = leadingInteger(key);
            // The check runs on the 64-bit value, before the cast: 4294967297 cut to 32 bits would
            // become 1.
            if (type < std::numeric_limits<int>::min() || type > std::numeric_limits<int>::max()) {
                engine::log(engine::LogLevel::Warn, "ConfigCardArchiveInfo: voice type \"%s\" refused",
                            key.c_str());
                continue;
            }
            types[static_cast<CardVoiceType>(static_cast<int>(type))] = value.asBool();
        }
    }
}

bool ConfigCardArchiveInfo::isEnableVoiceType(std::int64_t id, CardVoiceType type) const {
    // Looked up with find, so asking about an unknown card adds no entry.
    auto card = voiceEnableMap.find(id);
    if (card == voiceEnableMap.end()) return false;
    auto it = card->second.find(type);
    // A type can be listed as false, so being present is not enough.
    return it != card->second.end() && it->second;
}
