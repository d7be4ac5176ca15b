#include "Classes/pelmora/Config/ConfigGuildChat.h"

#include <cjson/cJSON.h>

#include "Classes/pelmora/Config/GuildRequestFields.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "engine/base/Log.h"

namespace {
using guildrequest::idText;
using guildrequest::madeResult;
using guildrequest::resultOf;
GuildChatDao* chat() {
    return GuildChatDao::getInstance();
}
// The newest shown line is read: the chat button's badge goes.
void markNewestRead() {
    const std::list<GuildChatDto> shown = chat()->findAll();
    if (!shown.empty()) GuildBelongingDao::getInstance()->setReadChatId(shown.front().guildChatId);
}
} // namespace

bool ConfigGuildChatLines::tooManyLines(const cJSON* document, const char* what) {
    const cJSON* result = cJSON_GetObjectItemCaseSensitive(document, "result");
    const cJSON* lines =
        cJSON_IsObject(result) ? cJSON_GetObjectItemCaseSensitive(result, "chatList") : nullptr;
    if (!cJSON_IsArray(lines)) return false;
    std::size_t n = 0;
    for (const cJSON* line = lines->child; line; line = line->next)
        if (++n > replylimits::kMaxGuildChatLines) {
            engine::log(engine::LogLevel::Error, "%s: the reply brings more than %zu chat lines; refused",
                        what, replylimits::kMaxGuildChatLines);
            return true;
        }
    return false;
}

bool ConfigGuildChatLines::fromJSON(cJSON* document) {
    if (document && tooManyLines(document, getApiPath().c_str())) {
        cJSON_Delete(document); // fromJSON owns the tree
        return false;
    }
    return ConfigBase::fromJSON(document);
}

engine::ValueMap ConfigGuildChatRead::putBack() {
    return {{"clientMinGuildChatId", idText(chat()->findMinGuildChatId())},
            {"clientMaxGuildChatId", idText(chat()->findMaxGuildChatId())}};
}

void ConfigGuildChatRead::setup(const engine::ValueMap& reply) {
    const engine::ValueMap* r = resultOf(reply);
    if (!r) return;
    const engine::ValueVector& lines = PartsBaseReader::getDataVec(*r, "chatList");
    if (lines.empty()) return;
    chat()->resetEntities(lines);
    markNewestRead();
}

engine::ValueMap ConfigGuildChatPost::putBack() {
    return {{"message", engine::Value(message)},
            {"clientMinGuildChatId", idText(chat()->findMinGuildChatId())},
            {"clientMaxGuildChatId", idText(chat()->findMaxGuildChatId())}};
}

void ConfigGuildChatPost::setup(const engine::ValueMap& reply) {
    const engine::ValueMap* r = resultOf(reply);
    if (!r) return;
    // Emptied on every reply: the chat screen adds whatever this list holds, so a reply with
    // no new lines would show the previous reply's posts a second time.
    addedChats.clear();
    campaignReceipts.clear();
    const engine::ValueVector& lines = PartsBaseReader::getDataVec(*r, "chatList");
    if (!lines.empty()) {
        addedChats = chat()->appendEntities(lines);
        markNewestRead();
    }
    for (const engine::Value& v : PartsBaseReader::getDataVec(*r, "campaignReceptList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = v.asValueMap();
        campaignReceipts.push_back({PartsBaseReader::getDataStr(m, "receiptMessageTitle"),
                                    PartsBaseReader::getDataStr(m, "receiptMessageBody")});
    }
}

engine::ValueMap ConfigGuildChatLog::putBack() {
    return {{"baseGuildChatId", idText(chat()->findMinGuildChatId())}};
}

void ConfigGuildChatLog::setup(const engine::ValueMap& reply) {
    const engine::ValueMap* r = resultOf(reply);
    if (!r) return;
    // Emptied on every reply: kept, the chat screen would add the previous page of older
    // posts a second time.
    addedChats.clear();
    const engine::ValueVector& lines = PartsBaseReader::getDataVec(*r, "chatList");
    // Older lines: the read mark stays where it is.
    if (!lines.empty()) addedChats = chat()->appendEntities(lines);
}

engine::ValueMap ConfigGuildChatDelCN::putBack() {
    return {{"clientGuildChatId", idText(clientGuildChatId)}};
}

void ConfigGuildChatDelCN::setup(const engine::ValueMap& reply) {
    // A line changed by a reply that made nothing would disagree with the failed delete shown.
    const engine::ValueMap* r = madeResult(*this, reply);
    if (!r) return;
    if (r->count("chat")) chat()->updateEntities(PartsBaseReader::getDataMap(*r, "chat"));
}

namespace {
// The chat screen reads a refusal of its chat requests itself (its error popup, the log kept):
// nothing of the refused body is read.
[[maybe_unused]] const bool kReadsRefusalGuildChat =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap&) {
        return dynamic_cast<ConfigGuildChatLines*>(&request) != nullptr ||
               dynamic_cast<ConfigGuildChatDelCN*>(&request) != nullptr;
    });
} // namespace
