#pragma once
// The overshoot growth of a new gift and of the level start's "go": from 0
// to 115 % at u = 0.8, settling at 100 % for u of 1 and above, u being the
// share of the growing time that has passed.

float growScale(float u);
