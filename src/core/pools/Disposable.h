#pragma once
// The dispose base: an object that frees what it holds once, on the first `Dispose`.
//
// `Dispose()` runs the managed clean-up (`DisposeManagedObjects`) and then the unmanaged one
// (`DisposeUnmanagedObjects`); `Dispose(false)` runs only the unmanaged one. Every later call does
// nothing. Destroying an object that was never disposed runs neither step: its members free
// themselves, and what it placed elsewhere (scene objects, say) stays until disposed.
namespace Dorva {

class Disposable {
public:
    virtual ~Disposable() = default;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    virtual void Dispose();
    virtual void Dispose(bool disposing);
    bool disposed() const { return m_disposed; }

protected:
    Disposable() = default;
    virtual void DisposeManagedObjects() = 0;
    virtual void DisposeUnmanagedObjects() {}

private:
    bool m_disposed = false;
};

}  // namespace Dorva
