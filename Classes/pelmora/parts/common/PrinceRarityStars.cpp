#include "Classes/pelmora/parts/common/PrinceRarityStars.h"

PrinceRarityStars* PrinceRarityStars::create() {
    return engine::createAutoreleased<PrinceRarityStars>();
}
