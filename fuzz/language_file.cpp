// The language file: "key=value" lines, escapes and placeholders.
#include <cstdint>
#include <string>

#include "Classes/pelmora/base/CCINIParser.h"
#include "engine/base/Ref.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::init();
    const std::string path = fuzzsupport::writeFile("language.ini", data, size);
    auto* parser = new CCINIParser();
    parser->initWithFile(path.c_str());
    // The keys of the first lines, as the file gives them.
    const std::string text(reinterpret_cast<const char*>(data), size);
    int n = 0;
    for (std::size_t start = 0; start < text.size() && n < 8;) {
        const std::size_t end = text.find_first_of(std::string("\n\r\0", 3), start);
        const std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos) {
            parser->getObjectByKey(line.substr(0, eq));
            parser->getObjectByKey(line.substr(0, eq), "2", "one", "two");
            ++n;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    parser->getObjectByKey("001600");
    parser->release();
    return 0;
}
