#pragma once
// Makes the small interface components findable by name, so that templates and data assets can
// carry them: the client calls this at start. Harmless when called again.
void RegisterControlTypes();
