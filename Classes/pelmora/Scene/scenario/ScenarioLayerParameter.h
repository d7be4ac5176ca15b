#pragma once
// The story reader's arguments live with the other light scene parameters.
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
