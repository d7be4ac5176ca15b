#pragma once
// Particle effects placed in layout files.
#include <string>

#include "engine/2d/ParticleSystem.h"

class PelmoraParticle : public engine::ParticleSystemQuad {
public:
    const char* getTypeName() const override { return "PelmoraParticle"; }
};

// Living particles follow the emitter when it moves (relative position type), also after a
// layout's particle file has initialised the node again.
class PelmoraFollowingParticle : public PelmoraParticle {
public:
    bool init() override;
    bool initWithTotalParticles(int numberOfParticles) override;
    bool initWithFile(const std::string& plistFile) override;
    const char* getTypeName() const override { return "PelmoraFollowingParticle"; }
};
