#pragma once
// Hands the scene factory the builder of the campaign top, made from its campaign's layout.
void registerCampaignScreens();
