/*
 * Holds the login interstitials as a sorted queue whose front is the one to show. A reply refills
 * the queue, the getters read the front, and building the finish request names the front and
 * removes it. sendTo marks the start of a new finish body, so one send removes at most one
 * interstitial however often its body is built.
 */
#include "Classes/pelmora/Config/ConfigLoginJack.h"

#include <algorithm>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/logic/CardLogic.h"

const std::string& ConfigLoginJack::API_LOGINJACK_SHOW = reqpath::ConfigLoginJack::show;

namespace {
ConfigLoginJack* s_instance = nullptr;
}

// Stands in for the front of an empty list: id 0 and empty texts and lists make the isExist and
// isValid getters that read it answer false.
const ConfigLoginJack::LoginjackInfo ConfigLoginJack::NullObject{};

ConfigLoginJack* ConfigLoginJack::getInstance() {
    if (!s_instance) s_instance = new ConfigLoginJack();
    return s_instance;
}

void ConfigLoginJack::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ConfigLoginJack::~ConfigLoginJack() = default;

// The reference points into the list, so a refill or the removal in putBack ends its validity;
// copy what must outlast them.
const ConfigLoginJack::LoginjackInfo& ConfigLoginJack::getLoginjack() const {
    return loginjackList.empty() ? NullObject : loginjackList.front();
}

void ConfigLoginJack::setup(const engine::ValueMap& reply) {
    // A failed request leaves the held list as it was.
    if (getResultCode() != 0) return;
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    if (!result.empty()) setupLoginJack(result);
}

void ConfigLoginJack::setupLoginJack(const engine::ValueMap& map) {
    const engine::ValueVector& list = PartsBaseReader::getDataVec(map, "loginjackList");
    if (list.empty()) return;
    // Cleared only once the new list is known to have entries. Entries that are not maps are
    // skipped, so a list of nothing else still ends empty.
    loginjackList.clear();
    for (const engine::Value& v : list) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& e = v.asValueMap();
        LoginjackInfo info;
        info.loginjackId = PartsBaseReader::getDataInt(e, "loginjackId");
        info.openingText = PartsBaseReader::getDataStr(e, "openingText");
        info.backgroundImageId = PartsBaseReader::getDataStr(e, "backgroundImageId");
        info.closingImageId = PartsBaseReader::getDataStr(e, "closingImageId");
        info.closingBackgroundImageId = PartsBaseReader::getDataStr(e, "closingBackgroundImageId");
        info.priority = PartsBaseReader::getDataInt(e, "priority");
        for (const engine::Value& o : PartsBaseReader::getDataVec(e, "loginjackObjectList")) {
            if (o.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& obj = o.asValueMap();
            const int seq = PartsBaseReader::getDataInt(obj, "seq");
            const std::int64_t cardId = PartsBaseReader::getDataLL(obj, "cardId");
            const std::string text = PartsBaseReader::getDataStr(obj, "text");
            // The card id alone picks the list: voiceId is read just for prince entries,
            // memoryPieceId just for the others.
            if (CardLogic::isPrinceCardByCardId(cardId))
                info.princeList.push_back({seq, text, cardId, PartsBaseReader::getDataLL(obj, "voiceId")});
            else
                info.memopiList.push_back({seq, text, PartsBaseReader::getDataLL(obj, "memoryPieceId")});
        }
        std::sort(info.princeList.begin(), info.princeList.end(),
                  [](const auto& a, const auto& b) { return a.seq < b.seq; });
        std::sort(info.memopiList.begin(), info.memopiList.end(),
                  [](const auto& a, const auto& b) { return a.seq < b.seq; });
        loginjackList.push_back(std::move(info));
    }
    // Stable, so equal priorities keep the reply's order: priorities 2, 1, 1 become the first 1,
    // the second 1, then the 2.
    std::stable_sort(loginjackList.begin(), loginjackList.end(),
                     [](const LoginjackInfo& a, const LoginjackInfo& b) { return a.priority < b.priority; });
}

bool ConfigLoginJack::sendTo(const std::string& apiPath, bool retry, bool directGet) {
    // Must come before the base call, or this send could reuse the body of the previous finish
    // request and name an interstitial already removed.
    finishBodyBuilt = false;
    return ConfigBase::sendTo(apiPath, retry, directGet);
}

engine::ValueMap ConfigLoginJack::putBack() {
    if (m_apiPath != API_LOGINJACK_SHOW_FINISH) return {};
    // A send deferred while another request runs builds its body again: it must name the
    // same interstitial and take nothing more off the list.
    if (finishBodyBuilt) return finishBody;
    finishBodyBuilt = true;
    // The id is read before the erase below. With ids 7 and 9 held, the body names 7 and 9 moves
    // to the front; a rebuild still names 7.
    finishBody = {
        {"loginjackIds", engine::Value(engine::ValueVector{engine::Value(getLoginjack().loginjackId)})}};
    if (!loginjackList.empty()) loginjackList.erase(loginjackList.begin());
    return finishBody;
}
