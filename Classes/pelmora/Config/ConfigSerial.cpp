/*
 * Sends one gift code, turns the reply's presents into a list of types, counts and master rows,
 * and keeps the verdict beside it. sendTo posts the code, putBack supplies the body and setup
 * reads the reply, while a reader registered at start-up takes the refused ones. The object is
 * reused from code to code, so both reply paths set the verdict anew.
 */
#include "Classes/pelmora/Config/ConfigSerial.h"

#include <random>
#include <vector>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardCustomDao.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "engine/base/Random.h"

using R = PartsBaseReader;

bool ConfigSerial::sendTo(const char* path) {
    // The null test comes first because comparing a std::string with a null pointer is undefined.
    if (!path || reqpath::ConfigSerial::regist != path) return false;
    return ConfigBase::sendTo(path, false, false);
}

engine::ValueMap ConfigSerial::putBack() {
    return {{"campaignCd", engine::Value(campaignCd)}, {"serialCode", engine::Value(serialCode)}};
}

void ConfigSerial::setup(const engine::ValueMap& reply) {
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    // Without a verdict the code counts as unknown; the list is not touched here, so the status
    // has to be read before it.
    if (result.find("serialCodeResultStatus") == result.end()) {
        serialCodeResultStatus = 1;
        return;
    }
    serialCodeResultStatus = R::getDataInt(result, "serialCodeResultStatus");
    // Otherwise the presents of the previous code would be added to.
    resultList.clear();
    for (const engine::Value& v : R::getDataVec(result, "presentResultList")) {
        // An element that is no map still takes its place: type 0, count 0, no row.
        const engine::ValueMap& present = v.asValueMap();
        ItemInfo info;
        info.objectType = R::getDataInt(present, "objectType");
        info.count = R::getDataCount(present, "count");
        if (info.objectType == 1) info.master = R::getDataMap(present, "mCard");
        if (info.objectType == 2) info.master = R::getDataMap(present, "mItem");
        resultList.push_back(std::move(info));
    }
}

void ConfigSerial::createDammyData() {
    // Presents already held, real or drawn, are kept.
    if (!resultList.empty()) return;
    // The app's one generator, so a stepped run draws the same again.
    auto draw = [](int low, int high) { return engine::random::shared().draw(low, high); };
    static constexpr int kTypes[] = {1, 2, 3, 5, 6, 7, 9};
    serialCodeResultStatus = 0;
    for (int n = draw(1, 3); n > 0; --n) {
        ItemInfo info;
        // The bound 6 is the last index of the seven types and has to follow the table.
        info.objectType = kTypes[draw(0, 6)];
        switch (info.objectType) {
        case 1: {
            info.count = draw(1, 3);
            std::vector<const MCard*> cards;
            for (const MCard& card : MCardCustomDao::selectByReleaseDate(ConfigBase::_ttServerTime))
                cards.push_back(&card);
            // Without candidates there is nothing to index, and the master row stays empty.
            if (!cards.empty())
                info.master = cards[static_cast<std::size_t>(draw(0, static_cast<int>(cards.size()) - 1))]
                                  ->toValueMap();
            break;
        }
        case 3:
        case 6:
            info.count = draw(1, 100000);
            break;
        case 9:
            info.count = draw(1, 10000);
            break;
        default:
            info.count = draw(1, 10);
            break;
        }
        // Outside the switch because type 2 takes its count from the default case and only needs a
        // row on top.
        if (info.objectType == 2) {
            std::vector<const MItem*> items;
            for (const MItem& item : MItemCustomDao::selectAllValid())
                items.push_back(&item);
            if (!items.empty())
                info.master = items[static_cast<std::size_t>(draw(0, static_cast<int>(items.size()) - 1))]
                                  ->toValueMap();
        }
        resultList.push_back(std::move(info));
    }
}

namespace {
// A refused registration granted nothing: its verdict is the one the refusal names, or "no
// such code" when it names none or names a grant, so the presents of an earlier code are
// never shown again for it.
[[maybe_unused]] const bool kReadsRefusalConfigSerial =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        auto* self = dynamic_cast<ConfigSerial*>(&request);
        if (!self) return false;
        const engine::ValueMap& result = R::getDataMap(reply, "result");
        const int verdict =
            result.count("serialCodeResultStatus") ? R::getDataInt(result, "serialCodeResultStatus") : 1;
        // A refusal cannot report success: 0 becomes 1, while 2 and 3 pass through.
        self->serialCodeResultStatus = verdict == 0 ? 1 : verdict;
        return true;
    });
} // namespace
