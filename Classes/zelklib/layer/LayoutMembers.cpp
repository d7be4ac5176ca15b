/*
 * Keeps a process-wide table from class to layout rule and applies it after each layout is read.
 * Registration fills the table; the reader's hook calls checkAfterLoad, which looks up the
 * target's dynamic type, falls back to its nearest registered base, and then runs the class's own
 * check or reports the members left unbound. Lookups are cached per class, and each registration
 * drops that cache.
 */
#include "Classes/zelklib/layer/LayoutMembers.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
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

// Searches its own rows before those of the base, so a name listed in both yields the derived row.
// owner is left untouched when nothing is found.
const Member* Contract::find(std::string_view name, const Contract** owner) const {
    for (const Contract* c = this; c; c = c->base)
        for (std::size_t i = 0; i < c->count; ++i)
            if (name == c->members[i].name) {
                if (owner) *owner = c;
                return &c->members[i];
            }
    return nullptr;
}

// A null node is refused even where the member takes any kind.
bool Contract::accepts(const Member& member, const engine::Node* node) const {
    return node && (!member.kind || member.kind(node));
}

// Uses this contract's source path, so a member found in a base must be reported through the owner
// that find() gives, or path and line will not match.
void Contract::report(const Member& member) const {
    reportAssertion(source, member.line);
}

namespace {

struct Entry {
    ClassTest isOfClass;
    ContractSource contract; // null: the class checks itself
    BoundTest isBound;
    OwnCheck ownCheck;

    const Contract* contractOrNone() const { return contract ? contract() : nullptr; }
};

// A null contract is in no chain. So an entry with its own check wins in nearestBase only when it
// is the sole candidate.
bool chainHolds(const Contract* chain, const Contract* contract) {
    for (; chain; chain = chain->base)
        if (chain == contract) return true;
    return false;
}

std::string className(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free; if it fails, the raw type
    // name is returned.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, Entry> byClass;
    // What each class read so far resolved to; null: no contract.
    std::unordered_map<std::type_index, const Entry*> resolved;

    // target must not be null, since its dynamic type is read. The lock is held while class tests
    // and contract sources run, so these must not call back into the registry.
    const Entry* find(const engine::Ref* target) {
        std::type_index type(typeid(*target));
        std::lock_guard<std::mutex> lock(mutex);
        // A cached null counts as an answer too, so the error in nearestBase is logged once per
        // class until the next registration.
        if (auto it = resolved.find(type); it != resolved.end()) return it->second;
        const Entry* best = nullptr;
        if (auto own = byClass.find(type); own != byClass.end())
            best = &own->second;
        else
            best = nearestBase(target);
        resolved.emplace(type, best);
        return best;
    }

    // The registered base whose chain holds the contract of every other registered base;
    // the longest chain alone could pick one of two unrelated bases by hash order.
    const Entry* nearestBase(const engine::Ref* target) const {
        std::vector<const Entry*> candidates;
        for (const auto& [cls, entry] : byClass)
            if (entry.isOfClass(target)) candidates.push_back(&entry);
        if (candidates.empty()) return nullptr;
        // If B's contract has A's as base and an unregistered C derives from B, both are
        // candidates: B's chain holds A's contract, A's does not hold B's, so B is chosen.
        for (const Entry* candidate : candidates) {
            const Contract* chain = candidate->contractOrNone();
            bool holdsAll = true;
            for (const Entry* other : candidates)
                if (other != candidate && !chainHolds(chain, other->contractOrNone())) holdsAll = false;
            if (holdsAll) return candidate;
        }
        engine::log(engine::LogLevel::Error,
                    "layout members: %s has %zu registered bases and none of them is below the others; "
                    "its members are not checked",
                    className(typeid(*target)).c_str(), candidates.size());
        return nullptr;
    }
};

Registry& registry() {
    // Built on first use, because registrations run during static initialisation, in no fixed
    // order between source files.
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
    // Registering a class again replaces its entry, an own check included. isBound is called
    // without a null test, so it is needed wherever the contract is not null.
    r.byClass.insert_or_assign(std::type_index(type), Entry{isOfClass, contract, isBound, nullptr});
    // A new class may be a nearer base for types already resolved, so their answers are dropped.
    r.resolved.clear();
}

void registerOwnCheck(const std::type_info& type, ClassTest isOfClass, OwnCheck check) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.byClass.insert_or_assign(std::type_index(type), Entry{isOfClass, nullptr, nullptr, check});
    r.resolved.clear();
}

const Contract* contractOf(const engine::Ref* target) {
    const Entry* entry = target ? registry().find(target) : nullptr;
    return entry ? entry->contractOrNone() : nullptr;
}

const Member* listedMember(const engine::Ref* target, const char* name) {
    // The name is tested first because find() makes a string_view of it, which a null pointer must
    // not reach.
    const Contract* contract = name ? contractOf(target) : nullptr;
    return contract ? contract->find(name) : nullptr;
}

void checkAfterLoad(engine::Ref* target) {
    if (!target) return;
    const Entry* entry = registry().find(target);
    if (!entry) return;
    if (entry->ownCheck) {
        // The registry lock is already released here, so the check may look up contracts itself.
        entry->ownCheck(target);
        return;
    }
    const Contract* contract = entry->contractOrNone();
    // A member offered as none or of another kind was reported when it came.
    if (contract) contract->reportMissing([&](const char* name) { return entry->isBound(target, name); });
}

} // namespace layoutmembers
