/*
 * Keeps one unowned pointer per area, plus one for the host installed whole; a host must stay
 * alive while installed. A null pointer means silence: the accessors then return the shared host
 * whose calls do nothing, so callers need no null check.
 */
#include "world/uihost.h"

namespace {

UiHost silentHost;

UiHost* whole = nullptr;
MessageHost* messages = nullptr;
FileHost* files = nullptr;
MapHost* maps = nullptr;
CombatHost* combats = nullptr;
DayHost* days = nullptr;
MissionHost* missions = nullptr;

template <class Area>
Area& inUse(Area* host) {
    return host ? *host : static_cast<Area&>(silentHost);
}

}  // namespace

MessageHost& messageHost() { return inUse(messages); }
FileHost& fileHost() { return inUse(files); }
MapHost& mapHost() { return inUse(maps); }
CombatHost& combatHost() { return inUse(combats); }
DayHost& dayHost() { return inUse(days); }
MissionHost& missionHost() { return inUse(missions); }

void setUiHost(UiHost* host) {
    whole = host;
    messages = host;
    files = host;
    maps = host;
    combats = host;
    days = host;
    missions = host;
}

// The single-area setters leave whole alone, so uiHost() can differ from the host an area accessor
// returns.
void setMessageHost(MessageHost* host) { messages = host; }
void setFileHost(FileHost* host) { files = host; }
void setMapHost(MapHost* host) { maps = host; }
void setCombatHost(CombatHost* host) { combats = host; }
void setDayHost(DayHost* host) { days = host; }
void setMissionHost(MissionHost* host) { missions = host; }

UiHost& uiHost() { return whole ? *whole : silentHost; }
