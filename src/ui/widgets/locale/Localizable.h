#pragma once
// `Localizable`: a data asset of key/value texts, the form `Locale.Load` reads from files
// ending in ".lang.asset". Entries keep their order; a later key replaces an earlier one when
// the table is built.
#include "host/scene/DataAsset.h"

#include <string>
#include <vector>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class Localizable : public Orrin::DataAsset {
    ORRIN_OBJECT(Localizable, Orrin::DataAsset)
public:
    struct KeyValue {
        static void Describe(Orrin::Fields<KeyValue>& fields);
        std::string key;
        std::string value;
    };

    static void Describe(Orrin::Fields<Localizable>& fields);

    std::vector<KeyValue> strings;
};

}  // namespace Dorva
