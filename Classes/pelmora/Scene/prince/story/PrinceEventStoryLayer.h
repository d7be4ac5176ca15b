/*
 * Gives the shared story list its event story form: filtering, table, search and navigation all
 * come from the base, which receives this class's kind record on construction and keeps a copy.
 */
#pragma once
// The event story list (SCENE_PRINCE_EVENT_STORY): the events of event stories.
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryListBase.h"

class PrinceEventStoryLayer : public PrinceEventStoryListBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/PrinceEventStoryLayer";
    static PrinceEventStoryLayer* create();
    const char* getTypeName() const override { return "PrinceEventStoryLayer"; }
    static PrinceEventStoryLayerParameter createDefaultSceneParam();
    static const Kind kKind;

    PrinceEventStoryLayer() : PrinceEventStoryListBase(kKind) {}
};
