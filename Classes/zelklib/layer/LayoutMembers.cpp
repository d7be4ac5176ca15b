#include "Classes/zelklib/layer/LayoutMembers.h"

#include "engine/base/Log.h"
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

void checkAfterLoad(engine::Ref* target) {
    if (auto* checked = dynamic_cast<Checked*>(target)) checked->reportMissingMembers();
}

} // namespace layoutmembers
