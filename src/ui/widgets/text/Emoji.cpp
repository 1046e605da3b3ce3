/*
 * Shows an inline image in two stages, split between mesh generation and canvas rendering. While
 * the label's mesh is built, ProcessCharactersAtLine blanks the placeholder glyph, moves the icon
 * and queues its size. Before canvases render, FlushQueue hands the queued sizes to Rebuild, which
 * sets sprite and size and shows the icon. The queue is one shared service, so disabling or
 * destroying an effect must take its entry out.
 */
#include "ui/widgets/text/Emoji.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "ui/widgets/text/UIText.h"

#include <vector>

namespace Dorva {

ORRIN_DEFINE_TYPE(Emoji, "Dorva.Emoji")

namespace {

struct EmojiQueue {
    bool subscribed = false;
    std::vector<std::pair<Orrin::Ref<Emoji>, float>> s_RebuildQueue;
};

EmojiQueue& Queue() {
    return Orrin::Services::Get<EmojiQueue>();
}

// Also drops entries whose effect is gone, so the queue does not gather dead references.
void Dequeue(const Emoji* effect) {
    std::erase_if(Queue().s_RebuildQueue, [effect](const auto& entry) {
        return !entry.first || entry.first.TryGet() == effect;
    });
}

}  // namespace

Orrin::Image* Emoji::icon() const {
    return m_Icon.TryGet();
}

void Emoji::OnEnable() {
    BaseTextMeshEffect::OnEnable();
    if (!m_Icon) {
        auto* object = new Orrin::SceneObject("emoticon");
        object->setLayer(sceneObject().layer());
        object->SetActive(false);
        object->setHidden(true);
        object->transform().SetParent(&transform(), false);
        object->transform().setLocalScale({1, 1, 1});
        object->transform().setLocalRotation(Orrin::Quaternion::Identity());
        object->transform().setLocalPosition({0, 0, 0});
        auto& image = object->AddComponent<Orrin::Image>();
        // With the pivot in its lower-left corner, the icon grows up and right from the position
        // set later.
        image.rectTransform().setPivot({0, 0});
        image.setRaycastTarget(false);
        m_Icon = Orrin::Ref<Orrin::Image>(&image);
    }
    EmojiQueue& queue = Queue();
    if (!queue.subscribed) {
        queue.subscribed = true;
        Orrin::Canvas::willRenderCanvases().Add(Orrin::WillRenderCanvases(&Emoji::FlushQueue));
    }
}

void Emoji::OnDisable() {
    // Without this a pending flush would switch the icon back on after it is hidden below.
    Dequeue(this);
    if (Orrin::Image* image = m_Icon.TryGet()) {
        image->sceneObject().SetActive(false);
    }
    BaseTextMeshEffect::OnDisable();
}

void Emoji::OnDestroy() {
    Dequeue(this);
    if (Orrin::Image* image = m_Icon.TryGet()) {
        Orrin::Object::Destroy(&image->sceneObject());
    }
    m_Icon = nullptr;
    BaseTextMeshEffect::OnDestroy();
}

void Emoji::ProcessCharactersAtLine(Orrin::VertexHelper& mesh, int, int startCharIdx, int,
                                    const std::vector<Orrin::UILineInfo>&,
                                    const std::vector<Orrin::UICharInfo>&) {
    auto& verts = mesh.vertices();
    // Four vertices a character: character 3 owns 12 to 15. Only the first character of the line's
    // part is replaced.
    const std::size_t first = static_cast<std::size_t>(4 * startCharIdx);
    if (first + 3 >= verts.size()) {
        return;
    }
    for (std::size_t k = first; k < first + 4; ++k) {
        verts[k].uv0 = {0, 0};
    }
    const Orrin::Vector3 br = verts[first + 2].position;
    const Orrin::Vector3 bl = verts[first + 3].position;
    if (Orrin::Image* image = m_Icon.TryGet()) {
        image->transform().setLocalPosition({bl.x, bl.y - 2, 0});
    }
    // A label may remake its mesh several times before a render; only the newest width is kept.
    // Lower corners at x 10 and 34 queue a size of 24.
    Dequeue(this);
    Queue().s_RebuildQueue.emplace_back(Orrin::Ref<Emoji>(this), br.x - bl.x);
}

void Emoji::FlushQueue() {
    // Taken out first, so effects queued during a rebuild wait for the next flush and cannot
    // disturb this loop.
    auto s_RebuildQueue = std::move(Queue().s_RebuildQueue);
    Queue().s_RebuildQueue.clear();
    for (const auto& [ref, size] : s_RebuildQueue) {
        if (Emoji* effect = ref.TryGet()) {
            effect->Rebuild(size);
        }
    }
}

void Emoji::Rebuild(float size) {
    Orrin::Image* image = m_Icon.TryGet();
    UIText* label = richText();
    if (image == nullptr) {
        return;
    }
    image->setSprite(label ? label->GetSprite(m_Parameter) : nullptr);
    image->rectTransform().setSizeDelta({size, size});
    if (!image->sceneObject().activeSelf()) {
        image->sceneObject().SetActive(true);
    }
}

}  // namespace Dorva
