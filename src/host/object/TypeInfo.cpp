#include "host/object/TypeInfo.h"

#include "base/Services.h"
#include "host/object/Fields.h"

#include <map>

namespace Orrin {

TypeInfo::TypeInfo(std::string name, const TypeInfo* base, Factory factory, bool isComponent,
                   Describer describe)
    : m_name(std::move(name)),
      m_base(base),
      m_factory(factory),
      m_isComponent(isComponent),
      m_describe(describe) {
    if (base) {
        m_updateOrder = base->m_updateOrder;
    }
}

std::string_view TypeInfo::shortName() const {
    auto dot = m_name.rfind('.');
    return dot == std::string::npos ? std::string_view(m_name)
                                    : std::string_view(m_name).substr(dot + 1);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->m_base) {
        if (type == &other) {
            return true;
        }
    }
    return Implements(other);
}

bool TypeInfo::Implements(const TypeInfo& interfaceType) const {
    for (const TypeInfo* type = this; type; type = type->m_base) {
        for (const TypeInfo* implemented : type->m_interfaces) {
            if (implemented == &interfaceType) {
                return true;
            }
        }
    }
    return false;
}

const FieldList& TypeInfo::ownFields() const {
    if (!m_described) {
        m_described = true;
        if (m_describe) {
            m_describe(m_fields);
        }
    }
    return m_fields;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* type = this; type; type = type->m_base) {
        for (const auto& field : type->ownFields()) {
            if (field->name() == name) {
                return field.get();
            }
        }
    }
    return nullptr;
}

namespace {
struct TypeRegistry {
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::multimap<std::string, const TypeInfo*, std::less<>> byShortName;
};
}  // namespace

void Types::Add(const TypeInfo& type) {
    auto& registry = Services::Get<TypeRegistry>();
    if (registry.byName.emplace(type.name(), &type).second) {
        registry.byShortName.emplace(std::string(type.shortName()), &type);
    }
}

const TypeInfo* Types::Find(std::string_view name) {
    auto& registry = Services::Get<TypeRegistry>();
    if (auto it = registry.byName.find(name); it != registry.byName.end()) {
        return it->second;
    }
    auto [first, last] = registry.byShortName.equal_range(name);
    if (first != last && std::next(first) == last) {
        return first->second;
    }
    return nullptr;
}

std::vector<const TypeInfo*> Types::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Services::Get<TypeRegistry>().byName) {
        all.push_back(type);
    }
    return all;
}

}  // namespace Orrin
