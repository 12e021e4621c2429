/*
 * Hands the rules the installed host, or a silent default.
 */
#include "world/uihost.h"

namespace {
UiHost silentHost;
UiHost* current = nullptr;
}  // namespace

UiHost& uiHost() { return current ? *current : silentHost; }

void setUiHost(UiHost* host) { current = host; }
