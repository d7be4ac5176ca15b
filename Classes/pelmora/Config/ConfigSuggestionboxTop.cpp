#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace {
ConfigSuggestionboxTop* s_instance = nullptr;
}

ConfigSuggestionboxTop* ConfigSuggestionboxTop::getInstance() {
    if (!s_instance) s_instance = new ConfigSuggestionboxTop();
    return s_instance;
}

void ConfigSuggestionboxTop::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ConfigSuggestionboxTop::~ConfigSuggestionboxTop() = default;
ConfigSuggestionboxPost::~ConfigSuggestionboxPost() = default;

void ConfigSuggestionboxTop::setup(const engine::ValueMap& reply) {
    mSuggestionboxList.clear();
    mSuggestionCategoryList.clear();
    auto found = reply.find("result");
    if (found == reply.end()) return;
    const engine::ValueMap& result = PartsBaseObj::getDataMap(reply, "result");
    for (const engine::Value& v : PartsBaseObj::getDataVec(result, "suggestionBoxs")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& e = v.asValueMap();
        MSuggestionbox box;
        box.suggestionId = PartsBaseObj::getDataInt(e, "suggestionId");
        box.priority = PartsBaseObj::getDataInt(e, "priority");
        box.startDate = DateUtil::timeValueOf(PartsBaseObj::getDataStr(e, "startDate"));
        box.endDate = DateUtil::timeValueOf(PartsBaseObj::getDataStr(e, "endDate"));
        box.newMarkEndDate = DateUtil::timeValueOf(PartsBaseObj::getDataStr(e, "newMarkEndDate"));
        box.platform = PartsBaseObj::getDataInt(e, "platform");
        box.title = PartsBaseObj::getDataStr(e, "title");
        box.draftFlg = PartsBaseObj::getDataInt(e, "draftFlg");
        box.body = PartsBaseObj::getDataStr(e, "body");
        box.status = PartsBaseObj::getDataInt(e, "status");
        box.categoryId = PartsBaseObj::getDataInt(e, "categoryId");
        mSuggestionboxList.push_back(std::move(box));
    }
    for (const engine::Value& v : PartsBaseObj::getDataVec(result, "suggestionCategories")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& e = v.asValueMap();
        mSuggestionCategoryList.push_back({PartsBaseObj::getDataInt(e, "categoryId"),
                                           PartsBaseObj::getDataStr(e, "categoryName"),
                                           PartsBaseObj::getDataStr(e, "categoryDescription")});
    }
    setSuggestionPostMax(PartsBaseObj::getDataInt(result, "suggestionPostMax"));
    setSuggestionCommentMaxLength(PartsBaseObj::getDataInt(result, "suggestionCommentMaxLength"));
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
