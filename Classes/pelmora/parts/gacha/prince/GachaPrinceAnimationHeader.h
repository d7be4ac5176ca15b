#pragma once
// The animated banner page of one featured prince: its base and evolved pictures (or a
// style), name, attribute, stars, voice actor and a line; the voice plays on a keyframe.
#include <functional>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class EmotionalPrince;
class MGachaCover;

class GachaPrinceAnimationHeader : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/prince/GachaPrinceAnimationHeader";
    enum DisplayKind { kDoubleEvolution = 0, kSingleEvolution = 1, kStyle = 2 };

    static GachaPrinceAnimationHeader* create();
    // Null when the layout cannot be read; `onTimelineEnd` runs at every timeline's end.
    static GachaPrinceAnimationHeader* createFromData(const MGachaCover& cover, bool eventBanner,
                                                      std::function<void()> onTimelineEnd);
    ~GachaPrinceAnimationHeader() override;
    const char* getTypeName() const override { return "GachaPrinceAnimationHeader"; }

    void initialize(const MGachaCover& cover, bool eventBanner);
    void runAnimation();
    EmotionalPrince* createEmotionalPrince(bool eventBanner);
    // Empty for a type outside 1-4 (logged).
    static std::string getIconPath(CharacterType type);
    int getDisplayKind() const { return _displayKind; }

private:
    EmotionalPrince* pictureIn(EmotionalPrince*& field, const char* member, bool eventBanner,
                               std::int64_t card);
    static std::string cvText(std::int64_t cardId);

    int _displayKind = kDoubleEvolution;
    EmotionalPrince* _doubleEvolved1 = nullptr; // not owned: a child of its layout node
    EmotionalPrince* _doubleEvolved2 = nullptr; // not owned
    EmotionalPrince* _singleEvolved = nullptr;  // not owned
};
