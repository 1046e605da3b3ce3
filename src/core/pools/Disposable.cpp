#include "core/pools/Disposable.h"

namespace Dorva {

void Disposable::Dispose() {
    Dispose(true);
}

void Disposable::Dispose(bool disposing) {
    if (m_disposed) {
        return;
    }
    // Marked first, so that a clean-up step that disposes again (through a callback) is a no-op.
    m_disposed = true;
    if (disposing) {
        DisposeManagedObjects();
    }
    DisposeUnmanagedObjects();
}

}  // namespace Dorva
