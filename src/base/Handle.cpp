#include "base/Handle.h"

#include "base/Error.h"
#include "base/LiveObjects.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <new>
#include <vector>

namespace Orrin {

namespace {

std::int32_t s_nextId = -1;
// Objects may be let go on another thread, as the pool's lock says below.
std::atomic<std::size_t> s_objects{0};
std::atomic<std::size_t> s_blocks{0};

// Handles are made and collected on the main thread; the lock only keeps two clients in one
// process from tearing the pool.
struct SlotPool {
    std::vector<std::int32_t> free;  // a min-heap
    std::int32_t next = 1;
    std::atomic_flag busy;
};

SlotPool& Slots() {
    static auto* pool = new SlotPool;
    return *pool;
}

class SpinLock {
public:
    explicit SpinLock(std::atomic_flag& flag) : m_flag(flag) {
        while (m_flag.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~SpinLock() { m_flag.clear(std::memory_order_release); }
    SpinLock(const SpinLock&) = delete;
    SpinLock& operator=(const SpinLock&) = delete;

private:
    std::atomic_flag& m_flag;
};

#if defined(__SANITIZE_ADDRESS__)
// The address checker sees every block on its own, and a use after free with it.
LifeBlock* NewBlock() {
    s_blocks.fetch_add(1, std::memory_order_relaxed);
    return new LifeBlock;
}
void DeleteBlock(LifeBlock* block) {
    s_blocks.fetch_sub(1, std::memory_order_relaxed);
    delete block;
}
#else
// Blocks come from chunks, side by side: copying or destroying a large subtree then touches
// a few pages of them rather than one allocation each. A counted object may be let go on
// another thread, so the free list takes a lock that is never contended in practice. The
// chunks live as long as the process.
union FreeBlock {
    FreeBlock* next;
    alignas(LifeBlock) unsigned char bytes[sizeof(LifeBlock)];
};

struct BlockPool {
    static constexpr std::size_t kChunk = 4096;
    FreeBlock* free = nullptr;
    std::atomic_flag busy;
};

BlockPool& Pool() {
    static auto* pool = new BlockPool;
    return *pool;
}

LifeBlock* NewBlock() {
    s_blocks.fetch_add(1, std::memory_order_relaxed);
    BlockPool& pool = Pool();
    SpinLock lock(pool.busy);
    if (pool.free == nullptr) {
        auto* chunk = new FreeBlock[BlockPool::kChunk];
        for (std::size_t i = 0; i < BlockPool::kChunk; ++i) {
            chunk[i].next = i + 1 < BlockPool::kChunk ? &chunk[i + 1] : nullptr;
        }
        pool.free = chunk;
    }
    FreeBlock* slot = pool.free;
    pool.free = slot->next;
    return new (slot->bytes) LifeBlock;
}

void DeleteBlock(LifeBlock* block) {
    s_blocks.fetch_sub(1, std::memory_order_relaxed);
    block->~LifeBlock();
    auto* slot = reinterpret_cast<FreeBlock*>(block);
    BlockPool& pool = Pool();
    SpinLock lock(pool.busy);
    slot->next = pool.free;
    pool.free = slot;
}
#endif

}  // namespace

std::int32_t HoldScriptSlot(LifeBlock& block) {
    if (block.scriptHandles++ == 0) {
        SlotPool& pool = Slots();
        SpinLock lock(pool.busy);
        if (pool.free.empty()) {
            block.scriptSlot = pool.next++;
        } else {
            std::pop_heap(pool.free.begin(), pool.free.end(), std::greater<>());
            block.scriptSlot = pool.free.back();
            pool.free.pop_back();
        }
    }
    return block.scriptSlot;
}

void DropScriptSlot(LifeBlock& block) {
    if (block.scriptHandles == 0 || --block.scriptHandles > 0) {
        return;
    }
    SlotPool& pool = Slots();
    SpinLock lock(pool.busy);
    pool.free.push_back(block.scriptSlot);
    std::push_heap(pool.free.begin(), pool.free.end(), std::greater<>());
    block.scriptSlot = 0;
}

std::size_t LiveObjects::objects() {
    return s_objects.load(std::memory_order_relaxed);
}

std::size_t LiveObjects::blocks() {
    return s_blocks.load(std::memory_order_relaxed);
}

Mortal::Mortal() : m_block(NewBlock()) {
    s_objects.fetch_add(1, std::memory_order_relaxed);
    m_block->object = this;
    m_block->id = s_nextId;
    s_nextId -= 2;
}

Mortal::~Mortal() {
    s_objects.fetch_sub(1, std::memory_order_relaxed);
    if (m_block->object) {
        MarkDestroyed();
    }
    ForgetAnchor();
    m_block->freed = true;
    if (m_block->handles == 0) {
        DeleteBlock(m_block);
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
        DeleteBlock(block);
        return;
    }
    if (block->anchorHeld) {
        block->anchorHeld = false;
        block->anchor->Release();
    }
}

}  // namespace Detail
}  // namespace Orrin
