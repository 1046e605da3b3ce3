#pragma once
// Carries the replacement font that localised labels take.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"

namespace Orrin {
class Font;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class UIFont : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UIFont, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<UIFont>& fields);

    Orrin::Shared<Orrin::Font> replacement;
};

}  // namespace Dorva
