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

bool read(ConfigBase& request, const engine::ValueMap& reply) {
    for (Reader reader : readers())
        if (reader(request, reply)) return true;
    return false;
}

} // namespace refusalreaders
