#pragma once
// Makes the scrolling lists' component types known to templates and scenes by name.

namespace Dorva {

void RegisterListTypes();

}  // namespace Dorva
