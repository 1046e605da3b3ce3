#pragma once
// Digit sprites by style, for art that builds numbers from pictures: each group holds the ten
// digits 0 to 9, a plus and a minus. A data asset ("type": "Number"); nothing in the client
// reads it.
#include "base/Handle.h"
#include "host/render/Sprite.h"
#include "host/scene/DataAsset.h"

#include <string>
#include <vector>

namespace Orrin {
template <class T>
class Fields;
}  // namespace Orrin

class Number final : public Orrin::DataAsset {
    ORRIN_OBJECT(Number, Orrin::DataAsset)
public:
    struct SpriteData {
        static void Describe(Orrin::Fields<SpriteData>& fields);
        Orrin::Shared<Orrin::Sprite> sprite;
    };
    struct Group {
        static void Describe(Orrin::Fields<Group>& fields);
        /// Whether the editor shows the group open.
        bool foldout = true;
        /// One per digit, 0 to 9.
        std::vector<SpriteData> data = std::vector<SpriteData>(10);
        SpriteData plus;
        SpriteData minus;
        std::string styleName;
    };

    static void Describe(Orrin::Fields<Number>& fields);
    std::vector<Group> groups;
};
