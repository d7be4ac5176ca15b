#include "Classes/zelklib/data/DataManagerBase.h"

#include <cjson/cJSON.h>

#include <cstring>
#include <string>

#include "Classes/pelmora/data/MMasterOptionDao.h"
#include "Classes/zelklib/data/IGameDataRepository.h"
#include "engine/base/Log.h"

namespace {

bool isBlank(char c) { return c >= 1 && c <= 32; }

const char* skipBlanks(const char* p, const char* end) {
    while (p < end && isBlank(*p)) ++p;
    return p;
}

// cJSON's own value parser at a position: the item, and in *next the position
// after what it consumed. Null on failure.
cJSON* parseValueAt(const char* p, const char* end, const char** next) {
    const char* stop = nullptr;
    cJSON* item = cJSON_ParseWithLengthOpts(p, static_cast<std::size_t>(end - p), &stop, 0);
    if (!item) return nullptr;
    *next = stop;
    return item;
}

// A member name: a JSON string as cJSON reads it.
bool parseNameAt(const char* p, const char* end, std::string* name, const char** next) {
    if (p >= end || *p != '"') return false;
    cJSON* item = parseValueAt(p, end, next);
    if (!item) return false;
    bool ok = cJSON_IsString(item) && item->valuestring;
    if (ok) name->assign(item->valuestring);
    cJSON_Delete(item);
    return ok;
}

// ',' or '}' after a member: 1 next member, 0 end of object, -1 failure.
int memberSeparator(const char** p, const char* end) {
    *p = skipBlanks(*p, end);
    if (*p >= end) return -1;
    char c = **p;
    ++*p;
    if (c == ',') return 1;
    if (c == '}') return 0;
    return -1;
}

const char* readEntityGroup(DataManagerBase* self, const char* p, const char* end) {
    if (p >= end || *p != '{') return nullptr;
    p = skipBlanks(p + 1, end);
    if (p < end && *p == '}') return p + 1;
    std::string name;
    for (;;) {
        p = skipBlanks(p, end);
        if (!parseNameAt(p, end, &name, &p)) return nullptr;
        p = skipBlanks(p, end);
        if (p >= end || *p != ':') return nullptr;
        p = skipBlanks(p + 1, end);
        cJSON* table = parseValueAt(p, end, &p);
        if (!table) return nullptr;
        // The name stays ours: cJSON must not free it.
        table->string = name.data();
        table->type |= cJSON_StringIsConst;
        self->resetEntityFromDataParentObject(table);
        table->string = nullptr;
        cJSON_Delete(table);
        int sep = memberSeparator(&p, end);
        if (sep < 0) return nullptr;
        if (sep == 0) return p;
    }
}

const char* readRootObject(DataManagerBase* self, const char* p, const char* end, const char* rootName) {
    if (p >= end || *p != '{') return nullptr;
    p = skipBlanks(p + 1, end);
    if (p < end && *p == '}') return p + 1;
    std::string name;
    for (;;) {
        p = skipBlanks(p, end);
        if (!parseNameAt(p, end, &name, &p)) return nullptr;
        p = skipBlanks(p, end);
        if (p >= end || *p != ':') return nullptr;
        p = skipBlanks(p + 1, end);
        if (name != rootName) {
            engine::log(engine::LogLevel::Error, "table data: root member \"%s\" where \"%s\" was expected",
                        name.c_str(), rootName);
            return nullptr;
        }
        p = readEntityGroup(self, p, end);
        if (!p) return nullptr;
        int sep = memberSeparator(&p, end);
        if (sep < 0) return nullptr;
        if (sep == 0) return p;
    }
}

} // namespace

void DataManagerBase::registRepository(const std::string& name, IGameDataRepository* repository) {
    _repositories.emplace(name, repository);
}

IGameDataRepository* DataManagerBase::findRepository(const std::string& name) const {
    auto it = _repositories.find(name);
    return it == _repositories.end() ? nullptr : it->second;
}

void DataManagerBase::clearTableData() {
    for (auto& [name, repo] : _repositories)
        if (repo) repo->resetEntities(nullptr, false, false);
}

bool DataManagerBase::setTableData(cJSON* group, bool clear) {
    if (!group) return false;
    if (clear) clearTableData();
    for (cJSON* m = group->child; m; m = m->next) resetEntityFromDataParentObject(m);
    return true;
}

bool DataManagerBase::setTableData(const char* text, const char* rootName, bool clear) {
    if (clear) clearTableData();
    if (!text || !rootName) return false;
    const char* end = text + std::strlen(text);
    const char* p = skipBlanks(text, end);
    if (!readRootObject(this, p, end, rootName)) {
        engine::log(engine::LogLevel::Error, "table data: \"%s\" text could not be read", rootName);
        return false;
    }
    return true;
}

const char* DataManagerBase::parseRootObject(const char* text, const char* rootName) {
    if (!text || !rootName) return nullptr;
    return readRootObject(this, text, text + std::strlen(text), rootName);
}

const char* DataManagerBase::parseEntityGroup(const char* text) {
    if (!text) return nullptr;
    return readEntityGroup(this, text, text + std::strlen(text));
}

void DataManagerBase::resetEntityFromDataParentObject(cJSON* table) {
    if (!table || !table->string) return;
    if (IGameDataRepository* repo = findRepository(table->string)) repo->resetEntities(table, false, false);
}

void DataManagerBase::updateTableData(cJSON* group) {
    if (!group) return;
    for (cJSON* m = group->child; m; m = m->next) {
        if (!m->string) continue;
        IGameDataRepository* repo = findRepository(m->string);
        if (!repo) continue;
        int mode = MMasterOptionDao::getMasterTableOptionIDWithTableName(m->string);
        if (mode == 1) repo->resetEntities(m, false, false);
        else repo->resetEntities(m, true, false);
    }
}

void DataManagerBase::updateTableDataDel(cJSON* group) {
    engine::log(engine::LogLevel::Debug, "--------- delMaster1");
    if (!group) return;
    for (cJSON* m = group->child; m; m = m->next) {
        engine::log(engine::LogLevel::Debug, "--------- delMaster2");
        if (!m->string) continue;
        IGameDataRepository* repo = findRepository(m->string);
        if (!repo) continue;
        engine::log(engine::LogLevel::Debug, "--------- delMaster3, name =%s", m->string);
        if (!m->child) continue;
        engine::log(engine::LogLevel::Debug, "--------- delMaster4, name =%s", m->string);
        repo->resetEntities(m, false, true);
    }
}

void DataManagerBase::initOperationData(cJSON* group) {
    if (!group) return;
    for (cJSON* m = group->child; m; m = m->next) {
        if (!m->string || std::strcmp(m->string, "MMasterOption") != 0) continue;
        if (IGameDataRepository* repo = findRepository(m->string)) repo->resetEntities(m, false, false);
    }
}
