// A bundle may be a downloaded update: any file must open, or be refused with a logged error,
// and every entry it lists must load as its asset or fail with an error, never a crash.
#include "base/Error.h"
#include "base/Services.h"
#include "host/assets/AssetBundle.h"
#include "host/object/Object.h"
#include "host/platform/Log.h"
#include "host/scene/SceneTypes.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input's file, removed when the process ends.
    static const struct File {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("fuzz-bundle-" + std::to_string(getpid()));
        ~File() {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    } bundleFile;
    const std::filesystem::path& file = bundleFile.path;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Orrin::Services services;
    {
        Orrin::Services::Scope scope(services);
        Orrin::Log::SetEcho(false);
        Orrin::RegisterSceneTypes();
        if (Orrin::AssetBundle* bundle = Orrin::AssetBundle::LoadFromFile(file)) {
            bundle->GetAllScenePaths();
            for (const std::string& name : bundle->GetAllAssetNames()) {
                try {
                    bundle->LoadAsset(name, Orrin::Object::StaticType());
                } catch (const Orrin::Error&) {
                }
            }
            bundle->Unload(true);
        }
        services.Shutdown();
    }
    return 0;
}
