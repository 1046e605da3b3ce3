#include "base/Handle.h"

#include "base/Error.h"

#include <fmt/format.h>

namespace Orrin {

namespace {
std::int32_t s_nextId = -1;
}

Mortal::Mortal() : m_block(new LifeBlock) {
    m_block->object = this;
    m_block->id = s_nextId;
    s_nextId -= 2;
}

Mortal::~Mortal() {
    if (m_block->object) {
        MarkDestroyed();
    }
    ForgetAnchor();
    m_block->freed = true;
    if (m_block->handles == 0) {
        delete m_block;
    }
}

void Mortal::SetAnchor(Mortal* anchor) {
    ForgetAnchor();
    m_block->anchor = anchor;
    if (anchor && m_block->handles > 0) {
        anchor->Retain();
        m_block->anchorHeld = true;
    }
}

void Mortal::TakeIdentityOf(Mortal& other) {
    std::swap(m_block, other.m_block);
    m_block->object = this;
    other.m_block->object = &other;
}

void Mortal::ForgetAnchor() {
    m_block->anchor = nullptr;
    m_block->anchorHeld = false;
}

std::string_view Mortal::TypeName() const {
    return "Object";
}

void Mortal::Release() {
    if (m_strong > 0 && --m_strong == 0) {
        OnLastRelease();
    }
}

void Mortal::MarkDestroyed() {
    m_block->object = nullptr;
    Mortal* anchor = m_block->anchorHeld ? m_block->anchor : nullptr;
    ForgetAnchor();
    if (anchor) {
        anchor->Release();
    }
}

void Mortal::OnLastRelease() {
    delete this;
}

void ThrowMissing(const LifeBlock* block, std::string_view type) {
    if (block == nullptr) {
        Throw(ErrorKind::MissingObject, fmt::format("the {} is null", type));
    }
    Throw(ErrorKind::MissingObject,
          fmt::format("the {} (id {}) has been destroyed but is still being accessed", type,
                      block->id));
}

namespace Detail {

void AcquireBlock(LifeBlock* block) {
    if (block == nullptr) {
        return;
    }
    if (++block->handles == 1 && block->anchor && !block->anchorHeld) {
        block->anchorHeld = true;
        block->anchor->Retain();
    }
}

void DropBlock(LifeBlock* block) {
    if (block == nullptr) {
        return;
    }
    if (--block->handles > 0) {
        return;
    }
    if (block->freed) {
        delete block;
        return;
    }
    if (block->anchorHeld) {
        block->anchorHeld = false;
        block->anchor->Release();
    }
}

}  // namespace Detail
}  // namespace Orrin
