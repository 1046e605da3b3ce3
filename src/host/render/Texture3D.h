#pragma once
// A volume texture of 8-bit RGBA texels, such as a colour look-up table. Texel (x, y, z) is at
// index x + width * (y + height * z). Each side takes 1 to `kMaxVolumeSize`; others throw
// `ArgumentRange`.
#include "base/math/Color.h"
#include "host/render/Texture.h"

#include <span>
#include <vector>

namespace Orrin {

inline constexpr int kMaxVolumeSize = 512;

class Texture3D final : public Texture {
    ORRIN_OBJECT(Texture3D, Texture)

public:
    static Shared<Texture3D> Create(int width, int height, int depth);
    ~Texture3D() override;

    int depth() const { return m_depth; }
    int dimension() const override { return 3; }

    std::vector<Color> GetPixels() const;
    /// Takes exactly width x height x depth colours; throws `Argument` otherwise.
    void SetPixels(std::span<const Color> colors);
    void Apply();

private:
    Texture3D(int width, int height, int depth);
    unsigned UploadGpu() override;
    void ReleaseGpu() override;

    int m_depth;
    bool m_dirty = true;
    std::vector<Color32> m_texels;
};

}  // namespace Orrin
