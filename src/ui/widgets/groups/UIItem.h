#pragma once
// The references of one item slot on a view template: icon, frame, count, fragment tag,
// description, tip, background, rank, bind mark, gem and fragment. Scripts fill them; it has no
// behaviour of its own.
#include "host/object/ScriptComponent.h"

namespace Orrin {
class Image;
class RawImage;
class Text;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class UIImage;

class UIItem : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UIItem, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<UIItem>& fields);

    Orrin::Ref<Orrin::RawImage> Icon;
    Orrin::Ref<UIImage> Frame;
    Orrin::Ref<Orrin::Text> Count;
    Orrin::Ref<Orrin::Image> FragTag;
    Orrin::Ref<Orrin::Text> Desc;
    Orrin::Ref<Orrin::Text> Tip;
    Orrin::Ref<UIImage> Bg;
    Orrin::Ref<Orrin::Image> Rank;
    Orrin::Ref<Orrin::Image> Bind;
    Orrin::Ref<UIImage> Gem;
    Orrin::Ref<Orrin::Image> Fragment;
};

}  // namespace Dorva
