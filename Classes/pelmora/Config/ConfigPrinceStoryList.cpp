/*
 * Fetches the player's card stories and memory piece stories and keeps them in one shared
 * instance. A successful reply replaces both lists, then a smaller list of the stories with a
 * read-back or extra-reward flag is derived from the card stories. The two flag questions search
 * that smaller list by card id and story number.
 */
#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "engine/base/Log.h"

namespace {
ConfigPrinceStoryList* s_instance = nullptr;

// A missing or empty date becomes 0 and is not handed to the date parser.
std::int64_t dateOf(const engine::ValueMap& row) {
    const std::string text = PartsBaseReader::getDataStr(row, "updDate");
    return text.empty() ? 0 : DateUtil::timeValueOf(text);
}

// The empty map is static because the function returns a reference, which has to outlive the call.
const engine::ValueMap& elementMap(const engine::Value& v) {
    static const engine::ValueMap empty;
    return v.getType() == engine::Value::Type::MAP ? v.asValueMap() : empty;
}
} // namespace

MemoryPieceStory::MemoryPieceStory(const engine::ValueMap& row)
    : userMemoryPieceId(PartsBaseReader::getDataLL(row, "userMemoryPieceId")),
      memoryPieceId(PartsBaseReader::getDataLL(row, "memoryPieceId")),
      storyId(PartsBaseReader::getDataLL(row, "storyId")),
      playStatus(PartsBaseReader::getDataInt(row, "playStatus")), updDate(dateOf(row)) {}

// The object is made and initialised on first use. Its first reference belongs to s_instance and
// is given up in destroyInstance.
ConfigPrinceStoryList* ConfigPrinceStoryList::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigPrinceStoryList();
        s_instance->init();
    }
    return s_instance;
}

void ConfigPrinceStoryList::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

bool ConfigPrinceStoryList::request() {
    return sendTo(reqpath::ConfigPrinceStoryList::cardStory, false, false);
}

void ConfigPrinceStoryList::setup(const engine::ValueMap& reply) {
    // A refused reply leaves the lists from the last good one in place; they are cleared only
    // after this check.
    if (PartsBaseReader::getDataInt(reply, "status") != 0) return;
    _princeStoryInfoList.clear();
    _memoryPieceStoryList.clear();
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) {
        engine::log(engine::LogLevel::Warn, "%s: the reply has no result; the story lists are empty",
                    reqpath::ConfigPrinceStoryList::cardStory.c_str());
        return;
    }
    const engine::ValueMap& result = it->second.asValueMap();
    // Every element gives an entry; one that is not an object reads as an empty one.
    for (const engine::Value& v : PartsBaseReader::getDataVec(result, "cardStoryStatusList")) {
        const engine::ValueMap& row = elementMap(v);
        TUserCardStoryStatusInfo info(PartsBaseReader::getDataInt(row, "isMeetStoryWithChoices"),
                                      PartsBaseReader::getDataInt(row, "isReadBackFlg"),
                                      PartsBaseReader::getDataInt(row, "hasAdditionalReward"));
        // The ids come in the entry's "tUserCardStoryStatus"; an entry without one has none.
        auto statusIt = row.find("tUserCardStoryStatus");
        // Without the nested map the ids, the story number and the date keep the values the
        // constructor gave them, but the entry is still added with its three flags.
        if (statusIt != row.end() && statusIt->second.getType() == engine::Value::Type::MAP) {
            const engine::ValueMap& status = statusIt->second.asValueMap();
            info.userCardId = PartsBaseReader::getDataLL(status, "userCardId");
            info.cardId = PartsBaseReader::getDataLL(status, "cardId");
            info.cardStorySeqNo = PartsBaseReader::getDataInt(status, "cardStorySeqNo");
            info.updDate = dateOf(status);
        }
        // The level the owned card has as the list arrives.
        if (TUserCardDao::isById(info.userCardId))
            info.cardLevel = TUserCardDao::selectById(info.userCardId).cardLevel;
        // The level is a copy taken now. A card levelled up later keeps the old level here until
        // the next reply, and for a card the player does not own the field keeps its initial
        // value.
        _princeStoryInfoList.push_back(info);
    }
    for (const engine::Value& v : PartsBaseReader::getDataVec(result, "memoryPieceStoryList"))
        _memoryPieceStoryList.emplace_back(elementMap(v));
    // Runs after the loop because it reads the finished card story list.
    rebuildAdditionalRewards();
}

// Stories with neither flag are left out. The getters answer false for a story they do not find,
// so leaving it out gives the same answer as storing two false flags.
void ConfigPrinceStoryList::rebuildAdditionalRewards() {
    _additionalRewards.clear();
    for (const TUserCardStoryStatusInfo& info : _princeStoryInfoList)
        if (info.isReadBackFlg || info.hasAdditionalReward)
            _additionalRewards.emplace_back(info.cardId, info.cardStorySeqNo, info.isReadBackFlg,
                                            info.hasAdditionalReward);
}

// Both the card id and the story number must match, and with duplicates the first entry wins. The
// pointer leads into the vector and is valid only until the list is rebuilt.
const AdditionalReward* ConfigPrinceStoryList::findAdditionalReward(std::int64_t cardId,
                                                                    int cardStorySeqNo) const {
    for (const AdditionalReward& r : _additionalRewards)
        if (r.cardId == cardId && r.cardStorySeqNo == cardStorySeqNo) return &r;
    return nullptr;
}

bool ConfigPrinceStoryList::getIsReadBackFlgByCardIdAndCardStorySeqNo(std::int64_t cardId,
                                                                      int cardStorySeqNo) const {
    // A null result means that no flagged entry exists, which reads as false.
    const AdditionalReward* r = findAdditionalReward(cardId, cardStorySeqNo);
    return r && r->isReadBackFlg;
}

bool ConfigPrinceStoryList::getHasAdditionalRewardByCardIdAndCardStorySeqNo(std::int64_t cardId,
                                                                            int cardStorySeqNo) const {
    // The entry may be present only because of its read-back flag, so finding it is not enough and
    // the reward flag itself is tested.
    const AdditionalReward* r = findAdditionalReward(cardId, cardStorySeqNo);
    return r && r->hasAdditionalReward;
}
