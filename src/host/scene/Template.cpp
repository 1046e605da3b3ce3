/*
 * Builds templates from authored text or from a live object, and stamps out or writes back what
 * they hold. Read and FromObject both fill the template's private scene and end with the tree as
 * its first root. Instantiate, Clone and Write all go through root(), so they depend on that
 * position and throw once the scene is empty.
 */
#include "host/scene/Template.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/scene/AuthoredJson.h"
#include "host/scene/ObjectTreeWriter.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(Template, "Orrin.Template")

Template::Template() : m_scene(std::make_unique<Scene>("(template)", Scene::Kind::Template)) {
    m_scene->setOwner(this);
}

Template::~Template() = default;

Shared<Template> Template::Read(std::string_view text, std::string file, AssetResolver resolver) {
    Value tree = ParseAuthored(text, file);
    Shared<Template> made(new Template());
    // The path is copied here and into the scene first, because the reader takes the string by
    // move.
    made->m_path = file;
    made->m_scene->setPath(file);
    ObjectTreeReader reader(*made->m_scene, std::move(file), std::move(resolver));
    reader.BeginOne(tree);
    reader.ReadAll();
    made->setName(made->root().name());
    made->m_scene->setName(made->name());
    return made;
}

Shared<Template> Template::FromObject(const SceneObject& original) {
    Shared<Template> made(new Template());
    // Copied under a root of the template's scene so that nothing of it wakes, then lifted out.
    auto* holder = new SceneObject("(holder)", *made->m_scene);
    SceneObject& copy = SceneObject::Copy(original, &holder->transform(), false);
    // Copying adds "(Clone)" to the name, which would otherwise become the template's own name.
    copy.setName(original.name());
    // Detached before the holder goes, since destroying the holder takes its children along. With
    // the holder gone at once, root() finds the copy in front.
    copy.transform().SetParent(nullptr, false);
    Object::DestroyImmediate(holder);
    made->setName(copy.name());
    return made;
}

SceneObject& Template::root() const {
    if (m_scene->rootCount() == 0) {
        Throw(ErrorKind::MissingObject, "the template holds no object");
    }
    return m_scene->roots().front()->sceneObject();
}

SceneObject& Template::Instantiate(Transform* parent, bool worldPositionStays) const {
    if (!alive()) {
        Throw(ErrorKind::MissingObject, "the template has been destroyed");
    }
    return SceneObject::Copy(root(), parent, worldPositionStays);
}

Object* Template::Clone() const {
    return &Instantiate();
}

std::string Template::Write(std::function<std::string(const Mortal&)> assetPathOf) const {
    ObjectTreeWriter writer(std::move(assetPathOf));
    return WriteAuthored(writer.Write(root()));
}

void Template::DestroyNow() {
    // The objects go now, while the emptied scene stays until the destructor, so scene() still
    // refers to something for the remaining holders.
    m_scene->DestroyAll();
    Object::DestroyNow();
}

}  // namespace Orrin
