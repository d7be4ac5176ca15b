/*
 * Converts teams and their members between nested maps and reference-counted objects. Reading and
 * writing mirror each other: fill builds a list by calling setup on each new object, written calls
 * putBack on each one, and a team does the same for its own members. A key changed on one side
 * must change on the other.
 */
#include "Classes/pelmora/Config/ConfigBattleMemberList.h"

#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using namespace questreply;

namespace {

// Each non-empty element map becomes one object of the list.
template <class T> void fill(std::vector<engine::RefPtr<T>>& list, const ValueVector& elements) {
    // Clearing first lets setup run again on the same object without doubling the list.
    list.clear();
    for (const Value& v : elements) {
        const ValueMap& m = asMap(v);
        if (m.empty()) continue;
        auto* object = new T();
        object->init();
        object->setup(m);
        // The list takes its reference before the creating one is released; in the other order the
        // object would be destroyed before it was stored.
        list.emplace_back(object);
        object->release();
    }
}

template <class T> ValueVector written(const std::vector<engine::RefPtr<T>>& list) {
    ValueVector out;
    // Entries must not be null, as they are dereferenced unchecked; fill stores none.
    for (const auto& object : list)
        out.emplace_back(object->putBack());
    return out;
}

} // namespace

void ConfigBattleTeam::setup(const ValueMap& map) {
    teamId = getInt(map, "teamId");
    teamName = getStr(map, "teamName");
    teamDescription = getStr(map, "teamDescription");
    level = getInt(map, "level");
    hp = getInt(map, "hp");
    fill(memberList, getVec(map, "memberList"));
}

ValueMap ConfigBattleTeam::putBack() {
    return ValueMap{{"teamId", Value(teamId)},
                    {"teamName", Value(teamName)},
                    {"teamDescription", Value(teamDescription)},
                    {"level", Value(level)},
                    {"hp", Value(hp)},
                    {"memberList", Value(written(memberList))}};
}

void ConfigBattleMemberList::setup(const ValueMap& map) {
    fill(teamList, getVec(map, "teamList"));
}

ValueMap ConfigBattleMemberList::putBack() {
    return ValueMap{{"teamList", Value(written(teamList))}};
}
