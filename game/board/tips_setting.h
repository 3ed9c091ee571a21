#pragma once
// Whether the game shows its tip dialogs: one setting for the whole
// program, saved with the player's progress and on for every new player.

extern bool ShowTips;
