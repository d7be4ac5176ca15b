/*
 * Keeps the memory-piece mode's single search state and moves it to and from the stored options.
 * The object is built on the first getInstance() call and lives until destroyInstance(). Loading
 * and saving both go through the option manager and do nothing when it is null.
 */
#include "Classes/pelmora/logic/MemopiModeSearchParameter.h"

#include <memory>
#include <vector>

#include "Classes/pelmora/option/PelmoraOptionManager.h"

namespace {
std::unique_ptr<MemopiModeSearchParameter>& instance() {
    static std::unique_ptr<MemopiModeSearchParameter> shared;
    return shared;
}
} // namespace

MemopiModeSearchParameter& MemopiModeSearchParameter::getInstance() {
    if (!instance()) instance() = std::make_unique<MemopiModeSearchParameter>();
    return *instance();
}

// References handed out by getInstance() dangle after this; the next call builds a fresh object
// with default values.
void MemopiModeSearchParameter::destroyInstance() {
    instance().reset();
}

void MemopiModeSearchParameter::loadMemopiModeSetting(PelmoraOptionManager* options) {
    if (!options) return;
    condition =
        CardSelectLogic::findSelectedPrinceNameCondition(options->getMemopiModePrinceSetting(), nullptr);
    for (MemoryPieceRarityType rarity : options->getMemopiModeRaritySetting()) {
        // Uses find() instead of operator[], so an unknown rarity adds no key that a later save
        // would walk over.
        auto it = rarityFlags.find(rarity);
        if (it != rarityFlags.end()) it->second = true;
    }
}

void MemopiModeSearchParameter::saveMemopiModeSetting(PelmoraOptionManager* options) const {
    if (!options) return;
    options->setMemopiModePrinceSetting(condition.label, false);
    std::vector<MemoryPieceRarityType> ticked;
    for (const auto& [rarity, on] : rarityFlags)
        if (on) ticked.push_back(rarity);
    options->setMemopiModeRaritySetting(ticked, true);
}
