/*
 * Keeps one shared request object that sends the client status as text and stores the reply's
 * "result" map unparsed for its readers.
 */
#include "Classes/pelmora/Config/ConfigMyPageShopSale.h"

#include <string>

#include "Classes/pelmora/data/PartsBaseReader.h"

namespace {
ConfigMyPageShopSale* s_instance = nullptr;
} // namespace

ConfigMyPageShopSale* ConfigMyPageShopSale::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigMyPageShopSale();
        s_instance->init();
    }
    return s_instance;
}

void ConfigMyPageShopSale::destroyInstance() {
    if (!s_instance) return;
    // The delegate goes first: release drops only this reference, so an object still held
    // elsewhere no longer reports to it.
    s_instance->setDelegate(nullptr);
    s_instance->release();
    s_instance = nullptr;
}

engine::ValueMap ConfigMyPageShopSale::putBack() {
    return engine::ValueMap{{"status", engine::Value(std::to_string(_clientStatus))}};
}

void ConfigMyPageShopSale::setup(const engine::ValueMap& reply) {
    setResultMap(PartsBaseReader::getDataMap(reply, "result"));
}
