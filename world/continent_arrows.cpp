#include "world/startup.h"

// The map's continent edge arrows are not written yet; the build calls this
// in its place.
void MAP_InitContinentArrows() {}
