#include "Classes/zelklib/layer/LayoutMembers.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Node.h"

namespace layoutmembers {

void reportAssertion(const char* source, int line, const char* function) {
    engine::log(engine::LogLevel::Error, "%s function:%s line:%d", source, function, line);
}

const Member* Contract::find(std::string_view name, const Contract** owner) const {
    for (const Contract* c = this; c; c = c->base)
        for (std::size_t i = 0; i < c->count; ++i)
            if (name == c->members[i].name) {
                if (owner) *owner = c;
                return &c->members[i];
            }
    return nullptr;
}

bool Contract::accepts(const Member& member, const engine::Node* node) const {
    return node && (!member.kind || member.kind(node));
}

void Contract::report(const Member& member) const {
    reportAssertion(source, member.line);
}

namespace {

struct Entry {
    ClassTest isOfClass;
    ContractSource contract;
    BoundTest isBound;
};

std::size_t chainLength(const Contract* contract) {
    std::size_t length = 0;
    for (; contract; contract = contract->base)
        ++length;
    return length;
}

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, Entry> byClass;
    // What each class read so far resolved to; null: no contract.
    std::unordered_map<std::type_index, const Entry*> resolved;

    const Entry* find(const engine::Ref* target) {
        std::type_index type(typeid(*target));
        std::lock_guard<std::mutex> lock(mutex);
        if (auto it = resolved.find(type); it != resolved.end()) return it->second;
        const Entry* best = nullptr;
        if (auto own = byClass.find(type); own != byClass.end()) {
            best = &own->second;
        } else {
            std::size_t bestLength = 0;
            for (const auto& [cls, entry] : byClass) {
                if (!entry.isOfClass(target)) continue;
                std::size_t length = chainLength(entry.contract());
                if (!best || length > bestLength) {
                    best = &entry;
                    bestLength = length;
                }
            }
        }
        resolved.emplace(type, best);
        return best;
    }
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// Every layout read in the process is checked, screens built by tests without the app too.
[[maybe_unused]] const bool kHookInstalled = [] {
    engine::LayoutReader::setMembersAssignedHook(&checkAfterLoad);
    return true;
}();

} // namespace

void registerContract(const std::type_info& type, ClassTest isOfClass, ContractSource contract,
                      BoundTest isBound) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.byClass.insert_or_assign(std::type_index(type), Entry{isOfClass, contract, isBound});
    r.resolved.clear();
}

const Contract* contractOf(const engine::Ref* target) {
    const Entry* entry = target ? registry().find(target) : nullptr;
    return entry ? entry->contract() : nullptr;
}

void checkAfterLoad(engine::Ref* target) {
    if (!target) return;
    if (auto* checked = dynamic_cast<Checked*>(target)) {
        checked->reportMissingMembers();
        return;
    }
    const Entry* entry = registry().find(target);
    const Contract* contract = entry ? entry->contract() : nullptr;
    // A member offered as none or of another kind was reported when it came.
    if (contract) contract->reportMissing([&](const char* name) { return entry->isBound(target, name); });
}

} // namespace layoutmembers
