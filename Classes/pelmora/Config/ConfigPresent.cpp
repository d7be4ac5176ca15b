/*
 * Keeps the present box, or its history, as one full list and two views of it: orb presents and
 * all others. sendTo() picks the mode from the request path, and putBack(), fromJSON(), setup()
 * and the badge counts follow that mode, so it has to fit the reply being read. A parsed reply is
 * first cut to one page by fromJSON(); setup() then finds the list in it, and updatePresentList()
 * turns the elements into records and rebuilds the views. Erasing a present changes the full list
 * and goes through the same rebuild.
 */
#include "Classes/pelmora/Config/ConfigPresent.h"

#include <cjson/cJSON.h>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Log.h"

namespace {

// The "limit" each request asks for: the whole box comes in one page of at most these.
constexpr int kListLimit = 200;
constexpr int kHistoryLimit = 50;

} // namespace

namespace {
ConfigPresent* s_instance = nullptr;
using R = PartsBaseReader;
} // namespace

ConfigPresent* ConfigPresent::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigPresent();
        s_instance->init();
    }
    return s_instance;
}

void ConfigPresent::destroyInstance() {
    if (!s_instance) return;
    // The release need not be the last one; with the delegate cleared first, an object still held
    // elsewhere no longer points to it.
    s_instance->setDelegate(nullptr);
    s_instance->release();
    s_instance = nullptr;
}

ConfigPresent::~ConfigPresent() = default;

// Cuts at the last colon: "2020-01-02 03:04:05" becomes "2020-01-02 03:04". Text without a colon
// is returned whole, and text that has no seconds would lose its minutes.
std::string ConfigPresent::cutSeconds(const std::string& date) {
    const std::size_t at = date.rfind(':');
    return at == std::string::npos ? date : date.substr(0, at);
}

ConfigPresent::PresentInfo ConfigPresent::PresentInfo::fromElement(const engine::ValueMap& e) {
    PresentInfo info;
    info.presentId = R::getDataLL(e, "presentId");
    info.accountId = R::getDataLL(e, "accountId");
    info.message = R::getDataStr(e, "message");
    info.messageDetail = R::getDataStr(e, "messageDetail");
    info.status = R::getDataInt(e, "status");
    info.objectType = R::getDataInt(e, "objectType");
    info.objectId = R::getDataLL(e, "objectId");
    info.count = R::getDataCount(e, "count");
    info.countText = R::longToStringWithComma(info.count, false);
    info.possibility = R::getDataInt(e, "possibility") != 0;
    info.addDate = cutSeconds(R::getDataStr(e, "addDate"));
    info.updDate = cutSeconds(R::getDataStr(e, "updDate"));
    info.name = R::getDataStr(e, "name");
    info.cardRarity = R::getDataInt(e, "cardRarity");
    info.fromName = R::getDataStr(e, "fromName");
    info.fromDispCardId = R::getDataLL(e, "fromDispCardId");
    info.orbSubPresentFlg = R::getDataInt(e, "orbSubPresentFlg") != 0;
    info.fromPrinceStyleId = R::getDataLL(e, "fromPrinceStyleId");
    info.memoryPieceRarity = R::getDataInt(e, "memoryPieceRarity");
    return info;
}

// Accepts only the two present paths; any other returns false and leaves the mode unchanged. The
// mode is set before the base class sends, since putBack() chooses the limit by it. The two flags
// of the caller are ignored and passed on as false.
bool ConfigPresent::sendTo(const std::string& apiPath, bool, bool) {
    if (apiPath == reqpath::ConfigPresent::listEx)
        historyMode = false;
    else if (apiPath == reqpath::ConfigPresent::history)
        historyMode = true;
    else
        return false;
    return ConfigBase::sendTo(apiPath, false, false);
}

engine::ValueMap ConfigPresent::putBack() {
    // The whole box comes in one page.
    return {{"offset", engine::Value(0)}, {"limit", engine::Value(historyMode ? kHistoryLimit : kListLimit)}};
}

namespace {
// Drops the elements of a parsed list past the first limit ones.
void cutList(cJSON* list, std::size_t limit, const char* what) {
    // After the loop, last is the final element kept and item the first one to drop. With a limit
    // of 200 and 205 elements these are the 200th and the 201st, and dropped becomes 5.
    cJSON* last = nullptr;
    cJSON* item = list->child;
    for (std::size_t i = 0; item && i < limit; ++i) {
        last = item;
        item = item->next;
    }
    // Running out of elements within the limit means that the list fits, so it stays untouched.
    if (!item) return;
    std::size_t dropped = 0;
    for (const cJSON* rest = item; rest; rest = rest->next)
        ++dropped;
    engine::log(engine::LogLevel::Warn,
                "ConfigPresent: the reply of %s holds %zu presents; the first %zu are read", what,
                limit + dropped, limit);
    // last is null only for a limit of 0, where no element is kept.
    if (last) {
        last->next = nullptr;
        list->child->prev = last; // the list's first element knows its last one
    } else {
        list->child = nullptr;
    }
    // Ends the link back into the kept part, so the dropped elements form a chain of their own
    // that can be deleted separately.
    item->prev = nullptr;
    // With the elements after it; off the frame that reads the reply.
    CCJSONConverter::deleteAside(item);
}
} // namespace

