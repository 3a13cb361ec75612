// The single-colour textures of one context: one for each colour and shape, shared by all tiles that need it.
#pragma once

#include "gpu/gl/Texture2D.h"

#include <map>

namespace Nirax::GPU {

class cMonotoneCache {
public:
    bool IsEmpty() const { return m_textures.empty(); }
    void Clear() { m_textures.clear(); }

    /// The texture of that colour and shape. If there was none it has no object yet, and the caller fills it.
    cTexture2D& Get(unsigned color, const sTexShape& shape) {
        for (auto [entry, end] = m_textures.equal_range(color); entry != end; ++entry) {
            if (entry->second.Shape() == shape)
                return entry->second;
        }
        return m_textures.emplace(color, cTexture2D())->second;
    }

private:
    std::multimap<unsigned, cTexture2D> m_textures;
};

} // namespace Nirax::GPU
