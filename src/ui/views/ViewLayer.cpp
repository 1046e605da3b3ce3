/*
 * Defines the placeholder layer's type under its dotted name.
 */
#include "ui/views/ViewLayer.h"

#include "host/object/Fields.h"

ORRIN_DEFINE_TYPE(Dorva::ViewLayer, "Dorva.UIViewRoot.ViewLayer")
