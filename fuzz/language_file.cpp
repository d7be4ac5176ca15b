// The language file: "key=value" lines, escapes and placeholders.
#include <cstdint>
#include <string>

#include "Classes/pelmora/base/CCINIParser.h"
#include "engine/base/Ref.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::init();
    auto* parser = new CCINIParser();
    parser->parseText(reinterpret_cast<const char*>(data), size);
    int n = 0;
    for (const auto& [key, value] : parser->entries()) {
        parser->getObjectByKey(key);
        parser->getObjectByKey(key, "2", "one", "two");
        if (++n == 8) break;
    }
    parser->getObjectByKey("001600");
    parser->release();
    return 0;
}
