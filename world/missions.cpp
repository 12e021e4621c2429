#include "world/startup.h"

// The mission table is not written yet; the build calls this in its place.
void DSC_FillMissionTable() {}
