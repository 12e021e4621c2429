/*
 * Blanks every arrow slot before writing the table's entries, so slots the table omits hold only
 * defaults.
 */
#include "world/startup.h"
#include "world/world_map.h"

void MAP_InitContinentArrows() {
    for (auto& continent : ContinentArrows)
        for (ContinentArrow& a : continent) a = ContinentArrow{};
    for (const ContinentArrowEntry& e : ContinentArrowTable)
        ContinentArrows[e.continent][e.arrow] = {e.x, e.y, e.image, e.target};
}
