#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine_object.h"

namespace engine {

/// Something that content files and code share by path: a material, a mesh, a texture, a clip, a data asset.
/// Loading one path twice gives the same asset, which the asset store owns (Assets in assets.h).
class Asset : public EngineObject {
public:
    /// The content path it was loaded from ("materials/road"), empty for assets made by code.
    const std::string& Path() const { return path; }

private:
    friend class Assets;
    std::string path;
};

} // namespace engine
