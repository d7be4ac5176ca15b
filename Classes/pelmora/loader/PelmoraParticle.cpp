#include "Classes/pelmora/loader/PelmoraParticle.h"

bool PelmoraFollowingParticle::init() {
    if (!PelmoraParticle::init()) return false;
    setPositionType(PositionType::RELATIVE);
    return true;
}

// Each initialisation (the file's own included) would leave the emitter's or the file's type.
bool PelmoraFollowingParticle::initWithTotalParticles(int numberOfParticles) {
    if (!PelmoraParticle::initWithTotalParticles(numberOfParticles)) return false;
    setPositionType(PositionType::RELATIVE);
    return true;
}

bool PelmoraFollowingParticle::initWithFile(const std::string& plistFile) {
    const bool read = PelmoraParticle::initWithFile(plistFile);
    setPositionType(PositionType::RELATIVE);
    return read;
}
