#pragma once
// Registers the guild screens that take a scene parameter with the scene factory.
void registerGuildScreens();
