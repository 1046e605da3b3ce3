#pragma once
// Small sprites for tests, and a catalogue reader that makes a 1x1 sprite named after the bytes
// of its file, so that loads by path can be told apart.
#include "host/assets/AssetReaders.h"
#include "host/render/Sprite.h"
#include "host/render/Texture2D.h"

#include <string>

namespace Dorva::Testing {

inline Orrin::Shared<Orrin::Sprite> MakeSprite(const std::string& name, int size = 4) {
    auto texture = Orrin::Texture2D::Create(size, size);
    auto sprite = Orrin::Sprite::Create(texture, {0, 0, float(size), float(size)});
    sprite->setName(name);
    return sprite;
}

inline void ReadSpritesByName() {
    Orrin::AssetReader reader;
    reader.read = [](const Orrin::AssetSource& source) -> Orrin::Shared<Orrin::Object> {
        return MakeSprite(std::string(source.bytes.begin(), source.bytes.end()), 1);
    };
    Orrin::AssetReaders::Register("Orrin.Sprite", std::move(reader));
}

}  // namespace Dorva::Testing
