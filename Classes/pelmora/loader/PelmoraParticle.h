#pragma once
// Particle effects placed in layout files.
#include "engine/2d/ParticleSystem.h"

class PelmoraParticle : public engine::ParticleSystemQuad {
public:
    const char* getTypeName() const override { return "PelmoraParticle"; }
};

// Living particles follow the emitter when it moves (relative position type).
class PelmoraFollowingParticle : public PelmoraParticle {
public:
    bool init() override;
    const char* getTypeName() const override { return "PelmoraFollowingParticle"; }
};
