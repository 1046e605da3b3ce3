/*
 * Gives tests a template source that they fill by path, and stands in for both kinds of load in
 * TemplateLoader. Synchronous loads look the path up at once, while asynchronous ones queue their
 * callback until Deliver runs, so a test can act between request and answer. The map keeps plain
 * pointers into the template scene.
 */
#pragma once
// A host with templates by path: synchronous loads answer at once, asynchronous ones when the
// test delivers them.
#include "core/pools/TemplateLoader.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "support/HostFixture.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Dorva::Testing {

class PoolFixture : public Orrin::Testing::HostFixture {
protected:
    PoolFixture() {
        TemplateLoader::Set([this](const std::string& path) { return Find(path); },
                            [this](const std::string& path, SceneObjectAction delivered) {
                                m_pending.emplace_back(path, std::move(delivered));
                            });
    }
    ~PoolFixture() override { m_templates->DestroyAll(); }

    Orrin::SceneObject& Template(const std::string& path) {
        auto* made = new Orrin::SceneObject(path, *m_templates);
        m_byPath[path] = made;
        return *made;
    }
    /// Answers every waiting asynchronous load.
    void Deliver() {
        // The queue is moved out first, so a callback that asks for another load appends to an
        // empty list, not the one being walked. That load waits for the next Deliver.
        auto pending = std::move(m_pending);
        for (auto& [path, delivered] : pending) {
            delivered(Find(path));
        }
    }

private:
    Orrin::SceneObject* Find(const std::string& path) {
        auto found = m_byPath.find(path);
        // An unregistered path answers with null, which Deliver also passes on to the callback.
        return found == m_byPath.end() ? nullptr : found->second;
    }

    std::unique_ptr<Orrin::Scene> m_templates =
        std::make_unique<Orrin::Scene>("templates", Orrin::Scene::Kind::Template);
    std::map<std::string, Orrin::SceneObject*> m_byPath;
    std::vector<std::pair<std::string, SceneObjectAction>> m_pending;
};

}  // namespace Dorva::Testing
