#pragma once
// Makes the draw-order components findable by name, so that templates can carry them: the
// client calls this at start. Harmless when called again.
void RegisterDepthTypes();