bool ConfigPresent::fromJSON(cJSON* document) {
    // The request asked for one page: a reply holding more is read up to it, so a box of
    // 100,000 presents neither stalls the frame that reads it nor fills memory with them.
    if (cJSON_IsObject(document)) {
        cJSON* result = cJSON_GetObjectItemCaseSensitive(document, "result");
        // The history reply carries its list directly as the result, the box reply under
        // presentList within it. cJSON lookups and type checks accept null, so a missing result
        // simply fails the array check.
        cJSON* list = historyMode ? result : cJSON_GetObjectItemCaseSensitive(result, "presentList");
        if (cJSON_IsArray(list))
            cutList(list, static_cast<std::size_t>(historyMode ? kHistoryLimit : kListLimit),
                    m_apiPath.c_str());
    }
    // Runs after the cut, so the base class works on the shortened document.
    return ConfigBase::fromJSON(document);
}

void ConfigPresent::setup(const engine::ValueMap& reply) {
    const auto it = reply.find("result");
    if (it == reply.end()) {
        // A reply without a result empties the lists without a log entry; one whose result has the
        // wrong type for the mode is logged below and empties them as well.
        updatePresentList(engine::ValueVector());
        return;
    }
    const engine::Value& result = it->second;
    if (historyMode) {
        if (result.getType() == engine::Value::Type::VECTOR) {
            updatePresentList(result.asValueVector());
            return;
        }
    } else if (result.getType() == engine::Value::Type::MAP) {
        updatePresentList(R::getDataVec(result.asValueMap(), "presentList"));
        return;
    }
    engine::log(engine::LogLevel::Error, "ConfigPresent: the reply of %s holds no present list",
                m_apiPath.c_str());
    updatePresentList(engine::ValueVector());
}

void ConfigPresent::updatePresentList(const engine::ValueVector& elements) {
    clearPresentList();
    // One page at most, however the elements came (fromJSON cuts a parsed reply already).
    const std::size_t limit = static_cast<std::size_t>(historyMode ? kHistoryLimit : kListLimit);
    if (elements.size() > limit)
        engine::log(engine::LogLevel::Warn,
                    "ConfigPresent: the reply holds %zu presents; the first %zu are read", elements.size(),
                    limit);
    for (std::size_t i = 0; i < elements.size() && i < limit; ++i) {
        const engine::Value& v = elements[i];
        if (v.getType() != engine::Value::Type::MAP) {
            engine::log(engine::LogLevel::Error, "ConfigPresent: a present that is no map is skipped");
            // A skipped element still uses up its place within the limit, as the loop counts
            // positions and not records read.
            continue;
        }
        const engine::ValueMap& element = v.asValueMap();
        if (element.count("mItem")) {
            // Items missing from the client's master data can still be shown.
            MItem item;
            item.setup(R::getDataMap(element, "mItem"));
            MItemDao::updateEntity(item);
        }
        allPresentList.push_back(PresentInfo::fromElement(element));
    }
    // The views are rebuilt once, after all records are in.
    updatePresentList();
}

// The views hold copies of the records, so a change to allPresentList shows only after this has
// run. For 3 orb presents among 15 in the box, orbCount becomes 3 and presentCount 12.
void ConfigPresent::updatePresentList() {
    presentList.clear();
    orbList.clear();
    for (const PresentInfo& info : allPresentList)
        (info.objectType == kObjectTypeOrb ? orbList : presentList).push_back(info);
    // The history keeps the box's counts for the badges.
    if (!historyMode) {
        presentCount = static_cast<int>(presentList.size());
        orbCount = static_cast<int>(orbList.size());
    }
}

// Only the first record with the id is removed, and the loop ends there because erase invalidates
// the iterator. In box mode the rebuild also brings the badge counts up to date; an unknown id
// changes nothing in the full list.
void ConfigPresent::erasePresent(std::int64_t presentId) {
    for (auto it = allPresentList.begin(); it != allPresentList.end(); ++it) {
        if (it->presentId == presentId) {
            allPresentList.erase(it);
            break;
        }
    }
    updatePresentList();
}

void ConfigPresent::clearPresentList() {
    allPresentList.clear();
    presentList.clear();
    orbList.clear();
    // Every new list starts with this call, so without the mode check, loading the history would
    // set the box's badge counts to 0.
    if (!historyMode) {
        presentCount = 0;
        orbCount = 0;
    }
}

bool ConfigPresent::isById(std::int64_t presentId) const {
    return getPresentOffset(presentId) >= 0;
}

// The offset refers to allPresentList and must not be used as an index into presentList or
// orbList, which each hold just a part of it. It is -1 for an unknown id, which isById() relies
// on.
int ConfigPresent::getPresentOffset(std::int64_t presentId) const {
    for (std::size_t i = 0; i < allPresentList.size(); ++i)
        if (allPresentList[i].presentId == presentId) return static_cast<int>(i);
    return -1;
}
