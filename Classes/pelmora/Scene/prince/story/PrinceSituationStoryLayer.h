/*
 * Binds the shared event story list to one kind: the constructor passes kKind to the base, and
 * this class adds its layout path, type name, factory and default scene parameter.
 */
#pragma once
// The situation story list (SCENE_PRINCE_SITUATION_STORY): the events of situation stories.
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryListBase.h"

class PrinceSituationStoryLayer : public PrinceEventStoryListBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/PrinceSituationStoryLayer";
    static PrinceSituationStoryLayer* create();
    const char* getTypeName() const override { return "PrinceSituationStoryLayer"; }
    static PrinceSituationStoryLayerParameter createDefaultSceneParam();
    static const Kind kKind;

    PrinceSituationStoryLayer() : PrinceEventStoryListBase(kKind) {}
};
