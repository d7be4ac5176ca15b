#include "Classes/zelklib/network/RefusalReaders.h"

#include <vector>

namespace refusalreaders {
namespace {
std::vector<Reader>& readers() {
    static std::vector<Reader> all;
    return all;
}
} // namespace

bool add(Reader reader) {
    if (reader) readers().push_back(reader);
    return true;
}

// Every reader sees the refusal: one that empties its request's state must run whatever
// another says.
bool read(ConfigBase& request, const engine::ValueMap& reply) {
    bool screenReads = false;
    for (Reader reader : readers())
        screenReads = reader(request, reply) || screenReads;
    return screenReads;
}

} // namespace refusalreaders
