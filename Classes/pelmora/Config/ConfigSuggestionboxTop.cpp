/*
 * Turns the suggestion box reply into entry and category lists held by one shared object, which
 * the screens then query by id, and builds the body that posts a new suggestion. A new reply
 * replaces both lists as a whole. A reader registered during static initialisation passes refused
 * replies through the same setup(), so the lists follow those too.
 */
#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/network/RefusalReaders.h"

const std::string& ConfigSuggestionboxTop::API_PATH = reqpath::ConfigSuggestionboxTop::top;

namespace {
ConfigSuggestionboxTop* s_instance = nullptr;
}

ConfigSuggestionboxTop* ConfigSuggestionboxTop::getInstance() {
    if (!s_instance) s_instance = new ConfigSuggestionboxTop();
    return s_instance;
}

// Gives up the shared reference and clears the pointer, so the next getInstance() builds a new
// object with the menu flag and return scene back at their defaults. Pointers taken earlier must
// not be used afterwards.
void ConfigSuggestionboxTop::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ConfigSuggestionboxTop::~ConfigSuggestionboxTop() = default;
ConfigSuggestionboxPost::~ConfigSuggestionboxPost() = default;

void ConfigSuggestionboxTop::setup(const engine::ValueMap& reply) {
    // Emptied before the reply is checked: a reply without "result" leaves no entries or
    // categories, while the two posting limits keep their last values.
    mSuggestionboxList.clear();
    mSuggestionCategoryList.clear();
    auto found = reply.find("result");
    if (found == reply.end()) return;
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    for (const engine::Value& v : PartsBaseReader::getDataVec(result, "suggestionBoxs")) {
        // An element that is not a map is skipped, so the list can be shorter than the one sent.
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& e = v.asValueMap();
        MSuggestionbox box;
        box.suggestionId = PartsBaseReader::getDataInt(e, "suggestionId");
        box.priority = PartsBaseReader::getDataInt(e, "priority");
        // The dates arrive as text and are converted once here, so readers of the entry get
        // numbers they can compare.
        box.startDate = DateUtil::timeValueOf(PartsBaseReader::getDataStr(e, "startDate"));
        box.endDate = DateUtil::timeValueOf(PartsBaseReader::getDataStr(e, "endDate"));
        box.newMarkEndDate = DateUtil::timeValueOf(PartsBaseReader::getDataStr(e, "newMarkEndDate"));
        box.platform = PartsBaseReader::getDataInt(e, "platform");
        box.title = PartsBaseReader::getDataStr(e, "title");
        box.draftFlg = PartsBaseReader::getDataInt(e, "draftFlg");
        box.body = PartsBaseReader::getDataStr(e, "body");
        box.status = PartsBaseReader::getDataInt(e, "status");
        box.categoryId = PartsBaseReader::getDataInt(e, "categoryId");
        mSuggestionboxList.push_back(std::move(box));
    }
    for (const engine::Value& v : PartsBaseReader::getDataVec(result, "suggestionCategories")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& e = v.asValueMap();
        mSuggestionCategoryList.push_back({PartsBaseReader::getDataInt(e, "categoryId"),
                                           PartsBaseReader::getDataStr(e, "categoryName"),
                                           PartsBaseReader::getDataStr(e, "categoryDescription")});
    }
    setSuggestionPostMax(PartsBaseReader::getDataInt(result, "suggestionPostMax"));
    setSuggestionCommentMaxLength(PartsBaseReader::getDataInt(result, "suggestionCommentMaxLength"));
}

MSuggestionbox ConfigSuggestionboxTop::getMSuggestionboxById(int id) const {
    for (const MSuggestionbox& box : mSuggestionboxList)
        if (box.suggestionId == id) return box;
    return {};
}

std::string ConfigSuggestionboxTop::getCategoryNameById(int id) const {
    for (const MSuggestionCategory& c : mSuggestionCategoryList)
        if (c.categoryId == id) return c.categoryName;
    return {};
}

engine::ValueMap ConfigSuggestionboxPost::putBack() {
    return {{"suggestionDetail", engine::Value(suggestionDetail)}, {"categoryId", engine::Value(categoryId)}};
}

namespace {
// The box's lists are read from whatever reply comes, a refused one too; its screen reads no
// status, so the refusal is still shown as an error.
[[maybe_unused]] const bool kReadsRefusalConfigSuggestionboxTop =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        // The parameter can be some other kind of request; the cast then gives null and nothing is
        // read.
        if (auto* self = dynamic_cast<ConfigSuggestionboxTop*>(&request)) self->setup(reply);
        return false;
    });
} // namespace
