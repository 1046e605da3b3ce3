/*
 * Lists the asset's fields level by level: Number names its groups, Group its sprites and style,
 * and SpriteData its one sprite, so a new field is added in its own level's Describe.
 */
#include "ui/widgets/controls/Number.h"

#include "host/object/Fields.h"
#include "host/render/Sprite.h"

ORRIN_DEFINE_TYPE(Number, "Number")

void Number::SpriteData::Describe(Orrin::Fields<SpriteData>& fields) {
    fields.Add("sprite", &SpriteData::sprite);
}

void Number::Group::Describe(Orrin::Fields<Group>& fields) {
    fields.Add("foldout", &Group::foldout)
        .Add("data", &Group::data)
        .Add("plus", &Group::plus)
        .Add("minus", &Group::minus)
        .Add("styleName", &Group::styleName);
}

void Number::Describe(Orrin::Fields<Number>& fields) {
    fields.Add("groups", &Number::groups);
}
