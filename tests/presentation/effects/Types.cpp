/*
 * Defines the type records of three object types used by the tests.
 */
#include "EffectFixture.h"

namespace Dorva::Testing {

ORRIN_DEFINE_TYPE(Marker, "Test.Marker")
ORRIN_DEFINE_TYPE(SmallTemplate, "Test.Template")
ORRIN_DEFINE_TYPE(EffectTemplate, "Test.EffectTemplate")

}  // namespace Dorva::Testing
