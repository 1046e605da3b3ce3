/*
 * Defines Marker and SmallTemplate once, as Test.Marker and Test.Template.
 */
#include "CatalogueFixture.h"
#include "host/object/Fields.h"

namespace Dorva::Testing {
ORRIN_DEFINE_TYPE(Marker, "Test.Marker")
ORRIN_DEFINE_TYPE(SmallTemplate, "Test.Template")
}  // namespace Dorva::Testing
