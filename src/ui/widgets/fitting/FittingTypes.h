#pragma once
// Makes the screen-fitting components findable by name, so that templates can carry them: the
// client calls this at start. Harmless when called again.
void RegisterFittingTypes();
