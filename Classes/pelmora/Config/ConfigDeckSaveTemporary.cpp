/*
 * Creates and releases two independent shared objects, one for the bulk deck editor and one for
 * the supporter editor.
 */
#include "Classes/pelmora/Config/ConfigDeckSaveTemporary.h"

namespace {
ConfigDeckSaveTemporary* s_deck = nullptr;
ConfigSupportDeckSaveTemporary* s_support = nullptr;
} // namespace

ConfigDeckSaveTemporary* ConfigDeckSaveTemporary::getInstance() {
    if (!s_deck) s_deck = new ConfigDeckSaveTemporary();
    return s_deck;
}

void ConfigDeckSaveTemporary::destroyInstance() {
    if (s_deck) s_deck->release();
    // The next getInstance starts from a new object with deckNo 1 and no decks, so unsaved edits
    // held here are gone.
    s_deck = nullptr;
}

ConfigSupportDeckSaveTemporary* ConfigSupportDeckSaveTemporary::getInstance() {
    if (!s_support) s_support = new ConfigSupportDeckSaveTemporary();
    return s_support;
}

void ConfigSupportDeckSaveTemporary::destroyInstance() {
    if (s_support) s_support->release();
    s_support = nullptr;
}
