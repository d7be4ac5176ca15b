#include "Classes/pelmora/loader/PelmoraParticle.h"

bool PelmoraFollowingParticle::init() {
    if (!PelmoraParticle::init()) return false;
    setPositionType(PositionType::RELATIVE);
    return true;
}
