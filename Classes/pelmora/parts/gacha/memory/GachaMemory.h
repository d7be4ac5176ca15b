#pragma once
// The banner cell of a memory-piece gacha: a prince cell with its own entry kinds, texts,
// memory-piece pages and a hand-off that carries the gacha id as a number.
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceNormal.h"

class GachaMemory : public GachaPrinceNormal {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/memory/GachaMemory.ccbi";

    static GachaMemory* create();
    ~GachaMemory() override;
    const char* getTypeName() const override { return "GachaMemory"; }

    void onEnter() override;
    void onExit() override;
    void touchUpRightBtn(GachaPopupBase* popup) override;
    void runBannerAnimation() override;

    // One row of the memory-piece list; `animatedHeader` for the first row only.
    void setDispData(const engine::ValueVector& entries, float unused, bool animatedHeader);
    void setupBannerHeaderMemory(const MGachaCover& cover);

private:
    void placeMemoryEntry(const engine::ValueMap& entry, std::string& stone, std::string& stoneNormal);
    void setMemoryButtons(const MGacha& gacha, const std::string& currency, const std::string& stone,
                          const std::string& stoneNormal);
    void buildMemoryHeader(bool animated, const MGacha& gacha, const std::string& stepUpImage);
};
