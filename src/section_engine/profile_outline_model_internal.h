// The engine run shared by the two calculations of a profile outline model (its line outlines
// and its outline polygons).
#pragma once

#include "section_engine/profile_outline_model.h"

// Empties the engine's model (name, options and results stay), adds every node with a use count
// above 0 under its index and every line under its index (cut angles in radians), and analyses
// it; the analysis's result, which the callers read only through what it leaves behind.
int Analyse_Profile_Outline_Model(const ProfileOutlineModel* model);

// Whether a line outline segment is present (set and not empty).
bool Is_Outline_Segment_Present(unsigned int flags);
