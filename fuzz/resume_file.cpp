// The battle resume file. Byte 0 even: the rest is the file as it stands; odd: the
// rest is the body, framed with a correct header so that the body reader is reached.
#include <cstdint>
#include <string>

#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "engine/base/Value.h"
#include "fuzz/support/FuzzSupport.h"

namespace {
// The byte every body byte of the quest file is XORed with.
constexpr unsigned char kQuestFileMask = 0xA7;

void putBE(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::init();
    if (size < 1) return 0;
    PelmoraSaveDataManager* saves = PelmoraSaveDataManager::getInstance();
    const std::string path = saves->getQuestDataFile();
    std::string image;
    if (data[0] & 1) {
        std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
        for (char& c : body)
            c = static_cast<char>(static_cast<unsigned char>(c) ^ kQuestFileMask);
        image = "PELMORA";
        putBE(image, static_cast<std::uint32_t>(body.size()));
        putBE(image, PelmoraSaveDataManager::crc32(reinterpret_cast<const unsigned char*>(body.data()),
                                                   body.size()));
        image += body;
    } else {
        image.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    }
    const std::string root = fuzzsupport::root();
    const std::string name = path.compare(0, root.size(), root) == 0 ? path.substr(root.size()) : path;
    fuzzsupport::writeFile(name, reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
    engine::ValueMap map;
    if (saves->loadQuestData(map) == PelmoraSaveDataManager::RESULT_SUCCESS) {
        // What was read saves and reads back.
        saves->saveQuestData(map);
        engine::ValueMap again;
        saves->loadQuestData(again);
    }
    saves->removeQuestSaveData();
    return 0;
}
